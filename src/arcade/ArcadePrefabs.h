#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "arcade/Mesh.h"
#include "engine/Prefab.h"
#include "platform/Renderer.h"

// The arcade's templates, as the editor would hold them: blocks by shape
// name, obstacle ring shapes by name, the break effect, the platform with
// its tower object, and the Kepler drone.
class ArcadePrefabs {
 public:
  // A block's size before the level's scale factors: wide and flat, its
  // height on the local z axis, which the stacking reads.
  static constexpr glm::vec3 kBlockScale{1.8f, 1.8f, 0.5f};
  // The rings: a flat band around the tower, rising to the shot line.
  static constexpr float kRingInner = 2.0f;
  static constexpr float kRingOuter = 2.6f;
  static constexpr float kRingHeight = 0.55f;
  static constexpr Color kRingColor{0.3f, 0.29f, 0.4f, 1.0f};
  static constexpr Color kPlatformColor{0.78f, 0.8f, 0.88f, 1.0f};
  static constexpr Color kKeplerColor{0.9f, 0.93f, 0.98f, 1.0f};

  // A block of the named shape (MeshShapes::Block); its break effect takes
  // the current level's first block shape, as the level's effect does.
  static Prefab Block(const std::string& shape);
  static bool IsObstacle(const std::string& shape);
  // An obstacle shape: "Arc90", "Arc180", "Arc270", "TwinArc", "TripleArc".
  // An unknown name gives an empty shape (and the level reader refuses it).
  static Prefab Obstacle(const std::string& shape);
  static Prefab BreakEffect(std::shared_ptr<const Mesh> shardShape);
  // A platform: the round stage and, on it, the tower object ("Tower",
  // with TowerBuilder and Tower, standing at Euler (270, 0, 0)) and its
  // build point ("BuildPoint").
  static Prefab Platform();
  static Prefab Kepler();
  // The background particles a course places behind itself when the scene
  // background hands it none: far behind the towers, above the shot line.
  static Prefab FonParticles();
  static constexpr glm::vec3 kFonAt{0.0f, 8.0f, 70.0f};
};
