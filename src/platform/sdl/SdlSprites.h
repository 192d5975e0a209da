#pragma once
// Internal to src/platform/sdl (includes SDL).
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/sdl/LruCache.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SvgPicture.h"

// The pictures under assets/pictures as textures of one SDL renderer. An SVG
// is rasterised at the pixel size it is drawn at, so every size on screen is
// sharp; a PNG is one texture at its own size that the renderer scales.
// Textures live in a bounded LRU cache keyed by (name, pixel size).
class SdlSprites {
 public:
  struct Texture {
    // Where the pixels are kept (offscreen, and the window drawn in
    // software) the texture is made only when a draw needs one (a fill, a
    // picture drawn at another size): most pictures never do.
    mutable TexturePtr texture;
    bool exact = false;  // drawn pixel for pixel: not filtered
    int width = 0, height = 0;  // the texture's own size
    bool opaque = false;        // every pixel fully opaque: may be copied without blending
    SurfacePtr pixels;          // offscreen only: the ARGB8888 pixels, blended by our own code
  };
  using Limits = LruLimits;
  struct Stats {
    size_t entries = 0, bytes = 0, rasterised = 0, evictions = 0;
  };

  SdlSprites(SDL_Renderer* renderer, std::filesystem::path picturesDir, int maxTextureSize);
  // (pixels kept only when asked; see KeepPixels)

  // A texture that fills a width x height pixel rect when stretched to it;
  // null for a missing or unreadable picture (logged once per name).
  const Texture* Find(const std::string& name, int width, int height);
  // The texture of a found picture, made now if it was not yet; null when
  // it cannot be made.
  SDL_Texture* TextureOf(const Texture& picture);
  // The picture's declared size; empty when there is no such picture.
  std::optional<glm::vec2> Size(const std::string& name);

  void SetLimits(Limits limits) { textures_.SetLimits(limits); }
  // Textures belong to one renderer: a new one (the window's frame at a new
  // size) drops them, but the pictures read so far are kept.
  void SetRenderer(SDL_Renderer* renderer) {
    textures_.Clear();
    renderer_ = renderer;
  }
  // Names "PREFIX/REST" are the PNG REST.png under `dir` (pictures written
  // at run time, such as the save slots' thumbnails).
  void Mount(const std::string& prefix, const std::filesystem::path& dir);

  // The offscreen renderer composites pictures itself and needs their pixels.
  void KeepPixels(bool keep) { keepPixels_ = keep; }
  Stats stats() const;

 private:
  enum class Kind { Missing, Svg, Png };
  struct Source {
    Kind kind = Kind::Missing;
    std::optional<SvgPicture> svg;
    std::optional<glm::vec2> size;
    std::filesystem::path file;
  };
  struct Key {
    std::string name;
    int width = 0, height = 0;  // 0 x 0 for a PNG's one texture
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const {
      return std::hash<std::string>()(key.name) ^ (static_cast<size_t>(key.width) * 0x9E3779B1u) ^
             (static_cast<size_t>(key.height) << 20);
    }
  };

  Source& Lookup(const std::string& name);
  void Open(Source& source, const std::string& name);
  void Forget(Source& source, const std::string& name, const std::string& why);
  const Texture* Keep(Key key, SurfacePtr surface, bool exact);
  bool MakeTexture(const Texture& entry, SDL_Surface* surface) const;
  const Texture* RasteriseSvg(Source& source, const std::string& name, int width, int height);
  const Texture* LoadPng(Source& source, const std::string& name);

  SDL_Renderer* renderer_;
  std::filesystem::path dir_;
  int maxTextureSize_;
  std::unordered_map<std::string, Source> sources_;
  std::vector<std::pair<std::string, std::filesystem::path>> mounts_;
  LruCache<Key, Texture, KeyHash> textures_;
  size_t rasterised_ = 0;
  bool keepPixels_ = false;
};
