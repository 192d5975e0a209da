/*
 * Runs the timing game from its opening fade to the story's reward. Build sets difficulty, zone
 * and pictures, then Play starts the arrow; Click sorts taps into Hit and Miss, whose tweens end
 * in checks that may call Close. Update also closes the game when health runs out. Close lets one
 * result through, saves the health and, on a win, calls Outcome, which picks the story step by the
 * chosen item's name. _crntTrue holds the progress that counts, while the bars and pictures catch
 * up with it.
 */
#include "fights/SliderGame.h"

#include "dialogs/Dialog.h"
#include "economy/Inventory.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/ui/UiTweens.h"
#include "fights/ClickerIconPlayer.h"
#include "fights/LvlManager.h"
#include "fights/SliderCheck.h"
#include "locations/Build.h"
#include "locations/Etale.h"
#include "locations/Interface.h"
#include "locations/LocMngr.h"
#include "locations/Show.h"
#include "missions/MissionManager.h"
#include "shell/FadeObject.h"
#include "shell/FadeTime.h"
#include "shell/LaungeSystem.h"
#include "shell/MainAudio.h"

namespace {

constexpr float kFillMove = 0.3f;  // a hit: the picture fills and flashes green
constexpr float kHpMove = 0.5f;    // a miss: the health bar drops
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kFlashGreen{0.0f, 1.0f, 0.0f, 1.0f};

// The hooks may be unset, and calling an empty std::function would throw.
void Call(const std::function<void()>& f) {
  if (f) f();
}

}  // namespace

// ---------------------------------------------------------------- start

void SliderGame::Build(const std::string& nameItem, int complexity) {
  NameItem = nameItem;
  Difficulty = complexity;
  if (MainAudio::Static) MainAudio::Static->PlaySlider();
  // Must come before the zone is laid out, which reads _startArea and _finishArea.
  Complexity(complexity);
  if (_clickArea) {
    RectTransform& zone = _clickArea->rectTransform();
    // The anchors carry the position and the zero size adds nothing to them, so the rect spans
    // exactly the part of the bar that Click accepts: 0.45 to 0.55 is the middle tenth.
    zone.anchorMin = {_startArea, 0.0f};
    zone.anchorMax = {_finishArea, 1.0f};
    zone.sizeDelta = {0.0f, 0.0f};
    zone.anchoredPosition = {0.0f, 0.0f};
  }
  if (_slider) _slider->SetValue(0.0f);
  if (!_canvasGroup) _canvasGroup = gameObject().GetComponent<CanvasGroup>();
  Call(Interface::ButtonHide);
  if (_heroHp) {
    const auto& shown = ClickerIconPlayer::StaticHP;
    // Set without notifying, because this merely copies a value that already holds elsewhere.
    _heroHp->SetValueWithoutNotify(shown ? shown->value() : ClickerIconPlayer::ActiveHero().HP);
  }
  if (_imageFill) _imageFill->fillAmount = 0.0f;
  ChooseItem(nameItem);

  Ref<SliderGame> self = this;
  auto play = [self] {
    if (self) self->Play();
  };
  if (!_canvasGroup) {
    play();
    return;
  }
  _canvasGroup->alpha = 0.0f;
  // Play waits for the fade, so taps made while the panel appears do not count.
  UiTweens::GroupFade(*_canvasGroup, 1.0f, kDurationFade).OnComplete(play);
}

void SliderGame::Complexity(int complexity) {
  // The zone is the same at every difficulty; the sweep gets quicker and
  // the picture needs more hits.
  switch (complexity) {
    case 1:
      _durationArrow = 2.3f;
      // Eight hits of 0.125 fill the picture; difficulty 2 takes ten of 0.1.
      _addFillClick = 0.125f;
      break;
    case 2:
      _durationArrow = 2.0f;
      _addFillClick = 0.1f;
      break;
    case 3:
      _durationArrow = 2.0f;
      _addFillClick = 1.0f / 15.0f;
      break;
    case 4:
      _durationArrow = 2.0f;
      _addFillClick = 1.0f / 23.0f;
      break;
    default:
      return;  // the template's own settings stay
  }
  _startArea = 0.45f;
  _finishArea = 0.55f;
}

