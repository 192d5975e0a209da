/*
 * Gives the SDL tests made-up inputs and a way to judge the output. A test writes pictures or
 * tones through TestAssets, lets the code under test draw, reads the saved PNG with Picture::Load
 * and compares what At or Ink return, often through Near. Rgba is the shared pixel type: WritePng
 * takes it from a callback and Picture hands it back. The picture helpers record non-fatal gtest
 * failures, so a test runs on after one. CountLogLines searches the line store in Debug, which
 * outlives a single test, so exact counts need Debug::ClearLines first.
 */
#pragma once
// Helpers for the SDL platform tests: fixture pictures and sounds written
// into a temporary assets folder, and screenshots read back as pixels.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "support/TempDir.h"

// Sets (or, with nullopt, removes) an environment variable for one scope.
class ScopedEnv {
 public:
  // Copies the old value before changing anything, because the pointer from getenv may not survive
  // the setenv that follows.
  ScopedEnv(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
    if (const char* old = std::getenv(name_.c_str())) old_ = old;
    if (value) ::setenv(name_.c_str(), value->c_str(), 1);
    else ::unsetenv(name_.c_str());
  }
  // Locals die in reverse order, so nested scopes on one variable each put back what they found,
  // the outermost last.
  ~ScopedEnv() {
    if (old_) ::setenv(name_.c_str(), old_->c_str(), 1);
    else ::unsetenv(name_.c_str());
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// Channels are plain ints, so differences and computed expectations cannot wrap as bytes would.
// The default is opaque black.
struct Rgba {
  int r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Rgba&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgba& c) {
  return out << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// Each channel is checked by itself, alpha included: with a tolerance of 2, 253 matches 255 and
// 252 does not.
inline ::testing::AssertionResult Near(Rgba actual, Rgba expected, int tolerance = 2) {
  const bool near = std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
                    std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance;
  if (near) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

// The pixels of a PNG, as RGBA.
class Picture {
 public:
  // A file that cannot be read gives a 0x0 picture, on which every later At records a failure of
  // its own.
  static Picture Load(const std::filesystem::path& file) {
    Picture picture;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) {
      ADD_FAILURE() << "cannot read " << file << ": " << IMG_GetError();
      return picture;
    }
    // RGBA32 means the byte order r, g, b, a in memory on any host, which is what p[0] to p[3]
    // below rely on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    picture.width = rgba->w;
    picture.height = rgba->h;
    picture.pixels.resize(static_cast<size_t>(rgba->w) * rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
      // Rows are stepped by pitch, since a surface may pad its rows beyond 4 * w bytes.
      const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
      for (int x = 0; x < rgba->w; ++x) {
        const Uint8* p = row + 4 * x;
        picture.pixels[static_cast<size_t>(y) * rgba->w + x] = {p[0], p[1], p[2], p[3]};
      }
    }
    SDL_FreeSurface(rgba);
    return picture;
  }

  Rgba At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
      ADD_FAILURE() << "pixel (" << x << ", " << y << ") is outside the " << width << "x" << height << " picture";
      return {};
    }
    return pixels[static_cast<size_t>(y) * width + x];
  }

  // The columns [first, last] and rows with any channel above `threshold`
  // inside the box; empty when nothing is there.
  struct Extent {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool empty() const { return right < left; }
  };
  // x1 and y1 lie outside the box, but the result's right and bottom are inked pixels, hence
  // `ink.right + 1` in width checks. The extent starts inside out: for columns 0 to 99, left is
  // 100 and right is -1, and a first inked pixel at x = 12 makes both 12. A channel of exactly 60
  // still counts as background.
  Extent Ink(int x0, int y0, int x1, int y1, int threshold = 60) const {
    Extent e{x1, y1, x0 - 1, y0 - 1};
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const Rgba c = At(x, y);
        if (std::max({c.r, c.g, c.b}) <= threshold) continue;
        e.left = std::min(e.left, x);
        e.right = std::max(e.right, x);
        e.top = std::min(e.top, y);
        e.bottom = std::max(e.bottom, y);
      }
    }
    // An untouched extent still holds the box's own numbers, so it is swapped for the one default
    // empty value.
    if (e.right < e.left) return {};
    return e;
  }

  int width = 0, height = 0;
  std::vector<Rgba> pixels;
};

