#pragma once
#include <functional>
#include <memory>

// The platform's adverts. The answer may come frames later (a real advert
// plays first); `shown` says whether the player saw one.
class AdvertService {
 public:
  using Done = std::function<void(bool shown)>;

  virtual ~AdvertService() = default;
  virtual void ShowRewarded(Done done) = 0;
  virtual void ShowInterstitial(Done done) = 0;
};

// What the desktop has until the local advert service arrives: never an
// advert, answered at once.
class NoAdverts : public AdvertService {
 public:
  void ShowRewarded(Done done) override {
    if (done) done(false);
  }
  void ShowInterstitial(Done done) override {
    if (done) done(false);
  }
};
