#pragma once
#include <memory>
#include <string>
#include <vector>

#include "arcade/LvlData.h"
#include "engine/Prefab.h"

class GameObject;

// The arcade menu's templates as the editor would hold them, laid out on
// the portrait screen (720 x 1280 reference): the play panel with its
// buttons, the Kepler slider and the experience count-up, the hero choice,
// the information panel, and the menu itself with its backdrop.
class MenuPrefabs {
 public:
  static constexpr float kWindowWidth = 640.0f;
  static constexpr float kButtonWidth = 360.0f;
  static constexpr float kButtonHeight = 92.0f;
  static constexpr float kDigitWidth = 96.0f;
  static constexpr float kDigitHeight = 128.0f;

  // The digit pictures "arcade_digit_0" ... "arcade_digit_9".
  static std::vector<std::string> Digits();
  static Prefab Digit();
  static Prefab PanelPlay();
  static Prefab PanelChoice();
  static Prefab PanelInfo();
  static Prefab BttnPlay();
  static Prefab BttnResume();
  static Prefab BttnRestart();
  static Prefab BttnExit();
  static Prefab BttnNext();

  // The menu over the arcade's screen, starting on its play panel.
  static void Menu(GameObject& canvas, std::vector<std::shared_ptr<const LvlData>> levels);
  // The background with one picture per Kepler level, in turn.
  static void Background(GameObject& fon);
  // Sparks drifting up behind a running level.
  static Prefab Sparks(int count, float maxSpeed);
};
