#pragma once
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

// A picture on a canvas: drawn whole, or filled (a bar, a ring) to
// `fillAmount`.
class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };

  std::string sprite;  // empty: a plain rectangle in `color`
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1.0f;
  bool fillClockwise = true;
  bool preserveAspect = false;
  float angle = 0.0f;  // degrees clockwise on screen about the centre (simple pictures only)
  bool flipY = false;  // drawn upside down (not for partly filled pictures)

  // Sizes the rect to the sprite's own size (needs the renderer's look-up).
  void SetNativeSize(Renderer& renderer);

  void Draw(Renderer& renderer, const PixelRect& rect, float pixelsPerUnit, float alpha) override;

 private:
  PixelRect Fitted(Renderer& renderer, const PixelRect& rect) const;
  void DrawPlain(Renderer& renderer, const PixelRect& rect, Color color) const;
};
