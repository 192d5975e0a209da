/*
 * Settles on waking whether the offer is open, fills its ring while b is set, then fades the
 * object out and destroys it.
 */
#include "arcade/ResumeButton.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "shell/LaungeSystem.h"

void ResumeButton::Awake() {
  _canvasGroup = gameObject().GetComponent<CanvasGroup>();
  const bool online = Platform::ready() && Platform::device().InternetReachable();
  if (online) {
    if (_enableIntertet) _enableIntertet->SetActive(true);
  } else {
    // Without a network no advert can pay for the continue.
    b = false;
    // With b cleared the ring never moves, so an offline offer does not fade out by itself.
    if (auto* button = gameObject().GetComponent<Button>()) button->interactable = false;
    if (_enableIntertet) _enableIntertet->SetActive(false);
    if (_disableIntertet) _disableIntertet->SetActive(true);
  }
  if (_canvasGroup) _canvasGroup->alpha = 1.0f;
  if (_text) _text->text = LaungeSystem::Word("Продолжить?");
}

void ResumeButton::Update() {
  if (!b) return;
  // At the default 0.35 per second the ring is full after about 2.9 s.
  time += scene().clock().deltaTime * _speed;
  if (_fill) _fill->fillAmount = time;
  if (time <= 1.0f) return;
  // Cleared before the coroutine starts, so later frames cannot start a second fade.
  b = false;
  time = 0.0f;
  StartCoroutine(FadeAway());
}

Routine ResumeButton::FadeAway() {
  co_await Wait(kStayAfter);
  // The callback runs later, so it tests this reference in case the object is gone by then.
  Ref<GameObject> self(&gameObject());
  if (!_canvasGroup) {
    scene().Destroy(&gameObject());
    co_return;
  }
  UiTweens::GroupFade(*_canvasGroup, 0.0f, kFadeOut).OnComplete([self] {
    if (self) self->scene().Destroy(self.get());
  });
}
