#pragma once
#include "engine/Prefab.h"

// The mission panel as the editor would have it.
//
//   MissionPanel    Image (dim) + CanvasGroup + MissionPanel
//     Window        ui_panel, centred
//       Title
//       Viewport    ScrollRect + RectMask
//         Content   VerticalLayoutGroup of entries (and the separator)
//       Close       ui_close (Button + KeyBinding Close)
namespace MissionPrefabs {

Prefab Panel();
Prefab Entry();
Prefab Separator();

}  // namespace MissionPrefabs
