/*
 * Pins the JSON form of the save records in memory, without files: which keys appear, in which
 * order, with which defaults, and what survives a round trip. Enums are stored as numbers, and
 * links between objects are not stored as links, so a record read back is not joined up the way
 * the original was.
 */
#include <gtest/gtest.h>

#include "state/SS.h"
#include "state/ST.h"

namespace {

// Takes the keys in the object's own order, so the comparison notices a moved key as well as a
// missing or added one.
std::vector<std::string> Keys(const Json& j) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : j.items()) keys.push_back(key);
  return keys;
}

TEST(SaveRecord, KeysInOrderWithTheirDefaults) {
  SS::Save save;
  // Player points to Tarvik's object, so the same content is written under both keys.
  save.Player = save.Tarvik;
  const Json j = save;
  EXPECT_EQ(Keys(j), (std::vector<std::string>{
                         "SaveVrbls", "Dialogs", "ComliteEnemy", "CrntScene", "Player", "CrntLoc", "CrntGoal",
                         "Tarvik", "Voviz", "ActiveMissions", "CompliteMissions", "Gem", "SecondsReward",
                         "BitaTarvik", "BitaVoviz", "DonActive", "ActivePortal", "ActiveInterface",
                         "ActiveIconPlayer", "NofifyInventory", "NofifyMission", "MusicFill", "SoundFill", "Lang",
                         "testAdsCoundTarvik", "testAdsCoundVirys"}));
  EXPECT_EQ(j["Gem"], 5);
  EXPECT_EQ(j["ActivePortal"], true);
  // Compared as text, because 0.92f widened to double would print as 0.9200000166893005.
  EXPECT_EQ(j["MusicFill"].dump(), "0.92");
  EXPECT_EQ(j["SoundFill"].dump(), "1.0");
  EXPECT_EQ(j["Player"], j["Tarvik"]);
  EXPECT_EQ(j["Voviz"]["Name"], 1);
  EXPECT_EQ(Keys(j["Tarvik"]), (std::vector<std::string>{"Name", "HP", "EXP", "LVL", "Coins", "ItemsInventory",
                                                         "IndexMusic", "StatHealth", "StatDamage", "StatResident",
                                                         "StatAgress", "StatOrlen"}));
  EXPECT_EQ(j["Tarvik"]["Coins"], 100);
  EXPECT_EQ(j["Tarvik"]["LVL"], 1);
}

TEST(SaveRecord, ListElementsAndMissionLink) {
  SS::Save save;
  save.Dialogs = {{"start", true}};
  save.ComliteEnemy = {EnemyEnum::Паучиха};
  save.CompliteMissions = {Mission::КоролеваПауков};
  auto data = std::make_shared<MissionData>();
  data->Name = Mission::КулычныеБои;
  save.ActiveMissions = {{Mission::КулычныеБои, {data}, 2, true}};
  save.Tarvik->ItemsInventory = {{"Яблоко", 3}};
  const Json j = save;
  EXPECT_EQ(j["Dialogs"].dump(), R"([{"Name":"start","Remove":true}])");
  EXPECT_EQ(j["ComliteEnemy"].dump(), "[9]");
  EXPECT_EQ(j["CompliteMissions"].dump(), "[13]");
  // MissionBlock is written as the number of the MissionData it refers to, 9 here, not as its
  // content.
  EXPECT_EQ(j["ActiveMissions"].dump(), R"([{"Name":9,"MissionBlock":9,"CrntStep":2,"Select":true}])");
  EXPECT_EQ(j["Tarvik"]["ItemsInventory"].dump(), R"([{"Name":"Яблоко","Cound":3}])");

  SS::Save back;
  j.get_to(back);
  ASSERT_EQ(back.ActiveMissions.size(), 1u);
  EXPECT_FALSE(back.ActiveMissions[0].MissionBlock) << "the manager re-links the record by Name";
  EXPECT_EQ(back.ActiveMissions[0].CrntStep, 2);
}

TEST(SaveRecord, ReadBackPlayerIsARecordOfItsOwn) {
  SS::Save save;
  save.Player = save.Tarvik;
  save.Player->Coins = 42;
  SS::Save back;
  Json(save).get_to(back);
  ASSERT_TRUE(back.Player && back.Tarvik);
  // The JSON holds Player and Tarvik as two equal objects, so after reading, a change to one no
  // longer reaches the other: Player goes to 7 while Tarvik stays at 42.
  EXPECT_NE(back.Player, back.Tarvik);
  EXPECT_EQ(*back.Player, *back.Tarvik);
  back.Player->Coins = 7;
  EXPECT_EQ(back.Tarvik->Coins, 42);
}

TEST(ArcadeRecord, KeysInOrderWithTheirDefaults) {
  const Json j = ST::Save{};
  EXPECT_EQ(j.dump(), R"({"LvlTowerView":1,"ReservLvl":[],"ExpT360":0.0,"LvlKepler":1,"FillProgress":0.0,)"
                      R"("NewCharacter":false})");
}

}  // namespace
