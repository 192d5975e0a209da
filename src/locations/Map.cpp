/*
 * Drives an open map: it publishes the marker prefabs once, re-enables the picture's fitter,
 * animates the close button and destroys the map's object on Close.
 */
#include "locations/Map.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Tween.h"
#include "engine/ui/AspectRatioFitter.h"

void Map::Awake() {
  if (!PrefabFocus.build) {
    PrefabFocus = _prefabFocus;
    PrefabGoal = _prefabGoal;
  }
}

void Map::Start() {
  if (auto* fitter = gameObject().GetComponentInChildren<AspectRatioFitter>()) {
    fitter->SetEnabled(false);
    fitter->SetEnabled(true);
  }
  StartCoroutine(TurnClose());
}

Routine Map::TurnClose() {
  co_await Wait(0.5f);
  if (!_closeBttn) co_return;
  // Endless yoyo: three seconds to 180 degrees, three seconds back.
  Tweens::LocalRotate(*_closeBttn, {0.0f, 0.0f, 180.0f}, 3.0f, RotateMode::FastBeyond360)
      .SetEase(Ease::InOutSine)
      .SetLoops(-1, LoopType::Yoyo);
}

void Map::Close() { scene().Destroy(&gameObject()); }
