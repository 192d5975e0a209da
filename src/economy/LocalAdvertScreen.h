#pragma once
#include "platform/LocalAdvertNetwork.h"

// The desktop's adverts drawn by the game: the card and the banner strip go
// on a canvas of their own above everything else of the running scene.
class LocalAdvertScreen : public AdvertScreen {
 public:
  static constexpr const char* kCanvasName = "AdvertCanvas";
  static constexpr const char* kBannerName = "LocalBanner";
  static constexpr int kSortOrder = 300;  // above the dialogs and the fades

  void ShowCard(AdvertFormat format, std::function<void()> closed) override;
  void ShowBanner() override;
  void HideBanner() override;
};
