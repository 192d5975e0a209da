#pragma once
// Internal to src/platform/sdl (includes SDL).
#include <SDL_ttf.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Renderer.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/SdlHandles.h"

// Lines of text as textures of one SDL renderer, in DejaVu Sans. A line is
// rendered once in white and tinted when drawn, so a colour tween costs
// nothing; lines are cached per (text, pixel size, bold) in a bounded LRU.
// Widths and metrics come from the same fonts and the same layout SDL_ttf
// renders with, so the UI's line breaking matches what appears.
class SdlText {
 public:
  struct Fonts {
    std::filesystem::path regular, bold;
  };
  struct Line {
    TexturePtr texture;
    int width = 0, height = 0;
  };
  using Limits = LruLimits;
  struct Stats {
    size_t entries = 0, bytes = 0, rendered = 0, evictions = 0;
  };

  // Null, with an error in the log naming the file, when a font cannot be read.
  static std::unique_ptr<SdlText> Open(SDL_Renderer* renderer, const Fonts& fonts);

  // Font sizes are whole pixels; a float size is rounded the same way everywhere.
  static int PixelSize(float size);

  // Null for empty text or text the font cannot render.
  const Line* Render(std::string_view text, int pixelSize, bool bold);
  int Width(std::string_view text, int pixelSize, bool bold);
  LineMetrics Metrics(int pixelSize);

  void SetLimits(Limits limits) { lines_.SetLimits(limits); }
  // Lines are textures of one renderer: a new one drops them; fonts stay open.
  void SetRenderer(SDL_Renderer* renderer) {
    lines_.Clear();
    renderer_ = renderer;
  }
  Stats stats() const { return {lines_.size(), lines_.bytes(), rendered_, lines_.evictions()}; }

 private:
  struct FontDeleter {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
  };
  using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;
  struct FontKey {
    int pixelSize = 0;
    bool bold = false;
    bool operator==(const FontKey&) const = default;
  };
  struct FontKeyHash {
    size_t operator()(const FontKey& key) const { return static_cast<size_t>(key.pixelSize) * 2 + key.bold; }
  };
  struct LineKey {
    std::string text;
    int pixelSize = 0;
    bool bold = false;
    bool operator==(const LineKey&) const = default;
  };
  struct LineKeyHash {
    size_t operator()(const LineKey& key) const {
      return std::hash<std::string>()(key.text) ^ (static_cast<size_t>(key.pixelSize) * 2 + key.bold) * 0x9E3779B1u;
    }
  };

  SdlText(SDL_Renderer* renderer, std::string regular, std::string bold);
  TTF_Font* Font(int pixelSize, bool bold);

  SDL_Renderer* renderer_;
  // The font files stay in memory: SDL_ttf reads from them for as long as a
  // font made from them is open, and a font per size is opened from them.
  std::string regularData_, boldData_;
  LruCache<FontKey, FontPtr, FontKeyHash> fonts_;
  LruCache<LineKey, Line, LineKeyHash> lines_;
  size_t rendered_ = 0;
};
