#pragma once
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "locations/StoryScript.h"

class GameObject;

// The laboratory: the scientist Drobek and, once Voviz has slept on it, the
// T360 robot. The finale leaves the player here too, so the end-of-game
// marker (Finish) rides on this layout.
class LocLaboratory : public StoryScript {
 public:
  Prefab _prefabT360;        // the robot, cloned under the camera
  Ref<GameObject> _T360;     // the clone, while this layout lives

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The scientist.
  void Click();
  // The layout's robot button passes the tap on to the robot.
  void T360Click();

 protected:
  void Jump() override;
};
