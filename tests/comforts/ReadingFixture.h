#pragma once
#include <string>

#include "support/GameFixture.h"

// The real game with the reader's comforts: a script runs (and must run
// through), the snapshot is read by its parts.
class ReadingFixture : public GameFixture {
 protected:
  void Play(const std::string& script) {
    ASSERT_EQ(Run(script), ScriptRunner::kOk) << err.str();
  }
  // Starts on Velgrad's street with the display unlocked and no dialog
  // waiting, in the language of LOCALE.
  Game& StartOnStreet(const std::string& locale = "en_US.UTF-8") {
    const std::string lang = locale.substr(0, 2) == "ru" ? "ru" : locale.substr(0, 2) == "pt" ? "pt" : "en";
    std::ifstream in(std::string(VELGRAD_TEST_ASSETS) + "/../tests/scenarios/saves/hud_unlocked_" + lang + ".json");
    std::stringstream save;
    save << in.rdbuf();
    WriteFile("Save.json", save.str());
    Game& g = Start(locale);
    Run("wait 1.2\n");
    return g;
  }
  Json Snap() const { return game->Snapshot(); }
  // The topmost open dialog box, or null.
  Json Box() const {
    const Json boxes = Snap()["dialogs"];
    return boxes.empty() ? Json(nullptr) : boxes.back();
  }
  // The rect (x, y from the top left, width, height) of the active object
  // whose path ends with PATH; null when none is on screen.
  Json Rect(const std::string& path) const {
    const Json snap = Snap();
    for (const Json& item : snap["ui"]) {
      const std::string p = item["path"];
      if (p.size() >= path.size() && p.compare(p.size() - path.size(), path.size(), path) == 0) return item["rect"];
    }
    return nullptr;
  }
  // Seen.json as an earlier game would have left it: these phrases of DIALOG read.
  void SeenBefore(const std::string& dialog, int fromPhrase, int toPhrase) {
    Json seen = Json::array();
    for (int i = fromPhrase; i <= toPhrase; ++i) seen.push_back(dialog + "#" + std::to_string(i));
    WriteFile("Seen.json", Json{{"Seen", seen}}.dump());
  }
};
