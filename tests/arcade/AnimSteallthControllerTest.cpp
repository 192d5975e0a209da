/*
 * Checks that stealth scales the alpha of a mesh renderer's colour once per stepped frame: against
 * a starting alpha of 0.8, a stealth of 0.25 leaves 0.8 * 0.75 = 0.6.
 */
#include <gtest/gtest.h>

#include <vector>

#include "arcade/AnimSteallthController.h"
#include "arcade/MeshRenderer.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace {

TEST(AnimSteallthControllerTest, StealthFadesTheMaterialEachFrame) {
  Scene scene{"stealth-test"};
  GameObject* obj = scene.CreateObject("Cloaked");
  auto* renderer = obj->AddComponent<MeshRenderer>();
  // Each case expects 0.8 * (1 - stealth), so the fade must keep working from this starting alpha;
  // fading the previous frame's result would compound.
  renderer->color = {1, 1, 1, 0.8f};
  auto* stealth = obj->AddComponent<AnimSteallthController>();
  struct Case {
    float stealth;
    float alpha;
  };
  // Out-of-range values from an animation's overshoot are held to 0..1.
  const std::vector<Case> cases = {{0.0f, 0.8f}, {0.5f, 0.4f}, {1.0f, 0.0f}, {1.3f, 0.0f}, {-0.2f, 0.8f}, {0.25f, 0.6f}};
  for (const Case& c : cases) {
    stealth->Stealth = c.stealth;
    scene.Step(1.0f / 60.0f);
    EXPECT_NEAR(renderer->color.a, c.alpha, 1e-5f) << "stealth " << c.stealth;
  }
}

}  // namespace
