#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

// What the game asks of an advertising service. A phone build puts the
// network's own SDK behind these; the desktop has LocalAdvertNetwork. Events
// arrive on the main thread, never from inside the call that caused them
// (a load reports itself on a later frame, as a real network does).

// The options sent with a load. The game only ever builds the default one.
struct AdRequest {
  int serial = 0;  // which request this was, for the log
};

enum class AdvertFormat { Interstitial, Rewarded };

// One interstitial or rewarded advert unit: loaded, shown once, loaded again.
class AdvertUnit {
 public:
  using Handler = std::function<void()>;

  virtual ~AdvertUnit() = default;
  virtual AdvertFormat Format() const = 0;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  // Showing spends the loaded advert: IsLoaded is false until the next load.
  virtual void Show() = 0;
  // Between Show and the player closing it.
  virtual bool IsShowing() const = 0;

  // Handlers stay registered for the unit's life.
  void OnAdLoaded(Handler handler) { loaded_.push_back(std::move(handler)); }
  void OnAdClosed(Handler handler) { closed_.push_back(std::move(handler)); }

 protected:
  // A copy: a handler may register another while we call them.
  void RaiseLoaded() { Raise(loaded_); }
  void RaiseClosed() { Raise(closed_); }

 private:
  static void Raise(const std::vector<Handler>& handlers) {
    const std::vector<Handler> now = handlers;
    for (const Handler& h : now) {
      if (h) h();
    }
  }
  std::vector<Handler> loaded_;
  std::vector<Handler> closed_;
};

// A strip at the bottom of the screen; loading it shows it.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Hide() = 0;
  virtual bool IsShown() const = 0;
};

class AdvertNetwork {
 public:
  virtual ~AdvertNetwork() = default;
  virtual std::unique_ptr<AdvertUnit> CreateInterstitial(const std::string& unitId) = 0;
  virtual std::unique_ptr<AdvertUnit> CreateRewarded(const std::string& unitId) = 0;
  // The standard banner size, at the bottom of the screen.
  virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId) = 0;
  virtual AdRequest BuildRequest() = 0;
  // Delivers what has happened since the last frame (finished loads).
  virtual void Update() = 0;
};
