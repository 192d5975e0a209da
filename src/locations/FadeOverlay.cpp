#include "locations/FadeOverlay.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

void FadeOverlay::Awake() {
  group_ = gameObject().GetComponent<CanvasGroup>();
  if (!group_) group_ = gameObject().AddComponent<CanvasGroup>();
  group_->alpha = 0.0f;
  // Started here, not in Start: the overlay must darken from its first frame.
  StartCoroutine(Live());
}

Routine FadeOverlay::Live() {
  UiTweens::GroupFade(*group_, 1.0f, kIn).SetEase(Ease::Linear);
  co_await Wait(kIn);
  UiTweens::GroupFade(*group_, 0.0f, kOut).SetEase(Ease::Linear);
  co_await Wait(kOut);
  scene().Destroy(&gameObject());
}
