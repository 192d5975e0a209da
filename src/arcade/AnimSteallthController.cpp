/*
 * Rewrites the MeshRenderer's opacity each frame: with 0.8 read in Awake, a Stealth of 0.25 gives
 * 0.6, and values outside 0 to 1 are clamped.
 */
#include "arcade/AnimSteallthController.h"

#include <algorithm>

#include "arcade/MeshRenderer.h"
#include "engine/GameObject.h"

void AnimSteallthController::Awake() {
  _material = gameObject().GetComponent<MeshRenderer>();
  if (_material) baseAlpha_ = _material->color.a;
}

void AnimSteallthController::Update() {
  if (!_material) return;
  _material->color.a = baseAlpha_ * (1.0f - std::clamp(Stealth, 0.0f, 1.0f));
}
