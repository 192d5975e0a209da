/*
 * Keeps the open menus as a stack, open_, whose last entry is the topmost, and ties the named
 * actions of ComfortActions to it. Push instantiates a menu and records it; Close, CloseTop and
 * CloseAll destroy the objects and shorten the stack. An object can also die without passing
 * through these methods, so those that change the stack prune dead entries first, while the const
 * queries skip them.
 */
#include "comforts/MenuHost.h"

#include "comforts/ConfirmBox.h"
#include "comforts/SaveSlots.h"
#include "comforts/SlotsPanel.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "shell/ComfortActions.h"
#include "shell/LaungeSystem.h"
#include "state/SS.h"
#include "state/ST.h"
#include "state/SaveFile.h"
#include "state/Vrbl.h"

namespace {

constexpr float kToastSeconds = 2.5f;
// Indexed by the numeric value of MenuHost::Kind in TopName, so the order must follow the enum:
// Kind::Slots is 2 and gives "slots".
constexpr const char* kNames[] = {"title", "game", "slots", "confirm"};
// OnDestroy clears exactly these names; one set in Awake but absent here would stay registered
// after the host is gone.
const char* const kActions[] = {"game-menu", "save", "load", "quick-save", "quick-load", "title", "quit"};

void SaveAsPause() {
  SS::Quit();
  ST::Quit();
}

}  // namespace

void MenuHost::Awake() {
  Live = this;
  Ref<MenuHost> self = this;
  // Wraps a method that takes no arguments. The Ref is tested at the call, so an action fired
  // after the host is destroyed does nothing. OpenSlots needs its flag and therefore gets lambdas
  // of its own.
  auto with = [self](void (MenuHost::*act)()) {
    return [self, act] {
      if (self) (self.get()->*act)();
    };
  };
  ComfortActions::Set("game-menu", with(&MenuHost::ToggleGameMenu));
  ComfortActions::Set("save", [self] {
    if (self) self->OpenSlots(true);
  });
  ComfortActions::Set("load", [self] {
    if (self) self->OpenSlots(false);
  });
  ComfortActions::Set("quick-save", with(&MenuHost::QuickSave));
  ComfortActions::Set("quick-load", with(&MenuHost::QuickLoad));
  ComfortActions::Set("title", with(&MenuHost::ToTitle));
  ComfortActions::Set("quit", with(&MenuHost::Quit));
}

void MenuHost::Start() {
  // Not while this scene is about to give way to the one the save names:
  // that one shows the title.
  if (TitlePending && !SceneManager::LoadPending()) {
    TitlePending = false;
    OpenTitle();
  }
}

void MenuHost::OnDestroy() {
  // If another host has run Awake since, Live and the actions belong to it, and clearing them here
  // would leave its menus without actions.
  if (Live.get() != this) return;
  Live = nullptr;
  for (const char* name : kActions) ComfortActions::Clear(name);
}

void MenuHost::Prune() {
  std::erase_if(open_, [](const Shown& s) { return !s.object || s.object->destroyPending(); });
}

GameObject* MenuHost::Push(Kind kind, const Prefab& prefab) {
  Prune();
  GameObject* object = scene().Instantiate(prefab, &gameObject());
  // The new menu was just added among the children, so the toast box is moved behind it in order
  // to stay last.
  if (_toastBox) _toastBox->SetAsLastSibling();
  open_.push_back({kind, object});
  return object;
}

bool MenuHost::Open(Kind kind) const {
  for (const Shown& s : open_) {
    if (s.kind == kind && s.object && !s.object->destroyPending()) return true;
  }
  return false;
}

const char* MenuHost::TopName() const {
  for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
    if (it->object && !it->object->destroyPending()) return kNames[static_cast<int>(it->kind)];
  }
  return nullptr;
}

SlotsPanel* MenuHost::Slots() const {
  for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
    if (it->kind == Kind::Slots && it->object && !it->object->destroyPending()) {
      return it->object->GetComponent<SlotsPanel>();
    }
  }
  return nullptr;
}

void MenuHost::OpenTitle() {
  CloseAll();
  Push(Kind::Title, _title);
}

void MenuHost::OpenGameMenu() {
  if (Open(Kind::Game) || Open(Kind::Title)) return;
  Push(Kind::Game, _gameMenu);
}

