#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "dialogs/CharacterManeger.h"
#include "dialogs/DelegateVoid.h"
#include "dialogs/DialogData.h"
#include "dialogs/DialogNameAndCheck.h"
#include "engine/Component.h"
#include "engine/Prefab.h"
#include "engine/StaticReset.h"
#include "engine/Ref.h"

class DialogTablo;

// The dialog hub: the one way the rest of the game starts a dialog or shows
// a notification. When it is created it publishes its operations as the
// static delegates below, registers itself as Show::Dialog and builds the
// catalogue of every dialog with its completed flag, kept in step with the
// save record. Starting a dialog registers the caller's close callbacks,
// hides the pulsing hint markers, refuses a second start of a dialog that
// is open, and makes a dialog box that plays it.
class Dialog : public Component {
 public:
  // An entry of the save record's Dialogs.
  using DialogNameAndCheck = ::DialogNameAndCheck;

  // A catalogue entry: the dialog and whether it has been completed.
  struct DialogDataAndCheck {
    std::shared_ptr<::DialogData> DialogData;
    bool Remove = false;
  };

  using BuildDel = std::function<void(const std::string& nameDialog)>;
  using BuildVoidDel = std::function<void(const std::string& nameDialog, DelegateVoid voidDel)>;
  using DelYesNo = std::function<void(const std::string& nameDialog, DelegateVoid yes, DelegateVoid no)>;
  using Del6 = std::function<void(const std::string& nameDialog, DelegateVoid _1, DelegateVoid _2, DelegateVoid _3,
                                  DelegateVoid _4, DelegateVoid _5)>;
  using CompliteDel = std::function<bool(const std::string& nameDialog)>;

  // --- configured by the scene composition ---
  Prefab _prefabTablo;               // the dialog box template
  Ref<CharacterManeger> _charMng;    // its DialogData lists every dialog

  static inline std::map<std::string, DialogDataAndCheck> DictDialog;
  // The dialog most recently started and not yet closed; empty when none.
  static inline std::string DialogNotReplay;

  // --- published when the hub is created ---
  static inline BuildDel Build;
  static inline BuildVoidDel BuildWithDic;
  static inline DelYesNo BuildYesNo;
  static inline Del6 Build_5;
  static inline BuildDel Notification;
  static inline BuildVoidDel NotificationWithDic;
  static inline DelYesNo NotificationYesNo;
  static inline CompliteDel IsComplite;
  static inline const bool resetRegistered_ = StaticReset::Register([] {
    DictDialog.clear();
    DialogNotReplay.clear();
    Build = nullptr;
    BuildWithDic = nullptr;
    BuildYesNo = nullptr;
    Build_5 = nullptr;
    Notification = nullptr;
    NotificationWithDic = nullptr;
    NotificationYesNo = nullptr;
    IsComplite = nullptr;
  });

  void BuildVoid(const std::string& nameDialog);
  void BuildWithVoidVoid(const std::string& nameDialog, DelegateVoid voidDel);
  void BuildYesNoVoid(const std::string& nameDialog, DelegateVoid yes, DelegateVoid no);
  void Build_5Void(const std::string& nameDialog, DelegateVoid _1, DelegateVoid _2, DelegateVoid _3, DelegateVoid _4,
                   DelegateVoid _5);
  void NotificationVoid(const std::string& notification);
  void NotificationWithDicVoid(const std::string& notification, DelegateVoid voidDel);
  void NotificationYesNoVoid(const std::string& notification, DelegateVoid yes, DelegateVoid no);
  bool CompliteVoid(const std::string& nameDialog) const;

  // Hides every enabled hint marker of the scene for the dialog's time.
  void SaveActiveBttn();
  // Builds the catalogue from the character manager and the save record.
  void Start1();

  void Awake() override;
  void OnDestroy() override;

 private:
  void Publish();
  // A new box from the template, under the hub; null (logged) when the
  // template makes none.
  DialogTablo* MakeTablo();
};
