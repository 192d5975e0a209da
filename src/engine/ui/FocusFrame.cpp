/*
 * Draws the focus frame as three nested rings of filled bars, growing outwards from the given
 * rectangle.
 */
#include "engine/ui/FocusFrame.h"

#include <algorithm>

void FocusFrame::Ring(Renderer& renderer, const PixelRect& o, float width, Color color) {
  // Held to half the size so opposite bars never overlap, which would darken the translucent halo.
  const float w = std::min({width, o.w * 0.5f, o.h * 0.5f});
  renderer.FillRect({o.x, o.y, o.w, w}, color);
  renderer.FillRect({o.x, o.y + o.h - w, o.w, w}, color);
  renderer.FillRect({o.x, o.y + w, w, o.h - 2.0f * w}, color);
  renderer.FillRect({o.x + o.w - w, o.y + w, w, o.h - 2.0f * w}, color);
}

void FocusFrame::Draw(Renderer& renderer, const PixelRect& around, float pixelsPerUnit) {
  const float rim = std::max(2.0f, kRimWidth * pixelsPerUnit);
  const float gap = kGap * pixelsPerUnit;
  const PixelRect inner{around.x - gap, around.y - gap, around.w + 2.0f * gap, around.h + 2.0f * gap};
  const PixelRect outer{inner.x - rim, inner.y - rim, inner.w + 2.0f * rim, inner.h + 2.0f * rim};
  // At scale 1, a 100 wide rectangle gives inner 108, outer 116 and halo 120.
  const PixelRect halo{outer.x - rim * 0.5f, outer.y - rim * 0.5f, outer.w + rim, outer.h + rim};
  Ring(renderer, halo, rim * 0.5f, kHalo);
  Ring(renderer, inner, rim * 0.5f, kHalo);
  Ring(renderer, outer, rim, kRim);
}
