#pragma once
#include "engine/Prefab.h"

// The dialog box as the scene's editor would have it: a template the hub
// copies for every dialog and notification, and the two choice buttons the
// box copies for every choice. Sizes are reference units (720 on the
// window's short side), so the box reads the same at 1280x720 and at
// 2560x1440.
//
//   DialogTablo     Canvas (on top of the game's panels), CanvasGroup, DialogTablo
//     Fon           full-screen background: Image + AspectRatioFitter (16:9, envelope) + DialogFon
//     Characters    three SpriteCharacter slots standing on the bottom edge: left, centre, right
//     Choices       VerticalLayoutGroup above the text box; MenuBuilder buttons go here
//     TextBox       ui_textbox across the bottom; it is the next control (Button + KeyBinding Advance)
//       Text        the typed phrase
//       Next        ui_next arrow at the bottom right, shown while the next control works
//       NameBox     ui_namebox over the text box's top-left corner
//         Name
//     Close         ui_close at the top right: Esc (Button + KeyBinding Close)
//     KeyGuard      takes Space/Enter while choices are shown (no picture)
namespace DialogPrefabs {

// Above the locations (0) and the panels of the panel factory.
inline constexpr int kSortOrder = 100;

inline constexpr float kMargin = 40.0f;
inline constexpr float kTextBoxHeight = 210.0f;
inline constexpr float kPortraitHeight = 560.0f;
inline constexpr float kPortraitWidth = kPortraitHeight * 512.0f / 768.0f;  // the portraits' own shape
// How far above the bottom edge the portraits stand: their shoulders show
// above the text box, the rest is behind it.
inline constexpr float kPortraitLift = 130.0f;
inline constexpr float kChoiceWidth = 900.0f;
inline constexpr float kChoiceHeight = 70.0f;
inline constexpr float kTextSize = 30.0f;
inline constexpr float kTextSizeMin = 20.0f;
inline constexpr float kChoiceTextSize = 28.0f;
inline constexpr float kFonAspect = 16.0f / 9.0f;  // the backgrounds are drawn at 1280x720

Prefab Tablo();
Prefab Choice();
Prefab ChoiceGem();

}  // namespace DialogPrefabs
