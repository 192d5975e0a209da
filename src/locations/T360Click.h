#pragma once
#include "engine/Component.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/StaticReset.h"
#include "engine/Tween.h"

class GameObject;

// The T360 robot in the laboratory: it turns to and fro for ever, and a
// tap on it offers the jump into the Vozuro 360 synchronisation.
//
// The picture is flat, so the turn about the vertical axis is drawn as the
// picture narrowing to its edge and widening again (|cos| of the angle);
// the transform still carries the true angle.
class T360Click : public Component {
 public:
  static constexpr float kTurnDegrees = 148.4f;
  static constexpr float kTurnSeconds = 5.0f;

  // The loading screen that saves and opens the arcade scene. Empty while
  // the game has none: the dialog then ends with a note saying so.
  Prefab _loadScene;
  Ref<GameObject> _robot;  // the picture that turns

  // The loading screen the game composes in (it lives in the arcade's
  // library, above this one); every robot clone takes it as _loadScene.
  static inline Prefab LoadScreen;
  static inline const bool resetRegistered_ = StaticReset::Register([] { LoadScreen = {}; });

  void Start() override;
  void OnDestroy() override;

  void Click();

  float turn() const { return turn_; }
  const Tween& turnTween() const { return turnTween_; }

 private:
  void SetTurn(float degrees);

  float turn_ = 0.0f;
  Tween turnTween_;
};
