// One frame of a busy scene: 2,000 active components updating, 1,000
// running tweens and 500 routines waiting. Goal: well under 0.5 ms.
#include <benchmark/benchmark.h>

#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/Tween.h"

namespace {

class Spinner : public Component {
 public:
  float angle = 0.0f;
  void Update() override { angle += scene().clock().deltaTime * 90.0f; }
  Routine Idle() {
    for (;;) co_await Wait(1000.0f);
  }
};

void BM_Frame(benchmark::State& state) {
  Debug::SetEcho(false);
  Scene scene("bench");
  std::vector<Spinner*> spinners;
  for (int i = 0; i < 2000; ++i) {
    // Small trees: every tenth object is a root with nine children.
    GameObject* parent = i % 10 == 0 ? nullptr : &spinners[static_cast<std::size_t>(i - i % 10)]->gameObject();
    GameObject* o = scene.CreateObject("o" + std::to_string(i), parent);
    spinners.push_back(o->AddComponent<Spinner>());
  }
  for (int i = 0; i < 1000; ++i) {
    GameObject& o = spinners[static_cast<std::size_t>(i)]->gameObject();
    Tweens::LocalMove(o, {100.0f, 0.0f, 0.0f}, 2.0f).SetLoops(-1, LoopType::Yoyo).SetEase(i % 36);
  }
  for (int i = 0; i < 500; ++i) {
    Spinner* s = spinners[static_cast<std::size_t>(i * 3)];
    s->StartCoroutine(s->Idle());
  }
  scene.Step(1.0f / 60.0f);  // starts
  for (auto _ : state) scene.Step(1.0f / 60.0f);
  state.counters["tweens"] = static_cast<double>(scene.tweens().ActiveCount());
  state.counters["routines"] = static_cast<double>(scene.routines().Count());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
