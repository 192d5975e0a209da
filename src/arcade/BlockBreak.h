#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "arcade/Mesh.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "platform/Renderer.h"

class GameObject;

// The burst a broken block leaves: shards of the level's block shape in
// the block's colour fly apart, fall, shrink and are gone within a second.
// The shards are meshes like any other, so the arcade view sorts them with
// the tower.
class BlockBreak : public Component {
 public:
  static constexpr int kShards = 10;
  static constexpr float kLifetime = 0.9f;

  // The shape of the shards: the level's first block (set at level start).
  std::shared_ptr<const Mesh> mesh;

  // The look of the block that broke: its colour, its size and its turn.
  void SetLook(Color color, glm::vec3 blockScale, glm::quat blockRotation);
  Color color() const { return color_; }
  glm::vec3 blockScale() const { return scale_; }

  void Start() override;
  void Update() override;

  int shardCount() const { return static_cast<int>(shards_.size()); }

 private:
  struct Shard {
    Ref<GameObject> object;
    glm::vec3 velocity;
    glm::vec3 spinAxis;
    float spinSpeed;  // degrees per second
  };
  void Emit();

  Color color_;
  glm::vec3 scale_{1.0f};
  glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  std::vector<Shard> shards_;
  float age_ = 0.0f;
};
