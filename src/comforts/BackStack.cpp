#include "comforts/BackStack.h"

#include "dialogs/Dialog.h"
#include "dialogs/DialogFon.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "locations/Interface.h"
#include "locations/LocMngr.h"
#include "locations/LocationScript.h"
#include "locations/Show.h"
#include "shell/ComfortActions.h"
#include "shell/ComfortEvents.h"
#include "shell/FadeTime.h"
#include "state/SaveFile.h"
#include "state/Vrbl.h"

namespace {

using Hero = SS::Save::Hero;

std::shared_ptr<Hero> CopyHero(const std::shared_ptr<Hero>& hero) {
  return hero ? std::make_shared<Hero>(*hero) : nullptr;
}

// The layout the location manager shows now (its last child).
GameObject* ShownLayout() {
  LocMngr* manager = Show::Loc.get();
  if (!manager || manager->fading() || manager->gameObject().childCount() == 0) return nullptr;
  const std::vector<GameObject*>& children = manager->gameObject().children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (!(*it)->destroyPending()) return *it;
  }
  return nullptr;
}

// How long the location manager takes to swap a layout (the fade) and
// raise its refresh, with a margin; a rebuild that takes longer has failed.
constexpr int kRebuildFrames = 4 * 60;

}  // namespace

std::shared_ptr<SS::Save> BackStack::CopyOf(const SS::Save& save) {
  auto copy = std::make_shared<SS::Save>(save);
  copy->SaveVrbls = std::make_shared<Vrbl::List>();
  if (save.SaveVrbls) {
    for (const auto& v : *save.SaveVrbls) {
      if (v) copy->SaveVrbls->push_back(std::make_shared<Vrbl::VrblList>(*v));
    }
  }
  copy->Tarvik = CopyHero(save.Tarvik);
  copy->Voviz = CopyHero(save.Voviz);
  // At a first start Player is the Tarvik record itself; the copy keeps that.
  if (save.Player && save.Player == save.Tarvik) {
    copy->Player = copy->Tarvik;
  } else if (save.Player && save.Player == save.Voviz) {
    copy->Player = copy->Voviz;
  } else {
    copy->Player = CopyHero(save.Player);
  }
  return copy;
}

void BackStack::Awake() {
  Live = this;
  dialogToken_ = ComfortEvents::DialogStarting.Add([this](const std::string& name) { OnDialog(name); });
  jumpToken_ = ComfortEvents::LocationJumping.Add([this](int) { OnJump(); });
  choiceToken_ = ComfortEvents::ChoiceTaken.Add([this](const std::string&) { MovedOn(); });
  phraseToken_ = ComfortEvents::PhraseShown.Add([this](const std::string&, const std::string&) {
    // The restored dialog's first phrase is the restore itself.
    if (holding_ && ++phrasesSinceRestore_ > 1) MovedOn();
  });
  Ref<BackStack> self = this;
  ComfortActions::Set("back", [self] {
    if (self) self->Back();
  });
}

void BackStack::OnDestroy() {
  ComfortEvents::DialogStarting.Remove(dialogToken_);
  ComfortEvents::LocationJumping.Remove(jumpToken_);
  ComfortEvents::ChoiceTaken.Remove(choiceToken_);
  ComfortEvents::PhraseShown.Remove(phraseToken_);
  if (Live.get() == this) {
    Live = nullptr;
    ComfortActions::Clear("back");
  }
  // A scene change is the player's own act: what is shown is theirs now.
  if (holding_) SaveFile::HoldWrites(false);
}

void BackStack::Keep(Step step) {
  // Vrbl::Vrbls is the live list; the record's own may lag until a save.
  SS::Save record = *SS::sv;
  record.SaveVrbls = Vrbl::Vrbls;
  step.save = CopyOf(record);
  step.arcade = std::make_shared<ST::Save>(*ST::sv);
  step.location = SS::sv->CrntLoc;
  step.layout = ShownLayout();
  steps_.push_back(std::move(step));
  while (steps_.size() > kDepth) steps_.pop_front();
}

void BackStack::OnDialog(const std::string& name) {
  if (!replaying_) MovedOn();
  Step step;
  step.dialog = true;
  step.name = name;
  if (const auto it = DialogTablo::Close.find(name); it != DialogTablo::Close.end()) {
    step.hadCallbacks = true;
    step.callbacks = it->second;
  }
  step.handler = LocationScript::Clicking;
  step.argument = LocationScript::ClickingArgument;
  Keep(std::move(step));
}

void BackStack::OnJump() {
  if (!replaying_) MovedOn();
  Keep(Step{});
}

