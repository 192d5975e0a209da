/*
 * Flies a shot and settles what it touches. Each Update moves it first and then handles the
 * colliders it has newly entered. A block ends the flight, while an obstacle clears the shared
 * Tank::BulletGun and switches Fly to the homing return. Only the camera's collider leads on to
 * LoseLevel.
 */
#include "arcade/Bullet.h"

#include "arcade/Block.h"
#include "arcade/CameraBall.h"
#include "arcade/Camera.h"
#include "arcade/LvlProgress.h"
#include "arcade/Obstacle.h"
#include "arcade/Tank.h"
#include "arcade/BoxCollider.h"
#include "arcade/PlatformGame.h"
#include "engine/Debug.h"
#include "engine/audio/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

void Bullet::Awake() {
  _moveDirection = {0.0f, 0.0f, 1.0f};
  _soundBreakPitch = Tank::Pitch;
  // Counts from Awake and is not restarted by a bounce; 3 seconds at speed 25 is 75 units of
  // straight flight.
  StartCoroutine(DestroyBall());
}

Routine Bullet::DestroyBall() {
  co_await Wait(kLifeSeconds);
  scene().Destroy(&gameObject());
}

void Bullet::Update() {
  Fly(scene().clock().deltaTime);
  for (BoxCollider* other : probe_.Entered(gameObject())) {
    // A shot that broke a block is already pending, so a second block entered in the same frame
    // stays whole.
    if (destroyPending()) return;
    if (other) Touch(other->gameObject());
  }
}

void Bullet::Fly(float dt) {
  Transform& t = transform();
  if (_bounce) {
    // Straight back at the camera, stopping on it rather than flying past.
    const glm::vec3 target = _camera ? _camera->transform().position() : t.position();
    const glm::vec3 to = target - t.position();
    const float step = _speed * kBounceSpeedFactor * dt;
    const float left = glm::length(to);
    // At dt 0.02 the step is 25 * 1.2 * 0.02 = 0.6, so from 0.5 away it lands exactly on the
    // target. The comparison also catches a distance of zero, which keeps the division valid; with
    // no camera the shot stays put.
    t.SetPosition(left <= step ? target : t.position() + to * (step / left));
    return;
  }
  // The bounced shot has to return before this check, since its own hit cleared BulletGun.
  if (!Tank::BulletGun) scene().Destroy(&gameObject());
  t.SetPosition(t.position() + _moveDirection * _speed * dt);
}

void Bullet::Touch(GameObject& other) {
  if (auto* block = other.GetComponent<Block>()) {
    block->Break();
    PlayBreakSound();
    scene().Destroy(&gameObject());
  } else if (other.GetComponent<Obstacle>()) {
    Tank::BulletGun = false;
    if (_soundBounce) _soundBounce->Play();
    Bounce();
  } else if (other.GetComponent<CameraBall>()) {
    scene().Destroy(&gameObject());
    LoseLevel();
  }
}

void Bullet::PlayBreakSound() {
  if (!_soundBreak.build) return;
  GameObject* copy = scene().Instantiate(_soundBreak);
  copy->transform().localPosition = transform().position();
  if (auto* sound = copy->GetComponent<AudioSource>()) {
    sound->pitch = _soundBreakPitch;  // higher with every shot of the streak
    sound->Play();
  }
}

void Bullet::Bounce() {
  _camera = scene().Find(Camera::kMainCamera);
  _bounce = true;
  kinematic_ = false;
}

void Bullet::LoseLevel() {
  Debug::Log("arcade: a shot came back to the camera; the level is lost");
  // The loss is marked and the points are hidden before the restart hook runs.
  if (PlatformGame::Bound) PlatformGame::Bound->MarkLost();
  if (LvlProgress::UI) LvlProgress::UI->SetActive(false);
  if (MenuBuildRestart) MenuBuildRestart();
}
