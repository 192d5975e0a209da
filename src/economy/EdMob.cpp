#include "economy/EdMob.h"

#include "economy/LocalAdvertScreen.h"
#include "engine/Debug.h"
#include "platform/LocalAdvertNetwork.h"
#include "platform/Platform.h"

void EdMob::Reset() {
  // The units first: they belong to the network.
  _betAds.reset();
  _fullAds.reset();
  _bannerView.reset();
  _request.reset();
  queue_.clear();
  network_.reset();
}

void EdMob::SetNetwork(std::shared_ptr<AdvertNetwork> network) {
  Reset();
  network_ = std::move(network);
}

AdvertNetwork& EdMob::Network() {
  if (!network_) network_ = std::make_shared<LocalAdvertNetwork>(std::make_shared<LocalAdvertScreen>());
  return *network_;
}

bool EdMob::Reachable() { return Platform::ready() && Platform::device().InternetReachable(); }

void EdMob::Awake() { Create(); }

void EdMob::Update() { Network().Update(); }

void EdMob::Create() {
  AdvertNetwork& network = Network();
  // The show step is bound here, once per unit: a handler added by every
  // request would run once per request at each load.
  if (!_betAds) {
    _betAds = network.CreateInterstitial(adUnitIdBet);
    _betAds->OnAdLoaded(Serve);
    _betAds->OnAdClosed(Serve);
  }
  if (!_fullAds) {
    _fullAds = network.CreateRewarded(adUnitIdFull);
    _fullAds->OnAdLoaded(Serve);
    _fullAds->OnAdClosed(Serve);
  }
  if (_request) {
    Debug::Log("_request НЕ равен null");
  } else {
    _request = network.BuildRequest();
  }
  if (!_betAds->IsLoaded()) _betAds->LoadAd(*_request);
  if (!_fullAds->IsLoaded()) _fullAds->LoadAd(*_request);
}

AdvertUnit* EdMob::Unit(AdvertFormat format) {
  return format == AdvertFormat::Rewarded ? _fullAds.get() : _betAds.get();
}

bool EdMob::ShowAdsFull() {
  if (!Reachable()) return false;
  Request(AdvertFormat::Rewarded);
  return true;
}

bool EdMob::ShowAdsBet() {
  if (!Reachable()) return false;
  Request(AdvertFormat::Interstitial);
  return true;
}

void EdMob::Request(AdvertFormat format) {
  if (!_betAds || !_fullAds) Create();  // asked before any scene set us up (the arcade)
  queue_.push_back(format);
  // An advert loaded long ago reports no new load: serve it now.
  Serve();
}

void EdMob::Reload(AdvertUnit& unit) {
  _request = Network().BuildRequest();
  unit.LoadAd(*_request);
}

void EdMob::Serve() {
  if (queue_.empty() || !_betAds || !_fullAds) return;
  if (_betAds->IsShowing() || _fullAds->IsShowing()) return;  // one at a time; its close serves the next
  AdvertUnit& unit = *Unit(queue_.front());
  if (!unit.IsLoaded()) return;  // its loaded event serves it
  queue_.pop_front();
  unit.Show();
  Reload(unit);
}

void EdMob::ShowBanner() {
  if (!_bannerView) _bannerView = Network().CreateBanner(adUnitIdBanner);
  _request = Network().BuildRequest();
  _bannerView->LoadAd(*_request);
}

void EdMob::HideBanner() {
  if (_bannerView) _bannerView->Hide();
}
