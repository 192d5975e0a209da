/*
 * Moves, shakes and finally removes the opponent's picture. The first tap starts the Move
 * coroutine, which runs until Clicker::Active turns false, while later taps just deal their hit.
 * Shake, Fall and Vanish serve the end of the fight and centre the pivot where they need it. The
 * scale and half sizes taken in Awake are the base for later resizing, so Awake must run first.
 */
#include "fights/MoveEnemy.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiTweens.h"
#include "fights/BloodBoom.h"
#include "fights/Clicker.h"
#include "fights/ClickerIconPlayer.h"
#include "fights/ClikerIconEnemy.h"

namespace {

constexpr int kShakes = 60;
constexpr float kShakeWait = 0.015f;
constexpr float kVolumeStep = 0.01667f;  // 60 steps take the music to silence

}  // namespace

void MoveEnemy::Awake() {
  if (!Enemy) Enemy = &gameObject();
  const glm::vec3 own = gameObject().transform().localScale;
  Enemy->transform().localScale = {own.x, own.y, 0.0f};
  // The horizontal scale becomes the base for both axes in SetScale; the half sizes include the
  // scale, so Shake multiplies them by its random factor alone.
  _buferScaleEnemy = Enemy->transform().localScale.x;
  const glm::vec2 size = Enemy->rectTransform().sizeDelta;
  _heightEnemyHalf = static_cast<int>(size.y * 0.5f * Enemy->transform().localScale.y);
  _widthEnemyHalf = static_cast<int>(size.x * 0.5f * Enemy->transform().localScale.x);
}

glm::vec2 MoveEnemy::ScreenSize() { return Canvas::ReferenceSize(glm::vec2(Screen::size())); }

void MoveEnemy::SetScale(float s) {
  Enemy->transform().localScale = {s * _buferScaleEnemy, s * _buferScaleEnemy, 0.0f};
}

void MoveEnemy::MoveTo(float x, float y) { Enemy->rectTransform().anchoredPosition = {x, y}; }

void MoveEnemy::Show(const std::string& sprite, ::Color color) {
  if (!Enemy) return;
  if (auto* image = Enemy->GetComponent<Image>()) {
    image->sprite = sprite;
    image->color = color;
  }
}

void MoveEnemy::DisableButton() {
  if (!Enemy) return;
  if (auto* button = Enemy->GetComponent<Button>()) button->interactable = false;
}

void MoveEnemy::Click() {
  // The counter is raised at the end of the tap, so this holds for the first tap alone and a
  // second jumping loop is never started from here.
  if (_clickCound == 0) StartCoroutine(Move());
  // Health is read before ClickEnemy runs, so whatever that call changes is seen by the next tap.
  if (ClikerIconEnemy::CrntHP <= 0.0f && _clicker) _clicker->Win();
  if (_clicker) _clicker->PlayHit();
  if (_enemyIcon) _enemyIcon->ClickEnemy();
  ++_clickCound;
}

Routine MoveEnemy::Move() {
  if (_playerIcon) _playerIcon->SliderAnim();
  Clicker::Active = true;
  int border = 0;
  while (Clicker::Active) {
    const float s = Random::Range(0.8f, 1.2f);
    border = static_cast<int>(s * Enemy->rectTransform().sizeDelta.y);
    SetScale(s);
    co_await Wait(SecondStap);
    // The fight may end during the wait; without this second check the picture would jump once
    // more after the finish had begun.
    if (!Clicker::Active) break;
    const glm::ivec2 screen(ScreenSize());
    // With a screen 1080 wide and a border of 300, x runs from -540 to 240, so the left edge
    // starts on the screen and the right edge stops at 540.
    const int x = Random::Range(-(screen.x / 2), screen.x / 2 - border);
    const int y = Random::Range(border - screen.y, 0);
    MoveTo(static_cast<float>(x), static_cast<float>(y));
  }
}

Routine MoveEnemy::Shake(Ref<AudioSource> music) {
  // Shaken about the screen's middle with the pivot centred, so the whole
  // picture stays in view while it trembles.
  Enemy->rectTransform().pivot = {0.5f, 0.5f};
  for (int i = 0; i < kShakes; ++i) {
    // The waits add up to about 0.9 s, and the steps to 1.0002, just enough to bring full volume
    // down to nothing.
    if (music) music->volume -= kVolumeStep;
    const float s = Random::Range(0.8f, 1.2f);
    SetScale(s);
    const glm::ivec2 screen(ScreenSize());
    const int halfW = static_cast<int>(s * static_cast<float>(_widthEnemyHalf));
    const int halfH = static_cast<int>(s * static_cast<float>(_heightEnemyHalf));
    const int x = Random::Range(halfW - screen.x / 2, screen.x / 2 - halfW);
    const int y = Random::Range(halfH - screen.y / 2, screen.y / 2 - halfH);
    co_await Wait(kShakeWait);
    // y was chosen about the screen's middle, but positions count from the top, hence the shift by
    // half a height: on a screen 1000 high, 0 becomes -500.
    MoveTo(static_cast<float>(x), static_cast<float>(y - screen.y / 2));
  }
}

void MoveEnemy::Fall() {
  Enemy->rectTransform().pivot = {0.5f, 0.5f};
  MoveTo(0.0f, -(ScreenSize().y / 2.0f));
}

void MoveEnemy::Vanish(bool fade) {
  if (fade) {
    if (auto* image = Enemy->GetComponent<Image>()) UiTweens::Fade(*image, 0.0f, 1.0f);
    return;
  }
  Enemy->SetActive(false);
  BloodBoom::Build();
}
