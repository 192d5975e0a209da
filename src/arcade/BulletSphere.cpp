/*
 * Flies the companion ball and pays a bonus for reaching a block after an obstacle. The gun's
 * shared flag ends it early.
 */
#include "arcade/BulletSphere.h"

#include "arcade/Block.h"
#include "arcade/BoxCollider.h"
#include "arcade/LvlProgress.h"
#include "arcade/Obstacle.h"
#include "arcade/Tank.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

void BulletSphere::Awake() {
  _moveDirection = {0.0f, 0.0f, 1.0f};
  StartCoroutine(DestroyBall());
}

Routine BulletSphere::DestroyBall() {
  co_await Wait(kLifeSeconds);
  scene().Destroy(&gameObject());
}

void BulletSphere::Update() {
  if (!Tank::BulletGun) scene().Destroy(&gameObject());
  Transform& t = transform();
  t.SetPosition(t.position() + _moveDirection * _speed * scene().clock().deltaTime);
  // Keeps a ball removed by a stopped gun from still earning a bonus in that frame.
  if (destroyPending()) return;
  for (BoxCollider* other : probe_.Entered(gameObject())) {
    GameObject& o = other->gameObject();
    if (o.GetComponent<Block>()) {
      if (_bonus && LvlProgress::Bonus) LvlProgress::Bonus();
      scene().Destroy(&gameObject());
      return;
    }
    // Only remembered here; a block handled before the obstacle pays nothing.
    if (o.GetComponent<Obstacle>()) _bonus = true;
  }
}
