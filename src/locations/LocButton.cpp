/*
 * Marks a place on the map and turns a click on it into a jump. The place covers a list of
 * locations, and the first entry is the one a click leads to. Start compares the list with the
 * saved current location and goal, then lights the place and its neighbours if the player is here.
 * Click either closes the map, refuses, asks first through a dialog that leads to Flight, or jumps
 * and closes the map.
 */
#include "locations/LocButton.h"

#include "dialogs/Dialog.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "fights/ClickerIconPlayer.h"
#include "locations/LocMngr.h"
#include "locations/Map.h"
#include "state/SS.h"

namespace {

// What the editor's "MapIncreaseBttn" clip did: the button swells once.
void Increase(GameObject& place) {
  // A swell still running is stopped first, so two never work on the same size. Two yoyo loops of
  // 0.25 s take 0.5 s, as long as the fade in Light.
  Tweens::Kill(Ref<Object>(&place));
  UiTweens::SizeDelta(place, {24.0f, 24.0f}, 0.25f).SetLoops(2, LoopType::Yoyo).SetEase(Ease::OutQuad);
}

}  // namespace

void LocButton::Light(GameObject& place) {
  if (auto* button = place.GetComponent<Button>()) button->SetEnabled(true);
  if (auto* group = place.GetComponent<CanvasGroup>()) UiTweens::GroupFade(*group, 1.0f, 0.5f).SetEase(Ease::Linear);
  Increase(place);
}

void LocButton::Start() {
  const Location crnt = SS::sv->CrntLoc;
  Ref<GameObject> goal;
  for (Location loc : _nameLocs) {
    if (loc == crnt) {
      scene().Instantiate(Map::PrefabFocus, &gameObject());
      Light(gameObject());
      for (const Ref<GameObject>& n : _neighboringLocations) {
        if (n) Light(*n);
      }
    }
    // Kept until the loop ends, since the focus marker may come from a later entry. With the list
    // {A, B}, goal A and player in B, the goal is created first and would end up underneath.
    if (loc == SS::sv->CrntGoal) goal = scene().Instantiate(Map::PrefabGoal, &gameObject());
  }
  // Drawn above the focus marker.
  if (goal) goal->SetAsLastSibling();
}

void LocButton::Click() {
  const Location crnt = SS::sv->CrntLoc;
  bool inside = false;
  for (std::size_t i = 0; i < _nameLocs.size(); ++i) {
    if (_nameLocs[i] != crnt) continue;
    if (i == 0) {  // the player is there already
      CloseMap();
      return;
    }
    // Found at a later index: the player is inside this place but not at its entry, so the flight
    // and distance checks are skipped and the jump goes to the first entry.
    inside = true;
    break;
  }
  if (_nameLocs.empty()) return;
  if (!inside) {
    const std::string& name = gameObject().name;
    if (name == "Waterfall") {
      // The dialog answers later, when the map may already be closed, so the callback checks a
      // handle.
      Ref<LocButton> self = this;
      if (Dialog::BuildWithDic) Dialog::BuildWithDic("ПерелётНаВодопад", [self] {
          if (self) self->Flight();
        });
      return;
    }
    const bool farFromCroavil = crnt != Location::Cave && crnt != Location::BarLoc && crnt != Location::Bar;
    if ((name == "HighwayB" || name == "Etale") && farFromCroavil) {
      if (Dialog::Notification) Dialog::Notification("Город Кроавиль находиться слишком далеко, вам нужен перевозчик");
      return;
    }
  }
  LocMngr::JumpLoc(static_cast<int>(_nameLocs.front()), true);
  CloseMap();
}

void LocButton::Flight() {
  // Health equal to the cost is enough; below it the player stays and the map remains open.
  if (SS::sv->Player->HP < kFlightCost) {
    if (Dialog::Build) Dialog::Build("NotHP");
    return;
  }
  SS::sv->CrntLoc = _nameLocs.front();
  ClickerIconPlayer::GetHP(-kFlightCost);
  LocMngr::JumpLoc(static_cast<int>(Location::Waterfall), true);
  CloseMap();
}

void LocButton::CloseMap() {
  Scene* scene = Scene::Active();
  if (!scene) return;
  if (Map* map = scene->FindObjectOfType<Map>()) map->Close();
}
