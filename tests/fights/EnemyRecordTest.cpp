/*
 * Checks how opponent records are loaded, first from a small file with broken entries and then
 * from the game's own data. A bad entry is logged with its position and skipped, while the good
 * ones still load. The second test then makes sure that the dictionary used by the fight is
 * complete.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Debug.h"
#include "fights/EnemyRecord.h"
#include "missions/NovelFixture.h"
#include "support/TempDir.h"

namespace {

TEST(EnemyRecord, BadRecordsAreLoggedAndLeftOut) {
  Debug::SetEcho(false);
  Debug::ClearLines();
  TempDir dir;
  std::ofstream(dir / "enemies.json") << R"({"Enemies": [
    {"Name": 9, "NameRus": "Паучиха", "NameEng": "Spider", "NamePor": "Aranha", "Lvl": 3,
     "Icon": "enemy_spider_icon", "Sprite": "enemy_spider", "Color": {"r": 0.5, "g": 1, "b": 1, "a": 0.75}},
    {"Name": 42, "NameRus": "?", "NameEng": "?", "NamePor": "?"},
    {"Name": 2, "Lvl": "B"}
  ]})";
  const auto enemies = EnemyRecord::Load(dir / "enemies.json");
  ASSERT_EQ(enemies.size(), 1u);
  EXPECT_EQ(enemies[0].Name, EnemyEnum::Паучиха);
  EXPECT_EQ(enemies[0].Lvl, 3);
  EXPECT_EQ(enemies[0].Sprite, "enemy_spider");
  EXPECT_EQ(enemies[0].Color, (Color{0.5f, 1.0f, 1.0f, 0.75f}));
  // The index is the entry's position in the file, not in the loaded list, so the log leads
  // straight to the broken record.
  EXPECT_TRUE(Debug::Contains("Enemies[1]: no opponent 42"));
  EXPECT_TRUE(Debug::Contains("Enemies[2]"));
  Debug::SetEcho(true);
}

class ShippedEnemies : public NovelFixture {};

// The fight looks its opponent up by value: every one the story can start
// has to be there, under its own value.
TEST_F(ShippedEnemies, EveryOpponentReachesTheFight) {
  StartStory();
  // Equal sizes, together with each key matching its record's own name, rule out a missing or
  // misfiled opponent.
  ASSERT_EQ(Clicker::DictEnemy.size(), Clicker::EnemyNames().size());
  for (const auto& [name, enemy] : Clicker::DictEnemy) {
    EXPECT_EQ(enemy.Name, name);
    EXPECT_FALSE(enemy.NameEng.empty()) << Clicker::NameOf(name);
  }
  EXPECT_EQ(Clicker::DictEnemy.at(EnemyEnum::EnemyPortal).Lvl, 1) << "the first fight comes before any upgrade";
}

}  // namespace
