#include <gtest/gtest.h>

#include "comforts/ReadingFixture.h"

namespace {

constexpr const char* kJuice = "ДостатьСок";

class SkipSceneTest : public ReadingFixture {
 protected:
  bool Completed() const {
    const Json snap = Snap();
    for (const Json& entry : snap["save"]["Dialogs"]) {
      if (entry["Name"] == kJuice) return entry["Remove"];
    }
    return false;
  }
};

TEST_F(SkipSceneTest, TheKeyboardAsksFirst) {
  struct Case {
    const char* what;
    const char* ask;     // the way the question comes
    const char* answer;  // the way it is answered
    bool skipped;
  };
  const Case cases[] = {
      {"Escape, then Enter: yes", "key escape", "key enter", true},
      {"Escape twice: no", "key escape", "key escape", false},
      {"the action, then Yes", "comfort skip-scene", "tap BttnSkipYes", true},
      {"the action, then No", "comfort skip-scene", "tap BttnSkipNo", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartOnStreet();
    Play(std::string("dialog ") + kJuice + "\nwait 0.5\n" + c.ask + "\nframes 2\n");
    ASSERT_EQ(Box()["askingSkip"], true);
    EXPECT_EQ(Box()["closing"], false) << "one key alone loses nothing";
    Play(std::string(c.answer) + "\nframes 2\n");
    EXPECT_EQ(Completed(), c.skipped);
    if (c.skipped) {
      Play("wait 1\n");
      EXPECT_EQ(Snap()["dialogs"], Json::array()) << "the scene is gone";
    } else {
      EXPECT_EQ(Box()["askingSkip"], false);
      EXPECT_EQ(Box()["closing"], false);
      Play("advance\nadvance\n");
      EXPECT_EQ(Box()["phrase"], 1) << "the dialog plays on";
    }
  }
}

TEST_F(SkipSceneTest, ATapOnTheCrossSkipsAtOnce) {
  StartOnStreet();
  Play(std::string("dialog ") + kJuice + "\nwait 0.5\ntap Dialog/DialogTablo/Close\nframes 2\n");
  EXPECT_TRUE(Completed());
  EXPECT_EQ(Box()["closing"], true);
}

}  // namespace
