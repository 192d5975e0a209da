/*
 * Routes requests for dialogs and notifications to boxes. A call enters through a static delegate,
 * passes through a handle to the hub's method, files the caller's callbacks in DialogTablo::Close
 * under the dialog's name, and ends in ShowSprite of a box made from the template. Callbacks must
 * be filed before the box starts, and DialogNotReplay is the name that blocks a second start. The
 * catalogue, the delegates and that name are static and so shared between hubs. _charMng must be
 * set and the save record present before Awake runs, since the catalogue is built there.
 */
#include "dialogs/Dialog.h"

#include <utility>

#include "dialogs/DialogTablo.h"
#include "engine/Assert.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "locations/NameLocPanel.h"
#include "locations/Show.h"
#include "shell/ButtonJumpFade.h"
#include "shell/ComfortEvents.h"
#include "state/SS.h"

namespace {

// Callbacks go in before the dialog starts. A name that still has some is
// a dialog whose box has not closed yet: the first registration stays.
bool Register(const std::string& name, DialogTablo::CloseDel callbacks) {
  // emplace leaves an existing entry alone and reports false in .second, so the earlier caller's
  // callbacks survive and the later caller's are dropped.
  if (!DialogTablo::Close.emplace(name, std::move(callbacks)).second) {
    Debug::LogError("dialog \"" + name + "\" already has close callbacks (it has not closed yet); not started again");
    return false;
  }
  return true;
}

}  // namespace

// ---------------------------------------------------------------- creation

void Dialog::Awake() {
  Show::Dialog = this;
  // Published before the catalogue is filled. If Start1 returns early for want of a manager, the
  // delegates still exist and find DictDialog empty.
  Publish();
  Start1();
}

void Dialog::OnDestroy() {
  // Only the live hub takes its operations with it; a newer hub keeps its own.
  if (Show::Dialog.get() != this) return;
  // Null delegates tell callers that no hub is present: DialogAutomation::Build tests
  // Dialog::Build before calling it.
  Show::Dialog = nullptr;
  Build = nullptr;
  BuildWithDic = nullptr;
  BuildYesNo = nullptr;
  Build_5 = nullptr;
  Notification = nullptr;
  NotificationWithDic = nullptr;
  NotificationYesNo = nullptr;
  IsComplite = nullptr;
}

void Dialog::Publish() {
  // Through a handle, so a delegate kept somewhere past the hub's scene
  // finds it gone instead of calling into freed memory.
  Ref<Dialog> self = this;
  // Copied into each delegate below. When the hub is gone it logs which operation was tried and
  // returns null, so the call does nothing and IsComplite answers false.
  auto hub = [self](const char* operation) -> Dialog* {
    if (!self) Debug::LogError(std::string("Dialog.") + operation + ": the dialog hub is gone");
    return self.get();
  };
  Build = [hub](const std::string& name) {
    if (Dialog* d = hub("Build")) d->BuildVoid(name);
  };
  BuildWithDic = [hub](const std::string& name, DelegateVoid voidDel) {
    if (Dialog* d = hub("BuildWithDic")) d->BuildWithVoidVoid(name, std::move(voidDel));
  };
  BuildYesNo = [hub](const std::string& name, DelegateVoid yes, DelegateVoid no) {
    if (Dialog* d = hub("BuildYesNo")) d->BuildYesNoVoid(name, std::move(yes), std::move(no));
  };
  Build_5 = [hub](const std::string& name, DelegateVoid a, DelegateVoid b, DelegateVoid c, DelegateVoid e,
                  DelegateVoid f) {
    if (Dialog* d = hub("Build_5"))
      d->Build_5Void(name, std::move(a), std::move(b), std::move(c), std::move(e), std::move(f));
  };
  Notification = [hub](const std::string& text) {
    if (Dialog* d = hub("Notification")) d->NotificationVoid(text);
  };
  NotificationWithDic = [hub](const std::string& text, DelegateVoid voidDel) {
    if (Dialog* d = hub("NotificationWithDic")) d->NotificationWithDicVoid(text, std::move(voidDel));
  };
  NotificationYesNo = [hub](const std::string& text, DelegateVoid yes, DelegateVoid no) {
    if (Dialog* d = hub("NotificationYesNo")) d->NotificationYesNoVoid(text, std::move(yes), std::move(no));
  };
  IsComplite = [hub](const std::string& name) {
    const Dialog* d = hub("IsComplite");
    return d && d->CompliteVoid(name);
  };
}

// Example: with dialogs a and b loaded and a save holding {a, true}, the catalogue gets a as
// completed and b as not completed, and {b, false} is appended to the save.
void Dialog::Start1() {
  DictDialog.clear();
  if (!_charMng) {
    Debug::LogError("Dialog: no character manager, so no dialogs");
    return;
  }
  std::vector<DialogNameAndCheck>& saved = SS::sv->Dialogs;
  for (const std::shared_ptr<::DialogData>& asset : _charMng->DialogData) {
    if (!asset) {
      Debug::LogError("Dialog: an empty entry in the list of dialogs is left out");
      continue;
    }
    if (DictDialog.contains(asset->name)) {
      Debug::LogError("Dialog: two dialogs are named \"" + asset->name + "\"; the second is left out");
      continue;
    }
    bool remove = false;
    bool known = false;
    for (const DialogNameAndCheck& entry : saved) {
      if (entry.Name == asset->name) {
        remove = entry.Remove;
        known = true;
        break;
      }
    }
    // Done after the search loop has ended, because push_back can reallocate the vector that the
    // loop was walking.
    if (!known) saved.push_back({asset->name, false});
    DictDialog.emplace(asset->name, DialogDataAndCheck{asset, remove});
  }
}

