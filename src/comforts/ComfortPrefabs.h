#pragma once
#include "engine/Prefab.h"

class Scene;

// The templates of the menus and the two canvases they sit on, in the look
// of the game's other panels (PanelLayout): dark framed windows, gold
// titles, the standard buttons.
namespace ComfortPrefabs {

Prefab Title();
Prefab GameMenu();
// Laid out for the screen's shape when it is opened (landscape novel, portrait arcade).
Prefab Slots();
Prefab Confirm();

// The menus' canvas with its host, and the corner button that opens the
// game menu, in the running scene.
void Compose(Scene& scene, bool novel);

}  // namespace ComfortPrefabs
