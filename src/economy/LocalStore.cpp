/*
 * Stands in for an app store by asking the player to confirm a test purchase. BuyProductID notes
 * the product and builds the question; a button or a scripted answer then leads to Confirm or
 * Cancel. Both take the panel down, but Confirm alone raises PurchaseCompleted. _panel doubles as
 * the sign that a question is open.
 */
#include "economy/LocalStore.h"

#include "economy/PanelLayout.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyBinding.h"

using namespace PanelLayout;

namespace {

constexpr float kWidth = 760.0f;
constexpr float kHeight = 420.0f;

Button* PanelButton(GameObject& window, const std::string& name, const std::string& sprite, float x,
                    const char* rus, const char* eng, const char* por) {
  GameObject* o = Child(window, name);
  Pin(*o, {0.5f, 0.0f}, {0.5f, 0.0f}, {x, 32.0f}, {280.0f, 84.0f});
  AddImage(*o, sprite);
  auto* button = o->AddComponent<Button>();
  GameObject* text = Child(*o, "Text");
  Inset(*text, 16.0f, 16.0f, 8.0f, 12.0f);
  AddText(*text, 30.0f, TextAlignment::Center, rus, eng, por, kWhite)->bold = true;
  return button;
}

}  // namespace

void LocalStore::Awake() { StoreService::SetActive(this); }

void LocalStore::OnDestroy() {
  // Clears the registration only if it is still this store's, so another one that has taken over
  // since stays active.
  if (StoreService::Active() == this) StoreService::SetActive(nullptr);
}

void LocalStore::BuyProductID(int index) {
  if (index < 0 || index >= static_cast<int>(_productIds.size())) {
    Debug::LogError("Нет товара с номером " + std::to_string(index));
    return;
  }
  // Checked before _pending is written: a second request would otherwise change the product under
  // the question already on screen.
  if (_panel) return;  // one question at a time
  _pending = _productIds[index];

  GameObject* root = Child(gameObject(), "StoreConfirm");
  root->rectTransform().Stretch();
  AddImage(*root, "")->color = kDim;  // takes the taps meant for what lies beneath
  GameObject* window = Child(*root, "Window");
  Pin(*window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {kWidth, kHeight});
  AddImage(*window, "ui_panel");
  GameObject* title = Child(*window, "Title");
  Pin(*title, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -26.0f}, {kWidth - 80.0f, 56.0f});
  AddText(*title, 38.0f, TextAlignment::Center, "Локальный тестовый магазин", "Local test store",
          "Loja de teste local", kGold)
      ->bold = true;
  GameObject* message = Child(*window, "Message");
  // The bottom margin of 140 keeps the message above the buttons, whose tops are at 32 + 84 = 116.
  // Of the window's 420 this leaves 180 for the text.
  Inset(*message, 48.0f, 48.0f, 100.0f, 140.0f);
  AddText(*message, 32.0f, TextAlignment::Center,
          "Тестовая покупка: в этой версии игры деньги не списываются. Подтвердить?",
          "Test purchase: this version of the game takes no money. Confirm?",
          "Compra de teste: nesta versão do jogo nenhum dinheiro é cobrado. Confirmar?");

  Ref<LocalStore> self = this;
  // The buttons are 280 wide and centred 160 to either side, which leaves a gap of 40 between
  // them.
  PanelButton(*window, "BttnConfirm", "ui_button_green", -160.0f, "Подтвердить", "Confirm", "Confirmar")
      ->onClick->Add([self] {
        if (self) self->Confirm();
      });
  Button* cancel = PanelButton(*window, "BttnCancel", "ui_button_gray", 160.0f, "Отмена", "Cancel", "Cancelar");
  // The Close key role goes to Cancel, so closing by key declines the purchase.
  cancel->gameObject().AddComponent<KeyBinding>()->role = KeyBinding::Role::Close;
  cancel->onClick->Add([self] {
    if (self) self->Cancel();
  });
  _panel = root;

  if (NextAnswer) {
    const bool accept = *NextAnswer;
    // Cleared before the coroutine starts, so one scripted answer serves one question and the next
    // waits for a tap again.
    NextAnswer.reset();
    StartCoroutine(AnswerByScript(accept));
  }
}

// A frame later, so the question has been on screen as it is for a player.
Routine LocalStore::AnswerByScript(bool accept) {
  co_await NextFrame();
  if (accept) {
    Confirm();
  } else {
    Cancel();
  }
}

void LocalStore::Dismiss() {
  if (_panel) scene().Destroy(_panel.get());
  // An empty _panel lets BuyProductID ask again and turns a late Confirm into a no-op.
  _panel = nullptr;
}

void LocalStore::Confirm() {
  // A tap may come before the scripted answer. Whichever is second finds no panel, so a question
  // reports at most one purchase.
  if (!_panel) return;
  // Copied and dismissed before the listeners run: one that buys again at once finds no open
  // question, and its new _pending does not alter the product being reported here.
  const std::string product = _pending;
  Dismiss();
  Debug::Log("Тестовая покупка: " + product);
  StoreService::PurchaseCompleted().Invoke(product);
}

// Tells no listener; the purchase simply does not happen.
void LocalStore::Cancel() { Dismiss(); }
