/*
 * Checks the hero icon: health and its animated bar, the repair button, and repairs paid by advert
 * or by gem. Most tests start a story from an edited save, act on the icon or run a script, then
 * compare the active hero's record with what the scene shows. Health changes in the record at once
 * while the bar follows over 1.5 s, so checks on the bar wait for it. The repair button and the
 * portrait are brought up to date through the location manager's update event, which Refresh fires
 * by hand.
 */
#include "economy/EdMob.h"
#include "economy/LocalAdvert.h"
#include "fights/ClickerIconPlayer.h"
#include "locations/LocMngr.h"
#include "locations/Show.h"
#include "missions/NovelFixture.h"
#include "shell/LaungeSystem.h"

namespace {

class HeroIcon : public NovelFixture {
 protected:
  ClickerIconPlayer& Icon() { return *Show::IconPlayer; }
  // A missing button counts as hidden, so tests can ask without checking first.
  bool RepairShown() { return Icon().Repair && Icon().Repair->activeSelf(); }
  // The local test advert on screen, if any.
  LocalAdvert* Card() { return game->scene().FindObjectOfType<LocalAdvert>(); }
  // The location manager's refresh, as after every dialog.
  void Refresh() {
    LocMngr::LocUpdate.Invoke();
    Frames(1);
  }
};

TEST_F(HeroIcon, ANewGameStartsBothHeroesFresh) {
  Start();
  Frames(2);
  for (const auto* hero : {SS::sv->Tarvik.get(), SS::sv->Voviz.get()}) {
    EXPECT_FLOAT_EQ(hero->HP, 1.0f);
    EXPECT_EQ(hero->LVL, 1);
    EXPECT_FLOAT_EQ(hero->EXP, 0.0f);
    EXPECT_EQ(hero->Coins, 100);
    EXPECT_TRUE(hero->ItemsInventory.empty());
  }
  ASSERT_TRUE(Show::IconPlayer);
  EXPECT_EQ(Icon().Lvl->text, "C");
  EXPECT_FALSE(RepairShown());
  EXPECT_FALSE(Icon().gameObject().activeSelf()) << "the story shows the icon later";
}

TEST_F(HeroIcon, HealthStaysWithinZeroAndOneAndTheBarFollows) {
  struct Case {
    float start, delta, after;
  };
  // The first two cases cross the limits: 1.0 + 0.5 is held at 1, and 0.4 - 2.0 is held at 0. The
  // other two stay inside and must come out unrounded.
  const Case cases[] = {{1.0f, 0.5f, 1.0f}, {0.4f, -2.0f, 0.0f}, {0.4f, 0.2f, 0.6f}, {0.9f, -0.3f, 0.6f}};
  for (const Case& c : cases) {
    StartStory([&](Json& save) { save["Tarvik"]["HP"] = c.start; });
    ClickerIconPlayer::GetHP(c.delta);
    EXPECT_NEAR(SS::sv->Player->HP, c.after, 1e-5) << c.start << c.delta;
    Seconds(0.75f);
    const float halfway = ClickerIconPlayer::StaticHP->value();
    // In the first case health does not change, so the bar has nowhere to move and would already
    // equal the final value.
    if (c.after != c.start) {
      EXPECT_NE(halfway, c.after) << "the bar takes 1.5 s";
    }
    Seconds(0.8f);
    EXPECT_NEAR(ClickerIconPlayer::StaticHP->value(), c.after, 1e-5) << c.start << c.delta;
  }
}

TEST_F(HeroIcon, TheRepairButtonShowsExactlyWhileHealthIsBelowFull) {
  // Just below full, to show that the button depends on any missing health and not on a threshold.
  StartStory([](Json& save) { save["Tarvik"]["HP"] = 0.999f; });
  EXPECT_TRUE(RepairShown());
  ClickerIconPlayer::GetHP(1.0f);
  Seconds(1.6f);
  Refresh();
  EXPECT_FALSE(RepairShown());
  Script("hp -0.01\nwait 1.6\n");
  Refresh();
  EXPECT_TRUE(RepairShown());
}

TEST_F(HeroIcon, TheRefreshShowsTheActiveHero) {
  StartStory();
  Script("hero Voviz\n");
  Refresh();
  EXPECT_EQ(Icon()._icon->sprite, Icon()._vovizIcon);
  EXPECT_TRUE(Icon()._nameVoviz->activeSelf());
  EXPECT_FALSE(Icon()._nameTarvik->activeSelf());
}

TEST_F(HeroIcon, RepairByAdvertAsksForTheKindTheCountdownAllows) {
  struct Case {
    int secondsReward;
    AdvertFormat kind;
  };
  // A countdown at zero or below allows the rewarded kind, and one still running gives the
  // interstitial. The negative value checks that the test is not for exactly zero.
  for (const Case& c : {Case{0, AdvertFormat::Rewarded}, Case{-5, AdvertFormat::Rewarded},
                        Case{30, AdvertFormat::Interstitial}}) {
    StartStory([&](Json& save) {
      save["Tarvik"]["HP"] = 0.3f;
      save["SecondsReward"] = c.secondsReward;
    });
    // Drops the lines of the previous round, so the "Ads show" found below belongs to this one.
    Debug::ClearLines();
    Icon().ShowAds();
    EXPECT_FLOAT_EQ(SS::sv->Player->HP, 1.0f) << "restored at once, before the advert has played";
    EXPECT_FALSE(RepairShown());
    EXPECT_EQ(SS::sv->testAdsCoundTarvik, 1);
    EXPECT_TRUE(Debug::Contains("Ads show"));
    Frames(1);
    ASSERT_NE(Card(), nullptr) << c.secondsReward;
    EXPECT_EQ(Card()->format(), c.kind) << c.secondsReward;
  }
}

TEST_F(HeroIcon, EachRepairByAdvertShowsOneAdvertAndPaysOnce) {
  StartStory([](Json& save) { save["Voviz"]["HP"] = 0.3f; });
  Script("hero Voviz\nads decline\n");
  for (int i = 0; i < 3; ++i) Icon().ShowAds();
  // The repairs are counted at the call, per hero: Voviz's go to this counter and leave Tarvik's
  // at 0.
  EXPECT_EQ(SS::sv->testAdsCoundVirys, 3);
  EXPECT_EQ(SS::sv->testAdsCoundTarvik, 0);
  int cards = 0;
  Ref<LocalAdvert> last;
  for (int frame = 0; frame < 60 * 30; ++frame) {
    Frames(1);
    LocalAdvert* card = Card();
    // An advert stays up for many frames, so it is counted only when it differs from the card of
    // the frame before. The loop covers 30 s at 60 frames a second, enough for three adverts shown
    // one after another.
    if (card && card != last.get()) ++cards;
    last = card;
  }
  EXPECT_EQ(cards, 3);
  EXPECT_EQ(SS::sv->testAdsCoundVirys, 3) << "watching pays nothing more";
}

TEST_F(HeroIcon, WithoutInternetTheNotificationSaysSoAndHealthStays) {
  StartStory([](Json& save) { save["Tarvik"]["HP"] = 0.3f; });
  Script("set-internet off\n");
  Icon().ShowAds();
  Frames(2);
  EXPECT_NEAR(SS::sv->Player->HP, 0.3f, 1e-6);
  EXPECT_TRUE(RepairShown());
  EXPECT_EQ(Card(), nullptr);
  EXPECT_EQ(SS::sv->testAdsCoundTarvik, 0);
  const Json boxes = DialogAutomation::Snapshot();
  // The snapshot must hold a box before its text is searched for the translated word.
  ASSERT_FALSE(boxes.empty());
  EXPECT_NE(boxes.dump().find(LaungeSystem::Word("НуженИнтернет")), std::string::npos) << boxes.dump();
}

TEST_F(HeroIcon, RepairForAGemPaysOneGem) {
  StartStory([](Json& save) {
    save["Tarvik"]["HP"] = 0.3f;
    save["Gem"] = 2;
  });
  // The dialog has to exist before the tap, since the button opens it by this name.
  AddDialog("ads");
  Tap("_repairAds");
  EXPECT_TRUE(LocMngr::NoJump) << "the repair does not refresh the location";
  EXPECT_EQ(OpenDialog(), "ads");
  Script("finish-dialog\nwait 1\n");  // no answer given: the first outcome, the gem
  EXPECT_EQ(SS::sv->Gem, 1);
  EXPECT_FLOAT_EQ(SS::sv->Player->HP, 1.0f);
  EXPECT_FALSE(RepairShown());
}

TEST_F(HeroIcon, TheIconLeavesTheRefreshWhenDestroyed) {
  StartStory();
  // Taken while the icon is still subscribed. After the destruction has had a frame to take
  // effect, exactly one handler must be gone.
  const std::size_t handlers = LocMngr::LocUpdate.Count();
  game->scene().Destroy(&Icon().gameObject());
  Frames(1);
  EXPECT_EQ(LocMngr::LocUpdate.Count(), handlers - 1);
  LocMngr::LocUpdate.Invoke();  // must not reach the destroyed icon
}

}  // namespace
