/*
 * Lifts a platform from _startY to its place and, if it stands at world z 0, brings in the drone
 * with its gun and builds the tower and rings when the rise ends. Other platforms wait until
 * PlatformGame calls Build on them.
 */
#include "arcade/PlatformBall.h"

#include <algorithm>

#include "arcade/ArcadePrefabs.h"
#include "arcade/ObstacleRotator.h"
#include "arcade/PlatformGame.h"
#include "arcade/ShootingPrefabs.h"
#include "arcade/Tower.h"
#include "arcade/TowerBuilder.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

void PlatformBall::Awake() {
  if (!_tower) _tower = gameObject().GetComponentInChildren<TowerBuilder>();
  if (_tower) _tower->gameObject().SetActive(false);
}

// The comparison is exact, which suits the first platform, placed at the course's origin; later
// ones only come near z 0 and are built by a direct call.
bool PlatformBall::InFront() const { return gameObject().transform().position().z == 0.0f; }

void PlatformBall::Start() {
  if (InFront()) {
    GameObject* kepler = scene().Instantiate(ArcadePrefabs::Kepler());
    kepler->transform().localPosition = {0.0f, _startY, kKeplerZ};
    PlatformGame::Kepler = kepler;
    // The gun rides on the drone and fires along the rings' line.
    ShootingPrefabs::AddGun(*kepler, kepler->transform().position() + kMuzzle);
    // With the drone at y -1.1 the muzzle, 2.1 higher, is level with the risen rings at y 1.
    RiseY(*kepler, kKeplerY);
  }
  glm::vec3 p = gameObject().transform().localPosition;
  p.y = _startY;
  gameObject().transform().localPosition = p;
  Ref<PlatformBall> self(this);
  RiseY(gameObject(), 0.0f).OnComplete([self] {
    if (self && self->InFront()) self->Build();
  });
}

Tween PlatformBall::RiseY(GameObject& object, float to) {
  Ref<GameObject> o(&object);
  Tween t = Tweens::To(
      o, [o] { return o ? o->transform().localPosition.y : 0.0f; },
      [o](float y) {
        if (o) o->transform().localPosition.y = y;
      },
      to, _speedMove);
  return t;
}

void PlatformBall::Build() {
  // Build has two callers, the end of the rise and the end of the course's last slide, so a second
  // call must not start another tower or add more rings.
  if (built_ || !_tower) return;
  built_ = true;
  _tower->gameObject().SetActive(true);
  _tower->TowerSize = CrntStep.TowerSize;
  if (auto* tower = _tower->gameObject().GetComponent<Tower>()) tower->Slider = Slider;
  _tower->StartCoroutine(_tower->Build());
  OstacleGenerate();
}

void PlatformBall::OstacleGenerate() {
  const size_t count = std::min(CrntStep.Obstecles.size(), kRings);
  for (size_t i = 0; i < count; ++i) AddRing(CrntStep.Obstecles[i]);
}

void PlatformBall::AddRing(const LvlData::PatternObst& pattern) {
  GameObject* ring = scene().CreateObject("ObstacleRotator", &gameObject());
  auto* rotator = ring->AddComponent<ObstacleRotator>();
  rotator->Pattern = pattern;
  rings_.push_back(rotator);
}
