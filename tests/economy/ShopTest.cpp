/*
 * Checks the shop from the rules of its list to the payments: goods for coins, coin packs for
 * gems, gem packs through the store, and free coins for an advert. The fixture starts a story with
 * a chosen level and purse; the cases then tap by name and read the shop's part of the game
 * snapshot. Money changes in the save at once, while the counters on screen run after it, so a
 * check of a counter follows a wait. The listing rule and the ratings table are tested on bare
 * data, without a game.
 */
#include <cmath>

#include "economy/AdsButton.h"
#include "economy/BuyGem.h"
#include "economy/BuyGold.h"
#include "economy/CondatorSeconds.h"
#include "economy/Inventory.h"
#include "economy/LocalStore.h"
#include "economy/Shop.h"
#include "economy/ShopItem.h"
#include "economy/ShopItemInfo.h"
#include "fights/ClickerIconPlayer.h"
#include "missions/NovelFixture.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessDevice.h"

namespace {

class Shops : public NovelFixture {
 protected:
  // A story start with the hero's class and purse set as a save would have them.
  void StartWith(int lvl, int coins, int gems = 0, int secondsReward = 0, int location = 4) {
    StartStory([=](Json& save) {
      save["Tarvik"]["LVL"] = lvl;
      save["Tarvik"]["Coins"] = coins;
      save["Gem"] = gems;
      save["SecondsReward"] = secondsReward;
      save["CrntLoc"] = location;
    });
  }
  // Gives a null value when no shop is up, which is how the tests see that it has closed. The
  // result is a copy, so it has to be read again after each action.
  Json ShopPart() {
    const Json snap = game->Snapshot();
    return snap.contains("shop") ? snap["shop"] : Json(nullptr);
  }
  // Opens nothing: it returns the shop that is already up, or null.
  Shop* OpenShop() { return Shop::Open(); }
  // Skips objects waiting for destruction and those on hidden pages, so the tests get only what is
  // showing at the moment.
  template <typename T>
  std::vector<T*> Live() {
    std::vector<T*> out;
    for (T* c : game->scene().FindObjectsOfType<T>()) {
      if (!c->gameObject().destroyPending() && c->gameObject().activeInHierarchy()) out.push_back(c);
    }
    return out;
  }
  // Asks the active store for its first product, so the tests need no copy of the id; at() throws
  // if the store has none.
  const std::string& FirstProduct() { return StoreService::Active()->ProductIds().at(0); }
  int Coins() { return ClickerIconPlayer::ActiveHero().Coins; }
};

// --- what is offered ----------------------------------------------------------

TEST(ShopListing, GroceriesInTheSupermarketAndPricedGoodsElsewhere) {
  struct Case {
    bool grocery;
    int sale;
    bool supermarket;
    bool listed;
  };
  // Two separate rules: in the supermarket only Grocery counts and the price is ignored, while
  // elsewhere the item must not be a grocery and its price must be above 0.
  const Case cases[] = {
      {true, 0, true, true},     // a free grocery is still sold in the supermarket
      {true, 40, true, true},
      {false, 60, true, false},  // never anything else there
      {false, 0, false, false},  // a story item with no price is not for sale
      {false, 60, false, true},
      {true, 40, false, false},  // groceries only in the supermarket
  };
  for (const Case& c : cases) {
    ItemData item;
    item.Grocery = c.grocery;
    item.Sale = c.sale;
    EXPECT_EQ(Shop::Listed(item, c.supermarket), c.listed)
        << "grocery " << c.grocery << " sale " << c.sale << " supermarket " << c.supermarket;
  }
}

TEST_F(Shops, TheListFollowsThePlace) {
  StartWith(1, 100);
  Script("shop\n");
  // Arrays compare element by element, so these lists fix the order of the goods as well as the
  // choice.
  EXPECT_EQ(ShopPart()["goods"], Json::parse(R"(["Удочка","РукиДомашнихЗабот","Текстолит","Конденсатор",
                                                 "Сенсор","Ускорители","Ядро"])"));
  Tap("BttnClose");
  Frames(1);
  EXPECT_TRUE(ShopPart().is_null());

  StartWith(1, 100, 0, 0, 13);  // the supermarket
  Script("shop\n");
  EXPECT_EQ(ShopPart()["goods"], Json::parse(R"(["Лапша","Порошок","Рыба","Рак"])"));
}

// --- the details panel --------------------------------------------------------

TEST_F(Shops, TheButtonSaysWhyAnItemCannotBeBought) {
  struct Case {
    int lvl;
    int coins;
    const char* item;
    const char* buy;
    const char* text;
  };
  // The limits are tested closely: 1199 coins against a price of 1200 give a gray button, while
  // 3000 against 3000 give a green one, so a purse equal to the price is enough. A gray button
  // shows the price when coins are short and the class when the level is too low.
  const Case cases[] = {
      {1, 100, "Удочка", "green", "60"},
      {1, 30, "Удочка", "gray", "60"},
      {2, 5000, "Ускорители", "gray", "A class"},  // the class comes first, whatever the purse
      {3, 1199, "Ускорители", "gray", "1200"},
      {4, 3000, "Ядро", "green", "3000"},
  };
  for (const Case& c : cases) {
    StartWith(c.lvl, c.coins);
    Script("shop\n");
    EXPECT_EQ(ShopPart()["buy"], "none") << "nothing chosen yet";
    Tap(c.item);
    const Json part = ShopPart();
    EXPECT_EQ(part["selected"], c.item);
    EXPECT_EQ(part["buy"], c.buy) << c.item << " lvl " << c.lvl;
    EXPECT_EQ(part["buyText"], c.text) << c.item << " lvl " << c.lvl;
  }
}

TEST_F(Shops, AHeldOneOffStaysOwnedAfterTheCoinPage) {
  StartWith(1, 500);
  Script("give-item Удочка\nshop\n");
  EXPECT_EQ(ShopPart()["owned"], Json::parse(R"(["Удочка"])"));
  Tap("Удочка");
  EXPECT_EQ(ShopPart()["buy"], "none");
  Tap("BttnCoins");
  EXPECT_EQ(ShopPart()["page"], "coins");
  // Adding coins and then coming back makes the shop work out the button again with a fuller
  // purse, and the held item must not become buyable through that.
  Script("coins 1000\n");
  Tap("BttnClose");  // back to the goods, not out of the shop
  const Json part = ShopPart();
  EXPECT_EQ(part["page"], "goods");
  EXPECT_EQ(part["selected"], "Удочка");
  EXPECT_EQ(part["buy"], "none");
  EXPECT_EQ(part["owned"], Json::parse(R"(["Удочка"])"));
  Tap("BttnClose");
  Frames(1);
  EXPECT_TRUE(ShopPart().is_null());
}

TEST_F(Shops, ReturningFromTheCoinPageReadsTheNewPurse) {
  StartWith(1, 20, 50);
  Script("shop\n");
  Tap("Удочка");
  EXPECT_EQ(ShopPart()["buy"], "gray");
  Tap("BttnCoins");
  // The first pack costs 5 gems and brings 500 coins, so the purse goes from 20 to 520, well over
  // the price of 60.
  Tap("BuyGold#1");
  Tap("BttnClose");
  EXPECT_EQ(ShopPart()["buy"], "green") << "the coins bought on the other page count";
}

// --- buying goods ---------------------------------------------------------------

TEST_F(Shops, AnUpgradeRaisesTheRatingsAndIsHeld) {
  StartWith(3, 2000);
  // The ratings are read before the purchase, so the checks measure the gain and do not depend on
  // what the hero starts with.
  const float health = ClickerIconPlayer::ActiveHero().StatHealth;
  const float damage = ClickerIconPlayer::ActiveHero().StatDamage;
  Script("shop\n");
  Tap("Ускорители");
  Tap("BttnBuy");
  EXPECT_NEAR(ClickerIconPlayer::ActiveHero().StatHealth, health + 0.3f, 1e-5);
  EXPECT_NEAR(ClickerIconPlayer::ActiveHero().StatDamage, damage + 0.2f, 1e-5);
  EXPECT_TRUE(Inventory::Contains("Ускорители")) << "fights count equipment from the held upgrades";
  // The price of 1200 comes off 2000 at once; the counter takes about 150 frames to get there,
  // which the three seconds further down cover.
  EXPECT_EQ(Coins(), 800);
  Json part = ShopPart();
  EXPECT_EQ(part["selected"], nullptr) << "the panel is empty again";
  EXPECT_EQ(part["buy"], "none");
  EXPECT_EQ(part["owned"], Json::parse(R"(["Ускорители"])"));
  Seconds(3.0f);
  EXPECT_EQ(ShopPart()["coins"], 800);
  Tap("Ускорители");
  EXPECT_EQ(ShopPart()["buy"], "none") << "a one-off is bought once";
}

TEST(ShopUpgrades, RatingsTable) {
  struct Case {
    const char* name;
    float health;
    float damage;
  };
  // The last row is no upgrade and must leave both ratings at zero.
  const Case cases[] = {{"Сенсор", 0.1f, 0.17f}, {"Ускорители", 0.3f, 0.2f}, {"Ядро", 0.3f, 0.3f}, {"Удочка", 0, 0}};
  for (const Case& c : cases) {
    // A new save and hero for each row keep one upgrade's gain out of the next. ApplyUpgrade works
    // on the static save, so no scene is needed.
    SS::sv = std::make_shared<SS::Save>();
    SS::sv->Player = std::make_shared<ClickerIconPlayer::Specifications>();
    ShopItemInfo::ApplyUpgrade(c.name);
    EXPECT_FLOAT_EQ(SS::sv->Player->StatHealth, c.health) << c.name;
    EXPECT_FLOAT_EQ(SS::sv->Player->StatDamage, c.damage) << c.name;
  }
}

TEST_F(Shops, TheCounterCountsInAHundredAndFiftyFrames) {
  StartWith(1, 1000);
  Script("shop\n");
  Shop* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->_coinsText->text, "1000");
  // The purse changes without the shop knowing, and CoinsUpdate then sets the counter running
  // towards it. The difference of 900 over 150 frames makes 6 a frame: 1000, 994, 988 and so on
  // down to 100.
  ClickerIconPlayer::ActiveHero().Coins = 100;
  shop->CoinsUpdate(true);
  int shown = 1000;
  int frames = 0;
  // The limit of 400 frames ends the loop if the counter stops short of its goal.
  while (shown != 100 && frames < 400) {
    Frames(1);
    const int now = std::stoi(shop->_coinsText->text);
    EXPECT_EQ(shown - now, 6) << "frame " << frames;
    shown = now;
    ++frames;
  }
  EXPECT_EQ(frames, 150);
  // More frames after the arrival show that the counter stays on its target and does not run past
  // it.
  Frames(5);
  EXPECT_EQ(shop->_coinsText->text, "100");

