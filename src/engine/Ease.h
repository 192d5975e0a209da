#pragma once

// Easing curves. The numbers are part of the game data (eases are stored as
// integers), so the order below must never change.
// clang-format off
enum class Ease : int {
  Unset,  // the default: behaves as OutQuad
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  // The value flashes between start and end; see EaseEvaluate.
  Flash, InFlash, OutFlash, InOutFlash,
};
// clang-format on

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutFlash) + 1;
inline constexpr float kDefaultOvershoot = 1.70158f;

// Maps t in [0,1] to the eased progress; every curve gives exactly 0 at 0
// and 1 at 1. `overshootOrAmplitude` is the overshoot of the back curves,
// the amplitude of the elastic ones and the number of flashes of the flash
// ones. `period` is the elastic period (0 picks the usual 0.3, or 0.45 for
// InOutElastic) and, for the flash curves, a bias in [-1, 1] that crowds
// the flashes toward the start (negative) or the end (positive).
float EaseEvaluate(Ease ease, float t01, float overshootOrAmplitude = kDefaultOvershoot, float period = 0.0f);

// Game data may carry numbers we do not know (older or hand-edited files):
// those read as Unset, and IsKnownEase lets the caller log them.
bool IsKnownEase(int number);
Ease EaseFromInt(int number);