void BackStack::MovedOn() {
  if (!holding_) return;
  holding_ = false;
  restored_.clear();
  const bool asked = SaveFile::HeldWriteSkipped();
  SaveFile::HoldWrites(false);
  // The saves the story asked for meanwhile, of the state the player has
  // now played on from.
  if (asked) {
    SS::Quit();
    ST::Quit();
  }
}

void BackStack::Update() {
  if (!holding_ || restored_.empty()) return;
  const bool open = Dialog::DialogNotReplay == restored_;
  if (open) restoredOpened_ = true;
  // The restored dialog has been played to its end.
  if (restoredOpened_ && !open) MovedOn();
}

bool BackStack::Back() {
  if (replaying_) return false;
  // Inside a dialog shown again and not yet played on, back goes one
  // dialog further; otherwise it starts the latest dialog over.
  auto target = steps_.end();
  bool skippedFresh = !(holding_ && !restored_.empty());
  for (auto it = steps_.end(); it != steps_.begin();) {
    --it;
    if (!it->dialog) continue;
    if (!skippedFresh) {
      skippedFresh = true;
      continue;
    }
    target = it;
    break;
  }
  if (target == steps_.end()) return false;
  Step step = *target;
  steps_.erase(target, steps_.end());
  SaveFile::HoldWrites(true);
  holding_ = true;
  restored_.clear();
  restoredOpened_ = false;
  phrasesSinceRestore_ = 0;
  CloseOpenBoxes();
  Restore(step);
  StartCoroutine(Replay(std::move(step)));
  return true;
}

void BackStack::CloseOpenBoxes() {
  // Gone without their close: no callback runs, nothing is marked
  // completed; the box's own teardown frees the dialog's name.
  for (DialogTablo* box : scene().FindObjectsOfType<DialogTablo>()) {
    if (box->destroyPending() || box->closing()) continue;
    if (box->_fonScr) box->_fonScr->Hide();
    scene().Destroy(&box->gameObject());
  }
  if (Interface::AllShow) Interface::AllShow();
}

void BackStack::Restore(const Step& step) {
  SS::sv = CopyOf(*step.save);
  Vrbl::Vrbls = SS::sv->SaveVrbls;
  Vrbl::Test();
  ST::sv = std::make_shared<ST::Save>(*step.arcade);
  // The hub's catalogue keeps the completed flags beside the record.
  for (auto& [name, entry] : Dialog::DictDialog) entry.Remove = false;
  for (const DialogNameAndCheck& d : SS::sv->Dialogs) {
    if (auto it = Dialog::DictDialog.find(d.Name); it != Dialog::DictDialog.end()) it->second.Remove = d.Remove;
  }
}

Routine BackStack::Replay(Step step) {
  replaying_ = true;
  // The closed boxes are torn down at the end of this frame, and with them
  // the dialog's name; it can be started again from the next.
  co_await NextFrame();
  if (step.layout && step.layout.get() == ShownLayout()) {
    // The same layout: its objects follow the restored records at the refresh.
    if (LocMngr::JumpLoc) LocMngr::JumpLoc(SS::sv->CrntLoc);
  } else {
    co_await Rebuild(step);
  }
  // The refresh's own rules may start the dialog (a place's arrival); only
  // when they do not is it started here.
  co_await Wait(kDurationFade + 0.1f);
  if (Dialog::DialogNotReplay.empty()) StartAgain(step);
  if (Dialog::DialogNotReplay == step.name) restored_ = step.name;
  replaying_ = false;
}

Routine BackStack::Rebuild(const Step& step) {
  GameObject* old = ShownLayout();
  if (LocMngr::JumpLoc) LocMngr::JumpLoc(static_cast<int>(step.location), true);
  LocationScript* script = nullptr;
  for (int frame = 0; frame < kRebuildFrames && !script; ++frame) {
    co_await NextFrame();
    GameObject* shown = ShownLayout();
    if (shown && shown != old) script = shown->GetComponent<LocationScript>();
  }
  if (!script) {
    Debug::LogWarning("back: the place " + std::to_string(static_cast<int>(step.location)) + " was not rebuilt");
    co_return;
  }
  co_await NextFrame();  // the new script has started
  if (!step.handler.empty()) script->Click(step.handler, step.argument);
}

void BackStack::StartAgain(const Step& step) {
  if (step.hadCallbacks && Dialog::Build_5) {
    const DialogTablo::CloseDel& c = step.callbacks;
    Dialog::Build_5(step.name, c._1, c.Yes, c.No, c._4, c._5);
  } else if (Dialog::Build) {
    Dialog::Build(step.name);
  }
}
