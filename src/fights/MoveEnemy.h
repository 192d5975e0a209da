#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"
#include "platform/Renderer.h"

#include <glm/glm.hpp>

class AudioSource;
class Clicker;
class ClickerIconPlayer;
class ClikerIconEnemy;
class GameObject;

// The opponent's picture on the fight panel: the thing the player taps. It
// jumps to a new random place at the fight's rhythm and, when the fight is
// won, shakes, drops to the middle and bleeds or fades.
//
// While it jumps its pivot is its top left corner, measured from the top
// middle of the panel, so a jump can never leave it off the screen's left,
// right or bottom.
class MoveEnemy : public Component {
 public:
  // --- configured by the panel's template ---
  Ref<ClikerIconEnemy> _enemyIcon;
  Ref<ClickerIconPlayer> _playerIcon;
  Ref<::Clicker> _clicker;
  Ref<GameObject> Enemy;  // the picture's rect

  static inline float SecondStap = 1.5f;  // seconds between jumps
  static inline const bool resetRegistered_ = StaticReset::Register([] { SecondStap = 1.5f; });

  // Bound to the picture's button.
  void Click();

  void Show(const std::string& sprite, ::Color color);
  void DisableButton();

  // --- the won fight's finish, run by the fight ---
  // 60 shakes that take the music down with them.
  Routine Shake(Ref<AudioSource> music);
  // Pivot centred, dropped to the middle of the screen.
  void Fall();
  // The bar's fighters fade out; the others burst.
  void Vanish(bool fade);

  int clickCound() const { return _clickCound; }
  float baseScale() const { return _buferScaleEnemy; }

  void Awake() override;

 private:
  Routine Move();
  // The panel's size in its own units: the "screen" the jumps keep to.
  static glm::vec2 ScreenSize();
  void SetScale(float s);
  void MoveTo(float x, float y);

  int _clickCound = 0;
  float _buferScaleEnemy = 1.0f;
  int _heightEnemyHalf = 0;
  int _widthEnemyHalf = 0;
};
