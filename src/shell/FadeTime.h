#pragma once

// The standard fade of backgrounds, panels and the dialog box, in seconds.
// The dialog background will own this value once it exists; until then
// everything that fades the standard way reads it from here.
inline constexpr float kDurationFade = 0.5f;
