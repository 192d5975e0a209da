/*
 * Feeds small JSON texts to the mission and item loaders and checks which records come back and
 * what is logged. The loaders return only usable records, in file order, and a bad record costs
 * itself, not the rest of the file. The last test runs the same loaders over the shipped data.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "economy/ItemData.h"
#include "engine/Debug.h"
#include "missions/MissionManager.h"
#include "state/SS.h"
#include "support/TempDir.h"

namespace {

class RecordsReading : public ::testing::Test {
 protected:
  TempDir dir;
  // The log lines outlive a single test, so they are cleared here; otherwise Contains could match
  // a line from an earlier one.
  void SetUp() override {
    Debug::SetEcho(false);
    Debug::ClearLines();
  }
  void TearDown() override { Debug::SetEcho(true); }
  // The file name is fixed, so each call replaces the text of the one before.
  std::filesystem::path Write(const std::string& text) {
    const auto path = dir.path() / "records.json";
    std::ofstream(path) << text;
    return path;
  }
};

TEST_F(RecordsReading, BadMissionRecordsAreLoggedAndSkipped) {
  const auto file = Write(R"({"Missions": [
      {"Name": 4, "Player": 0, "TitleEng": "Hunger", "Missions": [{"NameLoc": 10}]},
      {"Name": 14, "TitleEng": "no such mission"},
      {"Name": -1},
      {"Name": 4, "TitleEng": "twice"},
      {"Name": 12, "Main": "yes"},
      {"Name": 9, "Player": 1, "Missions": [{"DescriptionEng": "Fight", "NameLoc": 19}]}]})");
  const auto missions = MissionManager::LoadMissions(file);
  // Records 0 and 5 stay. The numbers in the log are positions in the file, not in the result.
  ASSERT_EQ(missions.size(), 2u);
  EXPECT_EQ(missions[0]->TitleEng, "Hunger");
  EXPECT_EQ(missions[1]->Name, Mission::КулычныеБои);
  EXPECT_EQ(missions[1]->Missions[0].NameLoc, Location::Bar);
  EXPECT_TRUE(Debug::Contains("Missions[1]"));
  EXPECT_TRUE(Debug::Contains("twice; the first stays"));
  EXPECT_TRUE(Debug::Contains("Missions[4]"));
}

TEST_F(RecordsReading, ABrokenOrMissingFileGivesNoRecords) {
  // A cut-off document, a list at the top level, and an object whose "Items" is a number and which
  // has no "Missions".
  for (const char* text : {"{\"Missions\": [", "[]", "{\"Items\": 3}"}) {
    EXPECT_TRUE(MissionManager::LoadMissions(Write(text)).empty()) << text;
    EXPECT_TRUE(ItemData::Load(Write(text)).empty()) << text;
  }
  EXPECT_TRUE(MissionManager::LoadMissions(dir.path() / "none.json").empty());
}

TEST_F(RecordsReading, ItemsKeepTheirOrderAndNeedAName) {
  const auto items = ItemData::Load(Write(R"({"Items": [
      {"Name": "Рыба", "NameEng": "Fish", "Lvl": 1, "Sale": 40},
      {"NameEng": "nameless"},
      {"Name": "Рак", "Sale": "cheap"},
      {"Name": "Рыба", "NameEng": "Fish again"},
      {"Name": "Компас", "NameRus": "Компас", "NameEng": "Compass", "NamePor": "Bússola", "DescroptionPor": "Aponta"}]})"));
  // Records 0, 3 and 4 stay: one has no name, and another has text where Sale needs a number.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0]->Sale, 40);
  EXPECT_EQ(items[1]->NameEng, "Fish again") << "one name twice: both kept";
  // The record gives no count, so this is the default.
  EXPECT_EQ(items[2]->Cound, 1);
  // The texts are chosen by the save's language, so a save must exist first.
  SS::sv = std::make_shared<SS::Save>();
  SS::sv->Lang = lng::por;
  EXPECT_EQ(items[2]->NameInLang(), "Bússola");
  EXPECT_EQ(items[2]->DescriptionInLang(), "Aponta");
  SS::sv->Lang = static_cast<lng>(7);
  EXPECT_EQ(items[2]->NameInLang(), "");
}

TEST_F(RecordsReading, TheShippedRecordsAreAllRead) {
  const std::filesystem::path data = std::filesystem::path(VELGRAD_TEST_ASSETS) / "data";
  EXPECT_EQ(MissionManager::LoadMissions(data / "missions.json").size(), 14u);
  EXPECT_FALSE(ItemData::Load(data / "items.json").empty());
  EXPECT_FALSE(Debug::Contains("Missions[")) << "no shipped record is skipped";
}

}  // namespace
