/*
 * Drives dialogs from code by standing in for the player. Starting goes through the hub's static
 * delegates, while everything else works from Boxes, which finds and orders the boxes of a scene;
 * Topmost picks the open one, and the next control and the choices are taken from it. Nothing is
 * cached between calls, so each step sees the boxes as the previous click left them. Clicks are
 * made directly on the buttons, after checking that they can be pressed.
 */
#include "dialogs/DialogAutomation.h"

#include <algorithm>

#include "dialogs/CharacterManeger.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogTablo.h"
#include "dialogs/MenuBuilder.h"
#include "engine/Scene.h"
#include "engine/StaticReset.h"
#include "engine/ui/Canvas.h"
#include "fights/Clicker.h"
#include "locations/Show.h"

namespace {

Scene* Or(Scene* scene) { return scene ? scene : Scene::Active(); }

// The nearest Canvas at or above the box decides, starting with the box's own object; a box under
// no canvas counts as 0.
int SortOrderOf(const DialogTablo* box) {
  for (const GameObject* o = &box->gameObject(); o; o = o->parent()) {
    if (const Canvas* canvas = o->GetComponent<Canvas>()) return canvas->sortOrder;
  }
  return 0;
}

}  // namespace

bool DialogAutomation::Build(const std::string& nameDialog) {
  if (!Dialog::Build) return false;
  Dialog::Build(nameDialog);
  return true;
}

bool DialogAutomation::Notify(const std::string& text) {
  if (!Dialog::Notification) return false;
  Dialog::Notification(text);
  return true;
}

std::vector<DialogTablo*> DialogAutomation::Boxes(Scene* scene) {
  scene = Or(scene);
  if (!scene) return {};
  std::vector<DialogTablo*> boxes;
  for (DialogTablo* box : scene->FindObjectsOfType<DialogTablo>()) {
    // An object waiting to be destroyed can still be found in the scene, so it is filtered out
    // here.
    if (!box->gameObject().destroyPending()) boxes.push_back(box);
  }
  // Canvases are drawn by sort order, then in the order they were made.
  std::stable_sort(boxes.begin(), boxes.end(),
                   [](const DialogTablo* a, const DialogTablo* b) { return SortOrderOf(a) < SortOrderOf(b); });
  return boxes;
}

DialogTablo* DialogAutomation::Topmost(Scene* scene) {
  const std::vector<DialogTablo*> boxes = Boxes(scene);
  // Walked from the back because the last box is drawn on top. With an open box below one that is
  // fading out, the open one is returned.
  for (auto it = boxes.rbegin(); it != boxes.rend(); ++it) {
    if (!(*it)->closing()) return *it;
  }
  return nullptr;
}

Ref<Button> DialogAutomation::NextControl(Scene* scene) {
  DialogTablo* top = Topmost(scene);
  return top ? top->_bttnNext : Ref<Button>();
}

bool DialogAutomation::Advance(Scene* scene) {
  Ref<Button> next = NextControl(scene);
  if (!next || !next->isActiveAndEnabled() || !next->IsInteractable()) return false;
  next->Click();
  return true;
}

Ref<GameObject> DialogAutomation::Choice(int n, Scene* scene) {
  DialogTablo* top = Topmost(scene);
  // Rejecting n below 1 first keeps the cast to an unsigned size from wrapping. Then n = 1 reads
  // choices[0], and with three choices n = 4 yields null.
  if (!top || n < 1) return {};
  const std::vector<MenuBuilder*> choices = top->Choices();
  if (static_cast<std::size_t>(n) > choices.size()) return {};
  return &choices[static_cast<std::size_t>(n - 1)]->gameObject();
}

bool DialogAutomation::Choose(int n, Scene* scene) {
  Ref<GameObject> choice = Choice(n, scene);
  if (!choice) return false;
  // The Button is looked up on the same object as the MenuBuilder, which is where
  // BuildChoiceButton puts both.
  auto* button = choice->GetComponent<Button>();
  if (!button || !button->IsInteractable()) return false;
  button->Click();
  return true;
}

DialogAutomation::Finish DialogAutomation::FinishDialog(int maxTaps, Scene* scene) {
  // The order of the checks matters: with maxTaps = 2, a dialog that closes on the second tap is
  // seen as Done on the third pass, before the limit is tested. A waiting choice also wins over
  // the limit.
  for (int taps = 0;; ++taps) {
    DialogTablo* top = Topmost(scene);
    if (!top) return Finish::Done;
    if (!top->Choices().empty()) return Finish::ChoiceWaiting;
    if (taps >= maxTaps) return Finish::TooManyTaps;
    if (!Advance(scene)) return Finish::Stuck;
  }
}

std::string DialogAutomation::Describe(Finish finish) {
  switch (finish) {
    case Finish::Done: return "no dialog is open";
    case Finish::ChoiceWaiting: return "a choice is waiting";
    case Finish::Stuck: return "the dialog offers neither a next control nor a choice";
    case Finish::TooManyTaps: return "the dialog is still open after " + std::to_string(kMaxTaps) + " taps";
  }
  return "";
}

Json DialogAutomation::Snapshot(Scene* scene) {
  Json list = Json::array();
  for (const DialogTablo* box : Boxes(scene)) {
    Json choices = Json::array();
    for (const MenuBuilder* choice : box->Choices()) {
      // The gem test comes first, so a gem choice is listed as GEM whatever its label holds; a
      // choice without a label gives an empty string.
      choices.push_back(choice->Gem ? std::string("GEM") : choice->Text ? choice->Text->text : std::string());
    }
    Json item = Json::object();
    item["name"] = box->DialogName();
    item["phrase"] = box->PhraseIndex();
    item["text"] = box->_text ? box->_text->text : std::string();
    item["choices"] = std::move(choices);
    item["closing"] = box->closing();
    static const char* const kSides[] = {"left", "centre", "right"};
    const int plate = box->PlateSlot();
    // Slots 0, 1 and 2 become left, centre and right; any other value becomes JSON null.
    item["plate"] = plate >= 0 && plate <= 2 ? Json(kSides[plate]) : Json(nullptr);
    item["hidden"] = box->hidden();
    item["askingSkip"] = box->askingSkip();
    list.push_back(std::move(item));
  }
  return list;
}

void DialogAutomation::ResetProcessState() { StaticReset::All(); }
