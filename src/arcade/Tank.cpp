/*
 * Fires a bullet and sphere pair at a steady pace while the trigger is held, raising the streak
 * with each shot and dropping it on release.
 */
#include "arcade/Tank.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Tween.h"
#include "engine/ui/Input.h"

void Tank::Update() {
  // Counts while idle too, so a press after a long enough pause fires at once.
  _timeAfterShoot += scene().clock().deltaTime;
  if ((Input::PointerHeld() || Input::FireHeld()) && BulletGun) {
    if (_timeAfterShoot > _delayBetweemShoots) {
      Shoot();
      Recoil();
      _timeAfterShoot = 0.0f;
    }
    return;
  }
  // Letting go (or a stopped gun) ends the stream at once, also for the
  // shots still on their way.
  Pitch = kRestPitch;
  Bonus = kRestBonus;
}

void Tank::Shoot() {
  const glm::vec3 at = _shootPoint ? _shootPoint->transform().position() : transform().position();
  for (const Prefab* p : {&_bulletTemplate, &_bulletSphere}) {
    if (!p->build) continue;
    GameObject* made = scene().Instantiate(*p);
    made->transform().localPosition = at;
    made->transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  }
  Pitch += kPitchStep;
  // From rest at 2.0, six shots bring it to about 3.2, which counts as 3.
  Bonus += kBonusStep;
}

void Tank::Recoil() {
  Transform& t = transform();
  const float back = t.localPosition.z - _reoilDistance;
  // Out and back take half the delay each, so the recoil fits between shots; a longer one would
  // leave the next starting from a displaced z.
  Tweens::To(
      &gameObject(), [&t] { return t.localPosition.z; }, [&t](float z) { t.localPosition.z = z; }, back,
      _delayBetweemShoots * 0.5f)
      .SetLoops(2, LoopType::Yoyo);
}
