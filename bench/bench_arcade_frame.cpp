// One 720x1280 frame of the arcade drawn by the software renderer (the one
// screenshots use): the background and the largest level's first platform
// — a 30-block tower, two obstacle rings, the drone, the background
// particles — with and without the shards of three breaking blocks, and
// with 30 shots in flight besides. Goal: under 4 ms.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "arcade/Block.h"
#include "arcade/Camera.h"
#include "arcade/ComposeArcade.h"
#include "arcade/MenuBall.h"
#include "arcade/MeshDrawer.h"
#include "arcade/ShootingPrefabs.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/UiSystem.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The level whose first tower is the tallest (the first such, with rings).
int LargestLevel(const MenuBall& view) {
  int best = 1, blocks = 0;
  for (size_t i = 0; i < view._allLVL.size(); ++i) {
    const int size = view._allLVL[i]->LvlStep.front().TowerSize;
    if (size > blocks) {
      blocks = size;
      best = static_cast<int>(i) + 1;
    }
  }
  return best;
}

// Shots along the line from the drone into the rings, as a held stream
// with its companions would be if it could fire that fast.
void AddShots(Scene& scene, int shots) {
  for (int i = 0; i < shots; ++i) {
    const glm::vec3 at{0.0f, 1.0f, -5.5f + 0.12f * static_cast<float>(i)};
    scene.Instantiate(ShootingPrefabs::Bullet())->transform().localPosition = at;
    scene.Instantiate(ShootingPrefabs::BulletSphere())->transform().localPosition = at;
  }
}

void Prepare(Scene& scene, int breaking, int shots = 0) {
  ComposeArcade(scene, VELGRAD_BENCH_ASSETS);
  // Started as the menu's play starts it, with the level number forced.
  auto* menu = scene.FindObjectOfType<MenuBall>();
  menu->_setLvl = LargestLevel(*menu);
  menu->Play();
  for (int i = 0; i < 150; ++i) scene.Step(kFrame);  // the tower stands
  std::vector<Block*> blocks = scene.FindObjectsOfType<Block>();
  for (int i = 0; i < breaking && i < static_cast<int>(blocks.size()); ++i) blocks[static_cast<size_t>(i)]->Break();
  scene.Step(kFrame);  // the bursts throw their shards
  scene.Step(kFrame);
  AddShots(scene, shots);
}

void DrawFrames(benchmark::State& state, int breaking, int shots = 0) {
  Debug::SetEcho(false);
  auto renderer = SdlRenderer::Offscreen(720, 1280, VELGRAD_BENCH_ASSETS);
  Scene scene("FireBalls");
  Prepare(scene, breaking, shots);
  UiSystem ui(renderer.get());
  ui.SetWindowSize({720, 1280});
  ui.Draw(scene, {0, 0, 0, 1});  // the background picture into its cache
  const Camera& camera = *scene.Find(Camera::kMainCamera)->GetComponent<Camera>();
  const int triangles = MeshDrawer::Build(scene, camera, {0, 0, 720, 1280}).triangles();
  for (auto _ : state) ui.Draw(scene, {0, 0, 0, 1});
  state.counters["triangles"] = triangles;
  state.counters["blocks"] = static_cast<double>(scene.FindObjectsOfType<Block>().size());
}

void BM_ArcadeFrame(benchmark::State& state) { DrawFrames(state, 0); }
BENCHMARK(BM_ArcadeFrame)->Unit(benchmark::kMillisecond);

void BM_ArcadeFrameBreaking(benchmark::State& state) { DrawFrames(state, 3); }
BENCHMARK(BM_ArcadeFrameBreaking)->Unit(benchmark::kMillisecond);

// The frame the goal is set for: tower, rings, particles, three bursts
// and 30 shots in flight.
void BM_ArcadeFrameShooting(benchmark::State& state) { DrawFrames(state, 3, 30); }
BENCHMARK(BM_ArcadeFrameShooting)->Unit(benchmark::kMillisecond);

// The geometry alone: transforms, culling, sorting and shading.
void BM_ArcadeGeometry(benchmark::State& state) {
  Debug::SetEcho(false);
  Scene scene("FireBalls");
  Prepare(scene, 0);
  const Camera& camera = *scene.Find(Camera::kMainCamera)->GetComponent<Camera>();
  for (auto _ : state) benchmark::DoNotOptimize(MeshDrawer::Build(scene, camera, {0, 0, 720, 1280}));
}
BENCHMARK(BM_ArcadeGeometry)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
