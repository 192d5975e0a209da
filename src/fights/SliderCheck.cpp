/*
 * Blinks the mark's image with a looping colour tween and destroys the object when the loops end;
 * a mark without an image is destroyed immediately.
 */
#include "fights/SliderCheck.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/UiTweens.h"

void SliderCheck::Start() {
  if (!_img) _img = gameObject().GetComponent<Image>();
  Ref<GameObject> self = &gameObject();
  auto destroy = [self] {
    if (GameObject* o = self.get()) o->scene().Destroy(o);
  };
  if (!_img) {
    destroy();
    return;
  }
  UiTweens::Color(*_img, Hit ? _colorTrue : _colorFalse, kPass).SetLoops(kPasses, LoopType::Yoyo).OnComplete(destroy);
}
