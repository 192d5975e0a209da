#pragma once
#include "engine/Component.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/StaticReset.h"

class GameObject;

// The travel map: one button per place; only the player's place and its
// neighbours light up. Rebuilt, and its buttons re-evaluated, each time it
// is opened.
class Map : public Component {
 public:
  // --- configured by the scene composition ---
  Prefab _prefabFocus;
  Prefab _prefabGoal;
  Ref<GameObject> _closeBttn;

  // The markers, from the first map made since the game started.
  static inline Prefab PrefabFocus;
  static inline Prefab PrefabGoal;
  static inline const bool resetRegistered_ = StaticReset::Register([] {
    PrefabFocus = {};
    PrefabGoal = {};
  });

  void Awake() override;
  void Start() override;
  void Close();

 private:
  Routine TurnClose();
};
