#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "arcade/LvlData.h"
#include "engine/Component.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/StaticReset.h"
#include "engine/Sequence.h"

class GameObject;
class PlatformBall;

// One running level: its platforms laid out in a zigzag, one per step.
// Clearing a tower slides and swings the whole course so that the next
// platform stands in front of the drone; after the last one the course
// sinks away. Sits on the course's root object.
class PlatformGame : public Component {
 public:
  struct Pose {
    glm::vec3 position{0.0f};
    glm::vec3 euler{0.0f};  // degrees
  };
  // The course geometry: with these the slide (-12.5), the swing about
  // the pivot and the last slide (-9.5) bring each next platform to
  // within a few centimetres of the first one's place.
  static constexpr Pose kPosition2{{3.52f, 0.0f, 28.10f}, {0.0f, -36.0f, 0.0f}};
  static constexpr Pose kPosition3{{-19.61f, 0.0f, 36.6f}, {0.0f, 36.0f, 0.0f}};
  static constexpr Pose kCenterRotate{{-8.25f, 0.0f, 18.17f}, {0.0f, 0.0f, 0.0f}};
  static constexpr glm::vec3 kSinkTo{0.0f, -40.0f, -31.0f};

  Prefab _platformObj;
  Pose _position2 = kPosition2;
  Pose _position3 = kPosition3;
  Pose _centerRotate = kCenterRotate;
  std::vector<std::shared_ptr<const LvlData>> AllLvl;
  ::Sequence _sequence;
  float _speedMoveKepler = 0.5f;
  int _crntStep = 1;

  static inline std::vector<Ref<PlatformBall>> PlatformBalls;
  static inline Ref<GameObject> Kepler;
  // The course whose hooks the tower calls.
  static inline Ref<PlatformGame> Bound;

  void Start() override;
  void OnDestroy() override;

  void CompliteStep();
  void LastMove();
  void ComplateLvl();

  // The whole angle of the swing that follows platform `crntStep`.
  static float SwingOf(int crntStep);
  // The pose, in the course, of platform k (from 0).
  Pose PoseOf(int k) const;

 private:
  void MakePlatform(int k);
  void BindTower();
  Ref<GameObject> MakePivot();
  Tween SlideZ(float by, float seconds);

  Ref<GameObject> _centerRotateTemp;

  static inline const bool resetRegistered_ = StaticReset::Register([] {
    PlatformBalls.clear();
    Kepler = nullptr;
    Bound = nullptr;
  });
};
