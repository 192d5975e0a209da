/*
 * Plays one advert card on a timer. Open stores the format and the callback, Update adds up frame
 * time and refreshes the countdown, and Close removes the card once its lock has run out. The
 * callback runs once, whether the card is closed or destroyed with its scene; gone_ sees to that.
 */
#include "economy/LocalAdvert.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "shell/LaungeSystem.h"
#include "state/SS.h"

void LocalAdvert::Open(AdvertFormat format, std::function<void()> closed) {
  format_ = format;
  closed_ = std::move(closed);
  // Read once: a runner command given while this card plays is for the next one.
  automation_ = Automate;
  ShowCountdown();
}

float LocalAdvert::Lock() const { return format_ == AdvertFormat::Rewarded ? kRewardedLock : kInterstitialLock; }

// Rounded up, so 2.1 s left reads as 3 and 0 appears only when the lock is over.
int LocalAdvert::SecondsLeft() const { return static_cast<int>(std::ceil(std::max(0.0f, Lock() - elapsed_))); }

bool LocalAdvert::Closable() const { return elapsed_ >= Lock(); }

bool LocalAdvert::PlayedToTheEnd() const { return elapsed_ >= Lock() + kAfterLock; }

void LocalAdvert::ShowCountdown() {
  if (_close) _close->interactable = Closable();
  if (_progress) _progress->fillAmount = std::min(1.0f, elapsed_ / (Lock() + kAfterLock));
  if (!_countdown || !SS::sv) return;
  if (Closable()) {
    _countdown->text = LaungeSystem::InLang("Закрыть", "Close", "Fechar");
    return;
  }
  const std::string n = std::to_string(SecondsLeft());
  _countdown->text = LaungeSystem::InLang("Закрыть через " + n, "Close in " + n, "Fechar em " + n);
}

void LocalAdvert::Update() {
  if (gone_) return;
  elapsed_ += scene().clock().deltaTime;
  ShowCountdown();
  // Decline closes as soon as the lock ends; Accept waits kAfterLock longer, until the card has
  // played out.
  const bool runnerCloses = (automation_ == Automation::Decline && Closable()) ||
                            (automation_ == Automation::Accept && PlayedToTheEnd());
  if (runnerCloses) Close();
}

void LocalAdvert::Close() {
  if (gone_) return;
  if (!Closable()) {
    Debug::Log("Local advert: the close button works in " + std::to_string(SecondsLeft()) + " s");
    return;
  }
  Debug::Log(PlayedToTheEnd() ? "Local advert: watched to the end" : "Local advert: closed early");
  TellClosed();
  scene().Destroy(&gameObject());
}

void LocalAdvert::TellClosed() {
  // Set before the callback runs, so a Close or OnDestroy that follows from it does not report a
  // second time.
  gone_ = true;
  std::function<void()> closed = std::move(closed_);
  closed_ = nullptr;
  if (closed) closed();
}

// A card swept away with its scene still frees the network for the next one.
void LocalAdvert::OnDestroy() {
  if (!gone_) TellClosed();
}
