#pragma once
#include <glm/glm.hpp>

#include "engine/Tween.h"
#include "platform/Renderer.h"

class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class Slider;

// Tweens of interface values. Each is bound to the component it changes
// (or to the object, for rect tweens), so it dies quietly with it.
namespace UiTweens {

Tween Fade(Graphic& graphic, float alpha, float duration);  // the colour's alpha only
Tween Color(Graphic& graphic, ::Color color, float duration);
Tween FillAmount(Image& image, float amount, float duration);
// Through SetValue: listeners hear every step, as they would a drag.
Tween SliderValue(Slider& slider, float value, float duration);
Tween GroupFade(CanvasGroup& group, float alpha, float duration);
Tween AnchorPos(GameObject& object, glm::vec2 position, float duration);
Tween SizeDelta(GameObject& object, glm::vec2 size, float duration);

}  // namespace UiTweens