  // A small change counts one by one.
  ClickerIconPlayer::ActiveHero().Coins = 103;
  shop->CoinsUpdate(true);
  Frames(1);
  EXPECT_EQ(shop->_coinsText->text, "101");
  Frames(5);
  EXPECT_EQ(shop->_coinsText->text, "103");
}

// --- coin packs -----------------------------------------------------------------

TEST_F(Shops, CoinPacksFollowTheGems) {
  StartWith(1, 100, 5);
  Script("shop\n");
  Tap("BttnCoins");
  std::vector<BuyGold*> packs;
  for (BuyGold* pack : Live<BuyGold>()) {
    // Entries without a price are left out, so the indexes below count only the packs paid for in
    // gems.
    if (pack->_crntPrice > 0) packs.push_back(pack);
  }
  ASSERT_EQ(packs.size(), 3u);
  auto button = [](BuyGold* p) { return p->gameObject().GetComponent<Button>(); };
  EXPECT_TRUE(button(packs[0])->interactable);  // 5 gems
  EXPECT_FALSE(button(packs[1])->interactable);
  EXPECT_EQ(packs[1]->gameObject().GetComponent<Image>()->sprite, "ui_button_gray");
  EXPECT_FLOAT_EQ(packs[1]->_gemIcon->color.r, 0.5f);

  // Five gems buy 500 coins, which empties the gems and takes the purse from 100 to 600.
  Tap("BuyGold#1");
  EXPECT_EQ(SS::sv->Gem, 0);
  EXPECT_EQ(Coins(), 600);
  EXPECT_FALSE(button(packs[0])->interactable) << "the gems are spent: the pack turns gray at once";
  EXPECT_EQ(packs[0]->gameObject().GetComponent<Image>()->sprite, "ui_button_gray");

  Script("gems 12\n");
  Tap("BttnGems");
  Tap("BttnCoins");  // a page shown again looks again
  EXPECT_TRUE(button(packs[1])->interactable);
  EXPECT_EQ(packs[1]->gameObject().GetComponent<Image>()->sprite, "ui_button_blue");
  EXPECT_FLOAT_EQ(packs[1]->_gemIcon->color.r, 1.0f);
  Seconds(3.0f);
  EXPECT_EQ(ShopPart()["coins"], 600);
}

