#include "dialogs/DialogTablo.h"

#include <algorithm>
#include <utility>

#include "dialogs/CharacterManeger.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogPrefabs.h"
#include "dialogs/MenuBuilder.h"
#include "dialogs/SpriteCharacter.h"
#include "engine/Assert.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/UiTweens.h"
#include "locations/Interface.h"
#include "locations/LocMngr.h"
#include "shell/ComfortEvents.h"
#include "shell/LaungeSystem.h"
#include "shell/PlayerSettings.h"
#include "state/SS.h"
#include "state/Vrbl.h"

namespace {

// The text of the player's language. Any other language leaves `out` as it
// was, so a label keeps what it showed before.
void InLanguage(const std::string& rus, const std::string& eng, const std::string& por, std::string& out) {
  switch (SS::sv->Lang) {
    case lng::rus: out = rus; break;
    case lng::eng: out = eng; break;
    case lng::por: out = por; break;
    default: break;
  }
}

// Bytes of the UTF-8 character that starts with `lead`; a stray byte counts
// as one, so broken text still types to its end.
std::size_t CharBytes(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

std::size_t CharCount(const std::string& text) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size(); i += CharBytes(static_cast<unsigned char>(text[i]))) ++n;
  return n;
}

std::string Shown(std::string text) {
  std::replace(text.begin(), text.end(), '/', ' ');
  return text;
}

}  // namespace

const char* const DialogTablo::kGemWords[3] = {"Кристалл", "Gem", "Gema"};

// ---------------------------------------------------------------- callbacks

DialogTablo::CloseDel::CloseDel(DelegateVoid yes, DelegateVoid no) : Yes(std::move(yes)), No(std::move(no)) {}

DialogTablo::CloseDel::CloseDel(DelegateVoid first, DelegateVoid yes, DelegateVoid no, DelegateVoid fourth,
                                DelegateVoid fifth)
    : _1(std::move(first)), Yes(std::move(yes)), No(std::move(no)), _4(std::move(fourth)), _5(std::move(fifth)) {}

DelegateVoid DialogTablo::CloseDel::For(const std::string& yesNo) const {
  if (yesNo == "null(1)") return _1;
  // BuildWithDic puts its one callback in _1 and expects it on yes as well;
  // Build_5 has its own yes (and a _4), so there Yes is meant.
  if (yesNo == "yes(2)") return _1 && !_4 ? _1 : Yes;
  if (yesNo == "no(3)") return No;
  if (yesNo == "(4)") return _4;
  if (yesNo == "(5)") return _5;
  return {};
}

// ---------------------------------------------------------------- life

void DialogTablo::Awake() {
  // The box's parts come from its template in code, not from data: a
  // missing one is a mistake in DialogPrefabs.
  VG_ASSERT(_bttnNext && _text, "DialogTablo: the box template must set _bttnNext and _text");
  if (!_bttnNext) return;
  Ref<DialogTablo> self = this;
  _bttnNext->onClick->Add([self] {
    if (self) self->BttnClickNextPhrase();
  });
}

void DialogTablo::OnDestroy() {
  if (_closing) return;
  // Gone without closing (its scene was unloaded): the process-wide state
  // must not go on saying this dialog is open, or it could never be started
  // again, nor keep callbacks into objects of the old scene.
  const std::string& name = DialogName();
  if (Dialog::DialogNotReplay == name) Dialog::DialogNotReplay.clear();
  Close.erase(name);
}

const std::string& DialogTablo::DialogName() const {
  static const std::string none;
  return _crntDialog ? _crntDialog->name : none;
}

bool DialogTablo::typing() const {
  return _crntCoroutineLetter && scene().routines().IsRunning(_crntCoroutineLetter);
}

std::vector<MenuBuilder*> DialogTablo::Choices() const {
  std::vector<MenuBuilder*> out;
  if (!_contentMenu) return out;
  for (GameObject* child : _contentMenu->children()) {
    if (child->destroyPending() || !child->activeSelf()) continue;
    if (auto* choice = child->GetComponent<MenuBuilder>()) out.push_back(choice);
  }
  return out;
}

