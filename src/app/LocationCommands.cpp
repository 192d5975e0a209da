/*
 * Carries out the two location commands and writes the location, panel and HUD parts of a
 * snapshot. Run picks the command and returns either an error text or an empty string, while
 * AddSnapshot calls one builder for each key. Both sides reach the scene through the shared
 * references in Show, which are tested first because a scene may have no location manager or panel
 * factory. Objects marked for destruction are left out of the location and panel parts, though
 * they are still in the tree.
 */
#include "app/LocationCommands.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "app/ScriptRunner.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "locations/Build.h"
#include "locations/FadeOverlay.h"
#include "locations/Interface.h"
#include "locations/LocMngr.h"
#include "locations/LocationLayout.h"
#include "locations/NameLocPanel.h"
#include "locations/Show.h"
#include "shell/LaungeSystem.h"
#include "state/SS.h"

namespace LocationCommands {

namespace {

std::string NearestLocations(const std::string& wanted) {
  std::vector<std::string> names;
  // Goto walks the same range 0 to 24; the two loops must change together, or a place could be
  // suggested but not reached.
  for (int v = 0; v <= 24; ++v) names.push_back(LocationLayout::FileStem(static_cast<Location>(v)));
  return ScriptRunner::Nearest(names, wanted);
}

std::string Goto(const std::string& rest) {
  for (int v = 0; v <= 24; ++v) {
    if (LocationLayout::FileStem(static_cast<Location>(v)) != rest) continue;
    // Tested only after the name has matched, so an unknown name gets its suggestions in a scene
    // without a manager too.
    if (!Show::Loc) return "this scene has no location manager";
    LocMngr::JumpLoc(v);
    return "";
  }
  return "goto: no location " + rest + "; nearest: " + NearestLocations(rest);
}

// "exp N", "coins N" and "item NAME" in the current language, as the scripts
// word their rewards; anything else is shown as written.
std::string RewardText(const std::string& rest) {
  // Splits at the first space only, so an item's name may contain spaces. Without a space the
  // whole line becomes the kind, the value stays empty, and the text comes back unchanged.
  const auto cut = rest.find(' ');
  const std::string kind = rest.substr(0, cut);
  const std::string value = cut == std::string::npos ? "" : rest.substr(cut + 1);
  char* end = nullptr;
  const long n = std::strtol(value.c_str(), &end, 10);
  // The number must fill the whole value: "exp 50" passes, while "exp 5x" stops at the x and is
  // shown as written. An empty value needs its own test, because strtol then leaves end on the
  // terminator as well.
  const bool number = !value.empty() && end && *end == '\0';
  if (kind == "exp" && number) return LaungeSystem::RewardExp(static_cast<int>(n));
  if (kind == "coins" && number) return LaungeSystem::RewardCoins(static_cast<int>(n));
  if (kind == "item" && !value.empty()) return LaungeSystem::RewardItem(value);
  return rest;
}

Json LocationName(int v) {
  const std::string stem = LocationLayout::FileStem(static_cast<Location>(v));
  // A value without a file stem is written as its number, so the snapshot still tells which one it
  // was.
  return stem.empty() ? Json(v) : Json(stem);
}

// Flattens the tree depth first, each parent before its children. Inactive objects are listed with
// their state; one marked for destruction is dropped with everything below it.
void AddObjects(const GameObject& parent, Json& out) {
  for (const GameObject* child : parent.children()) {
    if (child->destroyPending()) continue;
    out.push_back({{"name", child->name}, {"active", child->activeInHierarchy()}});
    AddObjects(*child, out);
  }
}

Json LocationPart(Scene& scene) {
  Json loc = Json::object();
  LocMngr* mngr = Show::Loc.get();
  loc["crnt"] = LocationName(static_cast<int>(SS::sv->CrntLoc));
  loc["buferLoc"] = LocationName(LocMngr::BuferLoc);
  int overlays = 0;
  for (FadeOverlay* o : scene.FindObjectsOfType<FadeOverlay>()) overlays += o->gameObject().destroyPending() ? 0 : 1;
  loc["overlay"] = overlays;
  // Without a manager only the current location, the buffered one and the overlay count are
  // written.
  if (!mngr) return loc;
  std::vector<const GameObject*> live;
  for (const GameObject* child : mngr->gameObject().children()) {
    if (!child->destroyPending()) live.push_back(child);
  }
  loc["shown"] = live.empty() ? Json(nullptr) : Json(live.front()->name);
  loc["pending"] = mngr->fading() ? LocationName(mngr->pendingLoc()) : Json(nullptr);
  // The first live child is the layout itself, so three live children mean two pictures; the test
  // for none keeps the count from becoming -1.
  loc["pictures"] = live.empty() ? 0 : static_cast<int>(live.size()) - 1;
  Json objects = Json::array();
  if (!live.empty()) AddObjects(*live.front(), objects);
  loc["objects"] = objects;
  return loc;
}

Json Panels() {
  Json panels = Json::array();
  if (!Show::Build) return panels;
  const GameObject& canvas = Show::Build->gameObject();
  // Starts at 1, so the canvas's first child is never listed as a panel.
  for (int i = 1; i < canvas.childCount(); ++i) {
    const GameObject* panel = canvas.GetChild(i);
    if (!panel->destroyPending() && panel->activeSelf()) panels.push_back(panel->name);
  }
  return panels;
}

Json ButtonState(const Ref<Button>& button) {
  // Null means the HUD has no such button, which differs from a button that is hidden.
  if (!button) return nullptr;
  return {{"shown", button->gameObject().activeInHierarchy()},
          {"clickable", button->gameObject().activeInHierarchy() && button->IsInteractable()}};
}

Json Hud(Scene& scene) {
  Interface* hud = nullptr;
  for (const GameObject* root : scene.roots()) {
    // Only the roots themselves are searched, not their children, and with several matches the
    // last one wins.
    if (auto* found = root->GetComponent<Interface>()) hud = found;
  }
  if (!hud) return nullptr;
  Json out = Json::object();
  out["shown"] = hud->gameObject().activeSelf();
  out["alpha"] = Interface::_allGroup ? Interface::_allGroup->alpha : 1.0f;
  out["buttons"] = {{"mission", ButtonState(hud->_mission)},   {"map", ButtonState(hud->_map)},
                    {"inventory", ButtonState(hud->_inventory)}, {"nameLoc", ButtonState(hud->_nameLoc)},
                    {"lvlUp", ButtonState(hud->_buttonLvlUp)}};
  out["iconPlayer"] = hud->_iconPlayer ? Json(hud->_iconPlayer->activeInHierarchy()) : Json(nullptr);
  out["badge"] = hud->_nofifiMission ? Json(hud->_nofifiMission->activeInHierarchy()) : Json(nullptr);
  const GameObject* plate = Interface::_nameLocStatic.get();
  const Label* text = plate && plate->childCount() > 0 ? plate->GetChild(0)->GetComponent<Label>() : nullptr;
  // The name is null when the plate is missing or hidden, or when its first child carries no
  // label.
  out["name"] = plate && plate->activeInHierarchy() && text ? Json(text->text) : Json(nullptr);
  out["placesOpen"] = plate && plate->GetComponent<NameLocPanel>() ? plate->GetComponent<NameLocPanel>()->open() : false;
  return out;
}

}  // namespace

bool Handles(const std::string& command) { return command == "goto" || command == "reward"; }

std::string Run(const std::string& command, const std::string& rest) {
  if (command == "goto") {
    // An empty name must stop here: LocationName allows for empty file stems, and Goto would
    // accept one as a match.
    if (rest.empty()) return "goto takes a LOCATION (Portal, Velgrad, HomeKitchen, ...)";
    return Goto(rest);
  }
  if (command == "reward") {
    if (rest.empty()) return "reward takes the TEXT of a reward line";
    if (!Show::Build) return "this scene has no panel factory";
    Show::Build->Reward(RewardText(rest), nullptr);
    return "";
  }
  return "not a location command: " + command;
}

void AddSnapshot(Json& snap, Scene& scene) {
  snap["location"] = LocationPart(scene);
  snap["panels"] = Panels();
  snap["hud"] = Hud(scene);
}

}  // namespace LocationCommands
