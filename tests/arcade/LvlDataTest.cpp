/*
 * Checks the reader that turns levels.json into LvlData records: a complete record, records with a
 * single fault, a missing or cut-off file, and the file shipped with the game. The fixture writes
 * its JSON into a temporary directory, and the captured Debug lines show what the reader
 * complained about. Faulty records are made from kGood by replacing one piece of text, so kGood
 * must stay valid and must contain each searched text exactly, spaces included.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "arcade/LvlData.h"
#include "engine/Debug.h"
#include "support/TempDir.h"

namespace {

// A level that plays; each case below breaks one thing about it.
const char* kGood =
    R"({"LvlStep": [{"TowerSize": 3, "Obstecles": [{"PatternObj": "Arc90", "Degrees": 360, "Duration": 2,
         "Delay": 0, "LoopType": 2, "Ease": 1, "MoveMulty": [{"Degrees": 90, "Duration": 1, "Ease": 7}]}]}],
       "Tower": {"Blocks": ["Cube", "Hex"], "Scale": [1, 0.9], "DeltaRotate": 15, "DeltaPosition": 0.2},
       "Colors": [{"r": 1, "g": 0, "b": 0, "a": 1}]})";

class LvlDataTest : public ::testing::Test {
 protected:
  TempDir dir;
  void SetUp() override {
    // The log is shared by the whole test program, so old lines are dropped before each test.
    // Lines are still recorded with the echo off, and TearDown turns it back on for other tests.
    Debug::SetEcho(false);
    Debug::ClearLines();
  }
  void TearDown() override { Debug::SetEcho(true); }

  // Takes one or more records separated by commas and adds the surrounding object and array.
  std::vector<std::shared_ptr<const LvlData>> Read(const std::string& levels) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before ReadAll opens it.
    std::ofstream(dir / "levels.json") << "{\"Levels\": [" << levels << "]}";
    return LvlData::ReadAll(dir / "levels.json");
  }
  // Changes the first match only. Replacing "Duration": 2 therefore hits the ring and leaves its
  // MoveMulty step, whose duration is 1, as it was. A text that is not found fails the test and
  // comes back unchanged.
  static std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  }
};

TEST_F(LvlDataTest, ReadsEveryFieldOfALevel) {
  const auto levels = Read(kGood);
  ASSERT_EQ(levels.size(), 1u);
  const LvlData& l = *levels[0];
  ASSERT_EQ(l.LvlStep.size(), 1u);
  EXPECT_EQ(l.LvlStep[0].TowerSize, 3);
  const LvlData::PatternObst& p = l.LvlStep[0].Obstecles.at(0);
  EXPECT_EQ(p.PatternObj, "Arc90");
  EXPECT_FLOAT_EQ(p.Degrees, 360);
  EXPECT_FLOAT_EQ(p.Duration, 2);
  EXPECT_EQ(p.LoopType, 2);
  EXPECT_EQ(p.Ease, 1);
  ASSERT_EQ(p.MoveMulty.size(), 1u);
  EXPECT_EQ(p.MoveMulty[0].Ease, 7);
  EXPECT_EQ(l.Tower.Blocks, (std::vector<std::string>{"Cube", "Hex"}));
  EXPECT_EQ(l.Tower.Scale, (std::vector<float>{1.0f, 0.9f}));
  EXPECT_FLOAT_EQ(l.Tower.DeltaRotate, 15);
  EXPECT_FLOAT_EQ(l.Tower.DeltaPosition, 0.2f);
  EXPECT_EQ(l.Colors.at(0).ToColor(), (Color{1, 0, 0, 1}));
  // A valid record must load without a single log line, since other tests take an empty log as
  // proof that nothing was rejected.
  EXPECT_EQ(Debug::Lines().size(), 0u);
}

TEST_F(LvlDataTest, ABadLevelIsLoggedWithItsPlaceAndLeftOutTheOthersStay) {
  struct Case {
    std::string from, to, logged;
  } cases[] = {
      {R"("TowerSize": 3)", R"("TowerSize": 0)", "LvlStep[0].TowerSize must be 1 or more"},
      {R"("TowerSize": 3)", R"("TowerSize": "3")", "must be a whole number"},
      {R"("Blocks": ["Cube", "Hex"])", R"("Blocks": [])", "Tower.Blocks is empty"},
      {R"("Blocks": ["Cube", "Hex"])", R"("Blocks": ["Cube", "Ball"])", "Tower.Blocks[1] \"Ball\" is no block shape"},
      {R"("Scale": [1, 0.9])", R"("Scale": [])", "Tower.Scale is empty"},
      {R"("Colors": [{"r": 1, "g": 0, "b": 0, "a": 1}])", R"("Colors": [])", "Colors is empty"},
      {R"("PatternObj": "Arc90")", R"("PatternObj": "Square")", "\"Square\" is no ring shape"},
      {R"("LoopType": 2)", R"("LoopType": 3)", "LoopType 3 is not 0..2"},
      {R"("Ease": 1)", R"("Ease": 36)", "Ease 36 is not 0..35"},
      {R"("Ease": 7)", R"("Ease": -1)", "MoveMulty[0].Ease -1 is not 0..35"},
      {R"("Duration": 2)", R"("Duration": 0)", "Duration must be above 0"},
  };
  for (const Case& c : cases) {
    // Without this, a message from an earlier case could satisfy the checks of a later one.
    Debug::ClearLines();
    const std::string bad = Replace(kGood, c.from, c.to);
    // The faulty record stands between two good ones: two results show that reading goes on after
    // a fault, and Levels[1] is the zero-based place of the middle one.
    const auto levels = Read(std::string(kGood) + "," + bad + "," + kGood);
    EXPECT_EQ(levels.size(), 2u) << c.to;
    EXPECT_TRUE(Debug::Contains("levels.json Levels[1]")) << c.to;
    EXPECT_TRUE(Debug::Contains(c.logged)) << c.to;
  }
  Debug::ClearLines();
  // LvlStep is the only empty list here, so the message can come from nothing else. With no other
  // record in the file, the result is empty.
  EXPECT_EQ(Read(R"({"LvlStep": [], "Tower": {"Blocks": ["Cube"], "Scale": [1]}, "Colors": [{}]})").size(), 0u);
  EXPECT_TRUE(Debug::Contains("LvlStep is empty"));
  Debug::ClearLines();
  EXPECT_EQ(Read(R"({"LvlStep": [{"TowerSize": 2, "Obstecles": []}], "Tower": {"Blocks": ["Cube"], "Scale": [1]},
                    "Colors": [{}]})")
                .size(),
            0u);
  EXPECT_TRUE(Debug::Contains("LvlStep[0].Obstecles is empty"));
}

TEST_F(LvlDataTest, AMissingOrBrokenFileGivesNoLevelsAndSaysSo) {
  EXPECT_TRUE(LvlData::ReadAll(dir / "none.json").empty());
  EXPECT_TRUE(Debug::Contains("no arcade levels:"));
  Debug::ClearLines();
  // The JSON breaks off inside the array, so the file exists but cannot be parsed. That must give
  // an empty list and a message, not an exception.
  std::ofstream(dir / "levels.json") << "{\"Levels\": [";
  EXPECT_TRUE(LvlData::ReadAll(dir / "levels.json").empty());
  EXPECT_TRUE(Debug::Contains("levels.json"));
}

TEST_F(LvlDataTest, TheShippedLevelsAllPlayAndFillTheRandomPool) {
  const auto levels = LvlData::ReadAll(std::filesystem::path(VELGRAD_TEST_ASSETS) / "data" / "arcade" / "levels.json");
  // Each rejected record leaves a line in the log, so an empty log means that the whole file was
  // accepted.
  EXPECT_EQ(Debug::Lines().size(), 0u);
  // Levels from the tenth on are drawn at random once the ordered ones are
  // played: with nine or fewer records there would be nothing to draw.
  EXPECT_GT(levels.size(), 10u);
}

// What the shipped levels must offer a player: rings in each of the three
// loop modes, sequences, more than a couple of eases, and levels that get
// no shorter as their number rises.
TEST_F(LvlDataTest, TheShippedLevelsUseEveryRingMotionAndGrowLongerWithTheirNumber) {
  const auto levels = LvlData::ReadAll(std::filesystem::path(VELGRAD_TEST_ASSETS) / "data" / "arcade" / "levels.json");
  std::set<int> endlessLoops, eases;
  int sequences = 0, before = 0;
  for (size_t i = 0; i < levels.size(); ++i) {
    // A level's length is the sum of the blocks over all its towers, not the size of its tallest
    // one.
    int blocks = 0;
    for (const LvlData::Step& step : levels[i]->LvlStep) {
      blocks += step.TowerSize;
      for (const LvlData::PatternObst& p : step.Obstecles) {
        eases.insert(p.Ease);
        // The loop mode is collected only from rings without a MoveMulty sequence; rings with one
        // are counted separately below.
        if (p.MoveMulty.empty()) endlessLoops.insert(p.LoopType);
        sequences += p.MoveMulty.empty() ? 0 : 1;
      }
    }
    // Equal lengths are allowed; only a level shorter than the one before it fails.
    EXPECT_GE(blocks, before) << "level " << i + 1;
    before = blocks;
  }
  // If no levels were read, the loop above would check nothing, but this comparison would still
  // fail.
  EXPECT_EQ(endlessLoops, (std::set<int>{0, 1, 2}));
  EXPECT_GE(sequences, 2);
  EXPECT_GE(eases.size(), 5u);
}

}  // namespace