TEST_F(Shops, TheCoinCounterOfTheInventoryOpensTheCoinPage) {
  StartWith(1, 100);
  Tap("_inventory");
  Seconds(0.7f);
  Tap("Coins");
  EXPECT_FALSE(Inventory::OpenBool);
  Json part = ShopPart();
  EXPECT_EQ(part["page"], "coins");
  EXPECT_EQ(part["goods"], Json::array()) << "no goods are listed";
  Tap("BttnClose");  // straight out: there is no goods page to go back to
  Frames(1);
  EXPECT_TRUE(ShopPart().is_null());
}

// --- gem packs and the store --------------------------------------------------

TEST_F(Shops, AGemPackBoughtTwicePaysTwiceWhateverTheOpenings) {
  StartWith(1, 100, 0);
  // Opens and leaves the gem page three times before buying. If each opening added another
  // listener for finished purchases, one confirmation would pay several times over. The first
  // close goes back to the goods, the second leaves the shop.
  for (int i = 0; i < 3; ++i) {
    Script("shop\n");
    Tap("BttnGems");
    Tap("BttnClose");
    Tap("BttnClose");
    Frames(1);
  }
  Script("shop\n");
  Tap("BttnGems");
  for (int i = 0; i < 2; ++i) {
    Tap("BuyGem#1");
    ASSERT_NE(Find("StoreConfirm"), nullptr) << "the local store asks first";
    // The pack is worth 30, so this expects 0 before the first confirmation and 30 before the
    // second.
    EXPECT_EQ(SS::sv->Gem, 30 * i) << "nothing before the confirmation";
    Tap("BttnConfirm");
    Frames(1);
  }
  EXPECT_EQ(SS::sv->Gem, 60);
  EXPECT_TRUE(Debug::Contains("Потрачено 0.99 баксов"));
  Seconds(2.0f);
  EXPECT_EQ(ShopPart()["gems"], 60) << "the open shop counts them in";
}

