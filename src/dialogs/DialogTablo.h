#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/DelegateVoid.h"
#include "dialogs/DialogData.h"
#include "dialogs/DialogFon.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "shell/ButtonJumpFade.h"
#include "state/Location.h"
#include "state/Value.h"

class MenuBuilder;
struct CharactersList;

// The dialog box: plays one dialog record from its first phrase to its
// close. It types each phrase, shows who speaks and the background, offers
// choices, collects variable edits (applied only at the close, so the
// dialog's own conditions see the values from before it) and follows
// conditional jumps. Closing records completion, asks for a refresh of the
// location, brings back what the hub hid and runs the one callback that
// YesNo selects. The hub makes a new box from the template for every
// dialog and notification; the box destroys itself after fading out.
class DialogTablo : public Component {
 public:
  // One variable edit collected on the way, applied at the close.
  struct buferEditVerbl {
    Value value = Value::YesNo;
    std::string crnt;
  };

  // The callbacks of one started dialog; which one runs at the close
  // depends on YesNo.
  struct CloseDel {
    DelegateVoid _1, Yes, No, _4, _5;

    CloseDel() = default;
    CloseDel(DelegateVoid yes, DelegateVoid no);
    CloseDel(DelegateVoid first, DelegateVoid yes, DelegateVoid no, DelegateVoid fourth, DelegateVoid fifth);

    // The callback for this YesNo value; empty when it selects none.
    DelegateVoid For(const std::string& yesNo) const;
  };

  // --- configured by the template ---
  Ref<Button> _bttnNext;  // moves the dialog on; the whole text box
  Ref<Label> _name;
  Ref<Label> _text;       // starts empty
  Prefab _menuBttn;       // an ordinary choice (a MenuBuilder)
  Prefab _menuBttnGem;    // the gem choice
  Ref<GameObject> _nameBox;
  Ref<GameObject> _contentMenu;
  Ref<GameObject> _contentChar;  // one SpriteCharacter per child
  float _speedLetter = 0.03f;
  Ref<DialogFon> _fonScr;
  // Ours on top of the original template:
  Ref<CanvasGroup> _group;    // the whole box, for the close fade
  Ref<GameObject> _nextIcon;  // the arrow: shown while the next control works
  // Takes Space and Enter while choices are shown, so the keys cannot
  // advance a box underneath this one.
  Ref<GameObject> _keyGuard;
  // The reader's comforts on top of that:
  Ref<GameObject> _textBox;    // grows with the player's text size
  Ref<GameObject> _closeBttn;  // the ✕ (a tap skips the scene at once)
  Ref<GameObject> _quickBar;   // Back, History, Skip, Auto, Save, ... under the text box
  Ref<Label> _skipLight, _autoLight;  // the quick bar's two toggles, lit while on
  Ref<GameObject> _reveal;     // while the box is hidden: any tap brings it back
  Ref<GameObject> _askSkip;    // "Skip this scene?" for the keyboard's Escape

  std::int32_t JumpIndex = 0;  // the phrase to show next

  // Filled by the hub, read at the close.
  static inline std::vector<Ref<ButtonJumpFade>> StopButtonJumpFade;
  static inline Location BuferLocation = Location::Start;
  static inline std::map<std::string, CloseDel> Close;
  // A phrase is on screen (its text typing or kept), after the portraits
  // were updated: the history and the skip read the box then.
  static inline Event<DialogTablo&> PhraseStarted;
  // The player took the choice at this position of the phrase's menu.
  static inline Event<DialogTablo&, int> ChoiceMade;
  static inline const bool resetRegistered_ = StaticReset::Register([] {
    StopButtonJumpFade.clear();
    BuferLocation = Location::Start;
    Close.clear();
    PhraseStarted.RemoveAll();
    ChoiceMade.RemoveAll();
  });

  static constexpr float kSlashPause = 1.0f;  // after a "/" in a text

  // Starts the box (the hub calls it right after making it).
  void ShowSprite(std::shared_ptr<const DialogData> dialog, bool hideInterface);
  void BttnClickNextPhrase();
  void NextPhrase();
  // The escape action: marks the dialog completed and closes it.
  void Esc();
  void CloseDiaolg();
  void DestroyMenu();
  void DestoyTablo();
  // A choice button was taken (before the menu goes).
  void TakeChoice(const MenuBuilder& choice);

  // The keyboard's way to the ✕: asks first, since one stray key must not
  // lose a dialog for good. Yes is Esc(); no keeps the dialog.
  void AskSkipScene();
  void AnswerSkipScene(bool yes);
  bool askingSkip() const;
  // Hides everything but the picture and the portraits; a tap brings it back.
  void SetHidden(bool hidden);
  bool hidden() const { return _hidden; }
  // Lights the quick bar's Skip and Auto as the reader has them.
  void ShowToggles(bool skip, bool autoAdvance);
  // The player's text size and speed; the box calls it when it starts, the
  // settings when they change under an open box.
  void ApplySettings();

  void Awake() override;
  void OnDestroy() override;

  // --- what the box is doing, for the runner and the tests ---
  const std::string& DialogName() const;
  const std::shared_ptr<const DialogData>& crntDialog() const { return _crntDialog; }
  // Position of the phrase on screen; -1 before the first.
  int PhraseIndex() const { return _crntIndex; }
  const std::string& crntText() const { return _crntText; }
  const std::vector<buferEditVerbl>& buferEdit() const { return _buferEdit; }
  bool closing() const { return _closing; }
  bool typing() const;
  // The choice buttons on screen, in order (not those being destroyed).
  std::vector<MenuBuilder*> Choices() const;
  const PhraseList* crntPhrase() const { return _crntPhrase; }
  // The one whose name is shown (the last speaker), or null.
  const CharactersList* Speaker() const { return _speaker; }
  // The slot the name plate stands over: 0 left, 1 centre, 2 right; -1 none.
  int PlateSlot() const { return _plateSlot; }
  // The phrase typed a text of its own (a choice phrase keeps the one before).
  bool ownText() const { return _ownText; }
  float letterWait() const;
  // How the gem choice (a picture on screen) is told in words: in the
  // history and to the self-voicing.
  static const char* const kGemWords[3];

 private:
  void ShowMenu();
  bool MakeChoice(const Prefab& prefab, std::int32_t jump, const std::string* text, bool gem, int index);
  void VrblEdit();
  void VrblIf();
  void Fon();
  void UpdateSprite();
  void SetNextEnabled(bool enabled);
  void CloseAfterError(const std::string& problem);
  static void MarkCompleted(const std::string& nameDialog);
  Routine TypeLetters(std::string text);
  void MovePlate(int slot);
  void RaisePhrase();

  std::shared_ptr<const DialogData> _crntDialog;
  const PhraseList* _crntPhrase = nullptr;  // inside _crntDialog
  int _crntIndex = -1;
  std::string _crntText;
  std::vector<buferEditVerbl> _buferEdit;
  Coroutine _crntCoroutineLetter;
  bool _phraseShown = false;
  bool _closing = false;
  bool _hidden = false;
  bool _ownText = false;
  const CharactersList* _speaker = nullptr;
  int _plateSlot = -1;
};
