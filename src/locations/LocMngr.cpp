#include "locations/LocMngr.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "fights/ClickerIconPlayer.h"
#include "locations/NameLocPanel.h"
#include "shell/ComfortEvents.h"
#include "shell/FadeTime.h"
#include "state/SS.h"

void LocMngr::Awake() {
  Show::Loc = this;
  // The statics outlive the scene: through a handle, a call after it is gone does nothing.
  Ref<LocMngr> self = this;
  JumpLoc = [self](Location loc) {
    if (self) self->JumpLocVoid(static_cast<int>(loc));
  };
  FadeJump = [self](const std::string& sprite) {
    if (self) self->FadeJumpVoid(sprite);
  };
  RemoveLoc = [self] {
    if (self) self->RemoveLocVoid();
  };
}

void LocMngr::Start() {
  // Every component of the scene exists now, so the record is loaded.
  JumpLocVoid(static_cast<int>(SS::sv->CrntLoc));
}

const Prefab& LocMngr::TemplateFor(int loc) const {
  // Field order is the game's; two fields are named after other places
  // (_homeCity holds Velgrad, _velgrad holds Etale).
  const Prefab* byValue[] = {&_start,          &_portal,     &_cityLaboratory, &_laboratory,    &_homeCity,
                             &_homeBedroom,    &_homeKitchen, &_waterfall,     &_homeHallway,   &_vigiriya,
                             &_cave,           &_pradatoryPath, &_velgrad,     &_supermarket,   &_north,
                             &_dump,           &_highwayA,   &_highwayB,       &_zedorarar,     &_bar,
                             &_barLoc,         &_barFight,   &_predatoryHome,  &_shinava,       &_kagiyar};
  if (loc < 1 || loc > 24) return _start;
  return *byValue[loc];
}

void LocMngr::JumpLocVoid(int loc) {
  if (NameLocPanel::Close) NameLocPanel::Close();
  GameObject& self = gameObject();
  if (loc == static_cast<int>(SS::sv->CrntLoc) && self.childCount() > 0 && !_fade) {
    StartCoroutine(locUpdate());
    _fade = false;
    return;
  }
  if (self.childCount() == 0) {
    buildLoc(loc);
    return;
  }
  if (fading()) {
    // A second set of destroy routines over the same old layout would let
    // the first target win anyway and drive the count below zero; say so
    // instead of losing the request silently.
    Debug::LogWarning("LocMngr: jump to " + std::to_string(loc) + " asked during the jump to " +
                      std::to_string(pendingLoc_) + "; ignored");
    _fade = false;
    return;
  }
  if (_mainCamera) scene().Instantiate(_prefabCanvasFade, _mainCamera.get());
  pendingLoc_ = loc;
  _childCound = self.childCount();
  // A copy: the routines' destructions change the list at the end of frame.
  const std::vector<GameObject*> old = self.children();
  for (GameObject* child : old) StartCoroutine(DestroyLoc(child, loc));
}

Routine LocMngr::DestroyLoc(Ref<GameObject> child, int loc) {
  co_await Wait(kDurationFade);
  if (child) scene().Destroy(child.get());
  --_childCound;
  if (_childCound != 0) co_return;
  pendingLoc_ = -1;
  buildLoc(loc);
  // At once, not only at the next LocUpdate: the new place shows the hero as he is now.
  if (Show::IconPlayer) Show::IconPlayer->Refresh();
}

void LocMngr::buildLoc(int loc) {
  ComfortEvents::LocationJumping.Invoke(loc);
  BuferLoc = static_cast<int>(SS::sv->CrntLoc);
  SS::sv->CrntLoc = static_cast<Location>(loc);
  GameObject* clone = scene().Instantiate(TemplateFor(loc), &gameObject());
  clone->SetAsLastSibling();
  _fade = false;
  StartCoroutine(locUpdate());
  UpdateAspect(*clone);
}

Routine LocMngr::locUpdate() {
  co_await Wait(kDurationFade);
  LocUpdate.Invoke();
}

void LocMngr::UpdateAspect(GameObject& loc) {
  AspectRatioFitter* fitter = loc.GetComponent<AspectRatioFitter>();
  if (!fitter) return;
  fitter->SetEnabled(false);
  fitter->SetEnabled(true);
}

void LocMngr::FadeJumpVoid(const std::string& sprite) {
  StartCoroutine(InstLoc(sprite));
  if (_mainCamera) scene().Instantiate(_prefabCanvasFade, _mainCamera.get());
}

Routine LocMngr::InstLoc(std::string sprite) {
  co_await Wait(kDurationFade);
  GameObject* picture = scene().Instantiate(_locNull, &gameObject());
  picture->SetAsLastSibling();
  if (Image* image = picture->GetComponent<Image>()) image->sprite = sprite;
  UpdateAspect(*picture);
}

void LocMngr::RemoveLocVoid() {
  GameObject& self = gameObject();
  // Destruction waits for the end of the frame, so the list stays as it is
  // while we walk it; index 0 is the layout itself.
  for (int i = 1; i < self.childCount(); ++i) scene().Destroy(self.GetChild(i));
}

void LocMngr::DisableButton() {
  _buttonsActive.clear();
  for (Button* button : scene().FindObjectsOfType<Button>()) {
    if (!button->enabled()) continue;
    button->SetEnabled(false);
    _buttonsActive.emplace_back(button);
  }
}

void LocMngr::EnableButton() {
  for (const Ref<Button>& button : _buttonsActive) {
    if (button) button->SetEnabled(true);
  }
}
