/*
 * Runs the integer pixel blending on random and hand-picked ARGB pixels and compares it with a
 * floating-point model of the same formula. The general blend may differ from the model by one
 * step per channel, while the opaque shortcut has to equal the general blend bit for bit. Fixed
 * random seeds make each run see the same pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/sdl/PixelBlend.h"

namespace {

// The blend as SDL defines it, in floating point.
std::uint32_t Reference(std::uint32_t s, std::uint32_t d, PixelTint t) {
  auto ch = [](std::uint32_t p, int shift) { return static_cast<double>((p >> shift) & 0xFF) / 255.0; };
  // The tint scales the source alpha before blending: an opaque pixel under tint alpha 100 covers
  // 100/255, about 0.39, and the destination keeps the rest.
  const double a = ch(s, 24) * t.a / 255.0;
  const double sr = ch(s, 16) * t.r / 255.0, sg = ch(s, 8) * t.g / 255.0, sb = ch(s, 0) * t.b / 255.0;
  auto out = [](double v) { return static_cast<std::uint32_t>(std::lround(v * 255.0)); };
  return out(a + ch(d, 24) * (1 - a)) << 24 | out(sr * a + ch(d, 16) * (1 - a)) << 16 |
         out(sg * a + ch(d, 8) * (1 - a)) << 8 | out(sb * a + ch(d, 0) * (1 - a));
}

// Compares channel by channel so a rounding difference in one cannot carry into the next; the
// casts to int keep the subtraction from wrapping below zero.
bool Near(std::uint32_t x, std::uint32_t y) {
  for (int shift = 0; shift < 32; shift += 8) {
    if (std::abs(static_cast<int>((x >> shift) & 0xFF) - static_cast<int>((y >> shift) & 0xFF)) > 1) return false;
  }
  return true;
}

TEST(PixelBlend, MatchesTheBlendFormulaForEveryWidthAndTint) {
  std::mt19937 random(7);
  const PixelTint tints[] = {{}, {255, 128, 0, 255}, {255, 255, 255, 100}, {30, 60, 90, 0}};
  for (const PixelTint& tint : tints) {
    for (int w : {1, 3, 4, 5, 17}) {  // the four-at-a-time path and its tail
      // The two pitches differ from the width and from each other, so mixing them up or writing
      // past a row's end shows in the padding.
      const int h = 3, srcPitch = w + 2, dstPitch = w + 5;
      std::vector<std::uint32_t> src(static_cast<std::size_t>(srcPitch * h)), dst(static_cast<std::size_t>(dstPitch * h));
      for (auto& p : src) p = random();
      for (std::size_t i = 0; i < src.size(); i += 3) src[i] |= 0xFF000000u;  // some opaque
      // Runs after the opaque step and wins where both hit, as at index 6; the colour bits stay,
      // so a clear pixel still carries colour that must not leak.
      for (std::size_t i = 1; i < src.size(); i += 5) src[i] &= 0x00FFFFFFu;  // some clear
      for (auto& p : dst) p = random();
      const std::vector<std::uint32_t> before = dst;
      BlendArgb(src.data(), srcPitch, dst.data(), dstPitch, w, h, tint);
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < dstPitch; ++x) {
          const std::size_t i = static_cast<std::size_t>(y * dstPitch + x);
          if (x >= w) {
            EXPECT_EQ(dst[i], before[i]) << "outside the block";
            continue;
          }
          const std::uint32_t expected = Reference(src[static_cast<std::size_t>(y * srcPitch + x)], before[i], tint);
          EXPECT_TRUE(Near(dst[i], expected)) << std::hex << dst[i] << " vs " << expected << " w=" << std::dec << w;
        }
      }
    }
  }
}

TEST(PixelBlend, ClearLeavesAndOpaqueReplaces) {
  std::uint32_t dst[2] = {0xFF102030u, 0xFF102030u};
  const std::uint32_t src[2] = {0x00FFFFFFu, 0xFFAABBCCu};
  BlendArgb(src, 2, dst, 2, 2, 1, {});
  EXPECT_EQ(dst[0], 0xFF102030u);
  EXPECT_EQ(dst[1], 0xFFAABBCCu);
}

}  // namespace

namespace {

TEST(PixelBlend, AnOpaqueTintedPictureComesOutAsTheBlendWouldMakeIt) {
  std::mt19937 random(11);
  for (const PixelTint tint : {PixelTint{255, 128, 0, 255}, PixelTint{30, 200, 90, 255}}) {
    for (int w : {1, 4, 7, 16}) {
      std::vector<std::uint32_t> src(static_cast<std::size_t>(w)), blended(src.size()), tinted(src.size());
      for (auto& p : src) p = random() | 0xFF000000u;
      // Both outputs start from the same random pixels, so one that only a single function writes
      // shows up as a difference.
      for (std::size_t i = 0; i < src.size(); ++i) blended[i] = tinted[i] = random();
      BlendArgb(src.data(), w, blended.data(), w, w, 1, tint);
      TintOpaqueArgb(src.data(), w, tinted.data(), w, w, 1, tint);
      EXPECT_EQ(tinted, blended) << "w=" << w;
    }
  }
}

}  // namespace
