#pragma once
#include "engine/Component.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/StaticReset.h"

class GameObject;

// Where the fight's blood splashes come from: the template and the object
// they are made under, published when the component is created so that
// the opponent's picture can burst without holding either.
class BloodBoom : public Component {
 public:
  // --- configured by the panel's template ---
  Prefab _prefabBlood;

  static inline Prefab _staticPrefabBlood;
  static inline Ref<GameObject> _staticTransform;
  static inline const bool resetRegistered_ = StaticReset::Register([] {
    _staticPrefabBlood = {};
    _staticTransform = nullptr;
  });

  // One splash under the configured parent; none when the panel is gone.
  static GameObject* Build();

  void Awake() override;
};
