#pragma once
#include "engine/Prefab.h"

// The desktop's test adverts as the editor would have them.
//
//   LocalAdvert        dim backdrop (catches every tap) + LocalAdvert
//     Picture          one of advert_arcade / advert_heroes / advert_hint, 16:9
//     Badge            "Test advert" plate, top left
//     Caption          the advert's line
//     Progress         how much has played, along the bottom
//     BttnCloseAds     ui_button with the countdown on it
//
//   LocalBanner        a strip along the bottom, labelled as a test banner
namespace LocalAdvertPrefabs {

Prefab Card();
Prefab Banner();

}  // namespace LocalAdvertPrefabs
