#pragma once
#include <string>

#include "dialogs/DelegateVoid.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"
#include "locations/StoryScript.h"

// The road town Etale, with Guardhall's building. The headquarters scene
// behind the building is reached from the building's slider game, which
// only knows the town through HouseDel: the live script points it at
// itself when it starts, and the scene does nothing once that layout is gone.
class Etale : public StoryScript {
 public:
  static inline DelegateVoid HouseDel;
  static inline const bool resetRegistered_ = StaticReset::Register([] { HouseDel = nullptr; });

  void Awake() override;
  void Start() override;

  void ClickHouse();
  void ClickHighway();
  // The meeting at the headquarters, started by the won building game.
  void HouseVoid();

  std::string _headquarters = "bg_headquarters";  // the picture of the meeting

 private:
  Routine Headquarters();
};
