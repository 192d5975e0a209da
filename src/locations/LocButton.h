#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "state/Location.h"

class GameObject;

// One place on the map. The first location is the place's own and where
// travel goes; the others are reached from it (the rooms of the home).
class LocButton : public Component {
 public:
  static constexpr float kFlightCost = 0.3f;  // health, for the waterfall

  // --- configured by the scene composition ---
  std::vector<Location> _nameLocs;
  std::vector<Ref<GameObject>> _neighboringLocations;

  void Start() override;
  void Click();

 private:
  void Flight();
  static void Light(GameObject& place);
  static void CloseMap();
};
