#pragma once
#include "engine/Prefab.h"
#include "engine/ui/Graphic.h"
#include "shell/PlayerSettings.h"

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
//     Close         ui_close at the top right: a tap skips the scene at once
//     CloseKey      Escape: asks "Skip this scene?" first (Button + KeyBinding Close, no picture)
//     KeyGuard      takes Space/Enter while choices are shown (no picture)
//     QuickBar      a row of small buttons under the text box, each running a comfort by name
//     Reveal        while the box is hidden: the whole screen, any tap brings the box back
//     AskSkip       the question over everything: Yes (Enter) and No (Escape)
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

inline constexpr float kReferenceHeight = 720.0f;
inline constexpr float kPlateInset = 24.0f;  // the name plate from the text box's side

// How big the player reads: the text and the box that holds it.
struct TextLook {
  float text, textMin, box;
};
inline constexpr TextLook kTextLooks[] = {
    {24.0f, 18.0f, 176.0f},                   // small
    {kTextSize, kTextSizeMin, kTextBoxHeight},  // medium: the box as it was drawn
    {38.0f, 26.0f, 256.0f},                   // large
};
inline TextLook LookFor(PlayerSettings::TextSize size) {
  const int i = static_cast<int>(size);
  return kTextLooks[i < 0 || i > 2 ? 1 : i];
}
// The lowest choice's bottom: clear of the name plate on the text box's edge.
inline constexpr float ChoicesBottom(float boxHeight) { return kMargin + boxHeight + 60.0f; }

inline constexpr float kQuickBarHeight = 34.0f;
inline constexpr Color kToggleOn{1.0f, 0.82f, 0.35f, 1.0f};   // the game's gold
inline constexpr Color kToggleOff{0.96f, 0.93f, 0.86f, 1.0f};  // the panels' ink

Prefab Tablo();
Prefab Choice();
Prefab ChoiceGem();

}  // namespace DialogPrefabs
