#pragma once
#include "engine/Component.h"

// The game menu over the novel and the arcade: Resume, Save, Load, History,
// Settings, Title, Quit. The panels it leads to belong to others (the save
// slots, the history, the settings); it closes itself before the history
// and the settings open, so they show over the game, not under the menu.
class GameMenu : public Component {
 public:
  void Resume();
  void Save();
  void Load();
  void History();
  void Settings();
  void Title();
  void Quit();

 private:
  void CloseSelf();
};
