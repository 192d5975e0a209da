#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

// A block of text on a canvas. Sizes are in reference units (a 36 font on a
// 1080-pixel-high window is drawn 54 pixels high). With auto-size the text
// shrinks from fontSizeMax until it fits its rect (not below fontSizeMin).
class Label : public Graphic {
 public:
  Label() { raycastTarget = false; }  // text does not catch taps unless asked to

  std::string text;
  float fontSize = 36.0f;
  bool enableAutoSizing = false;
  float fontSizeMin = 18.0f;
  float fontSizeMax = 72.0f;
  TextAlignment alignment = TextAlignment::TopLeft;
  bool enableWordWrapping = true;
  bool richText = true;
  bool bold = false;

  void Draw(Renderer& renderer, const PixelRect& rect, float pixelsPerUnit, float alpha) override;
  // The font size (in reference units) of the last drawing, after auto-size.
  float shownFontSize() const { return shownSize_; }

 private:
  struct CacheKey {
    std::string text;
    float w, h, ppu, fontSize, minSize, maxSize;
    bool autoSize, wrap, rich, bold;
    TextAlignment alignment;
    Color color;
    bool operator==(const CacheKey&) const = default;
  };
  CacheKey key_{};
  TextLayoutResult layout_;
  bool cached_ = false;
  float shownSize_ = 0.0f;
};
