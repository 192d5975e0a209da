#pragma once
#include <string>
#include <vector>

#include "ErrandFixture.h"
#include "engine/Scene.h"
#include "fights/Clicker.h"
#include "locations/LocMngr.h"

// The errands' fixture for the wild side of the map, where most of the
// story's clicker fights start: the fight on screen, its end, and the
// answers of the dialogs that ask.
class WildFixture : public ErrandFixture {
 protected:
  // The opponent of the clicker fight on screen, "" without one.
  std::string FightEnemy() const {
    const Json snap = game->Snapshot();
    return snap.contains("fight") ? snap["fight"].value("enemy", "") : "";
  }
  std::vector<std::string> Panels() const { return game->Snapshot()["panels"].get<std::vector<std::string>>(); }
  bool PanelOpen(const std::string& panel) const {
    for (const std::string& open : Panels()) {
      if (open == panel) return true;
    }
    return false;
  }

  // Ends the fight on screen as its last tap or its empty bar does, then
  // lets the panel go (the win's shakes and splash take about 4 s).
  void WinFight() {
    Clicker* fight = game->scene().FindObjectOfType<Clicker>();
    ASSERT_NE(fight, nullptr) << "no fight on screen";
    fight->Win();
    Play("wait 4.5\n");
  }
  void LoseFight() {
    Clicker* fight = game->scene().FindObjectOfType<Clicker>();
    ASSERT_NE(fight, nullptr) << "no fight on screen";
    fight->Loose();
    Play("wait 1.5\n");
  }

  // Plays the asking dialog on top to its question and picks choice n
  // (from 1), then plays it to its close.
  void Answer(int choice) {
    Play("wait 2\n");
    for (int i = 0; i < 40 && Choices() == 0; ++i) Play("advance\nwait 0.05\n");
    ASSERT_GT(Choices(), 0) << "no question on screen in " << OpenDialog();
    const std::string asked = OpenDialog();
    Play("choose " + std::to_string(choice) + "\nwait 0.05\n");
    // Up to the close; a dialog opened by the close (the same one asking
    // again, too) starts at its first phrase and is left waiting.
    for (int i = 0; i < 40; ++i) {
      const Json top = TopOpen();
      if (top.is_null() || top.value("name", "") != asked || top.value("phrase", -1) == 0) break;
      Play("advance\nwait 0.05\n");
    }
    Play("wait 0.6\n");
  }

  // Plays the dialog `name` on top to its close, and no further: a dialog
  // its close opens is left on screen.
  void Through(const std::string& name) {
    for (int i = 0; i < 500 && TopName() == name; ++i) Play("advance\nwait 0.05\n");
    ASSERT_NE(TopName(), name) << "still open";
  }

  // The topmost dialog box that is not fading out, null without one.
  Json TopOpen() const {
    const Json dialogs = game->Snapshot()["dialogs"];
    for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it) {
      if (!it->value("closing", false)) return *it;
    }
    return nullptr;
  }
  std::string TopName() const {
    const Json top = TopOpen();
    return top.is_null() ? "" : top.value("name", "");
  }
  std::size_t Choices() const {
    const Json top = TopOpen();
    return top.is_null() || !top.contains("choices") ? 0 : top["choices"].size();
  }
};
