/*
 * Starts one endless tween on the image, or logs a warning when there is none.
 */
#include "shell/ButtonJumpFade.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

void ButtonJumpFade::Start() {
  Image* image = gameObject().GetComponent<Image>();
  if (!image) {
    Debug::LogWarning("ButtonJumpFade on \"" + gameObject().name + "\" has no image to pulse");
    return;
  }
  // The yoyo swings between this start value and 1.
  image->color.a = 0.0f;
  UiTweens::Fade(*image, 1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear);
}
