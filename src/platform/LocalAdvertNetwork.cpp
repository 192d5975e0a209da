/*
 * Imitates an advertising service by taking each unit through loading, loaded and showing. LoadAd
 * only marks a unit; Update walks the list of live units and finishes the marked loads, and Show
 * hands a card to the screen, whose callback ends the showing. The network and its units share
 * ownership of that list, so a unit can still take itself off it after the network is gone.
 * Banners skip the waiting and go straight to the screen.
 */
#include "platform/LocalAdvertNetwork.h"

#include <algorithm>

#include "engine/Debug.h"

class LocalAdvertUnit;

// The pointers do not own: a unit adds itself when built and its destructor takes it out.
struct LocalAdvertNetwork::Units {
  std::vector<LocalAdvertUnit*> live;
};

namespace {

const char* FormatName(AdvertFormat format) {
  return format == AdvertFormat::Rewarded ? "rewarded" : "interstitial";
}

}  // namespace

class LocalAdvertUnit : public AdvertUnit {
 public:
  LocalAdvertUnit(AdvertFormat format, std::shared_ptr<AdvertScreen> screen,
                  std::shared_ptr<LocalAdvertNetwork::Units> units)
      : format_(format), screen_(std::move(screen)), units_(std::move(units)) {
    units_->live.push_back(this);
  }
  ~LocalAdvertUnit() override {
    auto& live = units_->live;
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
  }

  AdvertFormat Format() const override { return format_; }
  void LoadAd(const AdRequest&) override {
    // Asking again while a load is pending or an advert is ready changes nothing. While a card is
    // showing, the next advert can already load, as Show has cleared `loaded_`.
    if (!loaded_) loading_ = true;
  }
  bool IsLoaded() const override { return loaded_; }
  bool IsShowing() const override { return showing_; }

  void Show() override {
    if (!loaded_ || showing_) {
      Debug::LogWarning(std::string("Local advert: the ") + FormatName(format_) + " advert is not ready to show");
      return;
    }
    // Both flags change before the card goes up, because `closed` may run at once and does nothing
    // unless `showing_` is set.
    loaded_ = false;
    showing_ = true;
    Debug::Log(std::string("Local advert: showing the ") + FormatName(format_) + " advert");
    std::weak_ptr<int> alive = life_;
    auto closed = [this, alive] {
      // The life check must come first, as reading `showing_` goes through a unit that may be
      // destroyed. The second check makes a repeated call harmless.
      if (alive.expired() || !showing_) return;
      showing_ = false;
      RaiseClosed();
    };
    if (screen_) {
      screen_->ShowCard(format_, closed);
    } else {
      closed();  // nowhere to draw it: as if closed at once
    }
  }

  // One frame after LoadAd the advert is there.
  void FinishLoad() {
    if (!loading_) return;
    // The flags are settled before the handlers run, so a handler may call Show straight away.
    // Raising comes last because a handler may also destroy this unit.
    loading_ = false;
    loaded_ = true;
    RaiseLoaded();
  }

 private:
  AdvertFormat format_;
  std::shared_ptr<AdvertScreen> screen_;
  std::shared_ptr<LocalAdvertNetwork::Units> units_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);  // a card outliving its unit checks this
  bool loading_ = false;
  bool loaded_ = false;
  bool showing_ = false;
};

namespace {

class LocalBanner : public BannerView {
 public:
  explicit LocalBanner(std::shared_ptr<AdvertScreen> screen) : screen_(std::move(screen)) {}
  void LoadAd(const AdRequest&) override {
    shown_ = true;
    if (screen_) screen_->ShowBanner();
  }
  void Hide() override {
    shown_ = false;
    if (screen_) screen_->HideBanner();
  }
  bool IsShown() const override { return shown_; }

 private:
  std::shared_ptr<AdvertScreen> screen_;
  bool shown_ = false;
};

}  // namespace

LocalAdvertNetwork::LocalAdvertNetwork(std::shared_ptr<AdvertScreen> screen)
    : screen_(std::move(screen)), units_(std::make_shared<Units>()) {}

std::unique_ptr<AdvertUnit> LocalAdvertNetwork::CreateInterstitial(const std::string&) {
  return std::make_unique<LocalAdvertUnit>(AdvertFormat::Interstitial, screen_, units_);
}

std::unique_ptr<AdvertUnit> LocalAdvertNetwork::CreateRewarded(const std::string&) {
  return std::make_unique<LocalAdvertUnit>(AdvertFormat::Rewarded, screen_, units_);
}

std::unique_ptr<BannerView> LocalAdvertNetwork::CreateBanner(const std::string&) {
  return std::make_unique<LocalBanner>(screen_);
}

AdRequest LocalAdvertNetwork::BuildRequest() { return AdRequest{++requests_}; }

void LocalAdvertNetwork::Update() {
  // A loaded handler may destroy or create units: walk a copy and skip the dead.
  const std::vector<LocalAdvertUnit*> now = units_->live;
  for (LocalAdvertUnit* unit : now) {
    const auto& live = units_->live;
    // The pointer is only compared until it is found in the current list; it is not followed
    // before that.
    if (std::find(live.begin(), live.end(), unit) != live.end()) unit->FinishLoad();
  }
}
