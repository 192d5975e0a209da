#pragma once
#include "engine/Component.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/StaticReset.h"

class GameObject;

// The gun on the Kepler drone: while a finger is held it fires a stream of
// shots, each a scoring bullet with its companion sphere, and the longer
// the stream the more a broken block is worth.
class Tank : public Component {
 public:
  static constexpr float kRestPitch = 0.9f;
  static constexpr float kRestBonus = 2.0f;
  static constexpr float kPitchStep = 0.07f;
  static constexpr float kBonusStep = 0.2f;

  // The gun may fire; projectiles in flight exist only while it is on.
  static inline bool BulletGun = false;
  // Pitch of the next bullet's break sound; it climbs with the stream.
  static inline float Pitch = kRestPitch;
  // The streak: its integer part is what a broken block earns.
  static inline float Bonus = kRestBonus;

  Ref<GameObject> _shootPoint;
  Prefab _bulletTemplate;
  Prefab _bulletSphere;
  float _delayBetweemShoots = 0.12f;
  float _reoilDistance = 0.15f;
  float _timeAfterShoot = 0.0f;

  void Update() override;
  void Shoot();

 private:
  void Recoil();

  static inline const bool resetRegistered_ = StaticReset::Register([] {
    BulletGun = false;
    Pitch = kRestPitch;
    Bonus = kRestBonus;
  });
};