void SliderGame::ChooseItem(const std::string& nameItem) {
  for (const ItemSprite& item : _itemsImg) {
    if (item.name != nameItem) continue;
    // Outcome goes by this entry's name, not by NameItem; with no match the earlier value stays.
    _itemSprite = item;  // the last of several wins
    if (_imageFill) _imageFill->sprite = item.sprite;
    if (_imageItem) _imageItem->sprite = item.sprite;
  }
}

void SliderGame::Play() {
  // The game may have been closed during the opening fade, and its callback must not start it
  // again.
  if (closed_) return;
  _playGame = true;
  if (_slider) {
    // Slow at the ends, fastest across the middle where the zone is.
    _arrowMove = UiTweens::SliderValue(*_slider, 1.0f, _durationArrow)
                     .SetEase(Ease::InOutCubic)
                     .SetLoops(-1, LoopType::Yoyo);
  }
  _crntTrue = _imageFill ? _imageFill->fillAmount : 0.0f;
}

// ---------------------------------------------------------------- taps

void SliderGame::Click() {
  // _playGame is false before Play and after Close, so taps outside the running game are dropped.
  // Both ends of the zone count as hits.
  if (!_playGame || !_slider) return;
  const float value = _slider->value();
  if (_startArea <= value && value <= _finishArea) {
    Hit();
  } else {
    Miss();
  }
}

void SliderGame::Hit() {
  ++Hits;
  SliderCheckGeneration(true);
  FlashArrows(true);
  if (_goodSound) _goodSound->Play();
  // Raised at once rather than with the animation, so a quick second hit adds to the full sum and
  // not to a half-filled picture.
  _crntTrue += _addFillClick;
  if (_progress) UiTweens::SliderValue(*_progress, _crntTrue, kFillMove);
  if (!_imageFill) {
    if (_crntTrue >= 1.0f) Close(true);
    return;
  }
  // Green for 0.3 s and back to white for 0.3 s, alongside the filling, which takes 0.3 s.
  Tweens::MakeSequence(_imageFill.get())
      .Append(UiTweens::Color(*_imageFill, kFlashGreen, kFillMove))
      .Append(UiTweens::Color(*_imageFill, kWhite, kFillMove));
  Ref<SliderGame> self = this;
  UiTweens::FillAmount(*_imageFill, _crntTrue, kFillMove).OnComplete([self] {
    // Reads the progress as it is when the fill ends, so hits made in the meantime are included.
    if (self && self->_crntTrue >= 1.0f) self->Close(true);
  });
}

void SliderGame::Miss() {
  ++Misses;
  SliderCheckGeneration(false);
  ClickerIconPlayer::GetHPColor(-_addFillClick);
  if (_heroHp && _heroHp->fillRect) {
    if (auto* fill = _heroHp->fillRect->GetComponent<Image>()) FadeObject::RedImg(*fill);
  }
  FlashArrows(false);
  if (_badSound) _badSound->Play();
  ::Slider* bar = HpBar();
  if (!bar) return;
  Ref<SliderGame> self = this;
  Ref<::Slider> hp = bar;
  // A miss at 0.6 slides the bar to 0.4 over half a second, and the loss is checked when the slide
  // has ended. Close later copies the bar's value to the hero.
  UiTweens::SliderValue(*bar, bar->value() - _fillFalse, kHpMove).SetEase(Ease::Linear).OnComplete([self, hp] {
    if (self && hp && hp->value() <= 0.0f) self->Close(false);
  });
}

void SliderGame::FlashArrows(bool green) {
  for (const Ref<Image>& arrow : {_arrowTop, _arrowDown}) {
    if (!arrow) continue;
    // A flash still running would hand its tint on as the colour to return to.
    Tweens::Kill(arrow);
    // A killed flash leaves the arrow at whatever tint it had reached, so white is restored before
    // the next one starts.
    arrow->color = kWhite;
    if (green) {
      FadeObject::GreenImg(*arrow);
    } else {
      FadeObject::RedImg(*arrow);
    }
  }
}

