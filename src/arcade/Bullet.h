#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "arcade/TriggerProbe.h"
#include "engine/Component.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"

class AudioSource;
class GameObject;

// The scoring shot. It flies straight ahead and breaks the first block it
// touches; touching an obstacle stops the gun and sends it back to the
// camera, and reaching the camera loses the level.
class Bullet : public Component {
 public:
  static constexpr float kLifeSeconds = 3.0f;
  static constexpr float kBounceSpeedFactor = 1.2f;

  // MenuBall.MenuBuild(Restart): the menu binds it to open the restart
  // panel when a shot has come back to the camera.
  static inline std::function<void()> MenuBuildRestart;

  float _speed = 25.0f;
  Ref<GameObject> _camera;
  glm::vec3 _moveDirection{0.0f, 0.0f, 1.0f};
  bool _bounce = false;
  // The break sound: copied where a block breaks, so it plays on after
  // the bullet has gone. Its pitch is the gun's when the bullet was fired.
  Prefab _soundBreak;
  float _soundBreakPitch = 0.0f;
  Ref<AudioSource> _soundBounce;

  void Awake() override;
  void Update() override;
  void Bounce();
  Routine DestroyBall();

  bool kinematic() const { return kinematic_; }

 private:
  void Fly(float dt);
  void Touch(GameObject& other);
  void LoseLevel();
  void PlayBreakSound();

  bool kinematic_ = true;
  TriggerProbe probe_;

  static inline const bool resetRegistered_ = StaticReset::Register([] { MenuBuildRestart = nullptr; });
};