TEST_F(Shops, APurchaseReportedWithNoShopOpenPaysOnce) {
  StartWith(1, 100, 0);
  Script("shop\n");
  Tap("BttnGems");
  Tap("BttnClose");
  Tap("BttnClose");
  Frames(2);
  ASSERT_EQ(OpenShop(), nullptr);
  // Raises the store's event by hand while no shop exists, so the payment has to come from a
  // listener that does not depend on the panel. It must pay once although the gem page was open
  // earlier, and a product id that is not in the store pays nothing.
  StoreService::PurchaseCompleted().Invoke(FirstProduct());
  EXPECT_EQ(SS::sv->Gem, 30);
  StoreService::PurchaseCompleted().Invoke("someone.elses.product");
  EXPECT_EQ(SS::sv->Gem, 30);
}

TEST_F(Shops, ADeclinedPurchaseChangesNothing) {
  StartWith(1, 100, 0);
  // With an answer set in advance the store shows no confirmation. The same pack pays its 100 gems
  // after the switch to accept, so a refusal does not block a later purchase.
  Script("shop\nstore decline\n");
  Tap("BttnGems");
  Tap("BuyGem#2");
  Frames(2);
  EXPECT_EQ(Find("StoreConfirm"), nullptr);
  EXPECT_EQ(SS::sv->Gem, 0);
  Script("store accept\n");
  Tap("BuyGem#2");
  Frames(2);
  EXPECT_EQ(SS::sv->Gem, 100);
}