void SliderGame::SliderCheckGeneration(bool hit) {
  if (!_sliderCheck.build || !_fill || !_slider) return;
  GameObject* mark = scene().Instantiate(_sliderCheck, _fill.get());
  // Must be set before the mark's Start runs, since that is where the colour is picked.
  if (auto* check = mark->GetComponent<SliderCheck>()) check->Hit = hit;
  // Off the arrow and onto the bar, where the arrow is now; beneath the
  // arrows, which keep riding over it.
  GameObject& bar = _slider->gameObject();
  mark->SetParent(&bar, false);
  RectTransform& rt = mark->rectTransform();
  // Both anchors sit at the arrow's place, so at 0.5 the mark stays in the middle of the bar even
  // after the arrow has moved on.
  const float at = _slider->normalizedValue();
  rt.anchorMin = {at, 0.5f};
  rt.anchorMax = {at, 0.5f};
  rt.pivot = {0.5f, 0.5f};
  rt.anchoredPosition = {0.0f, 0.0f};
  GameObject* rider = _fill.get();
  while (rider && rider->parent() != &bar) rider = rider->parent();
  // The climb ended at the bar's own child that carries the arrow, or at null if _fill lies
  // elsewhere. Taking that child's index puts the mark just beneath it.
  if (rider) mark->SetSiblingIndex(rider->GetSiblingIndex());
}

// ---------------------------------------------------------------- every frame

::Slider* SliderGame::HpBar() const {
  // The display's bar comes first, so that drain, mirror and saving all work on the same value
  // while a display exists.
  if (ClickerIconPlayer::StaticHP) return ClickerIconPlayer::StaticHP.get();
  return _heroHp.get();
}

void SliderGame::Update() {
  ::Slider* bar = HpBar();
  // The panel's bar follows the display's; when they are the same object there is nothing to copy.
  if (_heroHp && bar && bar != _heroHp.get()) _heroHp->SetValueWithoutNotify(bar->value());
  // Catches health that is already gone when play begins or runs out by other means, without
  // waiting for a miss's tween to end.
  if (!_playGame || !bar || bar->value() > 0.0f) return;
  if (Dialog::Notification) Dialog::Notification(LaungeSystem::Word("NoEnergy"));
  Close(false);
}

// ---------------------------------------------------------------- end

void SliderGame::Close(bool won) {
  // A last hit's fill and a miss's health drop both end in a check that
  // may come after the game is over; the first one to finish decides.
  if (closed_) return;
  // Set before the hooks and tweens below, so a call coming back in here returns at once.
  closed_ = true;
  // The bar is what the game has been draining; here its value becomes the hero's stored health.
  if (::Slider* bar = HpBar()) ClickerIconPlayer::ActiveHero().HP = bar->value();
  Call(Interface::ButtonShow);
  _playGame = false;
  _arrowMove.Kill();
  if (MainAudio::Static) MainAudio::Static->PlayFon();
  Ref<GameObject> self = &gameObject();
  // Holds a reference and not this, because the object may be gone by the time the fade ends.
  auto destroy = [self] {
    if (GameObject* o = self.get()) o->scene().Destroy(o);
  };
  if (_canvasGroup) {
    UiTweens::GroupFade(*_canvasGroup, 0.0f, kDurationFade).OnComplete(destroy);
  } else {
    destroy();
  }
  if (won) Outcome(_itemSprite.name);
}

// ---------------------------------------------------------------- the story's outcomes

