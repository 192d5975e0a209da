#include "locations/StoryScripts.h"

#include <map>

#include "engine/GameObject.h"
#include "locations/Dump.h"
#include "locations/HomeBedroom.h"
#include "locations/HomeHallway.h"
#include "locations/HomeKitchen.h"
#include "locations/LocCityLaboratory.h"
#include "locations/LocStart.h"
#include "locations/North.h"
#include "locations/Supermarket.h"
#include "locations/Velgrad.h"
#include "locations/Vigiriya.h"
#include "locations/Waterfall.h"

namespace {

template <typename Script>
LocationScript* Make(GameObject& root) {
  return root.AddComponent<Script>();
}

using Maker = LocationScript* (*)(GameObject&);

const std::map<Location, Maker>& Table() {
  static const std::map<Location, Maker> table{
      {Location::Start, Make<LocStart>},
      {Location::Velgrad, Make<Velgrad>},
      {Location::HomeHallway, Make<HomeHallway>},
      {Location::HomeBedroom, Make<HomeBedroom>},
      {Location::HomeKitchen, Make<HomeKitchen>},
      {Location::CityLaboratory, Make<LocCityLaboratory>},
      {Location::Vigiriya, Make<Vigiriya>},
      {Location::SuperMarket, Make<Supermarket>},
      {Location::Dump, Make<Dump>},
      {Location::Waterfall, Make<Waterfall>},
      {Location::North, Make<North>},
  };
  return table;
}

}  // namespace

LocationScript* StoryScripts::Create(Location loc, GameObject& root) {
  auto it = Table().find(loc);
  return it == Table().end() ? nullptr : it->second(root);
}
