/*
 * Fills the play panel once, in Start: it draws the level number as digit pictures, fades the
 * panel in and stacks the buttons that the menu's PanelType calls for. The clicks hand over to the
 * MenuBall in mb, which has to be set before Start runs, or no button is added. ShownNumber goes
 * the other way and reads the number back from the digit sprites.
 */
#include "arcade/PanelMenuBall.h"

#include <string>

#include "arcade/ExpAddBall.h"
#include "arcade/MenuBall.h"
#include "arcade/PlatformGame.h"
#include "arcade/ResumeButton.h"
#include "arcade/Tank.h"
#include "economy/EdMob.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "state/ST.h"

void PanelMenuBall::Start() {
  EdMob::HideBanner();
  if (_expCound) _expCound->text = ExpAddBall::FloatText(ST::sv->ExpT360);
  // Drawn before the switch because CompleteteLvl raises LvlTowerView: after a win on level 7 the
  // panel shows 07 while 8 is already stored for the next play.
  LvlGenerate();
  if (auto* group = gameObject().GetComponent<CanvasGroup>()) {
    group->alpha = 0.0f;
    UiTweens::GroupFade(*group, 1.0f, MenuBall::kPanelFade);
  }
  if (!mb) return;
  switch (mb->PanelType) {
    case MenuBall::BuildPanelType::Play:
      AddButton(_btnPlay, &PanelMenuBall::PlayClick);
      break;
    case MenuBall::BuildPanelType::Restart:
      if (ResumeButton::ShowAds) AddButton(_btnResume, &PanelMenuBall::ResumeClick);
      AddButton(_btnRestart, &PanelMenuBall::RestartClick);
      break;
    case MenuBall::BuildPanelType::Next:
      CompleteteLvl();
      if (_addExp) _addExp->SetActive(true);
      AddButton(_btnNext, &PanelMenuBall::PlayClick);
      break;
  }
  // Its own click (the hero choice) comes with BttnExit on the template.
  AddButton(_btnExit, nullptr);
}

void PanelMenuBall::AddButton(const Prefab& button, void (PanelMenuBall::*click)()) {
  if (!_contentBttn || !button.build) return;
  // Taken before the new button joins the container, so the first one gets index 0. With a height
  // of 100 the tops lie at 0, -122 and -244; the spacing relies on buttons of equal height.
  const int index = _contentBttn->childCount();
  GameObject* made = scene().Instantiate(button, _contentBttn.get());
  RectTransform& rt = made->rectTransform();
  rt.anchorMin = rt.anchorMax = {0.5f, 1.0f};
  rt.pivot = {0.5f, 1.0f};
  rt.anchoredPosition = {0.0f, -static_cast<float>(index) * (rt.sizeDelta.y + kButtonGap)};
  if (!click) return;
  auto* b = made->GetComponent<Button>();
  if (!b) return;
  Ref<PanelMenuBall> self(this);
  b->onClick->Add([self, click] {
    if (self) (self.get()->*click)();
  });
}

void PanelMenuBall::CompleteteLvl() {
  if (mb) mb->PanelType = MenuBall::BuildPanelType::Next;
  ++ST::sv->LvlTowerView;
}

void PanelMenuBall::PlayClick() {
  if (mb) mb->Play();
}

void PanelMenuBall::RestartClick() {
  if (mb) mb->RestartLevel();
}

// The resume depends on the advert: if ShowAdsFull returns false, nothing changes and the button
// can be clicked again. Once it has returned true, ShowAds is cleared, and a Restart panel built
// while it stays false offers no resume.
void PanelMenuBall::ResumeClick() {
  if (!EdMob::ShowAdsFull()) return;
  if (ST::sv->LvlKepler > 1) EdMob::ShowBanner();
  ResumeButton::ShowAds = false;
  if (mb) mb->Resume();
}

// --- the level number ----------------------------------------------------------------

void PanelMenuBall::LvlGenerate() {
  if (!_contentLvl) return;
  for (int i = 0; i < _contentLvl->childCount(); ++i) scene().Destroy(_contentLvl->GetChild(i));
  const std::string number = std::to_string(ST::sv->LvlTowerView);
  // A single digit gets a leading zero, so 7 is drawn as 07 and 12 stays 12.
  if (number.size() == 1) AddDigit(0);
  for (char c : number) AddDigit(c >= '1' && c <= '9' ? c - '0' : 0);
  LayOutDigits();
}

void PanelMenuBall::AddDigit(int digit) {
  if (!_namber.build) return;
  GameObject* made = scene().Instantiate(_namber, _contentLvl.get());
  auto* image = made->GetComponent<Image>();
  if (image && mb && digit < static_cast<int>(mb->Nambers.size())) image->sprite = mb->Nambers[static_cast<size_t>(digit)];
}

// The digits stand side by side, centred; the old ones are still children
// until the frame ends, so only the live ones take a place.
void PanelMenuBall::LayOutDigits() {
  std::vector<GameObject*> live;
  for (int i = 0; i < _contentLvl->childCount(); ++i) {
    GameObject* child = _contentLvl->GetChild(i);
    if (!child->destroyPending()) live.push_back(child);
  }
  // Half the span to the left of the centre: two digits stand at -48 and 48, three at -96, 0 and
  // 96.
  const float first = -0.5f * kDigitWidth * static_cast<float>(live.size() - 1);
  for (size_t i = 0; i < live.size(); ++i) {
    RectTransform& rt = live[i]->rectTransform();
    rt.anchorMin = rt.anchorMax = rt.pivot = {0.5f, 0.5f};
    rt.anchoredPosition = {first + kDigitWidth * static_cast<float>(i), 0.0f};
  }
}

std::string PanelMenuBall::ShownNumber() const {
  std::string shown;
  if (!_contentLvl || !mb) return shown;
  for (int i = 0; i < _contentLvl->childCount(); ++i) {
    const GameObject* child = _contentLvl->GetChild(i);
    const auto* image = child->GetComponent<Image>();
    // Digits replaced in this frame are still children; without the test the old number would be
    // read in front of the new one.
    if (child->destroyPending() || !image) continue;
    for (size_t d = 0; d < mb->Nambers.size(); ++d) {
      if (mb->Nambers[d] == image->sprite) shown += static_cast<char>('0' + d);
    }
  }
  return shown;
}