// ---------------------------------------------------------------- playing

void DialogTablo::ShowSprite(std::shared_ptr<const DialogData> dialog, bool hideInterface) {
  Vrbl::Set(Value::YesNo, "null(1)");
  if (hideInterface && Interface::AllHide) Interface::AllHide();
  if (_fonScr) {
    if (auto* fitter = _fonScr->gameObject().GetComponent<AspectRatioFitter>()) fitter->SetEnabled(true);
  }
  _crntDialog = std::move(dialog);
  JumpIndex = 0;
  ApplySettings();
  NextPhrase();
}

void DialogTablo::NextPhrase() {
  if (_closing) return;
  if (!_crntDialog) {
    CloseAfterError("DialogTablo: started without a dialog record");
    return;
  }
  const std::vector<PhraseList>& phrases = _crntDialog->Phrases;
  std::size_t passed = 0;
  int shown = _crntIndex;
  while (true) {
    if (!_crntPhrase && !phrases.empty()) _crntPhrase = &phrases.front();
    // "Something shown" rather than "the label is not empty": a phrase whose
    // text is empty (or has none in this language) must still let its
    // CloseDialog close the dialog, or the box could never be left.
    if (_crntPhrase && _crntPhrase->CloseDialog && _phraseShown) {
      CloseDiaolg();
      return;
    }
    // Authored data must not jump outside the dialog. If it does, leaving
    // the phrase closes the dialog as if that phrase had CloseDialog
    // (its CompliteDialog counts), with an error naming the place.
    if (JumpIndex < 0 || static_cast<std::size_t>(JumpIndex) >= phrases.size()) {
      CloseAfterError("dialog \"" + DialogName() + "\": jump to phrase " + std::to_string(JumpIndex) +
                      ", but it has " + std::to_string(phrases.size()) + " phrases; closing it");
      return;
    }
    // Edits wait for the close and conditions read the live variables, so
    // a chain of skipped phrases goes the same way every time: past more
    // phrases than the dialog has, it is a loop that will never show
    // anything, and closing is the only way out.
    if (++passed > phrases.size()) {
      CloseAfterError("dialog \"" + DialogName() + "\": skipped phrases loop at phrase " +
                      std::to_string(JumpIndex) + "; closing it");
      return;
    }
    shown = JumpIndex;
    _crntPhrase = &phrases[static_cast<std::size_t>(JumpIndex)];
    InLanguage(_crntPhrase->TextRus, _crntPhrase->TextEng, _crntPhrase->TextPor, _crntText);
    JumpIndex = _crntPhrase->JumpNextIndex;
    VrblEdit();
    VrblIf();
    if (!_crntPhrase->SkipPhrase) break;
  }

  // A choice made while the phrase before was still typing must not leave
  // that typing running into the new phrase's text.
  if (_crntCoroutineLetter) StopCoroutine(_crntCoroutineLetter);
  _crntIndex = shown;
  _phraseShown = true;
  _ownText = !(_crntPhrase->HasMenu() && _text && !_text->text.empty());
  _crntCoroutineLetter = StartCoroutine(TypeLetters(_crntText));
  ShowMenu();
  Fon();
  UpdateSprite();
  RaisePhrase();
}

void DialogTablo::RaisePhrase() {
  if (_ownText) ComfortEvents::PhraseShown.Invoke(_name ? _name->text : std::string(), Shown(_crntText));
  PhraseStarted.Invoke(*this);
}

void DialogTablo::CloseAfterError(const std::string& problem) {
  Debug::LogError(problem);
  CloseDiaolg();
}

void DialogTablo::VrblEdit() {
  if (!_crntPhrase->VrblEdit) return;
  for (const PhraseList::VrblEditList& edit : *_crntPhrase->VrblEdit) _buferEdit.push_back({edit.Get, edit.Set});
}

void DialogTablo::VrblIf() {
  if (!_crntPhrase->VrblIf) return;
  for (const PhraseList::VrblIfList& jump : *_crntPhrase->VrblIf) {
    bool holds = true;
    if (jump.VrblEdit) {
      for (const PhraseList::VrblEditList& condition : *jump.VrblEdit) {
        if (Vrbl::Get(condition.Get) != condition.Set) {
          holds = false;
          break;
        }
      }
    }
    if (holds) {
      JumpIndex = jump.JumpNextIndex;
      return;
    }
  }
}

