#include "locations/StoryScripts.h"

#include <map>

#include "engine/GameObject.h"
#include "locations/LocLaboratory.h"
#include "locations/LocPortal.h"
#include "locations/LocStart.h"

namespace {

template <typename Script>
LocationScript* Make(GameObject& root) {
  return root.AddComponent<Script>();
}

using Maker = LocationScript* (*)(GameObject&);

const std::map<Location, Maker>& Table() {
  static const std::map<Location, Maker> table{
      {Location::Start, Make<LocStart>},
      {Location::Portal, Make<LocPortal>},
      {Location::Laboratory, Make<LocLaboratory>},
  };
  return table;
}

}  // namespace

LocationScript* StoryScripts::Create(Location loc, GameObject& root) {
  auto it = Table().find(loc);
  return it == Table().end() ? nullptr : it->second(root);
}
