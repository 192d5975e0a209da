/*
 * Plays gamepad buttons through the script runner into a started game and checks which named
 * comforts the key routing runs. Begin starts the game and puts recorders over five comforts; each
 * recorder appends its name to ran, which the tests compare after a key line. The trigger is
 * checked through Input instead, and a wrong key name through the runner's error text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Input.h"
#include "shell/ComfortActions.h"
#include "support/GameFixture.h"

namespace {

// The gamepad's buttons, as the window reports them, played through the
// runner into the real game's key routing.
class GamepadTest : public GameFixture {
 protected:
  std::vector<std::string> ran;

  // The recorders go in after the start, so that the keys run them and not what the game offers
  // under those names.
  void Begin() {
    Start();
    ASSERT_EQ(Run("wait 0.1"), ScriptRunner::kOk) << err.str();
    for (const char* name : {"back", "game-menu", "skip-hold", "skip-release", "skip-scene"}) {
      ComfortActions::Set(name, [this, name] { ran.push_back(name); });
    }
  }
};

TEST_F(GamepadTest, ShouldersGoBackAndSkipWhileHeldStartOpensTheMenu) {
  Begin();
  struct Case {
    const char* script;
    std::vector<std::string> ran;
  };
  const Case cases[] = {
      {"key pad-l", {"back"}},
      {"key pad-r-down", {"skip-hold"}},
      {"key pad-r-up", {"skip-release"}},
      {"key pad-start", {"game-menu"}},
  };
  for (const Case& c : cases) {
    ran.clear();
    ASSERT_EQ(Run(c.script), ScriptRunner::kOk) << c.script << err.str();
    EXPECT_EQ(ran, c.ran) << c.script;
  }
}

TEST_F(GamepadTest, BDoesWhatEscapeDoes) {
  Begin();
  // Whatever the opening screen has open, B and Escape take the same way.
  ASSERT_EQ(Run("key escape"), ScriptRunner::kOk) << err.str();
  // Kept as copies, because ran is cleared and the game started anew before B gets its turn.
  const std::vector<std::string> byEscape = ran;
  const Json afterEscape = game->Snapshot()["ui"];
  Start();
  ran.clear();
  Begin();
  ASSERT_EQ(Run("key pad-b"), ScriptRunner::kOk) << err.str();
  EXPECT_EQ(ran, byEscape);
  EXPECT_EQ(game->Snapshot()["ui"].size(), afterEscape.size());
}

TEST_F(GamepadTest, TheTriggerIsHeldFromItsPressToItsRelease) {
  Begin();
  ASSERT_EQ(Run("key pad-rt-down"), ScriptRunner::kOk) << err.str();
  EXPECT_TRUE(Input::FireHeld());
  ASSERT_EQ(Run("key pad-rt-up"), ScriptRunner::kOk) << err.str();
  EXPECT_FALSE(Input::FireHeld());
}

TEST_F(GamepadTest, OnlyHeldKeysHaveHalves) {
  Begin();
  // A plain button such as pad-a is one stroke, so its "-down" form is no key name and the script
  // fails.
  EXPECT_EQ(Run("key pad-a-down"), ScriptRunner::kScriptError);
  EXPECT_NE(err.str().find("unknown key"), std::string::npos) << err.str();
}

}  // namespace
