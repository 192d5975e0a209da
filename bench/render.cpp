// One 1280x720 frame of a busy screen drawn by the software renderer (the
// one screenshots use): 300 widgets, 40 of them labels. Goal: under 4 ms.
#include <benchmark/benchmark.h>

#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

GameObject* Place(Scene& scene, GameObject* parent, float x, float y, float w, float h) {
  GameObject* o = scene.CreateObject("w", parent);
  o->rectTransform().SetTopLeftRect(x, y, w, h);
  return o;
}

// A screen like the game's: a background, a panel, a grid of item icons
// with counts, a column of buttons with captions, some bars.
void BuildScreen(Scene& scene) {
  GameObject* canvas = scene.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->rectTransform().Stretch();
  Place(scene, canvas, 0, 0, 1280, 720)->AddComponent<Image>()->sprite = "bg_velgrad";
  Place(scene, canvas, 100, 60, 1080, 600)->AddComponent<Image>()->sprite = "ui_panel";
  int widgets = 2, labels = 0;
  const char* icons[] = {"icon_gem", "icon_coin", "ui_close", "ui_next"};
  for (int i = 0; widgets < 300 - 80; ++i) {  // icons; then 40 buttons with a label each
    const float x = 130.0f + static_cast<float>(i % 16) * 62.0f, y = 90.0f + static_cast<float>(i / 16) * 62.0f;
    Image* img = Place(scene, canvas, x, y, 56, 56)->AddComponent<Image>();
    img->sprite = icons[i % 4];
    ++widgets;
  }
  for (int i = 0; labels < 40; ++i) {
    GameObject* b = Place(scene, canvas, 150.0f + static_cast<float>(i % 4) * 260.0f,
                          560.0f - static_cast<float>(i / 4) * 0.0f + static_cast<float>(i / 4) * 8.0f, 240, 40);
    b->AddComponent<Image>()->sprite = i % 2 ? "ui_button" : "ui_choice";
    b->AddComponent<Button>();
    auto* label = Place(scene, b, 0, 0, 240, 40)->AddComponent<Label>();
    label->text = i % 3 == 0 ? "Купить за 50 монет" : i % 3 == 1 ? "Buy for 50 coins" : "Comprar por 50 moedas";
    label->fontSize = 22;
    label->alignment = TextAlignment::Center;
    ++labels;
  }
}

void BM_RenderFrame(benchmark::State& state) {
  Debug::SetEcho(false);
  auto renderer = SdlRenderer::Offscreen(1280, 720, VELGRAD_BENCH_ASSETS);
  Scene scene("bench");
  BuildScreen(scene);
  UiSystem ui(renderer.get());
  ui.SetWindowSize({1280, 720});
  ui.Draw(scene, {0, 0, 0, 1});  // pictures and texts into their caches
  for (auto _ : state) ui.Draw(scene, {0, 0, 0, 1});
  state.counters["objects"] = static_cast<double>(scene.objectCount());
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
