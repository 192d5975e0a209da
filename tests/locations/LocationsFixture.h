#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "locations/Build.h"
#include "locations/FadeOverlay.h"
#include "locations/LocMngr.h"
#include "locations/Show.h"
#include "state/SS.h"
#include "support/GameFixture.h"

// The real novel scene, started as a new game: the manager shows the start
// screen. Times are measured on the scene's clock from the moment a test
// asks for something.
class LocationsFixture : public GameFixture {
 protected:
  std::vector<double> updates;  // scene times at which LocUpdate was raised
  Event<>::Token token = 0;

  void SetUp() override {
    GameFixture::SetUp();
    Start();
    Frames(1);  // the manager starts and builds the start screen
    token = LocMngr::LocUpdate.Add([this] { updates.push_back(Now()); });
  }
  void TearDown() override {
    LocMngr::LocUpdate.Remove(token);
    GameFixture::TearDown();
  }

  Scene& scene() { return game->scene(); }
  double Now() { return scene().clock().time; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) game->Step();
  }
  // Steps until `seconds` have passed since `from` (whole frames, as the runner waits).
  void Until(double from, double seconds) {
    while (Now() < from + seconds - 1e-6) game->Step();
  }
  LocMngr& mngr() { return *Show::Loc; }
  // The layout (child 0) and the pictures over it, leaving out what ends this frame.
  std::vector<GameObject*> Shown() {
    std::vector<GameObject*> out;
    for (GameObject* c : mngr().gameObject().children()) {
      if (!c->destroyPending()) out.push_back(c);
    }
    return out;
  }
  std::string ShownName() {
    auto shown = Shown();
    return shown.empty() ? "" : shown.front()->name;
  }
  int Overlays() {
    int n = 0;
    for (FadeOverlay* o : scene().FindObjectsOfType<FadeOverlay>()) n += o->gameObject().destroyPending() ? 0 : 1;
    return n;
  }
  int Crnt() const { return static_cast<int>(SS::sv->CrntLoc); }
  // Runs a jump to completion (overlay gone, LocUpdate raised).
  void Goto(Location loc) {
    LocMngr::JumpLoc(loc);
    Until(Now(), 1.6);
  }
  std::vector<std::string> Panels() {
    std::vector<std::string> out;
    const GameObject& canvas = Show::Build->gameObject();
    for (int i = 1; i < canvas.childCount(); ++i) {
      if (!canvas.GetChild(i)->destroyPending()) out.push_back(canvas.GetChild(i)->name);
    }
    return out;
  }
};
