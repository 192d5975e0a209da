#pragma once
#include "engine/Component.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"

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

  // The markers, from the first map ever made, for the rest of the process.
  static inline Prefab PrefabFocus;
  static inline Prefab PrefabGoal;

  void Awake() override;
  void Start() override;
  void Close();

 private:
  Routine TurnClose();
};
