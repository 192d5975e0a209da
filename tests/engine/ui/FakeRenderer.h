/*
 * Stands in for the real renderer in UI tests: draw calls are appended to public lists in the
 * order they arrive, and text measures come from plain arithmetic, so expected layouts can be
 * worked out by hand.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/Renderer.h"

// A renderer with simple, exact metrics that records what it was asked to
// draw: every character is half the font size wide, lines are 1.2 sizes apart.
class FakeRenderer : public Renderer {
 public:
  std::vector<SpriteDraw> sprites;
  std::vector<TextRun> texts;
  std::vector<PixelRect> rects;
  std::vector<PixelRect> clips;
  int triangleBatches = 0;
  int w = 0, h = 0;

  // Counts UTF-8 code points by skipping continuation bytes (10xxxxxx), so a two-byte "é" counts
  // as one.
  static int Chars(std::string_view s) {
    int n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
  }

  void BeginFrame(int width, int height, Color) override {
    w = width;
    h = height;
    // A new frame empties these three lists; clips and triangleBatches keep adding up across
    // frames.
    sprites.clear();
    texts.clear();
    rects.clear();
  }
  void EndFrame() override {}
  int width() const override { return w; }
  int height() const override { return h; }
  void FillRect(const PixelRect& r, Color) override { rects.push_back(r); }
  void DrawSprite(const SpriteDraw& d) override { sprites.push_back(d); }
  void DrawText(const TextRun& r) override { texts.push_back(r); }
  void DrawTriangles(const std::vector<Vertex>&, const std::vector<int>&) override { ++triangleBatches; }
  void PushClip(const PixelRect& r) override { clips.push_back(r); }
  void PopClip() override {}
  std::optional<glm::vec2> SpriteSize(const std::string& sprite) override {
    // The one sprite with a size of its own; other names report none.
    if (sprite == "wide") return glm::vec2(200, 100);
    return std::nullopt;
  }
  // Four characters at size 20 are 4 x 20 x 0.5 = 40 wide; bold makes no difference.
  float TextWidth(std::string_view utf8, float size, bool) override { return Chars(utf8) * size * 0.5f; }
  LineMetrics Metrics(float size) override { return {size * 0.8f, size * 0.2f, size * 1.2f}; }
  bool SaveScreenshot(const std::filesystem::path&) override { return false; }
};
