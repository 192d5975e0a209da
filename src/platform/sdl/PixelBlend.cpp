/*
 * Blends or tints blocks of 32-bit pixels row by row, in integer arithmetic with a rounded
 * division by 255. Each public function walks the rows and hands them to a row helper, which takes
 * four pixels per step when SSE2 is compiled in and finishes the rest one by one. Both paths use
 * the same rounding formula, so a pixel comes out the same whichever path handles it.
 */
#include "platform/sdl/PixelBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// x / 255, rounded, for x up to 255 * 255.
inline unsigned Div255(unsigned x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

inline std::uint32_t BlendPixel(std::uint32_t s, std::uint32_t d, PixelTint t) {
  unsigned sa = s >> 24, sr = (s >> 16) & 0xFF, sg = (s >> 8) & 0xFF, sb = s & 0xFF;
  if (!t.white()) {
    sa = Div255(sa * t.a);
    sr = Div255(sr * t.r);
    sg = Div255(sg * t.g);
    sb = Div255(sb * t.b);
  }
  // The two weights add up to 255, so no channel can exceed 255. Source 200 at alpha 128 over 100
  // gives 200 * 128 + 100 * 127 = 38300, which Div255 turns into 150.
  const unsigned inv = 255 - sa;
  const unsigned da = d >> 24, dr = (d >> 16) & 0xFF, dg = (d >> 8) & 0xFF, db = d & 0xFF;
  const unsigned a = Div255(255 * sa + da * inv);
  const unsigned r = Div255(sr * sa + dr * inv);
  const unsigned g = Div255(sg * sa + dg * inv);
  const unsigned b = Div255(sb * sa + db * inv);
  return (a << 24) | (r << 16) | (g << 8) | b;
}

#if defined(__SSE2__)
// Div255 on eight lanes at once. The largest input, 65025, grows to 65153 with the half and to
// 65407 with the shifted part, so the unsigned 16-bit lanes do not overflow.
inline __m128i Div255x8(__m128i x) {
  const __m128i half = _mm_set1_epi16(128);
  x = _mm_add_epi16(x, half);
  return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Two pixels as eight 16-bit lanes (b, g, r, a, b, g, r, a).
inline __m128i BlendTwo(__m128i s, __m128i d, __m128i tint, bool tinted) {
  // The tint comes first because its alpha scales the source's own, and both weights below are
  // taken from the scaled alpha.
  if (tinted) s = Div255x8(_mm_mullo_epi16(s, tint));
  // The alpha of each pixel in all four of its lanes.
  __m128i alpha = _mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3));
  alpha = _mm_shufflehi_epi16(alpha, _MM_SHUFFLE(3, 3, 3, 3));
  const __m128i inv = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
  // The source's own alpha lane counts as 255, so the result's alpha is a + dst·(1−a).
  const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  const __m128i src = _mm_or_si128(_mm_andnot_si128(_mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0), s), alphaLanes);
  return Div255x8(_mm_add_epi16(_mm_mullo_epi16(src, alpha), _mm_mullo_epi16(d, inv)));
}
#endif

void BlendRow(const std::uint32_t* src, std::uint32_t* dst, int w, PixelTint t) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i tint = _mm_set_epi16(t.a, t.r, t.g, t.b, t.a, t.r, t.g, t.b);
  const bool tinted = !t.white();
  for (; x + 4 <= w; x += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
    // Interleaving with zero widens each byte to 16 bits. The low half holds the first two pixels
    // and the high half the other two, and the pack below restores that order.
    const __m128i lo = BlendTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), tint, tinted);
    const __m128i hi = BlendTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), tint, tinted);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_packus_epi16(lo, hi));
  }
#endif
  // Takes the last w % 4 pixels, or the whole row without SSE2.
  for (; x < w; ++x) dst[x] = BlendPixel(src[x], dst[x], t);
}

// An opaque source under an opaque tint needs no blending: the colour is
// the source's times the tint, and nothing of the frame shows through.
void TintRow(const std::uint32_t* src, std::uint32_t* dst, int w, PixelTint t) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i tint = _mm_set_epi16(255, t.r, t.g, t.b, 255, t.r, t.g, t.b);
  // Alpha is set outright at the end, so neither the source's alpha nor t.a affects the result.
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  for (; x + 4 <= w; x += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
    const __m128i lo = Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), tint));
    const __m128i hi = Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), tint));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_or_si128(_mm_packus_epi16(lo, hi), alpha));
  }
#endif
  for (; x < w; ++x) {
    const std::uint32_t p = src[x];
    const unsigned r = Div255(((p >> 16) & 0xFF) * t.r), g = Div255(((p >> 8) & 0xFF) * t.g), b = Div255((p & 0xFF) * t.b);
    dst[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
  }
}

}  // namespace

void TintOpaqueArgb(const std::uint32_t* src, int srcPitch, std::uint32_t* dst, int dstPitch, int w, int h,
                    PixelTint tint) {
  for (int y = 0; y < h; ++y) TintRow(src + y * srcPitch, dst + y * dstPitch, w, tint);
}

void BlendArgb(const std::uint32_t* src, int srcPitch, std::uint32_t* dst, int dstPitch, int w, int h, PixelTint tint) {
  for (int y = 0; y < h; ++y) BlendRow(src + y * srcPitch, dst + y * dstPitch, w, tint);
}
