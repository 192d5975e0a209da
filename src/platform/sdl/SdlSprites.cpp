/*
 * Turns picture names into textures, or into kept pixels, for one renderer. The first Find or Size
 * of a name opens its source and records the outcome in sources_, failure included. Find then
 * serves from the LRU cache: an SVG is rasterised per requested size from text held in memory,
 * while a PNG has a single entry and is read from disk again when that entry is gone. Both kinds
 * go through Keep, which settles the pixel format and what the entry is charged.
 */
#include "platform/sdl/SdlSprites.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/Debug.h"
#include "platform/AssetName.h"

namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

// The stream only borrows the bytes of `text`, so they must stay alive during the call. The loader
// leaves the stream open, hence the close here.
SurfacePtr LoadSizedSvg(const std::string& text, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, width, height));
  SDL_RWclose(rw);
  return surface;
}

}  // namespace

SdlSprites::SdlSprites(SDL_Renderer* renderer, std::filesystem::path picturesDir, int maxTextureSize)
    : renderer_(renderer), dir_(std::move(picturesDir)), maxTextureSize_(maxTextureSize) {}

// The entry is inserted before Open runs, so a failure is remembered just as a success is and is
// not logged again. Rehashing does not move an unordered_map's elements, so the reference stays
// good while other names are added.
SdlSprites::Source& SdlSprites::Lookup(const std::string& name) {
  auto it = sources_.find(name);
  if (it != sources_.end()) return it->second;
  Source& source = sources_[name];
  Open(source, name);
  return source;
}

void SdlSprites::Open(Source& source, const std::string& name) {
  // Names come from data files; none may reach a file outside pictures/.
  if (const auto problem = AssetName::Problem(name)) {
    return Forget(source, name, "not a name inside pictures/: " + *problem);
  }
  // The first mount whose prefix matches decides: a missing file there does not fall back to dir_.
  // With prefix "ab", the name "ab/cd" loses its first 3 characters and becomes cd.png under the
  // mounted folder.
  for (const auto& [prefix, dir] : mounts_) {
    if (!name.starts_with(prefix + "/")) continue;
    const std::filesystem::path file = dir / (name.substr(prefix.size() + 1) + ".png");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return Forget(source, name, "no " + file.string());
    source.kind = Kind::Png;
    source.file = file;
    LoadPng(source, name);
    return;
  }
  const std::filesystem::path svg = dir_ / (name + ".svg");
  const std::filesystem::path png = dir_ / (name + ".png");
  std::error_code ec;
  // An SVG wins over a PNG of the same name. The error_code overload makes a file system error
  // read as no such file instead of throwing.
  if (std::filesystem::is_regular_file(svg, ec)) {
    std::optional<std::string> text = ReadFile(svg);
    if (!text) return Forget(source, name, "cannot read " + svg.string());
    source.kind = Kind::Svg;
    source.file = svg;
    source.svg.emplace(std::move(*text));
    if (!source.svg->valid()) return Forget(source, name, svg.string() + " has no <svg> root element");
    source.size = source.svg->NaturalSize();
    if (!source.size) {
      // The root declares no size: take the one the reader works out.
      SurfacePtr natural = LoadSizedSvg(source.svg->text(), 0, 0);
      if (!natural) return Forget(source, name, svg.string() + ": " + IMG_GetError());
      source.size = glm::vec2(natural->w, natural->h);
    }
  } else if (std::filesystem::is_regular_file(png, ec)) {
    source.kind = Kind::Png;
    source.file = png;
    LoadPng(source, name);  // also learns the size
  } else {
    Forget(source, name, "no " + name + ".svg or " + name + ".png in " + dir_.string());
  }
}

// Takes effect for names not looked up yet: a name already in sources_ keeps the outcome it had.
void SdlSprites::Mount(const std::string& prefix, const std::filesystem::path& dir) {
  mounts_.emplace_back(prefix, dir);
}

void SdlSprites::Forget(Source& source, const std::string& name, const std::string& why) {
  Debug::LogWarning("sprite '" + name + "' cannot be drawn: " + why);
  // Back to Kind::Missing with no svg and no size: from here on Find and Size come back empty
  // without trying again.
  source = Source{};
}

namespace {

// Backgrounds cover the whole frame; copying them without blending is
// several times faster in the software renderer.
bool FullyOpaque(SDL_Surface* surface) {
  const SDL_PixelFormat* format = surface->format;
  if (format->Amask == 0) return true;
  // Other pixel widths and a failed lock count as not opaque, which costs the faster copy but not
  // a wrong picture.
  if (format->BytesPerPixel != 4 || SDL_LockSurface(surface) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < surface->h && opaque; ++y) {
    // pitch is in bytes and may include padding, so the row is found on a byte pointer first. For
    // ARGB8888, one pixel with alpha 0xFE is enough to end the search.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      if ((row[x] & format->Amask) != format->Amask) {
        opaque = false;
        break;
      }
    }
  }
  SDL_UnlockSurface(surface);
  return opaque;
}

}  // namespace

