/*
 * Moves the dialog on by itself, from per-frame timers. The named actions set the skip and auto
 * flags, a started phrase is marked in SeenPhrases, and Update finds the topmost box and lets
 * either Skip or Auto drive it, skip first. The same update saves the read marks, while pause,
 * quit and destruction save them without waiting.
 */
#include "comforts/SkipAuto.h"

#include "comforts/SeenPhrases.h"
#include "dialogs/DialogAutomation.h"
#include "dialogs/DialogTablo.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "locations/Build.h"
#include "locations/Show.h"
#include "shell/ComfortActions.h"
#include "shell/PlayerSettings.h"

SkipAuto* SkipAuto::Static = nullptr;

namespace {
const bool resetRegistered = StaticReset::Register([] { SkipAuto::Static = nullptr; });
}  // namespace

void SkipAuto::Awake() {
  Static = this;
  // The actions hold a Ref and test it, so one run after this component is gone does nothing.
  Ref<SkipAuto> self = this;
  ComfortActions::Set("skip", [self] {
    if (self) self->ToggleSkip();
  });
  ComfortActions::Set("auto", [self] {
    if (self) self->ToggleAuto();
  });
  ComfortActions::Set("skip-hold", [self] {
    if (self) self->HoldSkip(true);
  });
  ComfortActions::Set("skip-release", [self] {
    if (self) self->HoldSkip(false);
  });
  _phraseToken = DialogTablo::PhraseStarted.Add([self](DialogTablo& box) {
    if (self) self->OnPhrase(box);
  });
}

void SkipAuto::OnDestroy() {
  SaveSeen(true);
  DialogTablo::PhraseStarted.Remove(_phraseToken);
  for (const char* name : {"skip", "auto", "skip-hold", "skip-release"}) ComfortActions::Clear(name);
  // Another instance may have taken Static over by now; its pointer must stay.
  if (Static == this) Static = nullptr;
}

void SkipAuto::OnApplicationPause(bool paused) {
  if (paused) SaveSeen(true);
}

void SkipAuto::OnApplicationQuit() { SaveSeen(true); }

void SkipAuto::OnPhrase(DialogTablo& box) {
  // Mark answers for the time before this showing; asking Seen afterwards would always say yes,
  // and the skip would never stop at a new phrase.
  _phraseSeen = SeenPhrases::Mark(box.DialogName(), box.PhraseIndex());
  _autoTimer = 0.0f;
}

void SkipAuto::ToggleSkip() {
  if (_skipOn) {
    StopSkip("player");
  } else {
    StartSkip();
    _skipOn = true;
  }
}

void SkipAuto::HoldSkip(bool held) {
  if (held && !skipping()) StartSkip();
  _skipHeld = held;
}

void SkipAuto::ToggleAuto() {
  _autoOn = !_autoOn;
  _autoTimer = 0.0f;
}

void SkipAuto::StartSkip() {
  _panelsAtStart = OpenPanels();
  _skipTimer = kSkipStep;  // the first phrase goes at once
  _stoppedBy = "";
}

void SkipAuto::StopSkip(const char* why) {
  // Both flags go, since either one alone keeps skipping() true.
  _skipOn = false;
  _skipHeld = false;
  _stoppedBy = why;
}

int SkipAuto::OpenPanels() {
  if (!Show::Build) return 0;
  int open = 0;
  const GameObject& canvas = Show::Build->gameObject();
  // Child 0 is the canvas's permanent part, not a panel.
  for (int i = 1; i < canvas.childCount(); ++i) {
    const GameObject* panel = canvas.GetChild(i);
    if (!panel->destroyPending() && panel->activeSelf()) ++open;
  }
  return open;
}

void SkipAuto::Update() {
  DialogTablo* box = DialogAutomation::Topmost(&scene());
  if (box) box->ShowToggles(skipping(), _autoOn);
  // Compared with the count when the skip began, so panels already open then do not stop it.
  if (skipping() && OpenPanels() > _panelsAtStart) StopSkip("panel");
  SaveSeen(!box);
  if (!box || box->hidden() || box->askingSkip()) return;
  if (skipping()) {
    Skip(*box);
  } else if (_autoOn) {
    Auto(*box);
  }
}

void SkipAuto::Skip(DialogTablo& box) {
  if (!box.Choices().empty()) {
    StopSkip("choice");
    return;
  }
  if (!_phraseSeen && !PlayerSettings::Current().skipUnseen) {
    StopSkip("unseen");
    return;
  }
  _skipTimer += scene().clock().deltaTime;
  if (_skipTimer < kSkipStep) return;
  // The remainder is dropped, so frames of 0.04 s pass a phrase on every third one, at 0.12 s.
  _skipTimer = 0.0f;
  box.NextPhrase();  // no need to finish the typing of a phrase being passed
}

void SkipAuto::Auto(DialogTablo& box) {
  if (box.typing() || !box.Choices().empty()) {
    // Held at zero while text is being typed, so the delay counts from the end of typing.
    _autoTimer = 0.0f;
    return;
  }
  _autoTimer += scene().clock().deltaTime;
  if (_autoTimer < PlayerSettings::Current().autoDelay) return;
  _autoTimer = 0.0f;
  box.BttnClickNextPhrase();
}

void SkipAuto::SaveSeen(bool now) {
  if (!SeenPhrases::dirty()) return;
  // Time is added only while marks are waiting, as the return above leaves the timer alone.
  _saveTimer += scene().clock().deltaTime;
  if (!now && _saveTimer < kSaveEvery) return;
  _saveTimer = 0.0f;
  SeenPhrases::Save();
}
