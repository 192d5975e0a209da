#pragma once
#include <string>

#include "HomeFixture.h"

// The home's fixture with what the city errands' tests read: the expected
// dialog written as a name or as "word:KEY" for a note in the game's
// language, and the slider game on screen.
class ErrandFixture : public HomeFixture {
 protected:
  static std::string Expected(const std::string& dialog) {
    return dialog.rfind("word:", 0) == 0 ? Word(dialog.substr(5)) : dialog;
  }
  // The slider game's item, "" when none is open.
  std::string SliderItem() const {
    const Json snap = game->Snapshot();
    return snap.contains("slider") ? snap["slider"].value("item", "") : "";
  }
  int SliderDifficulty() const { return game->Snapshot()["slider"].value("difficulty", -1); }
  std::string Crnt() const { return game->Snapshot()["location"]["crnt"]; }
};
