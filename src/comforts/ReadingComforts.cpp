/*
 * Connects one scene's reading actions and dialog events to the panels, the dialog box and the
 * history. Both panels go through Open, which stops a running skip and settles the drawing order,
 * while the box actions look up the topmost dialog box at each call. Awake registers everything
 * and OnDestroy takes it back.
 */
#include "comforts/ReadingComforts.h"

#include "comforts/ComfortLayers.h"
#include "comforts/History.h"
#include "comforts/HistoryPanel.h"
#include "comforts/MenuHost.h"
#include "comforts/SettingsPanel.h"
#include "comforts/SkipAuto.h"
#include "dialogs/DialogAutomation.h"
#include "dialogs/DialogTablo.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "shell/ComfortActions.h"

namespace {
// Must list the same names as Awake sets, since OnDestroy clears by this list.
constexpr const char* kActions[] = {"history", "settings", "hide-box", "skip-scene"};
}  // namespace

void ReadingComforts::Awake() {
  Ref<ReadingComforts> self = this;
  ComfortActions::Set("history", [self] {
    if (self) self->OpenHistory();
  });
  ComfortActions::Set("settings", [self] {
    if (self) self->OpenSettings();
  });
  ComfortActions::Set("hide-box", [self] {
    if (self) self->ToggleHideBox();
  });
  ComfortActions::Set("skip-scene", [self] {
    if (self) self->AskSkipScene();
  });
  _phraseToken = DialogTablo::PhraseStarted.Add([](DialogTablo& box) { History::RecordPhrase(box); });
  _choiceToken = DialogTablo::ChoiceMade.Add([](DialogTablo& box, int index) { History::RecordChoice(box, index); });
}

void ReadingComforts::OnDestroy() {
  // The events are static and outlive this component. A handler left behind would record each
  // phrase twice once the next instance adds its own.
  DialogTablo::PhraseStarted.Remove(_phraseToken);
  DialogTablo::ChoiceMade.Remove(_choiceToken);
  for (const char* name : kActions) ComfortActions::Clear(name);
}

void ReadingComforts::Open(const Prefab& panel) {
  if (!panel.build) return;
  // A skip must not run on under a panel the reader opened to look at something.
  if (SkipAuto::Static && SkipAuto::Static->skipping()) SkipAuto::Static->StopSkip("panel");
  GameObject* opened = scene().Instantiate(panel);
  // Opened from the title menu (its Settings), the panel must rise above
  // the menus, or it would open unseen and untouchable beneath the title.
  const MenuHost* host = MenuHost::Live.get();
  // The panel's build has already given the canvas kSortOrder, so this order can only be set after
  // Instantiate.
  if (opened && host && host->TopName()) {
    if (auto* canvas = opened->GetComponent<Canvas>()) canvas->sortOrder = ComfortLayers::kOverMenuOrder;
  }
}

void ReadingComforts::OpenHistory() {
  // A second press while the panel is open must not stack another copy over it.
  if (!scene().FindObjectsOfType<HistoryPanel>().empty()) return;
  Open(_history);
}

void ReadingComforts::OpenSettings() {
  if (!scene().FindObjectsOfType<SettingsPanel>().empty()) return;
  Open(_settings);
}

void ReadingComforts::ToggleHideBox() {
  DialogTablo* box = DialogAutomation::Topmost(&scene());
  // While the box is asking about a skip it stays as it is, so the question cannot be hidden
  // unanswered.
  if (box && !box->askingSkip()) box->SetHidden(!box->hidden());
}

void ReadingComforts::AskSkipScene() {
  if (DialogTablo* box = DialogAutomation::Topmost(&scene())) box->AskSkipScene();
}