// A temporary assets folder with pictures/ and audio/ in it.
class TestAssets {
 public:
  TestAssets() {
    std::filesystem::create_directories(dir_ / "pictures");
    std::filesystem::create_directories(dir_ / "audio");
  }
  std::filesystem::path dir() const { return dir_.path(); }
  std::filesystem::path file(const std::string& name) const { return dir_ / name; }

  void WriteSvg(const std::string& name, const std::string& text) const {
    std::ofstream(dir_.path() / "pictures" / (name + ".svg"), std::ios::binary) << text;
  }

  // The casts keep only the low 8 bits, so the callback must return channels from 0 to 255; 256
  // would be stored as 0.
  void WritePng(const std::string& name, int w, int h, const std::function<Rgba(int, int)>& colour) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
      auto* row = static_cast<Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
      for (int x = 0; x < w; ++x) {
        const Rgba c = colour(x, y);
        const Uint8 p[4] = {static_cast<Uint8>(c.r), static_cast<Uint8>(c.g), static_cast<Uint8>(c.b),
                            static_cast<Uint8>(c.a)};
        std::copy(p, p + 4, row + 4 * x);
      }
    }
    const std::string path = (dir_.path() / "pictures" / (name + ".png")).string();
    EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
  }

  // A PCM WAV with a 440 Hz tone.
  void WriteWav(const std::string& name, double seconds, int rate, int channels, int bits) const {
    const int bytesPerSample = bits / 8;
    // For example, 0.5 s at 44100 Hz is 22050 frames, and in 16-bit stereo 88200 data bytes.
    const auto frames = static_cast<uint32_t>(std::lround(seconds * rate));
    const uint32_t dataBytes = frames * static_cast<uint32_t>(channels * bytesPerSample);
    std::ofstream out(dir_.path() / "audio" / (name + ".wav"), std::ios::binary);
    // WAV fields are little-endian, so bytes go out lowest first whatever the host's order.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    out << "RIFF";
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the fmt chunk, 8 of the data
    // header, then the samples.
    u32(36 + dataBytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate * channels * bytesPerSample));
    u16(static_cast<uint16_t>(channels * bytesPerSample));
    u16(static_cast<uint16_t>(bits));
    out << "data";
    u32(dataBytes);
    for (uint32_t i = 0; i < frames; ++i) {
      // Half amplitude keeps samples well clear of clipping. 8-bit PCM is unsigned around 128, so
      // it runs from 64 to 192; 16-bit is signed.
      const double v = 0.5 * std::sin(2.0 * 3.14159265358979 * 440.0 * i / rate);
      for (int c = 0; c < channels; ++c) {
        if (bits == 8) out.put(static_cast<char>(static_cast<uint8_t>(128 + std::lround(v * 127))));
        else u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767))));
      }
    }
  }

 private:
  TempDir dir_;
};

// Counts matching lines, not matches: a fragment found twice in one line adds 1.
inline size_t CountLogLines(const std::string& fragment) {
  size_t n = 0;
  for (const Debug::Line& line : Debug::Lines()) n += line.text.find(fragment) != std::string::npos;
  return n;
}

// Two halves of a 100x50 picture: red on the left, blue on the right.
inline const char* kHalvesSvg = R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">
  <rect x="0" y="0" width="50" height="50" fill="#ff0000"/>
  <rect x="50" y="0" width="50" height="50" fill="#0000ff"/>
</svg>
)svg";

inline const char* kWhiteSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">
  <rect x="0" y="0" width="100" height="50" fill="#ffffff"/>
</svg>
)svg";

// Black to white from left to right, with the percentage coordinates the
// SVG reader needs.
inline const char* kGradientSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">
  <defs>
    <linearGradient id="g" x1="0%" y1="0%" x2="100%" y2="0%">
      <stop offset="0%" stop-color="#000000"/>
      <stop offset="100%" stop-color="#ffffff"/>
    </linearGradient>
  </defs>
  <rect x="0" y="0" width="100" height="50" fill="url(#g)"/>
</svg>
)svg";
