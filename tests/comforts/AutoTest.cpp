/*
 * Checks that auto reading turns a dialog's pages by itself. Each case writes the settings before
 * starting the story, opens the same dialog, switches auto on and compares the phrase number after
 * simulated waits on either side of the expected moment.
 */
#include <gtest/gtest.h>

#include "comforts/ReadingFixture.h"

namespace {

constexpr const char* kJuice = "ДостатьСок";

class AutoTest : public ReadingFixture {};

// The runner's fixed step is 1/60 s: the times below are simulated seconds.
TEST_F(AutoTest, MovesOnOnceTheTextIsShownAndTheDelayHasPassed) {
  WriteFile("Settings.json", Json{{"TextSpeed", 0}, {"AutoDelay", 2}}.dump());
  StartOnStreet();
  Play(std::string("dialog ") + kJuice + "\ncomfort auto\nwait 1.9\n");
  EXPECT_EQ(Box()["phrase"], 0) << "the delay has not passed";
  // 1.9 and 0.2 make 2.1 s, just past the delay of 2.
  Play("wait 0.2\n");
  EXPECT_EQ(Box()["phrase"], 1);
  Play("wait 2\n");
  EXPECT_EQ(Box()["phrase"], 2) << "every phrase waits the whole delay again";
}

TEST_F(AutoTest, TheDelayStartsWhenTheTypingEnds) {
  // Phrase 0 is 43 letters: 1.29 s at the story's pace, then 1 s.
  WriteFile("Settings.json", Json{{"AutoDelay", 1}}.dump());
  StartOnStreet();
  Play(std::string("dialog ") + kJuice + "\ncomfort auto\nwait 2.1\n");
  EXPECT_EQ(Box()["phrase"], 0);
  // Typing and delay end at 2.29 s, between the checks at 2.1 and 2.5.
  Play("wait 0.4\n");
  EXPECT_EQ(Box()["phrase"], 1);
}

TEST_F(AutoTest, WaitsAtAChoiceAndStopsWhenToggledOff) {
  WriteFile("Settings.json", Json{{"TextSpeed", 0}, {"AutoDelay", 1}}.dump());
  StartOnStreet();
  // Five delays of 1 s reach the choice at phrase 5; the other 3 s must change nothing.
  Play(std::string("dialog ") + kJuice + "\ncomfort auto\nwait 8\n");
  EXPECT_EQ(Box()["phrase"], 5);
  EXPECT_EQ(Box()["choices"].size(), 2u) << "a choice is the player's";
  Play("choose 2\nwait 1.2\n");
  EXPECT_EQ(Box()["phrase"], 9) << "auto goes on after the choice";
  Play("comfort auto\nwait 3\n");
  EXPECT_EQ(Snap()["reading"]["auto"], false);
  EXPECT_EQ(Box()["phrase"], 9) << "off: the last phrase waits for the player";
}

}  // namespace