// --- the free coins -------------------------------------------------------------

TEST_F(Shops, TheCountdownTakesOneASecond) {
  StartWith(1, 100, 0, 60);
  EXPECT_EQ(SS::sv->SecondsReward, 59) << "the first second goes at once";
  Seconds(10.0f);
  EXPECT_EQ(SS::sv->SecondsReward, 49);
  // Two starts in a row take 49 to 48 and then 47. The next ten seconds must take ten, down to 37;
  // two counts running side by side would reach 27.
  CondatorSeconds::Static->StartCountdown();
  CondatorSeconds::Static->StartCountdown();
  EXPECT_EQ(SS::sv->SecondsReward, 47);  // each start takes its first second
  Seconds(10.0f);
  EXPECT_EQ(SS::sv->SecondsReward, 37) << "a restart replaces the count, never doubles it";
  // Sixty seconds are more than the 37 left, so this also shows that the count stops at zero.
  Seconds(60.0f);
  EXPECT_EQ(SS::sv->SecondsReward, 0);
}

TEST_F(Shops, TheAdvertButtonPaysAndCoolsDown) {
  StartWith(1, 100, 0, 0);
  // The advert card covers the screen: the runner closes each one as soon as it may.
  Script("ads decline\nshop\n");
  Tap("BttnCoins");
  auto buttons = Live<AdsButton>();
  ASSERT_EQ(buttons.size(), 1u);
  AdsButton& ads = *buttons[0];
  Button* button = ads.gameObject().GetComponent<Button>();
  EXPECT_TRUE(button->interactable);
  EXPECT_EQ(ads._text->text, "Take");
  EXPECT_EQ(ads.gameObject().GetComponent<Image>()->sprite, "ui_button_yellow");

  Tap("AdsButton");
  EXPECT_TRUE(Debug::Contains("ПосмотрелРекламу"));
  // The coins are paid and the minute begins with the tap, before the card has closed. The button
  // turns gray just as early, while its text is checked only after another frame.
  EXPECT_EQ(Coins(), 200);
  EXPECT_EQ(SS::sv->SecondsReward, 59);
  EXPECT_FALSE(button->interactable);
  EXPECT_EQ(ads.gameObject().GetComponent<Image>()->sprite, "ui_button_gray");
  Frames(1);
  EXPECT_EQ(ads._text->text, "59");
  Seconds(6.0f);  // the advert is closed
  Tap("AdsButton");  // gray: nothing
  EXPECT_EQ(Coins(), 200);

  // With the 6 seconds above this makes 59.5, just past the 59 that were left after the tap.
  Seconds(53.5f);
  EXPECT_TRUE(button->interactable);
  EXPECT_EQ(ads._text->text, "Take");
  Tap("AdsButton");
  EXPECT_EQ(Coins(), 300);
  EXPECT_EQ(SS::sv->SecondsReward, 59) << "a fresh minute";
}

TEST_F(Shops, NoInternetNoCoins) {
  StartWith(1, 100, 0, 0);
  // SetOffline is reached through the headless device, so the cast also checks that the test is
  // running on one.
  auto* device = dynamic_cast<HeadlessDevice*>(&Platform::device());
  ASSERT_NE(device, nullptr);
  device->SetOffline(true);
  Script("shop\n");
  Tap("BttnCoins");
  Tap("AdsButton");
  // A refused advert pays nothing and starts no countdown; the player gets a message, which is the
  // last dialog in the snapshot two frames later.
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(SS::sv->SecondsReward, 0);
  Frames(2);
  const Json dialogs = game->Snapshot()["dialogs"];
  ASSERT_FALSE(dialogs.empty());
  EXPECT_EQ(dialogs.back()["name"], "An internet connection is required.");
  device->SetOffline(false);
}

}  // namespace
