#include "locations/ScrollJumpLoc.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "locations/LocBttn.h"
#include "locations/NameLocPanel.h"
#include "shell/LaungeSystem.h"
#include "state/SS.h"

namespace {

Button* ButtonOf(GameObject& obj) {
  if (Button* own = obj.GetComponent<Button>()) return own;
  return obj.childCount() > 0 ? obj.GetChild(0)->GetComponent<Button>() : nullptr;
}

}  // namespace

void ScrollJumpLoc::Start() {
  if (!scene().FindObjectOfType<LocBttn>()) return;  // no places here: the list stays empty
  StartCoroutine(Fill());
}

Routine ScrollJumpLoc::Fill() {
  co_await Wait(kDelay);
  LocBttn* places = scene().FindObjectOfType<LocBttn>();
  if (!places || !_content) co_return;
  int shown = 0;
  for (const LocBttn::Bttn& place : places->BttnObj) {
    if (!place.Obj || !place.Obj->activeInHierarchy()) continue;
    Button* source = ButtonOf(*place.Obj);
    GameObject* entry = scene().Instantiate(_bttn, _content.get());
    ++shown;
    if (entry->childCount() == 0) continue;
    GameObject& face = *entry->GetChild(0);
    if (Label* label = face.GetComponentInChildren<Label>()) {
      label->text = LaungeSystem::InLang(place.NameRus, place.NameEng, place.NamePor);
    }
    Button* button = face.GetComponent<Button>();
    if (!button || !source) continue;
    button->onClick = source->onClick;
    // Added to the shared event, so the object's own tap closes the list from
    // now on too; closing a closed list does nothing.
    button->onClick->Add([] {
      if (NameLocPanel::Close) NameLocPanel::Close();
    });
  }
  // The list is as tall as its entries.
  RectTransform& rt = gameObject().rectTransform();
  rt.sizeDelta.y = kPadding * 2 + shown * kEntryHeight + std::max(0, shown - 1) * kSpacing;
}
