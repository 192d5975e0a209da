/*
 * Installs the shared currency operations and moves the coin counter, which slides in when it
 * wakes and slides out fading on Close.
 */
#include "economy/Coins.h"

#include "economy/Inventory.h"
#include "economy/PanelCalls.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "fights/ClickerIconPlayer.h"
#include "state/SS.h"

namespace {

constexpr float kSlide = 0.5f;
constexpr float kSlideFrom = 50.0f;

}  // namespace

void Coins::Awake() {
  // Both only change the save record, so a later counter replacing them is harmless.
  MoveGem = [](int amount) { SS::sv->Gem += amount; };
  // Only a component without a label sets MoveCoins; one with a label leaves it as it stands and
  // goes on to slide in.
  if (!_coins) {
    MoveCoins = [](int amount) { ClickerIconPlayer::ActiveHero().Coins += amount; };
    return;
  }
  RectTransform& rt = gameObject().rectTransform();
  // The resting place must be saved before the shift, as both slides are measured from it: a
  // counter at x 200 jumps to 250, then slides back to 200.
  _startPosition = rt.anchoredPosition;
  rt.anchoredPosition.x += kSlideFrom;
  UiTweens::AnchorPos(gameObject(), _startPosition, kSlide);
  _coins->text = std::to_string(ClickerIconPlayer::ActiveHero().Coins);
}

void Coins::Close() {
  UiTweens::AnchorPos(gameObject(), {_startPosition.x + kSlideFrom, _startPosition.y}, kSlide);
  if (auto* group = gameObject().GetComponent<CanvasGroup>()) UiTweens::GroupFade(*group, 0.0f, kSlide);
}

void Coins::ClickCoins() {
  if (Scene* scene = Scene::Active()) {
    if (auto* inventory = scene->FindObjectOfType<Inventory>()) inventory->Close();
  }
  PanelCalls::Shop(true);
}