Routine DialogTablo::TypeLetters(std::string text) {
  if (!_text) co_return;
  // A choice phrase leaves the text before it on screen.
  if (_crntPhrase && _crntPhrase->HasMenu() && !_text->text.empty()) co_return;
  _text->text.clear();
  if (PlayerSettings::Current().textSpeed <= PlayerSettings::kInstant) {
    _text->text = Shown(text);
    co_return;
  }
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t bytes = std::min(CharBytes(static_cast<unsigned char>(text[i])), text.size() - i);
    if (text[i] == '/') {
      _text->text += ' ';
      i += bytes;
      co_await Wait(kSlashPause);
    } else {
      _text->text.append(text, i, bytes);
      i += bytes;
      co_await Wait(letterWait());
    }
  }
}

float DialogTablo::letterWait() const {
  // The reader's speed scales the story's own pace, so the middle of the
  // range is exactly how the story was written to be typed.
  const float speed = PlayerSettings::Current().textSpeed;
  if (speed <= PlayerSettings::kInstant) return 0.0f;
  return _speedLetter * PlayerSettings::kStoryTypingSpeed / speed;
}

void DialogTablo::BttnClickNextPhrase() {
  if (_closing || !_text) return;
  if (CharCount(_text->text) == CharCount(_crntText)) {
    NextPhrase();
    return;
  }
  StopCoroutine(_crntCoroutineLetter);
  _crntCoroutineLetter = {};
  _text->text = Shown(_crntText);
  ShowMenu();
}

// ---------------------------------------------------------------- choices

void DialogTablo::ShowMenu() {
  SetNextEnabled(true);
  if (!_crntPhrase || !_crntPhrase->HasMenu()) return;
  SetNextEnabled(false);
  std::vector<std::string> offered;
  int index = -1;
  for (const PhraseList::MenuList& choice : *_crntPhrase->Menu) {
    ++index;
    if (choice.IsGem()) {
      // The gem choice is offered only to a player who has a gem to spend.
      static const std::string empty;
      if (SS::sv->Gem > 0 && MakeChoice(_menuBttnGem, choice.JumpNextIndex, &empty, true, index)) {
        offered.push_back(LaungeSystem::InLang(kGemWords[0], kGemWords[1], kGemWords[2]));
      }
      continue;
    }
    std::string text;
    bool known = true;
    switch (SS::sv->Lang) {
      case lng::rus: text = choice.ChoiceRus; break;
      case lng::eng: text = choice.ChoiceEng; break;
      case lng::por: text = choice.ChoicePor; break;
      default: known = false; break;
    }
    if (MakeChoice(_menuBttn, choice.JumpNextIndex, known ? &text : nullptr, false, index)) offered.push_back(text);
  }
  if (!offered.empty()) ComfortEvents::ChoicesShown.Invoke(offered);
}

bool DialogTablo::MakeChoice(const Prefab& prefab, std::int32_t jump, const std::string* text, bool gem, int index) {
  VG_ASSERT(_contentMenu && prefab.build, "DialogTablo: the box template must set _contentMenu, _menuBttn and _menuBttnGem");
  if (!_contentMenu || !prefab.build) return false;
  GameObject* button = scene().Instantiate(prefab, _contentMenu.get());
  auto* choice = button->GetComponentInChildren<MenuBuilder>();
  VG_ASSERT(choice, "DialogTablo: a choice template must make a MenuBuilder");
  if (!choice) {
    scene().Destroy(button);
    return false;
  }
  choice->dt = this;
  choice->JumpNext = jump;
  choice->Gem = gem;
  choice->MenuIndex = index;
  if (choice->Text && text) choice->Text->text = *text;
  return true;
}

