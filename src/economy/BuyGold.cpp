/*
 * Trades gems for coins and keeps each pile's look in step with the gem balance. While enabled, a
 * pile listens to the shared gem event; Buy raises it after the balance has changed, so the
 * enabled piles judge themselves again.
 */
#include "economy/BuyGold.h"

#include "economy/Coins.h"
#include "economy/Shop.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "fights/ClickerIconPlayer.h"
#include "shell/LaungeSystem.h"
#include "state/SS.h"

namespace {

constexpr Color kUntinted{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kHalfGray{0.5f, 0.5f, 0.5f, 1.0f};

// Falls back to the active hero's record when no Coins component has published its operation.
void PayCoins(int amount) {
  if (Coins::MoveCoins) {
    Coins::MoveCoins(amount);
  } else {
    ClickerIconPlayer::ActiveHero().Coins += amount;
  }
}

}  // namespace

void BuyGold::Awake() {
  _bttnImg = gameObject().GetComponent<Image>();
  _button = gameObject().GetComponent<Button>();
  if (_valueText) _valueText->text = std::to_string(_crntValue) + " " + LaungeSystem::Word("Coins");
  // A price of 0 or 1 leaves the label's text as the template set it.
  if (_priceText && _crntPrice > 1) _priceText->text = std::to_string(_crntPrice);
}

void BuyGold::OnEnable() {
  Ref<BuyGold> self = this;
  _gemsChanged = ScopedConnection<>(Shop::UpdateButtonGem(), [self] {
    if (self) self->Evaluate();
  });
  // Gem changes made while the pile was disabled were not heard, so the look is brought up to date
  // here.
  Evaluate();
}

void BuyGold::OnDisable() { _gemsChanged.Disconnect(); }

bool BuyGold::affordable() const { return SS::sv->Gem >= _crntPrice; }

void BuyGold::Evaluate() {
  const bool can = affordable();
  if (_button) _button->interactable = can;
  if (_priceText) _priceText->color = can ? _blue : _gray;
  if (_bttnImg) _bttnImg->sprite = can ? _bttnBlue : _bttnGray;
  if (_gemIcon) _gemIcon->color = can ? kUntinted : kHalfGray;
}

// Expects the gems to cover the price: the balance is not checked here, and Evaluate disables the
// button when they fall short.
void BuyGold::Buy() {
  if (Coins::MoveGem) {
    Coins::MoveGem(-_crntPrice);
  } else {
    SS::sv->Gem -= _crntPrice;
  }
  PayCoins(_crntValue);
  if (Shop* shop = Shop::Of(gameObject())) {
    shop->CoinsUpdate(true);
    shop->CoinsUpdate(false);
  }
  Shop::UpdateButtonGem().Invoke();
}

void BuyGold::Ads() {
  Debug::Log("ПосмотрелРекламу");
  PayCoins(_crntValue);
  if (Shop* shop = Shop::Of(gameObject())) shop->CoinsUpdate(true);
}
