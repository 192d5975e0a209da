#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/JsonFields.h"

// The arcade's progress record and its file SaveT.json. Both scenes carry
// this component, so the novel sees the stored Kepler level and a scene
// switch never saves a default record over the file.
class ST : public Component {
 public:
  struct Save {
    int LvlTowerView = 1;        // the level (from 1) the play panel shows
    std::vector<int> ReservLvl;  // level records still to be drawn at random
    float ExpT360 = 0.0f;
    int LvlKepler = 1;
    float FillProgress = 0.0f;  // of the current Kepler level, 0..1
    bool NewCharacter = false;  // a level-up switched the hero; not yet back in the novel

    JSON_FIELDS(Save, LvlTowerView, ReservLvl, ExpT360, LvlKepler, FillProgress, NewCharacter)
  };

  static std::shared_ptr<Save> sv;
  static std::string path;

  static bool Quit();
  static Json ToJson() { return Json(*sv); }

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
};
