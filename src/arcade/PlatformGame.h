#pragma once
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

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
  // The platforms' progress bars: the container (on the screen) and the
  // template of one bar, whose "Count" label shows its tower's blocks.
  Ref<GameObject> _sliderGroup;
  Prefab _slider;
  // The background particles of the running Kepler level, behind the
  // course; the template comes from the scene background.
  Prefab _particleFon;
  Ref<GameObject> _particleFonInstate;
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
  // BGBall.FonGenerate: the particle template of the current Kepler
  // level's background. The scene background binds it; without one the
  // course brings its own.
  static inline std::function<Prefab()> FonGenerate;
  // The number of the level won last (0: none yet), kept after its course has sunk away.
  static inline int LastWon = 0;
  // MenuBall.Play, for the developer restart.
  static inline std::function<void()> MenuPlay;

  void Start() override;
  void OnDestroy() override;

  void CompliteStep();
  void LastMove();
  void ComplateLvl();
  // Developer restart: this course and its gun go, the same level starts again.
  void UpdateLvl();

  // A shot came back to the camera: the level is lost (until a continue).
  void MarkLost() { lost_ = true; }
  bool lost() const { return lost_; }
  bool won() const { return won_; }
  // The level's number (from 1) in AllLvl, 0 when it is not one of them.
  int LevelNumber() const;

  // The whole angle of the swing that follows platform `crntStep`.
  static float SwingOf(int crntStep);
  // The pose, in the course, of platform k (from 0).
  Pose PoseOf(int k) const;

 private:
  void MakePlatform(int k);
  void MakeSlider(PlatformBall& ball);
  void MakeFonParticles();
  void BindTower();
  Ref<GameObject> MakePivot();
  Tween SlideZ(float by, float seconds);

  Ref<GameObject> _centerRotateTemp;
  // Where the particles stand in the world: every step move puts them back.
  glm::vec3 fonPosition_{0.0f};
  glm::quat fonRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  bool ownsSliderGroup_ = false;
  bool lost_ = false;
  bool won_ = false;

  static inline const bool resetRegistered_ = StaticReset::Register([] {
    PlatformBalls.clear();
    Kepler = nullptr;
    Bound = nullptr;
    FonGenerate = nullptr;
    MenuPlay = nullptr;
    LastWon = 0;
  });
};