void DialogTablo::TakeChoice(const MenuBuilder& choice) {
  if (_closing) return;
  ComfortEvents::ChoiceTaken.Invoke(choice.Gem ? LaungeSystem::InLang(kGemWords[0], kGemWords[1], kGemWords[2])
                                               : choice.Text ? choice.Text->text : std::string());
  ChoiceMade.Invoke(*this, choice.MenuIndex);
}

void DialogTablo::DestroyMenu() {
  if (!_contentMenu) return;
  for (GameObject* child : _contentMenu->children()) scene().Destroy(child);
}

void DialogTablo::SetNextEnabled(bool enabled) {
  if (_bttnNext) _bttnNext->interactable = enabled;
  if (_nextIcon) _nextIcon->SetActive(enabled);
  if (_keyGuard) _keyGuard->SetActive(!enabled);
}

// ---------------------------------------------------------------- looks

void DialogTablo::Fon() {
  if (_crntPhrase->Fon && _fonScr) _fonScr->Show(*_crntPhrase->Fon);
}

void DialogTablo::UpdateSprite() {
  std::string name;
  _speaker = nullptr;
  int plate = -1;
  const std::vector<PhraseList::ActiveChar> none;
  const std::vector<PhraseList::ActiveChar>& active = _crntPhrase->ActiveChars ? *_crntPhrase->ActiveChars : none;
  const int slots = _contentChar ? _contentChar->childCount() : 0;
  for (int i = 0; i < slots; ++i) {
    GameObject* object = _contentChar->GetChild(i);
    auto* slot = object->GetComponent<SpriteCharacter>();
    if (!slot) continue;
    if (static_cast<std::size_t>(i) >= active.size()) {
      slot->DisableSprite();
      continue;
    }
    const PhraseList::ActiveChar& entry = active[static_cast<std::size_t>(i)];
    const CharactersList* who = nullptr;
    const auto& characters = _crntDialog->Characters;
    if (entry.IndexChar >= 0 && static_cast<std::size_t>(entry.IndexChar) < characters.size()) {
      const auto found = CharacterManeger::CharDict.find(characters[static_cast<std::size_t>(entry.IndexChar)]);
      if (found != CharacterManeger::CharDict.end()) who = &found->second;
    }
    if (!who) {
      Debug::LogWarning("dialog \"" + DialogName() + "\", phrase " + std::to_string(_crntIndex) + ": slot " +
                        std::to_string(i) + " names character " + std::to_string(entry.IndexChar) +
                        ", who is not in the dialog or the roster");
    }
    if (!who || !who->Sprite || who->Sprite->empty()) {
      object->SetActive(false);
      continue;
    }
    if (Image* portrait = slot->Portrait()) portrait->sprite = *who->Sprite;
    if (entry.SpeekChar) {
      InLanguage(who->NameRus, who->NameEng, who->NamePor, name);  // with several speakers the last one's
      _speaker = who;
      plate = i;
      slot->AnimSpeek();
    } else {
      slot->AnimSilent();
    }
    // After the animation: a slot coming into view fades in from
    // transparent grey while it grows or greys towards its look.
    object->SetActive(true);
  }
  if (_name) _name->text = name;
  if (_nameBox) _nameBox->SetActive(!name.empty());
  MovePlate(name.empty() ? -1 : plate);
}

void DialogTablo::MovePlate(int slot) {
  _plateSlot = slot;
  if (!_nameBox || slot < 0) return;
  // Over the text box's edge on the speaker's side: the left and right
  // plates keep the box's inner margin, the centre one is centred.
  const float side = static_cast<float>(std::clamp(slot, 0, 2)) * 0.5f;
  RectTransform& rt = _nameBox->rectTransform();
  rt.anchorMin = rt.anchorMax = {side, 1.0f};
  rt.pivot = {side, 0.0f};
  rt.anchoredPosition = {(1.0f - 2.0f * side) * DialogPrefabs::kPlateInset, rt.anchoredPosition.y};
}

// ---------------------------------------------------------------- comforts

