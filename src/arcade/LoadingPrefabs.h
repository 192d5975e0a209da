#pragma once
#include "engine/Prefab.h"

// The loading panels' templates as the editor would hold them. ToArcade()
// is what the laboratory's robot clones at the scene root after its
// dialog; ToNovel() is what the arcade menu clones for the way back.
class LoadingPrefabs {
 public:
  // Over everything a scene draws, adverts and fades included: the switch
  // is the last thing the player sees of the scene.
  static constexpr int kSortOrder = 400;

  // Portrait: the drone in its rings, "VOZURO_360 LEVEL N", the bar and its percent.
  static Prefab ToArcade();
  // Landscape: the city at dusk under the active hero's crest.
  static Prefab ToNovel();
};
