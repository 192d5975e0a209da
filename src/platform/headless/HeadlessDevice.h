/*
 * Answers device queries from values held in memory, which the setters can change mid-run. An
 * orientation request takes effect at once and also joins a list.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/Device.h"

// The device of a run without a window: language from the environment,
// orientation requests recorded, internet reachable unless --offline.
class HeadlessDevice : public Device {
 public:
  explicit HeadlessDevice(std::string locale, bool offline = false)
      : locale_(std::move(locale)), offline_(offline) {}

  // Worked out from the locale on each call, so SetLocale leaves no stale language behind.
  std::string Language() const override { return LanguageFromLocale(locale_); }
  void RequestOrientation(ScreenOrientation orientation) override {
    orientation_ = orientation;
    // Repeats of the current orientation are kept too, but the starting Landscape is not.
    requests_.push_back(orientation);
  }
  ScreenOrientation Orientation() const override { return orientation_; }
  bool InternetReachable() const override { return !offline_; }

  const std::vector<ScreenOrientation>& requests() const { return requests_; }
  void SetOffline(bool offline) { offline_ = offline; }
  void SetLocale(std::string locale) { locale_ = std::move(locale); }
  const std::string& locale() const { return locale_; }

 private:
  std::string locale_;
  bool offline_;
  ScreenOrientation orientation_ = ScreenOrientation::Landscape;
  std::vector<ScreenOrientation> requests_;
};
