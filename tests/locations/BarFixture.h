#pragma once
#include <string>
#include <vector>

#include "ErrandFixture.h"
#include "fights/LvlManager.h"

// The errands' fixture with what the bar's and Shinava's tests read: the
// fist fight on screen, won by tapping the opponent or lost by letting the
// hero's bar run out, and the reward panel's lines.
class BarFixture : public ErrandFixture {
 protected:
  // Voviz with the boosters, which match the champion's class: every
  // fighter of the ladder can be beaten by tapping.
  void Fighter() { Play("hero Voviz\ngive-item Ускорители\n"); }
  // The ladder at `step` (the mission added at 0 first, as the barman does).
  void AtLadder(int step) {
    Play("mission add КулычныеБои\n" + (step > 0 ? "mission step КулычныеБои " + std::to_string(step) + "\n" : ""));
  }
  // Plays a dialog to its end, so that it counts as heard.
  void Heard(const std::string& dialog) { Play("dialog " + dialog + "\nfinish-dialog\nwait 1.2\n"); }

  // The open clicker fight's opponent, "" without one.
  std::string Enemy() const {
    const Json snap = game->Snapshot();
    return snap.contains("fight") ? snap["fight"].value("enemy", "") : "";
  }
  // Taps the opponent until the fight is won, then waits for the panel to go.
  void WinFight() {
    ASSERT_NE(Enemy(), "") << "no fight to win";
    for (int taps = 0; taps < 300; ++taps) {
      Play("tap Enemy\n");
      const Json snap = game->Snapshot();
      if (!snap["fight"].value("running", true)) break;
    }
    ASSERT_FALSE(game->Snapshot()["fight"].value("running", true)) << "the opponent still stands";
    // The shakes, the fall and the fade take 4.5 s.
    Play("wait 5\n");
    ASSERT_EQ(Enemy(), "");
  }
  // Lets the hero's bar run out: it is nearly empty before the fight starts.
  void WeakHero() { Play("hp -0.97\nwait 1.6\n"); }
  void LoseFight() {
    ASSERT_NE(Enemy(), "") << "no fight to lose";
    Play("tap Enemy\nwait 4\n");
    ASSERT_EQ(Enemy(), "");
  }

  // The lines of the reward panel on top, [] without one.
  std::vector<std::string> RewardLines() const {
    const Json rewards = game->Snapshot()["economy"]["rewards"];
    if (rewards.empty()) return {};
    return rewards.back().get<std::vector<std::string>>();
  }
  // Takes the reward: its lines' callbacks run in order.
  void TakeReward() { Play("key escape\nwait 0.6\n"); }

  // Experience over all levels, so a level-up in between still adds up.
  static float TotalExp() {
    float total = SS::sv->Player->EXP;
    for (int lvl = 1; lvl < SS::sv->Player->LVL; ++lvl) total += LvlManager::MaxExp(lvl);
    return total;
  }
};
