/*
 * Pins the numeric behaviour of EaseEvaluate: exact end points, known mid-curve values,
 * continuity, the symmetry between in, out and in-out forms, and the back-and-forth of the flash
 * curves. The end-point and continuity tests walk the numbers below kEaseCount through E, so a new
 * ease is covered once the count grows. The flash tests go through Sampled, whose dense points are
 * then scanned for arrivals or for the first peak. The last test holds the link between eases and
 * their integers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/Ease.h"

namespace {

Ease E(int n) { return static_cast<Ease>(n); }

struct Sample {
  float t;
  float value;
};

// A flash curve sampled densely, more so toward the start where a strong
// bias crowds its legs into a tiny span.
std::vector<Sample> Sampled(Ease ease, float count, float bias) {
  constexpr int kSamples = 20000;
  std::vector<Sample> out;
  for (int i = 0; i <= kSamples; ++i) {
    // Squaring u puts the first two points 2.5e-9 apart but the last two about 1e-4 apart. Both
    // ends are included, since u runs from 0 to exactly 1.
    const float u = static_cast<float>(i) / kSamples;
    out.push_back({u * u, EaseEvaluate(ease, u * u, count, bias)});
  }
  return out;
}

// How often the curve comes up from near the start value to near the end.
int ArrivalsAtEnd(const std::vector<Sample>& samples) {
  int arrivals = 0;
  // Two thresholds keep a small wobble from counting twice: after rising over 0.9 the curve must
  // fall under 0.1 before it can arrive again. Values 0, 1, 0.5, 1, 0, 1 give two arrivals, not
  // three.
  bool low = true;
  for (const Sample& s : samples) {
    if (low && s.value > 0.9f) {
      ++arrivals;
      low = false;
    } else if (!low && s.value < 0.1f) {
      low = true;
    }
  }
  return arrivals;
}

// Takes the first point above 0.5 whose successor is lower, so a dip near the start isn't taken
// for a peak. A curve that never turns down gives 2, which lies outside the sampled times.
float FirstPeakTime(Ease ease, float count, float bias) {
  const auto samples = Sampled(ease, count, bias);
  for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
    if (samples[i].value > 0.5f && samples[i + 1].value < samples[i].value) return samples[i].t;
  }
  return 2.0f;
}

}  // namespace

TEST(EaseCurves, EveryEaseStartsAtZeroAndEndsAtOne) {
  // The same two arguments change meaning by family: overshoot and period for back and elastic,
  // count and bias for flash.
  struct Params {
    float overshoot;
    float period;
  };
  // Defaults, a strong back/elastic, and flash counts and biases at their limits.
  const Params params[] = {{kDefaultOvershoot, 0.0f}, {4.0f, 0.6f}, {0.5f, 0.0f}, {5.0f, -1.0f}, {3.0f, 1.0f}};
  for (int n = 0; n < kEaseCount; ++n) {
    for (const Params& p : params) {
      EXPECT_EQ(EaseEvaluate(E(n), 0.0f, p.overshoot, p.period), 0.0f) << "ease " << n << " overshoot " << p.overshoot;
      EXPECT_EQ(EaseEvaluate(E(n), 1.0f, p.overshoot, p.period), 1.0f) << "ease " << n << " overshoot " << p.overshoot;
    }
  }
}

TEST(EaseCurves, CharacteristicValues) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  const float sineIn = 1.0f - std::cos(std::numbers::pi_v<float> / 4.0f);
  // Hand-computed from the textbook formulas. InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, and
  // InExpo at 0.5 is 2^-5. The OutBounce times 0.2, 0.5, 0.8 and 0.95 fall in the four different
  // arcs of the bounce, so a wrong constant in one arc can't hide behind the others.
  const Case cases[] = {
      {Ease::Linear, 0.5f, 0.5f},
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InSine, 0.5f, sineIn},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InCirc, 0.6f, 0.2f},
      {Ease::OutCirc, 0.4f, 0.8f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 0.2f, 0.3025f},
      {Ease::OutBounce, 0.8f, 0.94f},
      {Ease::OutBounce, 0.95f, 0.98453125f},
      {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
  };
  for (const Case& k : cases) {
    EXPECT_NEAR(EaseEvaluate(k.ease, k.t), k.expected, 1e-5f) << "ease " << static_cast<int>(k.ease) << " at " << k.t;
  }
}

// No curve jumps inside (0, 1); a wrong constant in a piecewise curve
// (bounce, the in-out halves) shows up as a step. The bound leaves room
// for the circ curves, whose tangent turns vertical.
TEST(EaseCurves, EveryEaseIsContinuous) {
  constexpr int kSamples = 10000;
  for (int n = 0; n < kEaseCount; ++n) {
    float last = EaseEvaluate(E(n), 1.0f / kSamples);
    // Starting at 2 and stopping short of kSamples leaves out t = 0 and t = 1 themselves. With
    // steps of 1e-4, the 0.03 bound still allows a slope of about 300.
    for (int i = 2; i < kSamples; ++i) {
      const float v = EaseEvaluate(E(n), static_cast<float>(i) / kSamples);
      ASSERT_LT(std::abs(v - last), 0.03f) << "ease " << n << " jumps at " << static_cast<float>(i) / kSamples;
      last = v;
    }
  }
}

TEST(EaseCurves, UnsetIsOutQuad) {
  for (float t = 0.0f; t <= 1.0f; t += 0.05f) EXPECT_EQ(EaseEvaluate(Ease::Unset, t), EaseEvaluate(Ease::OutQuad, t));
}

// Out(t) = 1 - In(1 - t), and InOut is In squeezed into the first half and
// Out into the second. Checking the three against each other catches a
// wrong power, sign or branch in any family.
TEST(EaseCurves, InOutAndInOutAreMirrorsOfEachOther) {
  const Ease families[][3] = {
      {Ease::InSine, Ease::OutSine, Ease::InOutSine},    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
      {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic}, {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
      {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint}, {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
      {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},    {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
      {Ease::InBack, Ease::OutBack, Ease::InOutBack},
  };
  for (const auto& f : families) {
    const bool back = f[0] == Ease::InBack;  // in-out back uses a scaled overshoot
    for (int i = 1; i < 40; ++i) {
      const float t = static_cast<float>(i) / 40.0f;
      const std::string name = "ease " + std::to_string(static_cast<int>(f[0])) + " t " + std::to_string(t);
      EXPECT_NEAR(EaseEvaluate(f[1], t), 1.0f - EaseEvaluate(f[0], 1.0f - t), 1e-5f) << name;
      // Both halves must be built with the enlarged overshoot, about 2.59 instead of 1.70, or the
      // in-out back comparison fails. At t = 0.5 the second half applies and gives 0.5 + 0.5 *
      // Out(0) = 0.5.
      const float s = back ? kDefaultOvershoot * 1.525f : kDefaultOvershoot;
      const float expected =
          t < 0.5f ? 0.5f * EaseEvaluate(f[0], 2.0f * t, s) : 0.5f + 0.5f * EaseEvaluate(f[1], 2.0f * t - 1.0f, s);
      EXPECT_NEAR(EaseEvaluate(f[2], t), expected, 1e-5f) << name;
    }
  }
}

TEST(EaseCurves, BackOvershootsAndBounceStaysInside) {
  float backMax = 0.0f;
  float strongBackMax = 0.0f;
  float inBackMin = 0.0f;
  float elasticMax = 0.0f;
  for (int i = 0; i <= 1000; ++i) {
    const float t = static_cast<float>(i) / 1000.0f;
    backMax = std::max(backMax, EaseEvaluate(Ease::OutBack, t));
    strongBackMax = std::max(strongBackMax, EaseEvaluate(Ease::OutBack, t, 4.0f));
    inBackMin = std::min(inBackMin, EaseEvaluate(Ease::InBack, t));
    elasticMax = std::max(elasticMax, EaseEvaluate(Ease::OutElastic, t));
    for (Ease bounce : {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce}) {
      const float v = EaseEvaluate(bounce, t);
      EXPECT_GE(v, 0.0f) << static_cast<int>(bounce) << " at " << t;
      EXPECT_LE(v, 1.0f) << static_cast<int>(bounce) << " at " << t;
    }
  }
  // By the textbook formula the default overshoot peaks at about 1.10 and an overshoot of 4 at
  // about 1.38, so the bound proves a real overshoot without fixing its height.
  EXPECT_GT(backMax, 1.05f);
  EXPECT_GT(strongBackMax, backMax);  // the overshoot argument is used
  EXPECT_LT(inBackMin, -0.05f);
  EXPECT_GT(elasticMax, 1.05f);
}

TEST(EaseCurves, ElasticPeriodZeroPicksTheUsualPeriod) {
  for (float t : {0.1f, 0.37f, 0.5f, 0.81f}) {
    // Exact equality holds because a period of 0 stands for 0.3 here, and for 0.45 in the in-out
    // form. The 0.7 check below shows that a given period does reach the curve.
    EXPECT_EQ(EaseEvaluate(Ease::OutElastic, t, 1.0f, 0.0f), EaseEvaluate(Ease::OutElastic, t, 1.0f, 0.3f));
    EXPECT_EQ(EaseEvaluate(Ease::InElastic, t, 1.0f, 0.0f), EaseEvaluate(Ease::InElastic, t, 1.0f, 0.3f));
    EXPECT_EQ(EaseEvaluate(Ease::InOutElastic, t, 1.0f, 0.0f), EaseEvaluate(Ease::InOutElastic, t, 1.0f, 0.45f));
    EXPECT_NE(EaseEvaluate(Ease::OutElastic, t, 1.0f, 0.0f), EaseEvaluate(Ease::OutElastic, t, 1.0f, 0.7f));
  }
  // Textbook out-elastic with amplitude 1: 1 - 2^(-10t) cos(2 pi t / 0.3).
  const float t = 0.2f;
  // At t = 0.2 the power is 2^-2 = 0.25 and the cosine is that of 240 degrees, -0.5, so the
  // expected value is 1.125, above the end value.
  EXPECT_NEAR(EaseEvaluate(Ease::OutElastic, t, 1.0f, 0.0f),
              1.0f - std::pow(2.0f, -10.0f * t) * std::cos(2.0f * std::numbers::pi_v<float> * t / 0.3f), 1e-5f);
}

TEST(EaseCurves, FlashGoesBackAndForthTheGivenNumberOfTimes) {
  struct Case {
    float count;
    int arrivals;
  };
  // A count of n means n rises with a fall between neighbours, so 2n - 1 legs. 2.6 acts as 3,
  // while 0 and -4 still give one arrival, so an odd count never leaves the curve without reaching
  // its end.
  const Case cases[] = {{1.0f, 1}, {2.0f, 2}, {3.0f, 3}, {5.0f, 5}, {2.6f, 3}, {0.0f, 1}, {-4.0f, 1}};
  for (Ease flash : {Ease::Flash, Ease::InFlash, Ease::OutFlash, Ease::InOutFlash}) {
    for (const Case& k : cases) {
      for (float bias : {-1.0f, 0.0f, 0.5f, 1.0f}) {
        const auto samples = Sampled(flash, k.count, bias);
        EXPECT_EQ(ArrivalsAtEnd(samples), k.arrivals)
            << "ease " << static_cast<int>(flash) << " count " << k.count << " bias " << bias;
        for (const Sample& s : samples)
          ASSERT_TRUE(s.value >= 0.0f && s.value <= 1.0f) << "flash left [0, 1]: " << s.value;
      }
    }
  }
  // Plain flash with even timing: three arrivals over five equal legs.
  EXPECT_NEAR(EaseEvaluate(Ease::Flash, 0.2f, 3.0f), 1.0f, 1e-5f);
  // Each leg lasts 0.2: the first rise ends at 0.2, the fall back to 0 at 0.4, and 0.1 is halfway
  // up.
  EXPECT_NEAR(EaseEvaluate(Ease::Flash, 0.4f, 3.0f), 0.0f, 1e-5f);
  EXPECT_NEAR(EaseEvaluate(Ease::Flash, 0.1f, 3.0f), 0.5f, 1e-5f);
}

TEST(EaseCurves, FlashBiasMovesTheFlashesTowardStartOrEnd) {
  for (Ease flash : {Ease::Flash, Ease::InFlash, Ease::OutFlash, Ease::InOutFlash}) {
    const float early = FirstPeakTime(flash, 4.0f, -1.0f);
    const float even = FirstPeakTime(flash, 4.0f, 0.0f);
    const float late = FirstPeakTime(flash, 4.0f, 1.0f);
    EXPECT_LT(early, even) << static_cast<int>(flash);
    EXPECT_LT(even, late) << static_cast<int>(flash);
    // Four arrivals make 7 legs, so the first peak is at 1/7. Samples there lie about 4e-5 apart,
    // well inside the 1e-3 tolerance.
    EXPECT_NEAR(even, 1.0f / 7.0f, 1e-3f) << static_cast<int>(flash);  // 7 equal legs
  }
  // The variants shape each leg: "in" leaves a turning point slowly, "out" arrives gently.
  EXPECT_LT(EaseEvaluate(Ease::InFlash, 0.1f, 3.0f), EaseEvaluate(Ease::Flash, 0.1f, 3.0f));
  EXPECT_GT(EaseEvaluate(Ease::OutFlash, 0.1f, 3.0f), EaseEvaluate(Ease::Flash, 0.1f, 3.0f));
}

TEST(EaseCurves, NumbersFromGameData) {
  for (int n = 0; n < kEaseCount; ++n) {
    EXPECT_TRUE(IsKnownEase(n));
    EXPECT_EQ(static_cast<int>(EaseFromInt(n)), n);
  }
  for (int n : {-1, 36, 37, 1000, -2147483647}) {
    EXPECT_FALSE(IsKnownEase(n)) << n;
    EXPECT_EQ(EaseFromInt(n), Ease::Unset) << n;
  }
  // The stored numbers are fixed.
  EXPECT_EQ(static_cast<int>(Ease::OutQuad), 6);
  EXPECT_EQ(static_cast<int>(Ease::InElastic), 23);
  EXPECT_EQ(static_cast<int>(Ease::OutBounce), 30);
  EXPECT_EQ(static_cast<int>(Ease::Flash), 32);
  // Adding an ease at the end means raising this number and the rejected 36 above. Inserting one
  // in the middle would shift the numbers after it.
  EXPECT_EQ(kEaseCount, 36);
}
