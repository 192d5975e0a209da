#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/StaticReset.h"
#include "platform/AdvertNetwork.h"

// The advert wrapper the game calls. Its state lives for the whole process;
// the component only sets it up when the scene builds and passes the
// network its frames.
//
// Callers pay on the answer of ShowAdsFull/ShowAdsBet: false when the
// internet cannot be reached, otherwise true at once, before the advert is
// even on screen. Every true request is shown exactly once: requests wait in
// a queue, one advert is on screen at a time, and the show-and-reload step
// is registered once per advert unit, so the reload's own loaded event can
// neither show an advert a second time nor serve a request twice.
class EdMob : public Component {
 public:
  static inline const std::string adUnitIdBanner = "velgrad-local-banner";
  static inline const std::string adUnitIdFull = "velgrad-local-rewarded";
  static inline const std::string adUnitIdBet = "velgrad-local-interstitial";

  // A rewarded advert (the hero's repair once the reward countdown ran out,
  // the shop's free coins, the arcade's continue).
  static bool ShowAdsFull();
  // An interstitial.
  static bool ShowAdsBet();
  // The arcade's strip at the bottom of the screen.
  static void ShowBanner();
  static void HideBanner();

  // Tests put their network here; null brings back the local one.
  static void SetNetwork(std::shared_ptr<AdvertNetwork> network);
  // Requests answered true and not yet on screen.
  static int Waiting() { return static_cast<int>(queue_.size()); }
  static bool BannerShown() { return _bannerView && _bannerView->IsShown(); }

  void Awake() override;
  void Update() override;

 private:
  static AdvertNetwork& Network();
  static bool Reachable();
  // The units, the request and the first loads, each made once per process.
  static void Create();
  static void Request(AdvertFormat format);
  // Puts the oldest waiting request on screen when its advert is loaded and
  // no other advert is showing.
  static void Serve();
  static void Reload(AdvertUnit& unit);
  static AdvertUnit* Unit(AdvertFormat format);
  static void Reset();

  static inline std::string _testId;
  static inline std::unique_ptr<AdvertUnit> _betAds;
  static inline std::unique_ptr<AdvertUnit> _fullAds;
  static inline std::optional<AdRequest> _request;
  static inline std::unique_ptr<BannerView> _bannerView;

  static inline std::shared_ptr<AdvertNetwork> network_;
  static inline std::deque<AdvertFormat> queue_;
  static inline const bool resetRegistered_ = StaticReset::Register([] { Reset(); });
};
