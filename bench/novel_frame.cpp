// One frame of the novel scene as a player sees it most of the time: the
// street of Velgrad shown with the display over it, the map and the mission
// panel open. Goal: under 0.5 ms (the logic of a frame, not its drawing).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/Game.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/GameObject.h"
#include "locations/Build.h"
#include "locations/Show.h"

namespace {

void BM_NovelFrame(benchmark::State& state) {
  Debug::SetEcho(false);
  char pattern[] = "/tmp/velgrad-bench-XXXXXX";
  const std::filesystem::path data = mkdtemp(pattern);
  std::ofstream(data / "Save.json") << R"({"CrntLoc": 4, "ActiveInterface": true, "ActiveIconPlayer": true})";
  {
    Game::Options options;
    options.dataDir = data;
    options.assetsDir = VELGRAD_BENCH_ASSETS;
    options.locale = "en_US.UTF-8";
    options.freshProcess = true;
    Game game(options);
    for (int i = 0; i < 90; ++i) game.Step();  // built, refreshed, the names shown
    Show::Build->Map();
    Show::Build->Missions();
    for (int i = 0; i < 60; ++i) game.Step();  // both panels faded in
    for (auto _ : state) game.Step();
    state.counters["objects"] = static_cast<double>(game.scene().objectCount());
    state.counters["panels"] = static_cast<double>(Show::Build->gameObject().childCount() - 1);
  }
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_NovelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
