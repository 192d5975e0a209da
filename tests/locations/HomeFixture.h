#pragma once
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "locations/LocMngr.h"
#include "locations/LocationScript.h"
#include "locations/Show.h"
#include "shell/LaungeSystem.h"
#include "state/SS.h"
#include "support/GameFixture.h"

// A game past the opening played through the runner, for the street and the home: the
// story is prepared with the author commands, the place is entered with
// `goto` and its objects are tapped as a player taps them.
class HomeFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Past the opening, with the display on: experience, the hero icon and
    // the place's name only work with it.
    std::ifstream save(std::string(VELGRAD_SOURCE_DIR) + "/tests/scenarios/saves/hud_unlocked_en.json");
    std::stringstream text;
    text << save.rdbuf();
    ASSERT_FALSE(text.str().empty());
    WriteFile("Save.json", text.str());
    Start();
    game->Step();  // the mission manager and the start screen come up on the first frame
  }

  // Runs runner lines; a failing line fails the test with the runner's words.
  void Play(const std::string& lines) { ASSERT_EQ(Run(lines), ScriptRunner::kOk) << lines << "\n" << err.str(); }
  // Enters a place and waits for its first refresh (LocUpdate at 1 s).
  void Enter(const std::string& place) { Play("goto " + place + "\nwait 1.2\n"); }

  // The topmost open dialog's name ("" without one); a note's name is its text.
  std::string OpenDialog() const {
    const Json dialogs = game->Snapshot()["dialogs"];
    return dialogs.empty() ? "" : dialogs.back().value("name", "");
  }

 public:  // the rows' own checks call these
  static std::string Word(const std::string& key) { return LaungeSystem::Word(key); }

  // The mission's step, or -1 when it is not active.
  static int StepOf(Mission mission) {
    for (const auto& m : SS::sv->ActiveMissions) {
      if (m.Name == mission) return m.CrntStep;
    }
    return -1;
  }
  static bool Completed(Mission mission) {
    const auto& done = SS::sv->CompliteMissions;
    return std::find(done.begin(), done.end(), mission) != done.end();
  }
  static int Count(const std::string& item) {
    for (const auto& held : SS::sv->Player->ItemsInventory) {
      if (held.Name == item) return held.Cound;
    }
    return 0;
  }
  // The hero's class, set outright: earning it would open level panels over the place.
  static void Level(int lvl) { SS::sv->Player->LVL = lvl; }

 protected:
  // The live layout's object (null when the layout has none).
  GameObject* Obj(const std::string& name) const {
    if (!Show::Loc) return nullptr;
    for (GameObject* layout : Show::Loc->gameObject().children()) {
      if (layout->destroyPending()) continue;
      if (GameObject* found = layout->FindChild(name)) return found;
    }
    return nullptr;
  }
  bool Shown(const std::string& name) const {
    const GameObject* o = Obj(name);
    return o && o->activeInHierarchy();
  }
  float Alpha(const std::string& name) const {
    const GameObject* o = Obj(name);
    const Image* image = o ? o->GetComponent<Image>() : nullptr;
    return image ? image->color.a : -1.0f;
  }
  // The live place's script, for a tap the layout cannot offer at that moment.
  LocationScript* Script() const {
    if (!Show::Loc) return nullptr;
    for (GameObject* layout : Show::Loc->gameObject().children()) {
      if (layout->destroyPending()) continue;
      if (auto* script = layout->GetComponent<LocationScript>()) return script;
    }
    return nullptr;
  }
};
