#include "fights/ClickerIconPlayer.h"

#include <algorithm>

#include "dialogs/Dialog.h"
#include "economy/EdMob.h"
#include "economy/PanelCalls.h"
#include "engine/Debug.h"
#include "engine/ui/UiTweens.h"
#include "fights/Clicker.h"
#include "locations/LocMngr.h"
#include "locations/Show.h"
#include "shell/FadeObject.h"
#include "shell/LaungeSystem.h"
#include "shell/MainAudio.h"
#include "state/SS.h"

namespace {

constexpr float kHpMove = 1.5f;

void SetActive(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

ClickerIconPlayer::Specifications& ClickerIconPlayer::ActiveHero() {
  if (!SS::sv->Player) SS::sv->Player = SS::sv->Tarvik;
  return *SS::sv->Player;
}

void ClickerIconPlayer::Awake() {
  StaticHP = Slider;
  _fillImg = nullptr;
  if (Slider && Slider->gameObject().childCount() > 1) {
    GameObject* fillArea = Slider->gameObject().GetChild(1);
    if (fillArea->childCount() > 0) _fillImg = fillArea->GetChild(0)->GetComponent<Image>();
  }
  Show::IconPlayer = this;
  gameObject().SetActive(SS::sv->ActiveIconPlayer);
  Ref<ClickerIconPlayer> self = this;
  _refreshToken = LocMngr::LocUpdate.Add([self] {
    if (self) self->Refresh();
  });
  Refresh();
}

void ClickerIconPlayer::OnDestroy() {
  LocMngr::LocUpdate.Remove(_refreshToken);
  if (Show::IconPlayer.get() == this) Show::IconPlayer = nullptr;
}

void ClickerIconPlayer::Refresh() {
  gameObject().SetActive(SS::sv->ActiveIconPlayer);
  const auto& hero = ClickerIconPlayer::ActiveHero();
  const bool voviz = hero.Name == Player::Voviz;
  if (_icon) _icon->sprite = voviz ? _vovizIcon : _tarvikIcon;
  SetActive(_nameVoviz, voviz);
  SetActive(_nameTarvik, !voviz);
  if (Slider) Slider->SetValue(hero.HP);
  if (Lvl) Lvl->text = LaungeSystem::ClassLetter(hero.LVL);
  SetActive(Repair, !Slider || Slider->value() != 1.0f);
  if (_testTestLeft) _testTestLeft->text = std::to_string(SS::sv->testAdsCoundTarvik);
  if (_testTestRight) _testTestRight->text = std::to_string(SS::sv->testAdsCoundVirys);
}

void ClickerIconPlayer::GetHP(float delta) {
  auto& hero = ClickerIconPlayer::ActiveHero();
  // The bar may still be moving: the change starts from what it shows.
  const float from = StaticHP ? StaticHP->value() : hero.HP;
  hero.HP = std::clamp(from + delta, 0.0f, 1.0f);
  // To the kept value: a bar aimed past its end would arrive there early.
  if (StaticHP) UiTweens::SliderValue(*StaticHP, hero.HP, kHpMove);
}

void ClickerIconPlayer::GetHPColor(float delta) {
  if (!_fillImg) return;
  if (delta > 0.0f) {
    FadeObject::GreenImg(*_fillImg);
  } else {
    FadeObject::RedImg(*_fillImg);
  }
}

void ClickerIconPlayer::SliderAnim() {
  if (!Slider) return;
  const float from = Slider->value();
  Ref<ClickerIconPlayer> self = this;
  _sliderAnim = UiTweens::SliderValue(*Slider, 0.0f, _duration * from).SetEase(Ease::Linear).OnComplete([self] {
    if (self && self->Clicker) self->Clicker->Loose();
  });
}

void ClickerIconPlayer::Stop() {
  if (Slider) ClickerIconPlayer::ActiveHero().HP = Slider->value();
  _sliderAnim.Kill();
}

void ClickerIconPlayer::Repaired() {
  ClickerIconPlayer::ActiveHero().HP = 1.0f;
  SetActive(Repair, false);
  GetHP(1.0f);
}

void ClickerIconPlayer::ClickRepair() {
  LocMngr::NoJump = true;
  if (!Dialog::Build_5) return;
  Ref<ClickerIconPlayer> self = this;
  // The dialog's gem choice leads to the first outcome, its advert choice to yes.
  // The fourth outcome is set, if only to nothing: with it unset the box hands a
  // yes to the first callback, and the advert choice would pay a gem instead.
  Dialog::Build_5(
      "ads",
      [self] {
        SS::sv->Gem -= 1;
        if (self) self->Repaired();
      },
      [self] {
        if (self) self->ShowAds();
      },
      {}, [] {}, {});
}

void ClickerIconPlayer::ShowAds() {
  // The wrapper answers at once; the repair is paid before the advert plays.
  const bool accepted = SS::sv->SecondsReward <= 0 ? EdMob::ShowAdsFull() : EdMob::ShowAdsBet();
  if (!accepted) {
    if (Dialog::Notification) Dialog::Notification(LaungeSystem::Word("НуженИнтернет"));
    return;
  }
  auto& save = *SS::sv;
  if (save.Player->Name == Player::Voviz) {
    ++save.testAdsCoundVirys;
  } else {
    ++save.testAdsCoundTarvik;
  }
  Repaired();
  Debug::Log("Ads show");
}

void ClickerIconPlayer::LvlUp() { PanelCalls::LvlUp(); }

void ClickerIconPlayer::AfterDelete() {
  if (MainAudio::Static) MainAudio::Static->PlaySlider();
}
