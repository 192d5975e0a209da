#pragma once
#include "engine/Prefab.h"

// The reader's two panels, in the look of the game's other panels: a dim
// screen, the ui_panel window, a gold title and a ✕ (Escape) at its corner.
//
//   HistoryPanel    Canvas (over the dialog box), dim Image, HistoryPanel
//     Window        ui_panel
//       Title
//       Viewport    RectMask + ScrollRect (wheel, drag, arrows, page keys)
//         Content   VerticalLayoutGroup of entries: Speaker, Text
//       BttnHistoryClose
//   SettingsPanel   Canvas, dim Image, SettingsPanel
//     Window        ui_panel
//       Title
//       Row0..5     caption, BttnPrev<Row>, value, BttnNext<Row>
//       BttnVolumes the volumes and the language (the Preferens panel)
//       BttnSettingsClose
namespace ReadingPrefabs {

Prefab History();
Prefab HistoryEntry();
Prefab Settings();

}  // namespace ReadingPrefabs
