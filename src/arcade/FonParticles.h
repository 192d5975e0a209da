#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "platform/Renderer.h"

class GameObject;

// The background particles of a Kepler level: small motes drifting slowly
// upwards in a wide box far behind the towers, each coming round at the
// bottom when it leaves the top. The running level tints them after its
// first colour (startColor) before they are made.
class FonParticles : public Component {
 public:
  Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
  int _count = 28;
  glm::vec3 _size{70.0f, 36.0f, 30.0f};  // the box they drift in, centred on the object
  float _moteSize = 0.45f;
  float _speed = 1.2f;  // units per second, upwards

  void Start() override;
  void Update() override;

  int moteCount() const { return static_cast<int>(motes_.size()); }
  // The colour the motes were made in.
  Color color() const { return madeColor_; }

 private:
  struct Mote {
    Ref<GameObject> object;
    float speed;
  };
  std::vector<Mote> motes_;
  Color madeColor_{};
};
