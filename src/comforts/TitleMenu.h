#pragma once
#include "engine/Component.h"

// The title menu a start with a game to continue opens over the scene the
// save names: Continue, New game, Load, Settings, Quit. A first start has
// nothing to continue and goes straight to the story.
class TitleMenu : public Component {
 public:
  // Whether a start should show the title: a game is saved in the folder.
  static bool HasGameToContinue();

  void Continue();
  // Asks first when a story is under way.
  void NewGame();
  void Load();
  void Settings();
  void Quit();
};
