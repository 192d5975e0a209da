#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "platform/Renderer.h"

class MeshRenderer;

// One block of a tower. A shot breaks it: the break effect takes its
// place and the tower hears of it through BulletHit.
class Block : public Component {
 public:
  Prefab _destroyEffect;
  Event<Block*> BulletHit;

  void Awake() override;
  // Its own material's colour.
  void SetColor(Color color);
  Color color() const;
  // Widens it (x and y) by the factor; its height z, which the stacking
  // reads, stays.
  void SetScale(float factor);
  void Break();

 private:
  Ref<MeshRenderer> _meshRenderer;
};
