/*
 * Chooses the script for a location and runs its common life: Create attaches it, Start subscribes
 * it to LocUpdate and sets the name plate, Click routes taps to named handlers, and OnDestroy
 * unsubscribes.
 */
#include "locations/LocationScript.h"

#include <utility>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "locations/Interface.h"
#include "locations/LocMngr.h"
#include "locations/LocationLayout.h"
#include "locations/StoryScripts.h"
#include "shell/LaungeSystem.h"

std::map<Location, LocationScript::Maker>& LocationScript::Makers() {
  static std::map<Location, Maker> makers;
  return makers;
}

void LocationScript::Register(Location loc, Maker maker) {
  if (maker) {
    Makers()[loc] = std::move(maker);
  } else {
    Makers().erase(loc);
  }
}

// A registered maker wins over the story's script, and a null from either falls back to the base.
// The location is assigned only afterwards, so makers cannot read it from the script.
LocationScript* LocationScript::Create(Location loc, GameObject& root) {
  auto it = Makers().find(loc);
  LocationScript* script = it != Makers().end() ? it->second(root) : StoryScripts::Create(loc, root);
  if (!script) script = root.AddComponent<LocationScript>();
  script->location = loc;
  return script;
}

void LocationScript::Start() {
  jumpToken_ = LocMngr::LocUpdate.Add([this] { Jump(); });
  // The start screen and the ring show no name, and a place without one
  // shows no empty plate; either way the last place's name must not stay.
  const std::string name = location == Location::Start || location == Location::BarFight ? "" : LaungeSystem::NameLoc();
  if (name.empty()) {
    Interface::NameLocOff();
  } else {
    Interface::NameLoc(name);
  }
}

// The subscription captures a raw this, so it must not outlive the script.
void LocationScript::OnDestroy() {
  if (jumpToken_) LocMngr::LocUpdate.Remove(jumpToken_);
  jumpToken_ = 0;
}

void LocationScript::Click(const std::string& handler, const std::string& argument) {
  auto it = handlers_.find(handler);
  if (it != handlers_.end()) {
    // The outer tap is put back afterwards, so a handler that triggers another Click still sees
    // its own name and argument.
    const std::string outerHandler = std::exchange(Clicking, handler);
    const std::string outerArgument = std::exchange(ClickingArgument, argument);
    it->second(argument);
    Clicking = outerHandler;
    ClickingArgument = outerArgument;
    return;
  }
  if (missingLogged_.insert(handler).second) {
    Debug::Log("LocationScript " + LocationLayout::FileStem(location) + ": handler " + handler + " is not written yet");
  }
}

GameObject* LocationScript::Obj(const std::string& name) const { return gameObject().FindChild(name); }
