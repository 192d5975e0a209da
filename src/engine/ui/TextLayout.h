#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Renderer.h"

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A styled piece of text as the rich-text tags left it.
struct TextSpan {
  std::string text;
  bool bold = false;
  bool hasColor = false;
  Color color;
};

// Splits "<b>bold</b> and <color=#FF0000>red</color>" into spans. Tags we
// do not know stay in the text as they are, so an author sees the typo.
std::vector<TextSpan> ParseRichText(std::string_view text, bool richText);

// Lines of runs placed inside a box of pixels: wrapping at spaces (a word
// wider than the box is cut between letters), explicit "\n" breaks, the
// nine alignments, and shrinking to fit between a minimum and maximum size.
struct TextLayoutResult {
  std::vector<TextRun> runs;  // positions relative to the box's top left
  float fontSize = 0.0f;      // pixel size chosen
  float width = 0.0f, height = 0.0f;
  bool fits = true;
};

struct TextLayoutRequest {
  std::string_view text;
  bool richText = true;
  float boxWidth = 0.0f, boxHeight = 0.0f;
  float fontSize = 24.0f;  // pixels
  bool autoSize = false;
  float minSize = 10.0f, maxSize = 72.0f;  // pixels, for autoSize
  bool wrap = true;
  bool bold = false;
  TextAlignment alignment = TextAlignment::TopLeft;
  Color color;
};

TextLayoutResult LayoutText(Renderer& metrics, const TextLayoutRequest& request);