// ---------------------------------------------------------------- dialogs

void Dialog::BuildVoid(const std::string& nameDialog) {
  if (NameLocPanel::Close) NameLocPanel::Close();
  DialogTablo::StopButtonJumpFade.clear();
  if (DialogNotReplay == nameDialog) return;  // open already

  const auto entry = DictDialog.find(nameDialog);
  if (entry == DictDialog.end() || !entry->second.DialogData) {
    Debug::LogWarning("Не найден диалоговый блок: " + nameDialog);
    // A dialog that never opens is not "the one most recently started", and
    // callbacks registered for it would only block its name for good.
    DialogTablo::Close.erase(nameDialog);
    return;
  }
  // Listeners run before DialogNotReplay changes, so on entry to them it still holds the previous
  // value.
  ComfortEvents::DialogStarting.Invoke(nameDialog);
  DialogNotReplay = nameDialog;
  // A shared owner of its own, so the record stays alive for the box even if DictDialog is cleared
  // meanwhile.
  std::shared_ptr<const ::DialogData> record = entry->second.DialogData;
  DialogTablo* tablo = MakeTablo();
  if (!tablo) {
    // With no box to close, a name left here would make the next start of this dialog return as
    // already open.
    DialogNotReplay.clear();
    return;
  }
  // Markers are hidden once a box exists; after a failed MakeTablo they stay as they were.
  SaveActiveBttn();
  tablo->ShowSprite(std::move(record), true);
}

void Dialog::BuildWithVoidVoid(const std::string& nameDialog, DelegateVoid voidDel) {
  // The one callback takes the first of five slots; the other four are passed unset.
  if (!Register(nameDialog, DialogTablo::CloseDel(std::move(voidDel), {}, {}, {}, {}))) return;
  BuildVoid(nameDialog);
}

void Dialog::BuildYesNoVoid(const std::string& nameDialog, DelegateVoid yes, DelegateVoid no) {
  if (!Register(nameDialog, DialogTablo::CloseDel(std::move(yes), std::move(no)))) return;
  BuildVoid(nameDialog);
}

void Dialog::Build_5Void(const std::string& nameDialog, DelegateVoid _1, DelegateVoid _2, DelegateVoid _3,
                         DelegateVoid _4, DelegateVoid _5) {
  if (!Register(nameDialog, DialogTablo::CloseDel(std::move(_1), std::move(_2), std::move(_3), std::move(_4),
                                                  std::move(_5)))) {
    return;
  }
  BuildVoid(nameDialog);
}

// A name missing from the catalogue counts as not completed. The answer comes from the catalogue's
// copy of the flag, not from the save record.
bool Dialog::CompliteVoid(const std::string& nameDialog) const {
  const auto entry = DictDialog.find(nameDialog);
  return entry != DictDialog.end() && entry->second.Remove;
}

// ---------------------------------------------------------------- notifications

void Dialog::NotificationVoid(const std::string& notification) {
  DialogTablo::StopButtonJumpFade.clear();
  auto record = std::make_shared<::DialogData>();
  // The text doubles as the name, matching the key under which NotificationWithDicVoid and
  // NotificationYesNoVoid register their callbacks.
  record->name = notification;
  PhraseList phrase;
  phrase.CloseDialog = true;
  phrase.ActiveChars = std::vector<PhraseList::ActiveChar>{};
  switch (SS::sv->Lang) {
    case lng::rus: phrase.TextRus = notification; break;
    case lng::eng: phrase.TextEng = notification; break;
    case lng::por: phrase.TextPor = notification; break;
    default: break;
  }
  record->Phrases.push_back(std::move(phrase));
  // Unlike BuildVoid, this path neither sets DialogNotReplay nor raises DialogStarting, so a
  // notification does not count as the dialog most recently started.
  if (DialogTablo* tablo = MakeTablo()) tablo->ShowSprite(std::move(record), false);
}

// Since the text is the key, a second notification with the same text is refused while the first
// one's callbacks are still registered.
void Dialog::NotificationWithDicVoid(const std::string& notification, DelegateVoid voidDel) {
  if (!Register(notification, DialogTablo::CloseDel(std::move(voidDel), {}, {}, {}, {}))) return;
  NotificationVoid(notification);
}

void Dialog::NotificationYesNoVoid(const std::string& notification, DelegateVoid yes, DelegateVoid no) {
  if (!Register(notification, DialogTablo::CloseDel(std::move(yes), std::move(no)))) return;
  NotificationVoid(notification);
}

// ---------------------------------------------------------------- boxes

DialogTablo* Dialog::MakeTablo() {
  GameObject* object = scene().Instantiate(_prefabTablo, &gameObject());
  auto* tablo = object->GetComponentInChildren<DialogTablo>();
  VG_ASSERT(tablo, "Dialog: _prefabTablo must make a DialogTablo (DialogPrefabs::Tablo)");
  // The object was already placed under the hub, so it is removed again rather than left there
  // without a box.
  if (!tablo) scene().Destroy(object);
  return tablo;
}

void Dialog::SaveActiveBttn() {
  DialogTablo::BuferLocation = SS::sv->CrntLoc;
  for (ButtonJumpFade* marker : scene().FindObjectsOfType<ButtonJumpFade>()) {
    // A marker that is disabled already is neither touched nor listed, so the list holds exactly
    // what this call hid.
    if (!marker->enabled()) continue;
    marker->gameObject().SetActive(false);
    DialogTablo::StopButtonJumpFade.push_back(marker);
  }
}
