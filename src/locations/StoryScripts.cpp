/*
 * Picks the script component for a place and attaches it to the layout's root. Create looks the
 * place up in a map of function pointers, and the function found adds its own script type to the
 * given object. Giving another place a script takes an include and one row in the table.
 */
#include "locations/StoryScripts.h"

#include <map>

#include "engine/GameObject.h"
#include "locations/Bar.h"
#include "locations/BarFight.h"
#include "locations/BarLoc.h"
#include "locations/Cave.h"
#include "locations/Dump.h"
#include "locations/Etale.h"
#include "locations/HighwayA.h"
#include "locations/HighwayB.h"
#include "locations/HomeBedroom.h"
#include "locations/HomeHallway.h"
#include "locations/HomeKitchen.h"
#include "locations/Kagiyar.h"
#include "locations/LocCityLaboratory.h"
#include "locations/LocLaboratory.h"
#include "locations/LocPortal.h"
#include "locations/LocStart.h"
#include "locations/North.h"
#include "locations/PredatoryHome.h"
#include "locations/PredatoryPath.h"
#include "locations/Shinava.h"
#include "locations/Supermarket.h"
#include "locations/Velgrad.h"
#include "locations/Vigiriya.h"
#include "locations/Waterfall.h"
#include "locations/Zedorarar.h"

namespace {

// Each instance has the same signature whatever the script type, so its address fits Maker and the
// component comes back as the common base.
template <typename Script>
LocationScript* Make(GameObject& root) {
  return root.AddComponent<Script>();
}

using Maker = LocationScript* (*)(GameObject&);

const std::map<Location, Maker>& Table() {
  // Built on the first call and kept for the rest of the run, so it does not depend on the
  // initialization order of other files' globals.
  static const std::map<Location, Maker> table{
      {Location::Start, Make<LocStart>},
      {Location::Velgrad, Make<Velgrad>},
      {Location::HomeHallway, Make<HomeHallway>},
      {Location::HomeBedroom, Make<HomeBedroom>},
      {Location::HomeKitchen, Make<HomeKitchen>},
      {Location::Portal, Make<LocPortal>},
      {Location::Laboratory, Make<LocLaboratory>},
      {Location::Etale, Make<Etale>},
      {Location::HighwayA, Make<HighwayA>},
      {Location::HighwayB, Make<HighwayB>},
      {Location::Zedorarar, Make<Zedorarar>},
      {Location::CityLaboratory, Make<LocCityLaboratory>},
      {Location::Vigiriya, Make<Vigiriya>},
      {Location::SuperMarket, Make<Supermarket>},
      {Location::Dump, Make<Dump>},
      {Location::Waterfall, Make<Waterfall>},
      {Location::North, Make<North>},
      {Location::BarLoc, Make<BarLoc>},
      {Location::Bar, Make<Bar>},
      {Location::BarFight, Make<BarFight>},
      {Location::Shinava, Make<Shinava>},
      {Location::PradatoryPath, Make<PredatoryPath>},
      {Location::PredatoryHome, Make<PredatoryHome>},
      {Location::Cave, Make<Cave>},
      {Location::Kagiyar, Make<Kagiyar>},
  };
  return table;
}

}  // namespace

LocationScript* StoryScripts::Create(Location loc, GameObject& root) {
  auto it = Table().find(loc);
  // A place without a row leaves root untouched.
  return it == Table().end() ? nullptr : it->second(root);
}
