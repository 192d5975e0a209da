/*
 * Draws a picture, or a plain rectangle when no sprite is named, in the tinted colour that
 * DrawColor yields. Draw sends the plain case to DrawPlain, which works out partial fills itself;
 * with a sprite it passes the fill settings on to the renderer, after Fitted has shrunk the rect
 * if the aspect is to be kept. The stored settings are read afresh on every draw, so changing a
 * field needs no further call.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "platform/RadialFan.h"

void Image::SetNativeSize(Renderer& renderer) {
  if (sprite.empty()) return;
  if (auto size = renderer.SpriteSize(sprite)) {
    RectTransform& rt = gameObject().rectTransform();
    // Native size means the rect's own size, whatever the anchors stretch.
    rt.anchorMax = rt.anchorMin;
    // With both anchors equal the parent's size adds nothing, so sizeDelta alone is the size. If
    // the renderer knows no size for the sprite, the rect stays untouched.
    rt.sizeDelta = *size;
  }
}

PixelRect Image::Fitted(Renderer& renderer, const PixelRect& rect) const {
  if (!preserveAspect || sprite.empty()) return rect;
  const auto native = renderer.SpriteSize(sprite);
  if (!native || native->x <= 0 || native->y <= 0 || rect.w <= 0 || rect.h <= 0) return rect;
  // The smaller ratio makes the whole sprite fit, and the spare room is split evenly: a 200x100
  // sprite in a 100x100 rect scales by 0.5 to 100x50 and starts 25 lower.
  const float scale = std::min(rect.w / native->x, rect.h / native->y);
  const float w = native->x * scale, h = native->y * scale;
  return {rect.x + (rect.w - w) * 0.5f, rect.y + (rect.h - h) * 0.5f, w, h};
}

void Image::DrawPlain(Renderer& renderer, const PixelRect& rect, Color c) const {
  if (type == Type::Simple) {
    renderer.FillRect(rect, c);
    return;
  }
  // A plain bar still fills like a picture would.
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (fillMethod == FillMethod::Horizontal) {
    const float w = rect.w * amount;
    // Origin 1 fills from the right edge, any other value from the left.
    renderer.FillRect({fillOrigin == 1 ? rect.x + rect.w - w : rect.x, rect.y, w, rect.h}, c);
    return;
  }
  if (fillMethod == FillMethod::Vertical) {
    const float h = rect.h * amount;
    // Pixel y grows downwards, so origin 1 hangs the bar from the top edge and any other value
    // stands it on the bottom one.
    renderer.FillRect({rect.x, fillOrigin == 1 ? rect.y : rect.y + rect.h - h, rect.w, h}, c);
    return;
  }
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  RadialFan(rect, fillOrigin, amount, fillClockwise, c, vertices, indices);
  renderer.DrawTriangles(vertices, indices);
}

void Image::Draw(Renderer& renderer, const PixelRect& rect, float /*pixelsPerUnit*/, float alpha) {
  const Color c = DrawColor(alpha);
  if (c.a <= 0.0f) return;
  if (sprite.empty()) {
    DrawPlain(renderer, rect, c);
    return;
  }
  SpriteDraw d;
  d.sprite = sprite;
  d.rect = Fitted(renderer, rect);
  d.color = c;
  d.filled = type == Type::Filled;
  d.fillMethod = fillMethod;
  d.fillOrigin = fillOrigin;
  d.fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
  d.fillClockwise = fillClockwise;
  d.angle = angle;
  d.flipY = flipY;
  renderer.DrawSprite(d);
}
