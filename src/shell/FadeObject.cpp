#include "shell/FadeObject.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/ui/UiTweens.h"
#include "shell/FadeTime.h"

namespace {
constexpr float kFlash = 0.5f;  // each half of a green or red flash
}

Tween FadeObject::GreenImg(Image& image) {
  // Back and forth: the way back ends on the colour read when the flash began.
  return UiTweens::Color(image, _green, kFlash).SetLoops(2, LoopType::Yoyo);
}

Tween FadeObject::RedImg(Image& image) {
  return Tweens::MakeSequence(&image)
      .Append(UiTweens::Color(image, {1.0f, 0.0f, 0.0f, 1.0f}, kFlash))
      .Append(UiTweens::Color(image, {1.0f, 1.0f, 1.0f, 1.0f}, kFlash));
}

void FadeObject::Start() {
  if (!_img) _img = gameObject().GetComponent<Image>();
  Image* image = _img.get();
  if (!image) {
    Debug::LogWarning("FadeObject on \"" + gameObject().name + "\" has no image to fade");
    return;
  }
  Ref<GameObject> self = &gameObject();
  UiTweens::Fade(*image, 1.0f, kDurationFade).SetLoops(2, LoopType::Yoyo).OnComplete([self] {
    if (GameObject* o = self.get()) o->scene().Destroy(o);
  });
}
