#include "arcade/MenuBall.h"

#include <algorithm>

#include "arcade/BGBall.h"
#include "arcade/Bullet.h"
#include "arcade/ExpAddBall.h"
#include "arcade/LvlProgress.h"
#include "arcade/PanelMenuBall.h"
#include "arcade/PlatformGame.h"
#include "arcade/Tank.h"
#include "arcade/Tower.h"
#include "economy/EdMob.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "state/ST.h"

void MenuBall::Awake() {
  BindHooks();
  // No level runs under the opening menu, so it has no points to show.
  if (LvlProgress::UI) LvlProgress::UI->SetActive(false);
  MenuBuild(BuildPanelType::Play);
}

void MenuBall::Update() {
  // A course that goes clears every hook of the tower, ours with it.
  if (!Tower::course.MenuBuildNext) BindHooks();
}

void MenuBall::OnDestroy() {
  if (bound_ != this) return;
  bound_ = nullptr;
  Bullet::MenuBuildRestart = nullptr;
  Tower::course.MenuBuildNext = nullptr;
}

void MenuBall::BindHooks() {
  Ref<MenuBall> self(this);
  bound_ = this;
  Bullet::MenuBuildRestart = [self] {
    if (self) self->MenuBuild(BuildPanelType::Restart);
  };
  Tower::course.MenuBuildNext = [self] {
    if (self) self->MenuBuild(BuildPanelType::Next);
  };
}

// --- opening and switching panels -------------------------------------------------

void MenuBall::MenuBuild(BuildPanelType type) {
  EdMob::HideBanner();
  StartCoroutine(PlaySound());
  PanelType = type;
  if (type == BuildPanelType::Next) {
    if (_contentPanel) {
      GameObject* panel = scene().Instantiate(_panelPlay, _contentPanel.get());
      if (auto* play = panel->GetComponent<PanelMenuBall>()) play->mb = this;
    }
    if (auto* bg = scene().FindObjectOfType<BGBall>()) bg->ReturnColor();
    return;
  }
  StartCoroutine(OpenMenu());
}

Routine MenuBall::PlaySound() {
  co_await Wait(kSoundDelay);
  if (_audio) _audio->Play();
}

// The menu's opening: its backdrop fades in, then the play panel comes.
Routine MenuBall::OpenMenu() {
  if (_bgMenu) {
    _bgMenu->SetActive(true);
    if (auto* group = _bgMenu->GetComponent<CanvasGroup>()) {
      group->alpha = 0.0f;
      UiTweens::GroupFade(*group, 1.0f, kOpenMenuSeconds);
    }
  }
  co_await Wait(kOpenMenuSeconds);
  // A level started meanwhile hid the menu; its panel must not come back.
  if (_bgMenu && !_bgMenu->activeSelf()) co_return;
  BuildPanel();
}

void MenuBall::Open(const Prefab& panel) {
  DestroyPanelContent();
  if (!_contentPanel || !panel.build) return;
  GameObject* made = scene().Instantiate(panel, _contentPanel.get());
  if (auto* play = made->GetComponent<PanelMenuBall>()) play->mb = this;
}

void MenuBall::BuildPanel() { Open(_panelPlay); }
void MenuBall::BuilChoice() { Open(_panelChoice); }
void MenuBall::BuildInfo() { Open(_panelInfo); }

void MenuBall::JumpScene() {
  if (!_panelLoading.build) {
    Debug::LogWarning("arcade: the way back to the novel (the loading panel) is not built yet");
    return;
  }
  if (_contentPanel) scene().Instantiate(_panelLoading, _contentPanel.get());
}

void MenuBall::DestroyPanelContent() {
  if (!_contentPanel) return;
  for (int i = 0; i < _contentPanel->childCount(); ++i) {
    GameObject* child = _contentPanel->GetChild(i);
    auto* group = child->GetComponent<CanvasGroup>();
    if (!group) continue;
    Ref<GameObject> gone(child);
    UiTweens::GroupFade(*group, 0.0f, kPanelFade).OnComplete([gone] {
      if (gone) gone->scene().Destroy(gone.get());
    });
  }
}

void MenuBall::DestroyPanel() {
  if (_contentPanel) {
    for (int i = 0; i < _contentPanel->childCount(); ++i) scene().Destroy(_contentPanel->GetChild(i));
  }
  if (_bgMenu) _bgMenu->SetActive(false);
}

