#pragma once
#include <memory>

#include "economy/AdvertService.h"
#include "engine/StaticReset.h"
#include "platform/Platform.h"

// The adverts wrapper the game calls. For now it only hands requests to
// the platform's service; the reward cool-down comes with the adverts.
class EdMob {
 public:
  // A rewarded advert (the reward countdown has run out).
  static void ShowAdsFull(AdvertService::Done done) { Service().ShowRewarded(std::move(done)); }
  // An interstitial (while the countdown runs).
  static void ShowAdsBet(AdvertService::Done done) { Service().ShowInterstitial(std::move(done)); }

  // As the shop's advert button and the arcade's continue call it: false
  // when the internet cannot be reached; otherwise the advert is asked for
  // and the answer is true at once — callers pay without waiting for it.
  static bool ShowAdsFull() {
    if (!Reachable()) return false;
    Service().ShowRewarded(nullptr);
    return true;
  }
  static bool ShowAdsBet() {
    if (!Reachable()) return false;
    Service().ShowInterstitial(nullptr);
    return true;
  }

  // Tests and the platform put their service here; null restores "no adverts".
  static void SetService(std::shared_ptr<AdvertService> service) { service_ = std::move(service); }

 private:
  static bool Reachable() { return Platform::ready() && Platform::device().InternetReachable(); }
  static AdvertService& Service() {
    if (!service_) service_ = std::make_shared<NoAdverts>();
    return *service_;
  }
  static inline std::shared_ptr<AdvertService> service_;
  // A service a test put here must not answer the next game's adverts.
  static inline const bool resetRegistered_ = StaticReset::Register([] { service_ = nullptr; });
};
