#pragma once

class GameObject;

// The hero icon and the experience bar as the editor would have them, in
// the display's top left corner:
//
//   _iconPlayer       ClickerIconPlayer
//     _buttonLvlUp    hud_hero_frame (Button: the hero sheet)
//       Portrait      the hero's face
//       Class         the class letter
//     _nameTarvik / _nameVoviz
//     Health          Slider: Background, Fill Area/Fill (ui_bar_hp)
//     _repairAds      ui_repair (Button: ClickRepair)
//     Exp             Slider + LvlManager, with its "EXP/threshold" text
namespace HeroIconPrefabs {

inline constexpr float kWidth = 400.0f;
inline constexpr float kHeight = 150.0f;

// Builds the icon under `parent` (call while composing).
void Build(GameObject& parent);

}  // namespace HeroIconPrefabs
