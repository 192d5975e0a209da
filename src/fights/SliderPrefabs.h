#pragma once
#include <memory>
#include <vector>

#include "economy/ItemData.h"
#include "engine/Prefab.h"

// The slider game's panel as the editor would have it, over a dimmed screen:
//
//   SliderGame        SliderGame, CanvasGroup
//     Window          ui_panel
//       Title         what to do, in the player's language
//       Picture       the item: ItemGray (whole, grey) under ItemFill (fills up in colour)
//       Progress      the fill as a bar, with its Percent label (SliderValuePassModern)
//       SliderBar     Slider: Background, _clickArea (slider_zone), Handle Slide Area/Handle
//                     (the arrows _arrowTop, _arrowDown; tap marks start there)
//       SliderButton  the tap button over the bar
//       Energy        the hero's health while the game runs
namespace SliderPrefabs {

// The panel; every item of the catalogue lends its sprite, under its name.
Prefab Panel(const std::vector<std::shared_ptr<ItemData>>& items);
// One tap mark.
Prefab Check();

}  // namespace SliderPrefabs
