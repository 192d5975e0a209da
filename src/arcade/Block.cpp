/*
 * Passes a tower block's colour through to its mesh renderer and, on a break, swaps the block for
 * an effect that takes over its look.
 */
#include "arcade/Block.h"

#include "arcade/BlockBreak.h"
#include "arcade/MeshRenderer.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

void Block::Awake() { _meshRenderer = gameObject().GetComponent<MeshRenderer>(); }

void Block::SetColor(Color c) {
  if (_meshRenderer) _meshRenderer->color = c;
}

Color Block::color() const { return _meshRenderer ? _meshRenderer->color : Color{}; }

void Block::SetScale(float factor) {
  transform().localScale.x *= factor;
  transform().localScale.y *= factor;
}

void Block::Break() {
  Scene& s = scene();
  // Held as a Ref because BulletHit's listeners run before it is used again, and the effect may be
  // gone by then.
  Ref<GameObject> effect;
  if (_destroyEffect.build) {
    GameObject* made = s.Instantiate(_destroyEffect);
    made->transform().localPosition = transform().position();
    effect = made;
  }
  // Runs while the block still exists and before its colour and scale are read for the effect.
  BulletHit.Invoke(this);
  if (effect) {
    if (auto* burst = effect->GetComponent<BlockBreak>()) {
      burst->SetLook(color(), transform().localScale, transform().rotation());
    }
  }
  s.Destroy(&gameObject());
}
