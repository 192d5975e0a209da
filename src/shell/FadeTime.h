#pragma once

// The standard fade of backgrounds, panels and the dialog box, in seconds.
// DialogFon::DurationFade (src/dialogs) is this very constant: the dialog
// background names it for the game, and code below the dialogs (the shell)
// reads it from here.
inline constexpr float kDurationFade = 0.5f;
