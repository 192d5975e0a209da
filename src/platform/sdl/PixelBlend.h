#pragma once
#include <cstdint>

// Straight-alpha ARGB8888 compositing for the software renderer, the way
// SDL's blend mode does it (colour = src·a + dst·(1−a), alpha = a + dst·(1−a)),
// with a colour and alpha modulation, four pixels at a time where the
// processor allows. SDL's own blitter for this case is several times slower
// and translucent panels are most of what a frame draws.
struct PixelTint {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  bool white() const { return r == 255 && g == 255 && b == 255 && a == 255; }
};

// Blends a w x h block; pitches are in pixels.
void BlendArgb(const std::uint32_t* src, int srcPitch, std::uint32_t* dst, int dstPitch, int w, int h, PixelTint tint);

// The same result as BlendArgb for a source whose every pixel is opaque and
// a tint of alpha 255 (a tinted background), without reading the frame.
void TintOpaqueArgb(const std::uint32_t* src, int srcPitch, std::uint32_t* dst, int dstPitch, int w, int h,
                    PixelTint tint);
