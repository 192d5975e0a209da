#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/StaticReset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/AdvertNetwork.h"

// One of the desktop's own test adverts: a full-screen card that counts
// down before its close button works, then plays on a little longer (the
// advert's "end"). Closing it, or losing it with the scene, tells the
// network once.
class LocalAdvert : public Component {
 public:
  // What the headless runner does with the cards that open: leave them to
  // the script's taps, let them play to their end and close them, or close
  // them the moment they may be closed.
  enum class Automation { Manual, Accept, Decline };
  static inline Automation Automate = Automation::Manual;
  static inline const bool resetRegistered_ = StaticReset::Register([] { Automate = Automation::Manual; });

  static constexpr float kRewardedLock = 5.0f;      // seconds before a rewarded card may be closed
  static constexpr float kInterstitialLock = 3.0f;  // and an interstitial
  static constexpr float kAfterLock = 3.0f;         // the rest of the advert after that

  // --- configured by the card template ---
  Ref<Label> _countdown;  // on the close button
  Ref<Button> _close;
  Ref<Image> _progress;  // a bar along the bottom: how much of the advert has played

  // Set by the screen that opens the card.
  void Open(AdvertFormat format, std::function<void()> closed);

  AdvertFormat format() const { return format_; }
  // Whole seconds until the close button works (0 once it does).
  int SecondsLeft() const;
  bool Closable() const;
  bool PlayedToTheEnd() const;
  // The close button; refused while the countdown runs.
  void Close();

  void Update() override;
  void OnDestroy() override;

 private:
  float Lock() const;
  void ShowCountdown();
  void TellClosed();

  AdvertFormat format_ = AdvertFormat::Interstitial;
  std::function<void()> closed_;
  Automation automation_ = Automation::Manual;
  float elapsed_ = 0.0f;
  bool gone_ = false;
};
