/*
 * Lays out a level's platforms with their progress bars and moves the whole course from one tower
 * to the next. Start builds everything and BindTower hands the tower its hooks. CompliteStep hangs
 * the course on a pivot, slides and swings it; LastMove frees it, slides it again, drops the
 * cleared platform and builds the next one; ComplateLvl sinks the course with the drone.
 * PlatformBalls, Kepler and Bound are static, so a new course shares them with the one before it,
 * and the front of PlatformBalls is the platform in play.
 */
#include "arcade/PlatformGame.h"

#include "arcade/ArcadePrefabs.h"
#include "arcade/Euler.h"
#include "arcade/ObstacleRotator.h"
#include "arcade/FonParticles.h"
#include "arcade/PlatformBall.h"
#include "arcade/ShootingPrefabs.h"
#include "arcade/Tank.h"
#include "arcade/Tower.h"
#include "arcade/TowerBuilder.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

void PlatformGame::Start() {
  _particleFon = FonGenerate ? FonGenerate() : ArcadePrefabs::FonParticles();
  PlatformBalls.clear();
  if (!_platformObj.build) _platformObj = ArcadePrefabs::Platform();
  if (!_slider.build) _slider = ShootingPrefabs::PlatformSlider();
  if (!_sliderGroup) {
    // The bars sit on the screen, over the 3D view; they go with the course.
    GameObject* canvas = scene().Find("Canvas");
    if (canvas) {
      _sliderGroup = scene().Instantiate(ShootingPrefabs::PlatformSliders(), canvas);
      // Beneath the menu, which opens over a lost or cleared level.
      if (GameObject* menu = scene().Find("Canvas/MenuBall"); menu && menu->parent() == canvas) {
        _sliderGroup->SetSiblingIndex(menu->GetSiblingIndex());
      }
    }
    ownsSliderGroup_ = true;
  }
  if (!LvlData::CrntLvl) return;
  const int steps = static_cast<int>(LvlData::CrntLvl->LvlStep.size());
  for (int k = 0; k < steps; ++k) {
    MakePlatform(k);
    // Made right after the first platform, so the particles are the course's second child; once
    // that platform has been destroyed they come first and are what ComplateLvl hides.
    if (k == 0) MakeFonParticles();
  }
  BindTower();
}

void PlatformGame::MakeFonParticles() {
  if (!_particleFon.build) return;
  GameObject* made = scene().Instantiate(_particleFon, &gameObject());
  // Tinted after the level's first colour, a little greener and less blue.
  if (auto* fon = made->GetComponent<FonParticles>(); fon && !LvlData::CrntLvl->Colors.empty()) {
    const Color c = LvlData::CrntLvl->Colors.front().ToColor();
    fon->startColor = {c.r + 0.06f, c.g + 0.086f, c.b - 0.2f, fon->startColor.a};
  }
  _particleFonInstate = made;
  fonPosition_ = made->transform().position();
  fonRotation_ = made->transform().rotation();
}

void PlatformGame::MakeSlider(PlatformBall& ball) {
  if (!_sliderGroup || !_slider.build) return;
  GameObject* made = scene().Instantiate(_slider, _sliderGroup.get());
  // The bars in a centred row, in course order.
  const float pitch = ShootingPrefabs::kSliderWidth + ShootingPrefabs::kSliderGap;
  const int bars = static_cast<int>(LvlData::CrntLvl->LvlStep.size());
  // The bar's place is the number of platforms already listed, so MakeSlider has to run before its
  // own platform is pushed. Three bars stand at -pitch, 0 and pitch.
  const int index = static_cast<int>(PlatformBalls.size());
  made->rectTransform().anchoredPosition.x = pitch * (static_cast<float>(index) - 0.5f * static_cast<float>(bars - 1));
  ball.Slider = made->GetComponentInChildren<::Slider>();
  GameObject* count = made->FindChild("Count");
  Label* label = count ? count->GetComponent<Label>() : nullptr;
  if (!label || !ball._tower) return;
  ball._tower->_towerSizeView = label;
  if (auto* tower = ball._tower->gameObject().GetComponent<Tower>()) tower->_sizeView = label;
}

int PlatformGame::LevelNumber() const {
  for (size_t i = 0; i < AllLvl.size(); ++i) {
    if (AllLvl[i] == LvlData::CrntLvl) return static_cast<int>(i) + 1;
  }
  return 0;
}

void PlatformGame::UpdateLvl() {
  if (PlatformGame::Kepler) scene().Destroy(PlatformGame::Kepler.get());
  scene().Destroy(&gameObject());
  if (MenuPlay) MenuPlay();
}

void PlatformGame::OnDestroy() {
  _sequence.Kill();
  // The bars hang from the canvas and the pivot stands outside the course, so neither goes with
  // the course by itself. A bar container that was supplied from elsewhere is left alone.
  if (ownsSliderGroup_ && _sliderGroup) scene().Destroy(_sliderGroup.get());
  if (_centerRotateTemp) scene().Destroy(_centerRotateTemp.get());
  // A course replaced within one frame is destroyed after its successor
  // has bound the tower; only the bound one may unbind it.
  if (Bound == this) {
    Tower::course = {};
    Bound = nullptr;
  }
}

PlatformGame::Pose PlatformGame::PoseOf(int k) const {
  if (k == 0) return {};
  if (k == 1) return _position2;
  if (k == 2) return _position3;
  // Later platforms carry on each side, 36 apart along z.
  const float d = 54.0f + 18.0f * static_cast<float>(k - 3);
  // Platforms 3 and 5 get z 64.1 and 100.1 in line with platform 1, while platforms 4 and 6 get 72
  // and 108 in line with platform 2.
  if (k % 2 == 1) return {{_position2.position.x, _position2.position.y, _position2.position.z + d - 18.0f},
                          _position2.euler};
  return {{_position3.position.x, _position3.position.y, d}, _position3.euler};
}

