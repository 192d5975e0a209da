/*
 * Draws lines of text into white textures and measures them, with fonts opened on demand from two
 * font files held in memory. Render, Width and Metrics get their font through Font, which caches
 * open fonts by pixel size and weight, so measuring and drawing use the same ones. Render also
 * remembers lines that failed, as entries without a texture, and both Render and Width check for
 * those.
 */
#include "platform/sdl/SdlText.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/Debug.h"

namespace {

// Sizes the UI asks for stay far below this; the cap keeps a broken size
// from asking SDL_ttf for a gigantic font.
constexpr int kLargestPixelSize = 512;

std::optional<std::string> ReadFont(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream data;
  data << in.rdbuf();
  return std::move(data).str();
}

}  // namespace

std::unique_ptr<SdlText> SdlText::Open(SDL_Renderer* renderer, const Fonts& fonts) {
  std::optional<std::string> regular = ReadFont(fonts.regular);
  std::optional<std::string> bold = ReadFont(fonts.bold);
  if (!regular || !bold) {
    const std::filesystem::path& missing = regular ? fonts.bold : fonts.regular;
    Debug::LogError("cannot read the font " + missing.string() +
                    "; text needs DejaVu Sans (Debian package fonts-dejavu-core)");
    return nullptr;
  }
  return std::unique_ptr<SdlText>(new SdlText(renderer, std::move(*regular), std::move(*bold)));
}

// Up to 16 fonts stay open, say eight sizes in both weights; their byte limit is out of play
// because Font inserts each at a cost of 0.
SdlText::SdlText(SDL_Renderer* renderer, std::string regular, std::string bold)
    : renderer_(renderer),
      regularData_(std::move(regular)),
      boldData_(std::move(bold)),
      fonts_(LruLimits{16, ~size_t{0}}),
      lines_(Limits{1024, size_t{64} << 20}) {}

// Gives 1 to 512: 0.4 becomes 1, 13.5 becomes 14 and 600 becomes 512.
int SdlText::PixelSize(float size) {
  if (!(size >= 1.0f)) return 1;  // also NaN
  return std::min(static_cast<int>(std::lround(size)), kLargestPixelSize);
}

TTF_Font* SdlText::Font(int pixelSize, bool bold) {
  const FontKey key{pixelSize, bold};
  if (FontPtr* hit = fonts_.Find(key)) return hit->get();
  const std::string& data = bold ? boldData_ : regularData_;
  SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
  // The 1 hands the stream to SDL_ttf, which closes it with the font or when opening fails.
  FontPtr font(TTF_OpenFontRW(rw, 1, pixelSize));
  if (!font) {
    Debug::LogError(std::string("cannot open DejaVu Sans at ") + std::to_string(pixelSize) + " px: " + TTF_GetError());
    return nullptr;
  }
  return fonts_.Insert(key, std::move(font), 0).get();
}

const SdlText::Line* SdlText::Render(std::string_view text, int pixelSize, bool bold) {
  if (text.empty()) return nullptr;
  LineKey key{std::string(text), pixelSize, bold};
  // A hit without a texture is a line that failed before.
  if (const Line* hit = lines_.Find(key)) return hit->texture ? hit : nullptr;
  TTF_Font* font = Font(pixelSize, bold);
  // Not remembered, unlike a failed line: the next call tries the font again.
  if (font == nullptr) return nullptr;
  SurfacePtr surface(TTF_RenderUTF8_Blended(font, key.text.c_str(), SDL_Color{255, 255, 255, 255}));
  Line line;
  if (surface) line.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!line.texture) {
    // Remembered as empty, so a line that cannot be drawn is not retried
    // (and logged) every frame.
    Debug::LogWarning("cannot draw the text \"" + key.text + "\": " + TTF_GetError());
    lines_.Insert(std::move(key), std::move(line), 0);
    return nullptr;
  }
  ++rendered_;
  line.width = surface->w;
  line.height = surface->h;
  SDL_SetTextureBlendMode(line.texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(line.texture.get(), SDL_ScaleModeNearest);
  const size_t bytes = static_cast<size_t>(line.width) * static_cast<size_t>(line.height) * 4;
  return &lines_.Insert(std::move(key), std::move(line), bytes);
}

int SdlText::Width(std::string_view text, int pixelSize, bool bold) {
  if (text.empty()) return 0;
  // The copy gives TTF_SizeUTF8 its terminating zero, which a string_view need not have.
  std::string copy(text);
  // A drawn line already knows its width. Otherwise the text is only measured: no texture is made
  // and nothing is added to lines_.
  if (const Line* hit = lines_.Find({copy, pixelSize, bold}); hit && hit->texture) return hit->width;
  TTF_Font* font = Font(pixelSize, bold);
  int width = 0, height = 0;
  if (font == nullptr || TTF_SizeUTF8(font, copy.c_str(), &width, &height) != 0) return 0;
  return width;
}

// Taken from the regular font, whatever weight the text has.
LineMetrics SdlText::Metrics(int pixelSize) {
  TTF_Font* font = Font(pixelSize, false);
  if (font == nullptr) return {};
  // SDL_ttf counts the descent negative; ours is a distance below the baseline.
  return {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(-TTF_FontDescent(font)),
          static_cast<float>(TTF_FontLineSkip(font))};
}
