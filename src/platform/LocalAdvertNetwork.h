#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/AdvertNetwork.h"

// Where the desktop's local adverts appear: the game draws them (a card of
// its own over the screen, a strip at the bottom), the network only decides
// when.
class AdvertScreen {
 public:
  virtual ~AdvertScreen() = default;
  // Puts a card up; `closed` is to be called once, when it goes away.
  virtual void ShowCard(AdvertFormat format, std::function<void()> closed) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
};

// There is no advertising network on a desktop: this one serves the game's
// own test adverts. A load finishes at the next Update (one frame later),
// so a loaded event never fires inside the call that asked for it.
class LocalAdvertNetwork : public AdvertNetwork {
 public:
  explicit LocalAdvertNetwork(std::shared_ptr<AdvertScreen> screen);

  std::unique_ptr<AdvertUnit> CreateInterstitial(const std::string& unitId) override;
  std::unique_ptr<AdvertUnit> CreateRewarded(const std::string& unitId) override;
  std::unique_ptr<BannerView> CreateBanner(const std::string& unitId) override;
  AdRequest BuildRequest() override;
  void Update() override;

  // The units alive now, each asking to finish its load at the next Update.
  struct Units;

 private:
  std::shared_ptr<AdvertScreen> screen_;
  std::shared_ptr<Units> units_;
  int requests_ = 0;
};