namespace {

// Looked up anew at each call, so a delayed callback changes the hero who is active when it runs.
ClickerIconPlayer::Specifications& Hero() { return ClickerIconPlayer::ActiveHero(); }

// With no dialogue hook set the callback is dropped as well, and the story steps inside it do not
// happen.
void Dialog_(const std::string& name, DelegateVoid closed) {
  if (Dialog::BuildWithDic) Dialog::BuildWithDic(name, std::move(closed));
}

void Note(const std::string& text) {
  if (Dialog::Notification) Dialog::Notification(text);
}

void Reward(const std::string& text, DelegateVoid taken) {
  if (Show::Build) Show::Build->Reward(text, std::move(taken));
}

void AddItem(const std::string& name) {
  if (Inventory::Add) Inventory::Add(name);
}
void RemoveItem(const std::string& name) {
  if (Inventory::Remove) Inventory::Remove(name);
}

void Step(Mission mission, int step) {
  if (MissionManager::SetStep) MissionManager::SetStep(mission, step);
}
void NextStep(Mission mission) {
  if (MissionManager::NextStep) MissionManager::NextStep(mission);
}

// Goes through the live bar so that level-ups are carried out; without one nothing is added.
void Exp(float amount) {
  if (LvlManager::Static) LvlManager::Static->GetExp(amount);
}

// An item found: the reward line as a notification, and the item itself.
void Found(const std::string& item) {
  Note(LaungeSystem::RewardItem(item));
  AddItem(item);
}

void Juice() {
  Dialog_("СокДостал", [] {
    Hero().StatAgress -= 0.1f;
    Hero().StatOrlen += 0.13f;
    // Two rewards are requested in a row: the mission step and the change of location hang on the
    // first, the 120 experience on the second.
    Reward(LaungeSystem::Word("NewBlock"), [] {
      Step(Mission::Kep_4lvl_ВирусШтаб, 4);
      LocMngr::JumpLoc(Location::SuperMarket);
    });
    Reward(LaungeSystem::RewardExp(120), [] { Exp(120.0f); });
  });
}

void Ramen() {
  // The ingredient is taken straight away, while the mission step and the stat wait for the
  // dialogue's callback.
  RemoveItem("Лапша");
  Dialog_("УжинГотов", [] {
    NextStep(Mission::Kep_5lvl_ТарвикСпасиДев);
    Hero().StatOrlen += 0.15f;
  });
}

void Monitor() {
  Dialog_("МониторПочинил", [] {
    LocMngr::JumpLoc(Location::Velgrad);
    NextStep(Mission::Kep_6lvl_ВирусПриставка);
    // The parts are used up inside the callback: one each of two materials and three of the third.
    RemoveItem("Кремний");
    RemoveItem("Текстолит");
    if (Inventory::RemoveCound) Inventory::RemoveCound("Конденсатор", 3);
    Debug::Log("Yes");
    Hero().StatAgress -= 0.1f;
  });
}

void Bin() {
  // Voviz gets the part and stops here; another hero gets the compass and the mission that goes
  // with it.
  if (Hero().Name == Player::Voviz) {
    Found("Конденсатор");
    return;
  }
  Found("Компас");
  if (MissionManager::Add) MissionManager::Add(Mission::КомпасПирата);
}

void Cleaning() {
  // No dialogue stands in between, so the stat and the mission step change immediately.
  Note(LaungeSystem::Word("Квартира убрана"));
  Hero().StatOrlen += 0.2f;
  NextStep(Mission::Kep_7lvl_ТарвикТобас);
}

void Pebble() {
  Dialog_("МирелаОрлена", [] {
    Reward(LaungeSystem::Word("NewBlock"), [] {
      AddItem("Катана");
      NextStep(Mission::Kep_7lvl_ТарвикТобас);
    });
    Reward(LaungeSystem::RewardExp(150), [] { Exp(150.0f); });
  });
}

}  // namespace

void SliderGame::Outcome(const std::string& item) {
  // Names are compared exactly, so an entry in _itemsImg must be spelled as it is here; an unknown
  // name wins without an outcome.
  if (item == "Здание") {
    Call(Etale::HouseDel);
  } else if (item == "Сок") {
    Juice();
  } else if (item == "Рамен") {
    Ramen();
  } else if (item == "Рыба") {
    Found("Рыба");
  } else if (item == "Текстолит") {
    Monitor();
  } else if (item == "Бачок") {
    Bin();
  } else if (item == "Кремний") {
    Found("Кремний");
  } else if (item == "Уборка") {
    Cleaning();
  } else if (item == "Камушек") {
    Pebble();
  }
}
