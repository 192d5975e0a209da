#include "fights/SliderValuePassModern.h"

#include <cmath>

#include "engine/GameObject.h"

void SliderValuePassModern::Awake() { progress = gameObject().GetComponent<Label>(); }

void SliderValuePassModern::UpdateProgress(float value) {
  if (progress) progress->text = Percent(value);
}

std::string SliderValuePassModern::Percent(float value) {
  // The product is taken in float, as the bar's value is: 0.125 shows 12,
  // 0.375 shows 38. nearbyint rounds halves to even in the default mode.
  const float percent = std::nearbyint(value * 100.0f);
  // A bar never leaves 0..1; anything past a whole int is not a percentage
  // we could show, and converting it would be undefined.
  if (!std::isfinite(percent) || std::fabs(percent) > 1e9f) return "%";
  const long long whole = static_cast<long long>(percent);  // -0 shows as 0
  return std::to_string(whole) + "%";
}
