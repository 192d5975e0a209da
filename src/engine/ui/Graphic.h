#pragma once
#include "engine/Component.h"
#include "platform/Renderer.h"

class Renderer;

// Something a canvas draws: an image or a label. The authored colour is
// what tweens fade and tint; `tint` belongs to the button that owns the
// graphic (pressed and disabled looks) and multiplies it when drawn.
class Graphic : public Component {
 public:
  Color color;
  bool raycastTarget = true;
  Color tint;

  // `alpha` is the product of the canvas groups above.
  virtual void Draw(Renderer& renderer, const PixelRect& rect, float pixelsPerUnit, float alpha) = 0;

 protected:
  Color DrawColor(float alpha) const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha};
  }
};
