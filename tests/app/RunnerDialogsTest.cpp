// The runner's dialog commands against the shipped dialogs.
#include "support/GameFixture.h"

namespace {

class RunnerDialogs : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
  }
};

TEST_F(RunnerDialogs, NotificationsOpenAndCloseOnTheNextTap) {
  ASSERT_EQ(Run("notify Дверь заперта.\nwait 1\nexpect dialogs.0.name \"Дверь заперта.\"\n"
                "expect dialogs.0.text \"Дверь заперта.\"\nadvance\nexpect dialogs.0.closing true\n"
                "wait 0.6\nexpect dialogs []\n"),
            ScriptRunner::kOk)
      << err.str();
}

TEST_F(RunnerDialogs, ChoicesAreTappedByNumberAndSetTheAnswer) {
  // portalTarvikOrlen ends on a yes/no question.
  ASSERT_EQ(Run("dialog portalTarvikOrlen\nfinish-dialog\n"), ScriptRunner::kExpectFailed);
  EXPECT_NE(err.str().find("a choice is waiting"), std::string::npos) << err.str();
  err.str("");
  ASSERT_EQ(Run("expect dialogs.0.choices.1 \"Avoid the fight\"\nchoose 2\nfinish-dialog\n"
                "expect save.SaveVrbls.1.crnt \"no(3)\"\n"),
            ScriptRunner::kOk)
      << err.str();
}

TEST_F(RunnerDialogs, MistakesAreScriptErrors) {
  // A dialog the game does not know would only log a warning and leave the
  // script testing nothing.
  const char* scripts[] = {"advance\n", "choose 1\n", "dialog start\nchoose 3\n", "choose zero\n",
                           "dialog НетТакого\n"};
  for (const char* script : scripts) {
    Start();
    err.str("");
    EXPECT_EQ(Run(script), ScriptRunner::kScriptError) << script;
  }
  EXPECT_NE(err.str().find("test.vgs:1: no dialog is named НетТакого; nearest: "), std::string::npos) << err.str();
}

}  // namespace
