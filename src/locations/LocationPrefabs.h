#pragma once
#include <memory>

#include "engine/Prefab.h"
#include "locations/MapData.h"

// The templates of the locations' screen layer as the editor set them up:
// the fade overlay, the laid-over picture, the map with its markers, the
// location-name list and its click blocker.
namespace LocationPrefabs {

inline constexpr int kLocationsOrder = 0;
inline constexpr int kHudOrder = 10;
inline constexpr int kPanelsOrder = 20;
inline constexpr int kBlockOrder = 30;
inline constexpr int kOverlayOrder = 200;  // above the dialogs too

Prefab CanvasFade();
Prefab LocNull();
Prefab Focus();
Prefab Goal();
Prefab BlockClick();
Prefab PlacesList();
Prefab PlaceEntry();
Prefab MapPanel(std::shared_ptr<const MapData> map);

}  // namespace LocationPrefabs
