#include "engine/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The polynomial families differ only in their power.
float InPow(float t, float p) { return std::pow(t, p); }
float OutPow(float t, float p) { return 1.0f - std::pow(1.0f - t, p); }
float InOutPow(float t, float p) {
  return t < 0.5f ? std::pow(2.0f, p - 1.0f) * std::pow(t, p) : 1.0f - std::pow(2.0f - 2.0f * t, p) * 0.5f;
}

float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InBack(float t, float s) { return t * t * ((s + 1.0f) * t - s); }
float OutBack(float t, float s) { return 1.0f - InBack(1.0f - t, s); }
float InOutBack(float t, float s) {
  s *= 1.525f;  // keeps the in-out overshoot about as tall as the one-sided curves
  return t < 0.5f ? InBack(2.0f * t, s) * 0.5f : 0.5f + OutBack(2.0f * t - 1.0f, s) * 0.5f;
}

// A damped sine. An amplitude below 1 could not reach the end value, so it
// is raised to 1; the phase shift makes the wave start from the start value.
struct Elastic {
  float amplitude;
  float period;
  float shift;
  Elastic(float a, float p) : amplitude(a), period(p) {
    if (amplitude < 1.0f) {
      amplitude = 1.0f;
      shift = period / 4.0f;
    } else {
      shift = period / (2.0f * kPi) * std::asin(1.0f / amplitude);
    }
  }
  float Sine(float u) const { return std::sin((u - shift) * 2.0f * kPi / period); }
};

float InElastic(float t, float a, float p) {
  const Elastic e(a, p > 0.0f ? p : 0.3f);
  const float u = t - 1.0f;
  return -e.amplitude * std::pow(2.0f, 10.0f * u) * e.Sine(u);
}
float OutElastic(float t, float a, float p) {
  const Elastic e(a, p > 0.0f ? p : 0.3f);
  return 1.0f + e.amplitude * std::pow(2.0f, -10.0f * t) * e.Sine(t);
}
float InOutElastic(float t, float a, float p) {
  const Elastic e(a, p > 0.0f ? p : 0.45f);
  const float u = 2.0f * t - 1.0f;
  if (u < 0.0f) return -0.5f * e.amplitude * std::pow(2.0f, 10.0f * u) * e.Sine(u);
  return 1.0f + 0.5f * e.amplitude * std::pow(2.0f, -10.0f * u) * e.Sine(u);
}

// Flash: the value runs start->end->start->...->end, reaching the end
// `count` times, so it always finishes on the end value. The bias bends
// time before the legs are laid out (t^4 at +1 crowds the flashes into the
// end, t^(1/4) at -1 into the start). `shape` eases each leg, which is what
// tells the In/Out/InOut flash variants apart.
float FlashCurve(float t, float countValue, float bias, float (*shape)(float)) {
  const int count = std::max(1, static_cast<int>(std::lround(countValue)));
  const int legs = 2 * count - 1;
  const float warped = std::pow(t, std::pow(4.0f, std::clamp(bias, -1.0f, 1.0f)));
  const float along = warped * static_cast<float>(legs);
  const int leg = std::min(static_cast<int>(along), legs - 1);
  const float local = shape(along - static_cast<float>(leg));
  return leg % 2 == 0 ? local : 1.0f - local;
}

float LinearLeg(float t) { return t; }
float InLeg(float t) { return t * t; }
float OutLeg(float t) { return OutPow(t, 2.0f); }
float InOutLeg(float t) { return InOutPow(t, 2.0f); }

float Interior(Ease ease, float t, float s, float p) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine: return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine: return 0.5f * (1.0f - std::cos(t * kPi));
    case Ease::InQuad: return InPow(t, 2.0f);
    case Ease::Unset:
    case Ease::OutQuad: return OutPow(t, 2.0f);
    case Ease::InOutQuad: return InOutPow(t, 2.0f);
    case Ease::InCubic: return InPow(t, 3.0f);
    case Ease::OutCubic: return OutPow(t, 3.0f);
    case Ease::InOutCubic: return InOutPow(t, 3.0f);
    case Ease::InQuart: return InPow(t, 4.0f);
    case Ease::OutQuart: return OutPow(t, 4.0f);
    case Ease::InOutQuart: return InOutPow(t, 4.0f);
    case Ease::InQuint: return InPow(t, 5.0f);
    case Ease::OutQuint: return OutPow(t, 5.0f);
    case Ease::InOutQuint: return InOutPow(t, 5.0f);
    case Ease::InExpo: return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f) : 1.0f - 0.5f * std::pow(2.0f, 10.0f - 20.0f * t);
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
      return t < 0.5f ? 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t))
                      : 0.5f * (1.0f + std::sqrt(1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t)));
    case Ease::InElastic: return InElastic(t, s, p);
    case Ease::OutElastic: return OutElastic(t, s, p);
    case Ease::InOutElastic: return InOutElastic(t, s, p);
    case Ease::InBack: return InBack(t, s);
    case Ease::OutBack: return OutBack(t, s);
    case Ease::InOutBack: return InOutBack(t, s);
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t)) : 0.5f * (1.0f + OutBounce(2.0f * t - 1.0f));
    case Ease::Flash: return FlashCurve(t, s, p, LinearLeg);
    case Ease::InFlash: return FlashCurve(t, s, p, InLeg);
    case Ease::OutFlash: return FlashCurve(t, s, p, OutLeg);
    case Ease::InOutFlash: return FlashCurve(t, s, p, InOutLeg);
  }
  return OutPow(t, 2.0f);
}

}  // namespace

float EaseEvaluate(Ease ease, float t01, float overshootOrAmplitude, float period) {
  // Pinning the ends here spares every curve its own edge cases (expo and
  // elastic only approach them) and guarantees a tween lands on its values.
  if (!(t01 > 0.0f)) return 0.0f;
  if (t01 >= 1.0f) return 1.0f;
  return Interior(ease, t01, overshootOrAmplitude, period);
}

bool IsKnownEase(int number) { return number >= 0 && number < kEaseCount; }

Ease EaseFromInt(int number) { return IsKnownEase(number) ? static_cast<Ease>(number) : Ease::Unset; }