// --- levels ------------------------------------------------------------------------

// A save from elsewhere may hold any number; the records count from 1.
int MenuBall::CheckedLvlTowerView() const {
  if (ST::sv->LvlTowerView >= 1) return ST::sv->LvlTowerView;
  Debug::LogWarning("arcade: the level number " + std::to_string(ST::sv->LvlTowerView) + " in SaveT.json is read as 1");
  ST::sv->LvlTowerView = 1;
  return 1;
}

void MenuBall::Play() {
  if (_allLVL.empty()) {
    Debug::LogError("arcade: there are no level records to play");
    return;
  }
  if (ST::sv->LvlKepler > 1) EdMob::ShowBanner();
  if (_setLvl != 0) ST::sv->LvlTowerView = _setLvl;
  const int number = CheckedLvlTowerView();
  if (number < static_cast<int>(_allLVL.size())) {
    LvlData::CrntLvl = _allLVL[static_cast<size_t>(number - 1)];
  } else {
    RandomLvlGenerate();
  }
  auto* bg = scene().FindObjectOfType<BGBall>();
  const Color first = LvlData::CrntLvl->Colors.empty() ? Color{1.0f, 1.0f, 1.0f, 1.0f}
                                                        : LvlData::CrntLvl->Colors.front().ToColor();
  // The course here does not ask for its background itself, so the menu
  // asks for it, as the course's start would.
  const Prefab* particle = bg ? bg->FonGenerate() : nullptr;
  if (bg && !LvlData::CrntLvl->Colors.empty()) bg->SetColor(first);
  // The level's counter starts again with every level.
  ExpAddBall::CrntPoitnExp = 0.0f;
  if (LvlProgress::UI) LvlProgress::UI->SetActive(true);
  if (auto* progress = scene().FindObjectOfType<LvlProgress>(); progress && progress->_pointCounter) {
    progress->_pointCounter->text = ExpAddBall::FloatText(0.0f);
  }
  GameObject* course = _platformGame.build ? scene().Instantiate(_platformGame) : scene().CreateObject("PlatformGame");
  auto* game = course->GetComponent<PlatformGame>();
  if (!game) game = course->AddComponent<PlatformGame>();
  game->AllLvl = _allLVL;
  if (particle) bg->PlaceParticles(*particle, *course, first);
  DestroyPanel();
}

void MenuBall::RestartLevel() {
  for (PlatformGame* game : scene().FindObjectsOfType<PlatformGame>()) scene().Destroy(&game->gameObject());
  for (Tank* gun : scene().FindObjectsOfType<Tank>()) scene().Destroy(&gun->gameObject());
  // The drone carries the gun; a drone left without one would stay.
  if (PlatformGame::Kepler) scene().Destroy(PlatformGame::Kepler.get());
  Play();
}

void MenuBall::RandomLvlGenerate() {
  std::vector<int>& pool = ST::sv->ReservLvl;
  if (pool.empty()) {
    Debug::LogWarning("РандомГенерация");
    for (int i = kFirstRandom; i < static_cast<int>(_allLVL.size()); ++i) pool.push_back(i);
  }
  if (pool.empty()) {
    // Too few records for a pool: the last one is played again.
    Debug::LogWarning("arcade: no level records from the tenth on to draw; the last record is played");
    LvlData::CrntLvl = _allLVL.back();
    return;
  }
  const int p = Random::Range(0, static_cast<int>(pool.size()));
  const int i = pool[static_cast<size_t>(p)];
  Debug::Log("Зарандомился Tower " + std::to_string(i + 1));
  if (i < 0 || i >= static_cast<int>(_allLVL.size())) {
    // A pool read from an older file may name records that are gone.
    Debug::LogWarning("arcade: the random pool names level record " + std::to_string(i) + ", which is not there");
    LvlData::CrntLvl = _allLVL.back();
  } else {
    LvlData::CrntLvl = _allLVL[static_cast<size_t>(i)];
  }
  pool.erase(pool.begin() + p);
}

void MenuBall::Resume() {
  DestroyPanel();
  if (LvlProgress::UI) LvlProgress::UI->SetActive(true);
  Tank::BulletGun = true;
}

void MenuBall::Test() {
  if (!_allLVL.empty()) LvlData::CrntLvl = _allLVL.back();
}
