/*
 * Builds tweens for interface values by handing Tweens::To an owner reference, a getter, a setter,
 * the end value and the duration. No start value is passed, so a tween runs from what its getter
 * reads, and nothing here keeps the returned Tween. The setters write plain fields directly,
 * except for the slider, which goes through its own method.
 */
#include "engine/ui/UiTweens.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

// The setters below may hold raw pointers: a tween never calls its setter
// once its target is gone, and each target here owns what is set.
namespace UiTweens {

Tween Fade(Graphic& graphic, float alpha, float duration) {
  Graphic* g = &graphic;
  return Tweens::To(
      Ref<Object>(g), [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, alpha, duration);
}

// Moves all four channels, alpha included, so it writes the same alpha as a Fade on that graphic.
// The colour travels as a vec4 and is rebuilt field by field on each step.
Tween Color(Graphic& graphic, ::Color color, float duration) {
  Graphic* g = &graphic;
  return Tweens::To(
      Ref<Object>(g), [g] { return glm::vec4(g->color.r, g->color.g, g->color.b, g->color.a); },
      [g](glm::vec4 c) { g->color = {c.r, c.g, c.b, c.a}; }, glm::vec4(color.r, color.g, color.b, color.a),
      duration);
}

Tween FillAmount(Image& image, float amount, float duration) {
  Image* i = &image;
  return Tweens::To(
      Ref<Object>(i), [i] { return i->fillAmount; }, [i](float v) { i->fillAmount = v; }, amount, duration);
}

Tween SliderValue(Slider& slider, float value, float duration) {
  Slider* s = &slider;
  return Tweens::To(
      Ref<Object>(s), [s] { return s->value(); }, [s](float v) { s->SetValue(v); }, value, duration);
}

Tween GroupFade(CanvasGroup& group, float alpha, float duration) {
  CanvasGroup* g = &group;
  return Tweens::To(
      Ref<Object>(g), [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, alpha, duration);
}

// The owner reference is the object, because the rect the setter writes belongs to it.
Tween AnchorPos(GameObject& object, glm::vec2 position, float duration) {
  RectTransform* rt = &object.rectTransform();
  return Tweens::To(
      Ref<Object>(&object), [rt] { return rt->anchoredPosition; }, [rt](glm::vec2 p) { rt->anchoredPosition = p; },
      position, duration);
}

Tween SizeDelta(GameObject& object, glm::vec2 size, float duration) {
  RectTransform* rt = &object.rectTransform();
  return Tweens::To(
      Ref<Object>(&object), [rt] { return rt->sizeDelta; }, [rt](glm::vec2 s) { rt->sizeDelta = s; }, size,
      duration);
}

}  // namespace UiTweens
