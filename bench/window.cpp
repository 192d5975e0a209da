// A frame of the window drawn in software while a dialog line types: the
// busy 1280x720 screen of bench_render with one growing label on top. Only
// the label's box is drawn again and shown, so a frame costs a fraction of
// a whole one (bench_render). Runs on SDL's dummy video driver.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace {

Label* BuildDialog(Scene& scene) {
  GameObject* canvas = scene.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->rectTransform().Stretch();
  auto place = [&](GameObject* parent, float x, float y, float w, float h) {
    GameObject* o = scene.CreateObject("w", parent);
    o->rectTransform().SetTopLeftRect(x, y, w, h);
    return o;
  };
  place(canvas, 0, 0, 1280, 720)->AddComponent<Image>()->sprite = "bg_velgrad";
  for (int i = 0; i < 64; ++i) {
    place(canvas, 130.0f + static_cast<float>(i % 16) * 62.0f, 90.0f + static_cast<float>(i / 16) * 62.0f, 56, 56)
        ->AddComponent<Image>()
        ->sprite = "icon_gem";
  }
  place(canvas, 100, 480, 1080, 200)->AddComponent<Image>()->sprite = "ui_panel";
  auto* line = place(canvas, 130, 500, 1020, 160)->AddComponent<Label>();
  line->fontSize = 26;
  return line;
}

void BM_WindowTypingFrame(benchmark::State& state) {
  Debug::SetEcho(false);
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_RENDER_DRIVER", "software", 1);
  auto window = SdlWindow::Open(Screen::kLandscape, false);
  if (!window) {
    state.SkipWithError("no dummy window");
    return;
  }
  auto renderer = window->CreateRenderer(VELGRAD_BENCH_ASSETS);
  {
    Scene scene("bench");
    Label* line = BuildDialog(scene);
    UiSystem ui(renderer.get());
    ui.SetWindowSize(window->size());
    const std::string text = "Tarvik... Can you hear me? The gate is closing, and the city forgets its own name.";
    size_t shown = 0;
    ui.Draw(scene, {0, 0, 0, 1});
    for (auto _ : state) {
      shown = shown % text.size() + 1;
      line->text = text.substr(0, shown);
      ui.Draw(scene, {0, 0, 0, 1});
    }
  }
  renderer.reset();  // before its window
}
BENCHMARK(BM_WindowTypingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
