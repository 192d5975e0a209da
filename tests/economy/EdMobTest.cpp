/*
 * Checks how advert requests turn into cards on screen. Some cases replace the network with one
 * that hands its cards to a recording tray, so the test decides when a card closes; others leave
 * the desktop's own card in the scene and move it along with frames, automation or scripted taps.
 * Requests enter through the static EdMob calls and are carried on by stepping the game. The tray
 * goes in after the game has started and run two frames, and it sees only requests made after
 * that.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "economy/EdMob.h"
#include "economy/LocalAdvert.h"
#include "economy/LocalAdvertScreen.h"
#include "engine/Scene.h"
#include "platform/LocalAdvertNetwork.h"
#include "support/GameFixture.h"

namespace {

// The local network's cards, kept here instead of drawn, so a test closes
// them when it likes and sees how many were up at once.
class CardTray : public AdvertScreen {
 public:
  std::vector<AdvertFormat> shown;
  std::vector<std::function<void()>> open;  // the close of each card up now
  std::size_t mostAtOnce = 0;
  bool banner = false;

  // Keeps the close callback without calling it, so a card counts as up until CloseOldest. The
  // maximum is taken after the push and includes the new card: a second card over an open one
  // would make it 2.
  void ShowCard(AdvertFormat format, std::function<void()> closed) override {
    shown.push_back(format);
    open.push_back(std::move(closed));
    mostAtOnce = std::max(mostAtOnce, open.size());
  }
  void ShowBanner() override { banner = true; }
  void HideBanner() override { banner = false; }
  // Copies the callback and erases its entry before the call, because closing may lead straight to
  // another ShowCard, which pushes into the same vector. With no card up, the assertion leaves
  // only this helper, and the calling test goes on.
  void CloseOldest() {
    ASSERT_FALSE(open.empty());
    std::function<void()> close = open.front();
    open.erase(open.begin());
    close();
  }
};

class Adverts : public GameFixture {
 protected:
  std::shared_ptr<CardTray> tray = std::make_shared<CardTray>();

  void Frames(int n) {
    for (int i = 0; i < n; ++i) game->Step();
  }
  // A started game whose adverts land on the tray.
  void StartWithTray() {
    Start();
    Frames(2);
    EdMob::SetNetwork(std::make_shared<LocalAdvertNetwork>(tray));
  }
  // Searches the scene afresh on each call and gives null once the card is gone, which lets a loop
  // use it as its condition.
  LocalAdvert* Card() { return game->scene().FindObjectOfType<LocalAdvert>(); }
};

TEST_F(Adverts, ThreeRequestsShowThreeAdvertsOneAtATime) {
  StartWithTray();
  EXPECT_TRUE(EdMob::ShowAdsFull());
  EXPECT_TRUE(EdMob::ShowAdsBet());
  EXPECT_TRUE(EdMob::ShowAdsFull());
  for (int served = 1; served <= 3; ++served) {
    Frames(3);  // the reload of the last one reports in between
    ASSERT_EQ(tray->shown.size(), static_cast<std::size_t>(served));
    EXPECT_EQ(tray->open.size(), 1u);
    tray->CloseOldest();
  }
  Frames(10);
  EXPECT_EQ(tray->shown, (std::vector<AdvertFormat>{AdvertFormat::Rewarded, AdvertFormat::Interstitial,
                                                    AdvertFormat::Rewarded}))
      << "in the order asked, none twice";
  EXPECT_EQ(tray->mostAtOnce, 1u);
  EXPECT_EQ(EdMob::Waiting(), 0);
}

TEST_F(Adverts, AnAdvertLoadedLongAgoIsShownAtOnce) {
  StartWithTray();
  EdMob::ShowAdsBet();
  Frames(2);
  tray->CloseOldest();
  Frames(5);  // the reload is done and reported long before the next request
  // No frame is stepped between this request and the check, so the second card has to come out of
  // the call itself.
  EdMob::ShowAdsBet();
  EXPECT_EQ(tray->shown.size(), 2u) << "no loaded event is coming for it";
}

TEST_F(Adverts, WithoutInternetNothingIsAskedFor) {
  StartWithTray();
  game->device().SetOffline(true);
  EXPECT_FALSE(EdMob::ShowAdsFull());
  EXPECT_FALSE(EdMob::ShowAdsBet());
  // A refused request must not be kept for later: a queued one would turn up within these frames
  // or in Waiting.
  Frames(5);
  EXPECT_TRUE(tray->shown.empty());
  EXPECT_EQ(EdMob::Waiting(), 0);
  game->device().SetOffline(false);
  EXPECT_TRUE(EdMob::ShowAdsFull());
}

TEST_F(Adverts, TheBannerComesAndGoes) {
  StartWithTray();
  EdMob::ShowBanner();
  EXPECT_TRUE(tray->banner);
  EdMob::HideBanner();
  EXPECT_FALSE(tray->banner);
}

TEST_F(Adverts, ASecondSceneInTheSameProcessKeepsTheRequest) {
  Start();
  Frames(1);
  EXPECT_FALSE(Debug::Contains("_request НЕ равен null"));
  Start("en_US.UTF-8", false);
  Frames(1);
  EXPECT_TRUE(Debug::Contains("_request НЕ равен null"));
}

// The desktop's own card: its close works only after the countdown, and the
// runner's automation closes it at the moment it promises.
TEST_F(Adverts, TheCardClosesWhenItsCountdownAllows) {
  struct Case {
    LocalAdvert::Automation automation;
    bool rewarded;
    float closesAt;
  };
  const Case cases[] = {
      {LocalAdvert::Automation::Decline, true, LocalAdvert::kRewardedLock},
      {LocalAdvert::Automation::Accept, true, LocalAdvert::kRewardedLock + LocalAdvert::kAfterLock},
      {LocalAdvert::Automation::Decline, false, LocalAdvert::kInterstitialLock},
      {LocalAdvert::Automation::Accept, false, LocalAdvert::kInterstitialLock + LocalAdvert::kAfterLock},
  };
  for (const Case& c : cases) {
    Start();
    Frames(2);
    // Automate belongs to the class, not to one card, so it is set before the request that brings
    // the card up.
    LocalAdvert::Automate = c.automation;
    ASSERT_TRUE(c.rewarded ? EdMob::ShowAdsFull() : EdMob::ShowAdsBet());
    Frames(1);
    ASSERT_NE(Card(), nullptr);
    int frames = 0;
    // Counts frames until the card is gone, at 60 to the second. The cap of 1200 frames is 20
    // seconds, so a card that stays up fails the comparison instead of hanging the test. The
    // tolerance of 0.05 is three frames, which covers the one stepped before counting began.
    while (Card() && frames < 60 * 20) {
      Frames(1);
      ++frames;
    }
    EXPECT_NEAR(frames / 60.0f, c.closesAt, 0.05f) << c.rewarded << static_cast<int>(c.automation);
  }
}

TEST_F(Adverts, ATapOnTheCloseWorksOnlyAfterTheCountdown) {
  Start();
  Frames(2);
  ASSERT_TRUE(EdMob::ShowAdsBet());
  // After one second the tap meets a card with 2 seconds left on its lock. Another 2.1 seconds
  // carry it past the end, and the same tap then closes it.
  ASSERT_EQ(Run("wait 1\ntap BttnCloseAds\nexpect advert.closable false\nexpect advert.secondsLeft 2\n"),
            ScriptRunner::kOk)
      << err.str();
  ASSERT_NE(Card(), nullptr) << "a locked close does nothing";
  ASSERT_EQ(Run("wait 2.1\nexpect advert.closable true\ntap BttnCloseAds\nframes 2\n"), ScriptRunner::kOk)
      << err.str();
  EXPECT_EQ(Card(), nullptr);
  EXPECT_TRUE(Debug::Contains("Local advert: closed early"));
}

TEST_F(Adverts, ACardLostWithItsSceneLetsTheNextAdvertShow) {
  Start();
  Frames(2);
  ASSERT_TRUE(EdMob::ShowAdsBet());
  Frames(1);
  ASSERT_NE(Card(), nullptr);
  Start("en_US.UTF-8", false);  // the scene goes while the card is up
  Frames(2);
  ASSERT_EQ(Card(), nullptr);
  ASSERT_TRUE(EdMob::ShowAdsBet());
  Frames(2);
  EXPECT_NE(Card(), nullptr) << "the lost card still counts as closed";
}

}  // namespace
