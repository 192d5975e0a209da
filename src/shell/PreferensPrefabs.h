#pragma once
#include "engine/Prefab.h"

// The settings panel as the editor would have it.
//
//   Preferens          Image (dim) + Preferens
//     Window           ui_panel, centred
//       Title          "Settings"
//       MusicIcon      ui_music, MusicCaption, MusicSlider (Background, Fill Area/Fill, Handle Slide Area/Handle)
//       SoundIcon      ui_sound, SoundCaption, SoundSlider
//       Language       BttnPrevLng, Flag (ui_flag_*), Name, BttnNextLng
//       BttnClose      ui_button (Button + KeyBinding Close)
namespace PreferensPrefabs {

Prefab Panel();

}  // namespace PreferensPrefabs