void PlatformGame::MakePlatform(int k) {
  GameObject* made = scene().Instantiate(_platformObj, &gameObject());
  auto* ball = made->GetComponent<PlatformBall>();
  if (!ball) ball = made->AddComponent<PlatformBall>();
  const Pose pose = PoseOf(k);
  made->transform().localPosition = pose.position;
  made->transform().localRotation = EulerZxy(pose.euler);
  ball->CrntStep = LvlData::CrntLvl->LvlStep[static_cast<size_t>(k)];
  MakeSlider(*ball);
  PlatformBalls.push_back(ball);
}

void PlatformGame::BindTower() {
  Ref<PlatformGame> self(this);
  Bound = self;
  // Counts the platform in play as well, as it leaves the list only after the last slide: at the
  // final tower this gives 1.
  Tower::course.PlatformsLeft = [] { return static_cast<int>(PlatformBalls.size()); };
  Tower::course.StopRotate = [self] {
    if (!self) return;
    for (ObstacleRotator* ring : self->scene().FindObjectsOfType<ObstacleRotator>()) ring->StopRotate();
  };
  Tower::course.CompliteStep = [self] {
    if (self) self->CompliteStep();
  };
  Tower::course.ComplateLvl = [self] {
    if (self) self->ComplateLvl();
  };
}

// Each swing turns the next platform square to the drone. Counted from 0, platform 1 is turned by
// -36 degrees, so the first swing is 36. Platform 2 has 36 of its own on top of the course's 36,
// so the second is -72; platform 3 then stands at -72 and needs 72.
float PlatformGame::SwingOf(int crntStep) {
  if (crntStep == 1) return 36.0f;
  return crntStep % 2 == 1 ? 72.0f : -72.0f;
}

Ref<GameObject> PlatformGame::MakePivot() {
  GameObject* pivot = scene().CreateObject("CenterRotate");
  pivot->transform().localPosition = _centerRotate.position;
  pivot->transform().localRotation = EulerZxy(_centerRotate.euler);
  return pivot;
}

// The target is fixed at the call, in the space of the parent the course has then, so any
// SetParent has to come first.
Tween PlatformGame::SlideZ(float by, float seconds) {
  Ref<GameObject> course(&gameObject());
  const float to = gameObject().transform().localPosition.z + by;
  Tween t = Tweens::To(
      course, [course] { return course ? course->transform().localPosition.z : 0.0f; },
      [course](float z) {
        if (course) course->transform().localPosition.z = z;
      },
      to, seconds);
  t.SetEase(Ease::Linear);
  return t;
}

void PlatformGame::CompliteStep() {
  // A new pivot starts at heading 0 in each step, so the swing is measured from where the course
  // stands now and not from the first layout.
  _centerRotateTemp = MakePivot();
  Ref<PlatformGame> self(this);
  Ref<GameObject> pivot = _centerRotateTemp;
  // The course hangs from the pivot from the start (the pivot is not yet
  // turned, so the slide is the same in both), and the swing turns it.
  gameObject().SetParent(pivot.get(), true);
  _sequence = Tweens::MakeSequence(&gameObject());
  _sequence.Append(SlideZ(-12.5f, _speedMoveKepler * 2.0f));
  const float swing = SwingOf(_crntStep);
  Tween turn = Tweens::To(
      pivot, [pivot] { return pivot ? pivot->transform().localEulerAngles().y : 0.0f; },
      [pivot](float y) {
        if (pivot) pivot->transform().localRotation = EulerZxy({0.0f, y, 0.0f});
      },
      swing, _speedMoveKepler);
  turn.SetEase(Ease::Linear);
  _sequence.Append(turn);
  _sequence.OnComplete([self] {
    if (self) self->LastMove();
  });
}

void PlatformGame::LastMove() {
  // The course has swung; its background stays where it was.
  if (_particleFonInstate) {
    _particleFonInstate->transform().SetPosition(fonPosition_);
    _particleFonInstate->transform().SetRotation(fonRotation_);
  }
  // Set free in its world pose, so destroying the pivot later does not take the course along.
  gameObject().SetParent(nullptr, true);
  ++_crntStep;
  Ref<PlatformGame> self(this);
  SlideZ(-9.5f, _speedMoveKepler * 2.0f).OnComplete([self] {
    if (!self) return;
    if (!PlatformBalls.empty()) {
      if (PlatformBalls.front()) self->scene().Destroy(&PlatformBalls.front()->gameObject());
      // Taking the cleared platform off the list makes the next one the front, which is the one
      // Build is then called on.
      PlatformBalls.erase(PlatformBalls.begin());
    }
    if (!PlatformBalls.empty() && PlatformBalls.front()) PlatformBalls.front()->Build();
    if (self->_centerRotateTemp) self->scene().Destroy(self->_centerRotateTemp.get());
    self->_centerRotateTemp = nullptr;
  });
}

void PlatformGame::ComplateLvl() {
  won_ = true;
  LastWon = LevelNumber();
  if (gameObject().childCount() > 0) gameObject().GetChild(0)->SetActive(false);
  Ref<GameObject> pivot = MakePivot();
  gameObject().SetParent(pivot.get(), true);
  if (Kepler) Kepler->SetParent(pivot.get(), true);
  // The sinking takes 1 s at the default speed of 0.5. Destroying the pivot then takes the course
  // and the drone hanging from it along, and OnDestroy clears away what lives outside the course.
  Tweens::Move(*pivot, kSinkTo, _speedMoveKepler * 2.0f).OnComplete([pivot] {
    if (pivot) pivot->scene().Destroy(pivot.get());
  });
}