void MenuHost::OpenSlots(bool saving) {
  // Nothing to save from the title: the game under it is the autosave.
  if (saving && Open(Kind::Title)) return;
  Prune();
  // Closing the old slots menu also takes down whatever was opened over it, such as a question.
  if (SlotsPanel* old = Slots()) Close(old->gameObject());
  GameObject* object = Push(Kind::Slots, _slots);
  if (auto* panel = object->GetComponent<SlotsPanel>()) panel->Open(saving);
}

void MenuHost::Confirm(const std::string& question, DelegateVoid yes) {
  GameObject* object = Push(Kind::Confirm, _confirm);
  if (auto* box = object->GetComponent<ConfirmBox>()) box->Ask(question, std::move(yes));
}

void MenuHost::Close(GameObject& menu) {
  Prune();
  for (std::size_t i = 0; i < open_.size(); ++i) {
    if (open_[i].object.get() != &menu) continue;
    // Runs from the top down to the found menu: with three open and i = 1 it destroys entry 2,
    // then 1, and the resize keeps entry 0.
    for (std::size_t j = open_.size(); j-- > i;) {
      if (open_[j].object) scene().Destroy(open_[j].object.get());
    }
    open_.resize(i);
    return;
  }
}

void MenuHost::CloseTop() {
  Prune();
  if (open_.empty()) return;
  if (open_.back().kind == Kind::Title) return;  // the title is left only by its buttons
  Close(*open_.back().object);
}

void MenuHost::CloseAll() {
  Prune();
  for (const Shown& s : open_) {
    if (s.object) scene().Destroy(s.object.get());
  }
  open_.clear();
}

void MenuHost::ToggleGameMenu() {
  Prune();
  if (open_.empty()) {
    OpenGameMenu();
    return;
  }
  // With only the title open this changes nothing, since CloseTop refuses to close it.
  CloseTop();
}

void MenuHost::ToTitle() {
  SaveAsPause();
  OpenTitle();
}

void MenuHost::Quit() {
  SaveAsPause();
  if (QuitGame) QuitGame();
}

void MenuHost::NewGame() {
  auto fresh = std::make_shared<SS::Save>();
  // The player's choices of language and loudness are not the story's.
  fresh->Lang = SS::sv->Lang;
  fresh->MusicFill = SS::sv->MusicFill;
  fresh->SoundFill = SS::sv->SoundFill;
  // From here on SS::sv is the new record, so the settings above have to be copied before this
  // line.
  SS::sv = fresh;
  Vrbl::Vrbls = Vrbl::DefaultList();
  fresh->SaveVrbls = Vrbl::Vrbls;
  Vrbl::UpdateVrbls();
  ST::sv = std::make_shared<ST::Save>();
  SaveFile::HoldWrites(false);
  SaveAsPause();
  CloseAll();
  SceneManager::LoadSceneAsync("Novella");
}

void MenuHost::QuickSave() {
  if (SaveSlots::Write(SaveSlots::kQuick)) Toast(LaungeSystem::Word("QuickSaved"));
}

void MenuHost::QuickLoad() {
  const SaveSlots::Header quick = SaveSlots::Read(SaveSlots::kQuick);
  // Read reports a record that exists but does not parse as not empty, so a failed Load after it
  // means damage, not a missing save. Load itself schedules the scene.
  if (quick.empty || !SaveSlots::Load(SaveSlots::kQuick)) {
    Toast(LaungeSystem::Word(quick.empty ? "QuickNone" : "SlotDamaged"));
    return;
  }
  CloseAll();
}

void MenuHost::Toast(const std::string& text) {
  if (!_toast || !_toastBox) return;
  _toast->text = text;
  _toastBox->SetActive(true);
  // Restarts the countdown: a second toast one second after the first stays until 3.5 s, instead
  // of being hidden by the first one's timer at 2.5 s.
  if (toastRoutine_) StopCoroutine(toastRoutine_);
  toastRoutine_ = StartCoroutine(HideToast());
}

Routine MenuHost::HideToast() {
  co_await Wait(kToastSeconds);
  if (_toastBox) _toastBox->SetActive(false);
  toastRoutine_ = {};
}
