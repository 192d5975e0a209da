/*
 * Draws text from a cached layout. Draw compares everything that shapes the text with the key of
 * the last layout, lays out again on a difference, then draws the runs shifted to the rect.
 */
#include "engine/ui/Label.h"

void Label::Draw(Renderer& renderer, const PixelRect& rect, float pixelsPerUnit, float alpha) {
  const Color c = DrawColor(alpha);
  if (c.a <= 0.0f || text.empty()) return;
  // Layout only when something that shapes it changed; alpha is applied per run.
  const Color opaque{c.r, c.g, c.b, 1.0f};
  // The rect's position and the alpha are left out of the key, so moving or fading a label reuses
  // its layout.
  CacheKey key{text,         rect.w,           rect.h,      pixelsPerUnit,      fontSize, fontSizeMin, fontSizeMax,
               enableAutoSizing, enableWordWrapping, richText, bold, alignment, opaque};
  if (!cached_ || !(key == key_)) {
    TextLayoutRequest request;
    request.text = text;
    request.richText = richText;
    request.boxWidth = rect.w;
    request.boxHeight = rect.h;
    request.fontSize = fontSize * pixelsPerUnit;
    request.autoSize = enableAutoSizing;
    request.minSize = fontSizeMin * pixelsPerUnit;
    request.maxSize = fontSizeMax * pixelsPerUnit;
    request.wrap = enableWordWrapping;
    request.bold = bold;
    request.alignment = alignment;
    request.color = opaque;
    layout_ = LayoutText(renderer, request);
    key_ = std::move(key);
    cached_ = true;
    shownSize_ = pixelsPerUnit > 0.0f ? layout_.fontSize / pixelsPerUnit : layout_.fontSize;
  }
  // Each run is copied, since the shift and the fade must not build up in the cached layout from
  // one frame to the next.
  for (TextRun run : layout_.runs) {
    run.x += rect.x;
    run.y += rect.y;
    run.color.a *= c.a;
    renderer.DrawText(run);
  }
}
