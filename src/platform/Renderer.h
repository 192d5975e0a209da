#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

// Colours are straight (not premultiplied) RGBA, each 0..1.
struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  bool operator==(const Color&) const = default;
};

// A rectangle in window pixels; origin at the top left, y grows downwards.
struct PixelRect {
  float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
  bool Contains(glm::vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  bool operator==(const PixelRect&) const = default;
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

// One picture to draw. The sprite is drawn stretched to `rect`; filled
// images show only the part `fillAmount` (0..1) of it.
struct SpriteDraw {
  std::string sprite;  // file stem under assets/pictures (SVG or PNG)
  PixelRect rect;
  Color color;  // multiplies the picture, alpha included
  bool filled = false;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  // Radial360: 0 bottom, 1 right, 2 top, 3 left (where the filled arc starts).
  int fillOrigin = 0;
  float fillAmount = 1.0f;
  bool fillClockwise = true;
  // Degrees clockwise on screen about the rect's centre (a spinning wheel);
  // filled pictures are drawn unturned.
  float angle = 0.0f;
  bool flipY = false;  // upside down (whole pictures only), so one arrow serves above and below a bar
};

// One line of text in one style, its top-left corner at (x, y).
struct TextRun {
  std::string text;  // UTF-8
  float x = 0.0f, y = 0.0f;
  float size = 24.0f;  // pixel size of the font
  bool bold = false;
  Color color;
};

struct LineMetrics {
  float ascent = 0.0f;
  float descent = 0.0f;  // positive, below the baseline
  float lineSkip = 0.0f;  // from one line's top to the next
};

// A corner of a triangle mesh (arcade 3D and radial fills).
struct Vertex {
  glm::vec2 position;  // window pixels
  Color color;
  glm::vec2 uv{0.0f, 0.0f};
};

// What the game draws with. The window and the offscreen pictures use the
// same implementation, so a screenshot shows what a player sees.
class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual void BeginFrame(int width, int height, Color clear) = 0;
  virtual void EndFrame() = 0;  // shows the frame (window) or keeps it for a screenshot
  virtual int width() const = 0;
  virtual int height() const = 0;

  virtual void FillRect(const PixelRect& rect, Color color) = 0;
  virtual void DrawSprite(const SpriteDraw& draw) = 0;
  virtual void DrawText(const TextRun& run) = 0;
  // Untextured triangles, three indices each.
  virtual void DrawTriangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices) = 0;
  // Clips nest: each push intersects with the one below it.
  virtual void PushClip(const PixelRect& rect) = 0;
  virtual void PopClip() = 0;

  // Size the picture was drawn at (the SVG's width and height, a PNG's
  // pixels); empty when there is no such sprite.
  virtual std::optional<glm::vec2> SpriteSize(const std::string& sprite) = 0;
  virtual float TextWidth(std::string_view utf8, float size, bool bold) = 0;
  virtual LineMetrics Metrics(float size) = 0;

  // A PNG of the last finished frame.
  virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
  // The last finished frame scaled down to width x height (a save slot's
  // picture); false where the renderer keeps no frame.
  virtual bool SaveThumbnail(const std::filesystem::path& /*file*/, int /*width*/, int /*height*/) { return false; }
  // Sprites named "PREFIX/..." are PNG files under `dir` (pictures the game
  // writes at run time, outside the read-only assets).
  virtual void MountPictures(const std::string& /*prefix*/, const std::filesystem::path& /*dir*/) {}
};
