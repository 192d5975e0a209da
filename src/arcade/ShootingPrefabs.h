#pragma once
#include <glm/glm.hpp>

#include "engine/Prefab.h"

class GameObject;

// The shooting's templates as the editor would hold them: the two
// projectiles, the gun that fires them, and the in-level interface.
class ShootingPrefabs {
 public:
  // Ball sizes: the sphere is wider than the bullet, and how much wider is
  // how close a shot may pass an obstacle and still earn the bonus.
  static constexpr float kBulletSize = 0.3f;
  static constexpr float kSphereSize = 1.0f;

  // Long enough for the break sound to play out after its bullet is gone.
  static constexpr float kBreakSoundLife = 1.5f;

  static Prefab Bullet();
  static Prefab BreakSound();
  static Prefab BulletSphere();
  // Adds the gun to `drone`, firing from `muzzle` (a world position).
  static void AddGun(GameObject& drone, glm::vec3 muzzle);
  // The counter at the top of the screen, with its bonus popup; it binds
  // the points delegates when it is made.
  static Prefab LvlProgress();
  static Prefab BonusPopup();
  // The row of the platforms' progress bars under the counter, and one bar
  // of it: it fills as its tower is shot down; its "Count" label shows
  // the blocks stacked, then the blocks left.
  static Prefab PlatformSliders();
  static Prefab PlatformSlider();
  static constexpr float kSliderWidth = 110.0f;
  static constexpr float kSliderGap = 16.0f;
};
