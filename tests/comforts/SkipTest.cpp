#include <gtest/gtest.h>

#include "comforts/ReadingFixture.h"
#include "comforts/SeenPhrases.h"
#include "engine/Debug.h"

namespace {

// "ДостатьСок": phrases 0-4 talk, 5 asks "Get the juice?" with two choices.
constexpr const char* kJuice = "ДостатьСок";

class SkipTest : public ReadingFixture {};

TEST_F(SkipTest, StopsWhereThePlayerHasNotReadBefore) {
  struct Case {
    const char* what;
    int seenUpTo;       // phrases 0..seenUpTo read in an earlier game; -1 none
    bool skipUnseen;    // the setting
    int stopsAt;
    const char* stoppedBy;
  };
  const Case cases[] = {
      {"nothing read: the first phrase stays", -1, false, 0, "unseen"},
      {"read up to 2: the first new phrase stays", 2, false, 3, "unseen"},
      {"all read up to the question: the choice stays", 5, false, 5, "choice"},
      {"unseen allowed: on to the choice", -1, true, 5, "choice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.reset();  // the last game keeps what it showed in Seen.json as it ends
    if (c.seenUpTo >= 0) {
      SeenBefore(kJuice, 0, c.seenUpTo);
    } else {
      std::filesystem::remove(data / "Seen.json");
    }
    WriteFile("Settings.json", Json{{"SkipUnseen", c.skipUnseen}}.dump());
    StartOnStreet();
    Play(std::string("dialog ") + kJuice + "\ncomfort skip\nwait 2\n");
    EXPECT_EQ(Box()["phrase"], c.stopsAt);
    EXPECT_EQ(Snap()["reading"]["skip"], false);
    EXPECT_EQ(Snap()["reading"]["skipStopped"], c.stoppedBy);
  }
}

TEST_F(SkipTest, PassesSeveralPhrasesASecond) {
  SeenBefore(kJuice, 0, 5);
  StartOnStreet();
  Play(std::string("dialog ") + kJuice + "\ncomfort skip\nwait 0.35\n");
  EXPECT_GE(Box()["phrase"].get<int>(), 3) << "about ten a second";
  EXPECT_EQ(Snap()["reading"]["skip"], true) << "not at the choice yet";
}

TEST_F(SkipTest, WhatOneGameShowedIsSkippedInTheNext) {
  StartOnStreet();
  Play(std::string("dialog ") + kJuice + "\nadvance\nadvance\nadvance\nadvance\nadvance\nadvance\nadvance\n");
  ASSERT_EQ(Box()["phrase"], 3) << "each tap while typing completes the text, the next one moves on";
  game.reset();  // the game ends: what it showed is kept
  ASSERT_TRUE(std::filesystem::exists(data / "Seen.json"));

  // A new game in the same data folder: the three phrases read go by.
  StartOnStreet();
  Play(std::string("dialog ") + kJuice + "\ncomfort skip\nwait 2\n");
  EXPECT_EQ(Box()["phrase"], 4) << "3 was shown (being typed) when the last game ended";
  EXPECT_EQ(Snap()["reading"]["skipStopped"], "unseen");
}

TEST_F(SkipTest, HoldingMovesOnOnlyWhileHeld) {
  SeenBefore(kJuice, 0, 5);
  StartOnStreet();
  Play(std::string("dialog ") + kJuice + "\ncomfort skip-hold\nwait 0.15\ncomfort skip-release\n");
  const int passed = Box()["phrase"];
  EXPECT_GE(passed, 1);
  Play("wait 1\n");
  EXPECT_EQ(Box()["phrase"], passed) << "let go: the phrase stays";
}

TEST_F(SkipTest, StopsWhenAPanelOpens) {
  SeenBefore(kJuice, 0, 5);
  StartOnStreet();
  Play(std::string("dialog ") + kJuice + "\ncomfort skip\nshop\nframes 2\n");
  EXPECT_EQ(Snap()["reading"]["skip"], false);
  EXPECT_EQ(Snap()["reading"]["skipStopped"], "panel");
}

TEST_F(SkipTest, ADamagedSeenFileIsLoggedAndReadAsEmpty) {
  WriteFile("Seen.json", "{\"Seen\": [\"ДостатьСок#0\", ");
  StartOnStreet();
  Play(std::string("dialog ") + kJuice + "\ncomfort skip\nwait 1\n");
  EXPECT_EQ(Box()["phrase"], 0);
  EXPECT_TRUE(Debug::Contains("Seen.json is damaged"));
  game.reset();
  const Json written = ReadJson("Seen.json");
  EXPECT_EQ(written["Seen"], Json::array({"ДостатьСок#0"})) << "written anew with what this game showed";
}

TEST_F(SkipTest, APhraseInBrokenUtf8IsKeptWithTheRest) {
  StartOnStreet();
  Play(std::string("dialog ") + kJuice + "\nnotify bad \xff\xfe text\nframes 2\n");
  game.reset();  // ending the game writes Seen.json, and must not throw on the bytes
  const Json written = ReadJson("Seen.json");
  EXPECT_EQ(written["Seen"].size(), 2u) << written.dump();
}

}  // namespace