void DialogTablo::ApplySettings() {
  const DialogPrefabs::TextLook look = DialogPrefabs::LookFor(PlayerSettings::Current().textSize);
  if (_text) {
    _text->fontSize = _text->fontSizeMax = look.text;
    _text->fontSizeMin = look.textMin;
  }
  if (_textBox) _textBox->rectTransform().sizeDelta.y = look.box;
  if (_contentMenu) {
    // The choices stand just above the box, however tall it is.
    RectTransform& rt = _contentMenu->rectTransform();
    const float bottom = DialogPrefabs::ChoicesBottom(look.box);
    rt.anchoredPosition.y = bottom;
    rt.sizeDelta.y = DialogPrefabs::kReferenceHeight - bottom - DialogPrefabs::kMargin;
  }
}

void DialogTablo::AskSkipScene() {
  if (_closing || !_askSkip) return;
  SetHidden(false);
  _askSkip->SetActive(true);
}

void DialogTablo::AnswerSkipScene(bool yes) {
  if (_askSkip) _askSkip->SetActive(false);
  if (yes) Esc();
}

bool DialogTablo::askingSkip() const { return _askSkip && _askSkip->activeSelf(); }

void DialogTablo::SetHidden(bool hidden) {
  if (_closing && hidden) return;
  _hidden = hidden;
  for (const Ref<GameObject>& part : {_textBox, _contentMenu, _closeBttn, _quickBar}) {
    if (part) part->SetActive(!hidden);
  }
  if (_reveal) _reveal->SetActive(hidden);
}

void DialogTablo::ShowToggles(bool skip, bool autoAdvance) {
  if (_skipLight) _skipLight->color = skip ? DialogPrefabs::kToggleOn : DialogPrefabs::kToggleOff;
  if (_autoLight) _autoLight->color = autoAdvance ? DialogPrefabs::kToggleOn : DialogPrefabs::kToggleOff;
}

// ---------------------------------------------------------------- closing

void DialogTablo::MarkCompleted(const std::string& nameDialog) {
  if (auto entry = Dialog::DictDialog.find(nameDialog); entry != Dialog::DictDialog.end()) entry->second.Remove = true;
  for (DialogNameAndCheck& saved : SS::sv->Dialogs) {
    if (saved.Name == nameDialog) {
      saved.Remove = true;
      break;
    }
  }
}

void DialogTablo::Esc() {
  if (_closing) return;
  MarkCompleted(DialogName());
  CloseDiaolg();
}

void DialogTablo::CloseDiaolg() {
  // Once is enough: a tap or Esc during the fade-out must not run the
  // callbacks a second time.
  if (_closing) return;
  _closing = true;
  const std::string name = DialogName();

  Dialog::DialogNotReplay.clear();
  if (Interface::AllShow) Interface::AllShow();
  for (const buferEditVerbl& edit : _buferEdit) Vrbl::Set(edit.value, edit.crnt);
  if (!LocMngr::NoJump && LocMngr::JumpLoc) LocMngr::JumpLoc(SS::sv->CrntLoc);
  if (_crntPhrase && _crntPhrase->CompliteDialog) MarkCompleted(name);
  if (_fonScr) _fonScr->Hide();

  if (_group) {
    // On its way out the box takes no more input: keys and taps go to what
    // is underneath at once.
    _group->interactable = false;
    _group->blocksRaycasts = false;
    Ref<DialogTablo> self = this;
    UiTweens::GroupFade(*_group, 0.0f, DialogFon::DurationFade).OnComplete([self] {
      if (self) self->DestoyTablo();
    });
  } else {
    DestoyTablo();
  }
  SetNextEnabled(false);

  if (BuferLocation == SS::sv->CrntLoc) {
    for (const Ref<ButtonJumpFade>& marker : StopButtonJumpFade) {
      if (marker) marker->gameObject().SetActive(true);
    }
  }

  // The callback may start other dialogs or leave the scene: nothing of
  // this box is touched after it.
  if (auto entry = Close.find(name); entry != Close.end()) {
    const CloseDel callbacks = std::move(entry->second);
    Close.erase(entry);
    if (DelegateVoid chosen = callbacks.For(Vrbl::Get(Value::YesNo))) chosen();
  }
  LocMngr::NoJump = false;
}

void DialogTablo::DestoyTablo() { scene().Destroy(&gameObject()); }