const SdlSprites::Texture* SdlSprites::Keep(Key key, SurfacePtr surface, bool exact) {
  // The frame is ARGB8888: pictures in the same order of bytes are copied
  // and blended without a conversion per pixel (several times faster in
  // the software renderer).
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SurfacePtr converted(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (converted) surface = std::move(converted);
  }
  Texture entry;
  entry.opaque = FullyOpaque(surface.get());
  entry.width = surface->w;
  entry.height = surface->h;
  entry.exact = exact;
  const size_t bytes = static_cast<size_t>(entry.width) * static_cast<size_t>(entry.height) * 4;
  // A failed conversion above leaves another format, which then takes the texture path. A 64 x 64
  // picture counts 16384 bytes as a texture and 32768 with its pixels kept.
  if (keepPixels_ && surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
    entry.pixels = std::move(surface);
    // Counted twice: a texture may yet be made beside the pixels.
    return &textures_.Insert(std::move(key), std::move(entry), bytes * 2);
  }
  if (!MakeTexture(entry, surface.get())) return nullptr;
  return &textures_.Insert(std::move(key), std::move(entry), bytes);
}

bool SdlSprites::MakeTexture(const Texture& entry, SDL_Surface* surface) const {
  entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface));
  if (!entry.texture) return false;
  SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
  // A texture drawn pixel for pixel must not be filtered; one that is
  // scaled reads better smoothed.
  SDL_SetTextureScaleMode(entry.texture.get(), entry.exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  return true;
}

SDL_Texture* SdlSprites::TextureOf(const Texture& picture) {
  if (!picture.texture && picture.pixels && !MakeTexture(picture, picture.pixels.get())) {
    Debug::LogWarning(std::string("no texture for a picture: ") + SDL_GetError());
  }
  return picture.texture.get();
}

const SdlSprites::Texture* SdlSprites::RasteriseSvg(Source& source, const std::string& name, int width,
                                                    int height) {
  // Past the texture limit the picture is drawn at the limit and scaled up.
  const int w = std::min(width, maxTextureSize_);
  const int h = std::min(height, maxTextureSize_);
  std::optional<std::string> stretched = source.svg->StretchedTo(w, h);
  SurfacePtr surface = LoadSizedSvg(stretched ? *stretched : source.svg->text(), w, h);
  if (!surface) {
    Forget(source, name, source.file.string() + ": " + IMG_GetError());
    return nullptr;
  }
  ++rasterised_;
  // Compared with the size asked for, not the capped one. With a limit of 4096, a request for 5000
  // x 300 is rasterised at 4096 x 300, is not exact and so gets linear filtering. The cache key
  // keeps the requested size, since that is what Find looks up.
  const bool exact = surface->w == width && surface->h == height;
  const Texture* texture = Keep({name, width, height}, std::move(surface), exact);
  if (!texture) Forget(source, name, std::string("no texture: ") + SDL_GetError());
  return texture;
}

// Runs from Open, which also learns the size this way, and from Find once the cache entry is gone.
// source.file must be set first.
const SdlSprites::Texture* SdlSprites::LoadPng(Source& source, const std::string& name) {
  SurfacePtr surface(IMG_Load(source.file.string().c_str()));
  if (!surface) {
    Forget(source, name, source.file.string() + ": " + IMG_GetError());
    return nullptr;
  }
  source.size = glm::vec2(surface->w, surface->h);
  ++rasterised_;
  const Texture* texture = Keep({name, 0, 0}, std::move(surface), false);
  if (!texture) Forget(source, name, std::string("no texture: ") + SDL_GetError());
  return texture;
}

const SdlSprites::Texture* SdlSprites::Find(const std::string& name, int width, int height) {
  // An image widget without a sprite is not an error; it draws nothing.
  if (name.empty() || width <= 0 || height <= 0) return nullptr;
  Source& source = Lookup(name);
  switch (source.kind) {
    case Kind::Missing: return nullptr;
    case Kind::Svg:
      if (const Texture* hit = textures_.Find({name, width, height})) return hit;
      return RasteriseSvg(source, name, width, height);
    case Kind::Png:
      if (const Texture* hit = textures_.Find({name, 0, 0})) return hit;
      return LoadPng(source, name);
  }
  return nullptr;
}

std::optional<glm::vec2> SdlSprites::Size(const std::string& name) {
  if (name.empty()) return std::nullopt;
  return Lookup(name).size;
}

SdlSprites::Stats SdlSprites::stats() const {
  return {textures_.size(), textures_.bytes(), rasterised_, textures_.evictions()};
}
