/*
 * Checks the inventory from the held items to the panel that draws them and the actions a tap on a
 * cell starts. Records live in the save, one list per hero, while cells are objects that exist
 * only as long as the panel is open, so the cases compare the two sides after giving or taking
 * items. Opening and closing take time, which is why waits follow the taps. The compass cases go
 * further, through a dialog and a fight to the reward panel and the end of the mission.
 */
#include <algorithm>

#include "economy/Coins.h"
#include "economy/Inventory.h"
#include "economy/ShopItem.h"
#include "fights/Clicker.h"
#include "fights/LvlManager.h"
#include "missions/MissionManager.h"
#include "missions/NovelFixture.h"
#include "shell/LaungeSystem.h"

namespace {

class Inventories : public NovelFixture {
 protected:
  // Dereferences the search result unchecked, so it needs a started story with the inventory in
  // its scene.
  Inventory& Inv() { return *game->scene().FindObjectOfType<Inventory>(); }
  // Null when the item is not held. Tests look the record up again after a change instead of
  // keeping the pointer, because removing the last unit takes the record away.
  const InventoryItem* Held(const std::string& name) { return Inventory::SearchItem(name); }

  // The cells the open list shows, in order.
  std::vector<ShopItem*> Cells() {
    std::vector<ShopItem*> out;
    for (ShopItem* cell : game->scene().FindObjectsOfType<ShopItem>()) {
      // A destroyed object stays findable until its destruction is carried out. Without this
      // check, a list that was just rebuilt would show its old cells beside the new ones.
      if (!cell->gameObject().destroyPending()) out.push_back(cell);
    }
    return out;
  }
  std::vector<std::string> CellNames() {
    std::vector<std::string> names;
    for (ShopItem* cell : Cells()) names.push_back(cell->ItemData->Name);
    return names;
  }
  // Null when no live cell has the name, as with upgrades, which are held but not drawn.
  ShopItem* Cell(const std::string& name) {
    for (ShopItem* cell : Cells()) {
      if (cell->ItemData->Name == name) return cell;
    }
    return nullptr;
  }
  // The wait covers the opening movement; OpenAndClose finds the panel on its canvas after 0.6
  // seconds.
  void Open() {
    Tap("_inventory");
    Seconds(0.7f);
  }
};

TEST_F(Inventories, OnlyANewKindRaisesTheMarker) {
  StartStory();
  GameObject* marker = Inv()._nofifi.get();
  ASSERT_NE(marker, nullptr);
  Script("give-item Рыба\n");
  EXPECT_TRUE(SS::sv->NofifyInventory);
  EXPECT_TRUE(marker->activeSelf());

  Open();  // opening clears both
  EXPECT_FALSE(SS::sv->NofifyInventory);
  EXPECT_FALSE(marker->activeSelf());
  Script("give-item Рыба\n");  // a kind already held
  // The count goes from 1 to 2 in the existing record, and that alone leaves the flag and the
  // marker down.
  EXPECT_EQ(Held("Рыба")->Cound, 2);
  EXPECT_FALSE(SS::sv->NofifyInventory);
  EXPECT_FALSE(marker->activeSelf());
}

TEST_F(Inventories, TakingTheLastUnitRemovesTheRecordAndItsCell) {
  StartStory();
  Script("give-item Рыба 2\ngive-item Катана\n");
  Open();
  EXPECT_EQ(CellNames(), (std::vector<std::string>{"Рыба", "Катана"}));
  // Going from 2 to 1 keeps the record; going from 1 to 0 erases it, so the search gives null and
  // not a record with a count of zero.
  Inventory::Remove("Рыба");
  EXPECT_EQ(Held("Рыба")->Cound, 1);
  Inventory::Remove("Рыба");
  EXPECT_EQ(Held("Рыба"), nullptr);
  EXPECT_FALSE(Inventory::Contains("Рыба"));
  EXPECT_EQ(CellNames(), std::vector<std::string>{"Катана"}) << "the open list is built again";
  Inventory::Remove("Рыба");  // not held: nothing
  Inventory::RemoveCound("Катана", 1);
  EXPECT_TRUE(SS::sv->Player->ItemsInventory.empty());
  EXPECT_TRUE(CellNames().empty());
}

TEST_F(Inventories, CountsAndUpgrades) {
  StartStory();
  Script("give-item Сок 2\ngive-item Катана\ngive-item Сенсор\ngive-item Ядро 3\n");
  EXPECT_TRUE(Inventory::Contains("Сенсор"));
  // Three units satisfy a request for 3 but not for 4, and an item that is not held at all answers
  // false.
  EXPECT_TRUE(Inventory::ContainsCound("Ядро", 3));
  EXPECT_FALSE(Inventory::ContainsCound("Ядро", 4));
  EXPECT_FALSE(Inventory::ContainsCound("Компас", 1));
  Open();
  EXPECT_EQ(CellNames(), (std::vector<std::string>{"Сок", "Катана"})) << "upgrades are never drawn";
  ShopItem* juice = Cell("Сок");
  ShopItem* katana = Cell("Катана");
  EXPECT_TRUE(juice->CoundFrame->activeSelf());
  EXPECT_EQ(juice->CoudText->text, "2");
  EXPECT_FALSE(katana->CoundFrame->activeSelf()) << "one is not counted";
  EXPECT_NE(juice->_fon->sprite, "") << "the class picks a background";
}

TEST_F(Inventories, AnItemWithoutACatalogueEntryIsHeldButNotDrawn) {
  StartStory();
  // Added by a direct call because the script command refuses names outside the catalogue, as the
  // end of this test shows. The record is a real one, but without an entry it has an empty name
  // and no cell.
  Inventory::Add("НетТакого");
  EXPECT_TRUE(Inventory::Contains("НетТакого"));
  EXPECT_EQ(Inventory::NameLang("НетТакого"), "");
  Open();
  EXPECT_TRUE(CellNames().empty());
  EXPECT_EQ(Run("give-item НетТакого\n"), ScriptRunner::kScriptError) << "the runner names only catalogue items";
  EXPECT_NE(err.str().find("nearest"), std::string::npos);
}

TEST_F(Inventories, AHeroSwitchSwitchesInventories) {
  StartStory();
  // The first item goes to Tarvik, the second to Voviz. The panel is closed before the hero
  // changes back and then opened again, so its list is built for the hero active at that moment.
  Script("give-item Катана\nhero Voviz\ngive-item Сок\n");
  Open();
  EXPECT_EQ(CellNames(), std::vector<std::string>{"Сок"});
  Tap("InventoryClose");
  Seconds(0.5f);
  Script("hero Tarvik\n");
  Open();
  EXPECT_EQ(CellNames(), std::vector<std::string>{"Катана"});
}

TEST_F(Inventories, OpenAndClose) {
  StartStory();
  Script("give-item Катана\n");
  Tap("_inventory");
  EXPECT_TRUE(Inventory::OpenBool);
  // The button must be known from the start, since closing hangs the panel back under it.
  EXPECT_FALSE(Inv()._buttonTransform.get() == nullptr);
  Seconds(0.6f);
  EXPECT_EQ(Inv().gameObject().parent(), Inv()._canvas.get()) << "above the display while open";
  ASSERT_NE(Inv().coinsTemp(), nullptr);
  Script("expect economy.inventoryOpen true\n");
  Script("key escape\n");  // Esc closes the top panel: the inventory's close button
  EXPECT_FALSE(Inventory::OpenBool);
  EXPECT_EQ(Inv().gameObject().parent(), Inv()._buttonTransform.get());
  // Closing has two stages: the open flag and the parent have changed by the end of the key press,
  // while the list and the counter need this wait to disappear.
  Seconds(0.4f);
  EXPECT_EQ(Inv().gameObject().childCount(), 2) << "the list and the counter are gone";
  EXPECT_TRUE(Cells().empty());
}

TEST_F(Inventories, CurrenciesDoNotClamp) {
  StartStory([](Json& save) { save["Tarvik"]["Coins"] = 50; });
  // Neither command stops at zero: 50 coins less 100 leave -50, and the 5 gems the story starts
  // with less 7 leave -2.
  Script("coins -100\ngems -7\n");
  EXPECT_EQ(SS::sv->Player->Coins, -50);
  EXPECT_EQ(SS::sv->Gem, -2);
}

// --- what a tap on a cell does ------------------------------------------------

TEST_F(Inventories, FoodIsEatenAfterItsQuestion) {
  struct Case {
    const char* item;
    const char* dialog;
    float heal;
  };
  for (const Case& c : {Case{"Рыба", "РыбаВопрос", 0.2f}, Case{"Рак", "РакВопрос", 0.5f}}) {
    StartStory([](Json& save) { save["Tarvik"]["HP"] = 0.25f; });
    AddDialog(c.dialog);
    // Two units are given so that a record is left to read after one is eaten; with a single unit
    // the search would give null. Health goes from 0.25 to 0.45 with the first item and to 0.75
    // with the second.
    Script(std::string("give-item ") + c.item + " 2\n");
    Open();
    Tap("ShopItem");
    EXPECT_EQ(OpenDialog(), c.dialog);
    EXPECT_EQ(Held(c.item)->Cound, 2) << "nothing is eaten before the answer";
    Script("finish-dialog\nwait 1\n");
    EXPECT_EQ(Held(c.item)->Cound, 1) << c.item;
    EXPECT_NEAR(SS::sv->Player->HP, 0.25f + c.heal, 1e-5) << c.item;
  }
}

TEST_F(Inventories, OtherItemsShowTheirDescription) {
  StartStory();
  Script("give-item Катана\n");
  Open();
  Tap("ShopItem");
  Frames(2);
  const std::string description = Cell("Катана")->ItemData->DescriptionInLang();
  // An empty text would be found in any snapshot, so it is ruled out before the search. The search
  // covers the whole dump and does not depend on which field holds the text.
  ASSERT_FALSE(description.empty());
  EXPECT_NE(DialogAutomation::Snapshot().dump().find(description), std::string::npos);
}

struct CompassCase {
  Location where;
  int step;
  const char* dialog;  // empty: nothing opens but the description
};

class Compass : public Inventories, public ::testing::WithParamInterface<CompassCase> {};

TEST_P(Compass, TheDialogDependsOnThePlaceAndTheMissionStep) {
  const CompassCase& c = GetParam();
  StartStory([&](Json& save) {
    save["CrntLoc"] = static_cast<int>(c.where);
    // Past the opening and the samurai's first word: no arrival dialog covers the compass's.
    for (Json& d : save["Dialogs"]) {
      if (d["Name"] == "portalEnemy" || d["Name"] == "СамурайЖалуется") d["Remove"] = true;
    }
  });
  // All three dialogs are available in each case, so the one that opens is chosen by the place and
  // the step, not by which of them exists.
  for (const char* d : {"НеТаЛокация", "ТаЛокация", "ВообщеМимо"}) AddDialog(d);
  MissionManager::Add(Mission::КомпасПирата);
  // The step belongs to a mission already taken, so Add comes first.
  MissionManager::SetStep(Mission::КомпасПирата, c.step);
  Script("give-item Компас\n");
  Open();
  Tap("ShopItem");
  Frames(1);
  EXPECT_EQ(OpenDialog(), c.dialog) << static_cast<int>(c.where) << " step " << c.step;
}

// At step 1 the first three places share one answer, North has its own and Velgrad a third. The
// last row repeats North at step 0 to show that the right place alone opens no dialog.
INSTANTIATE_TEST_SUITE_P(Places, Compass,
                         ::testing::Values(CompassCase{Location::Portal, 1, "НеТаЛокация"},
                                           CompassCase{Location::PradatoryPath, 1, "НеТаЛокация"},
                                           CompassCase{Location::PredatoryHome, 1, "НеТаЛокация"},
                                           CompassCase{Location::North, 1, "ТаЛокация"},
                                           CompassCase{Location::Velgrad, 1, "ВообщеМимо"},
                                           CompassCase{Location::North, 0, ""}));

TEST_F(Inventories, TheCompassFightPaysCoinsEndsTheMissionThenGrantsExperience) {
  StartStory([](Json& save) { save["CrntLoc"] = static_cast<int>(Location::North); });
  AddDialog("ТаЛокация");
  MissionManager::Add(Mission::КомпасПирата);
  MissionManager::SetStep(Mission::КомпасПирата, 1);
  Script("give-item Компас\n");
  Open();
  Tap("ShopItem");
  Script("finish-dialog\nwait 1\n");
  EXPECT_FALSE(Inventory::OpenBool) << "the inventory closes for the fight";
  EXPECT_EQ(Clicker::EnemyName, EnemyEnum::ДухПирата);
  ASSERT_TRUE(Clicker::WinDel);
  Clicker::WinDel();  // the fight is won
  Frames(2);
  // The expected labels come from the LaungeSystem functions, so this check follows their wording
  // and holds no copy of it.
  Script("expect economy.rewards.0 [\"" + LaungeSystem::RewardCoins(2500) + "\", \"" + LaungeSystem::RewardExp(90) +
         "\"]\n");
  EXPECT_EQ(SS::sv->Player->Coins, 100) << "the reward is paid when the panel closes";

  // The order shows in the experience: at the mission's end the coins are already there.
  std::vector<std::string> seen;
  const auto before = MissionManager::Complite;
  // The wrapper notes the purse and then passes the call on, so the mission still ends. It refers
  // to locals of this test, so the former function has to be put back before the test returns.
  MissionManager::Complite = [&, before](Mission m) {
    seen.push_back("complete with " + std::to_string(SS::sv->Player->Coins));
    before(m);
  };
  Script("tap-text " + LaungeSystem::Word("Забрать") + "\nwait 0.6\n");
  MissionManager::Complite = before;
  // The 100 coins of the start plus 2500 make 2600. Had the mission ended before the payment, the
  // note would read 100.
  EXPECT_EQ(seen, std::vector<std::string>{"complete with 2600"});
  EXPECT_EQ(SS::sv->Player->Coins, 2600);
  EXPECT_TRUE(MissionManager::IsComplite(Mission::КомпасПирата));
  EXPECT_FLOAT_EQ(SS::sv->Player->EXP, 90.0f);
}

}  // namespace

namespace {

TEST_F(Inventories, TheCoinCounterLeadsToTheShopOnItsCoinPage) {
  StartStory([](Json& save) { save["Tarvik"]["Coins"] = 1234; });
  Open();
  ASSERT_NE(Inv().coinsTemp(), nullptr);
  EXPECT_EQ(Inv().coinsTemp()->GetComponentInChildren<Label>()->text, "1234");
  Tap("Coins");
  EXPECT_FALSE(Inventory::OpenBool);
  // Two frames let the closed inventory leave the panel list, which must then hold the shop and
  // nothing else.
  Frames(2);
  Script("expect panels [\"Shop\"]\n");
}

}  // namespace
