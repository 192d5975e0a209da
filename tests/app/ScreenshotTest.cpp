// The window's drawing code, offscreen: a showcase of the interface pieces
// in three languages, photographed through the runner and checked pixel by pixel.
#include "support/GameFixture.h"

#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlTestSupport.h"

namespace {

// Draws a running game into an offscreen 1280 x 720 picture. SetUp adds one stretched canvas and
// the helpers hang their objects on it, so at this size a position in reference units is also the
// pixel a test reads back.
class Screenshot : public GameFixture {
 protected:
  std::unique_ptr<SdlRenderer> renderer;
  GameObject* canvas = nullptr;

  void SetUp() override {
    GameFixture::SetUp();
    Start();
    renderer = SdlRenderer::Offscreen(1280, 720, VELGRAD_TEST_ASSETS);
    // A failed ASSERT here skips the test body, so the tests use the renderer and canvas without
    // checking them.
    ASSERT_TRUE(renderer);
    game->SetRenderer(renderer.get());
    canvas = game->scene().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->rectTransform().Stretch();
  }
  // The game goes first because it holds the renderer's raw pointer; freeing the renderer earlier
  // would leave that pointer dangling.
  void TearDown() override {
    game.reset();
    renderer.reset();
    GameFixture::TearDown();
  }

  // An object at (x, y) from the top left, w x h, in reference units.
  GameObject* Place(const std::string& name, float x, float y, float w, float h, GameObject* parent = nullptr) {
    GameObject* o = game->scene().CreateObject(name, parent ? parent : canvas);
    o->rectTransform().SetTopLeftRect(x, y, w, h);
    return o;
  }
  Image* Picture(const std::string& name, const std::string& sprite, float x, float y, float w, float h) {
    auto* img = Place(name, x, y, w, h)->AddComponent<Image>();
    img->sprite = sprite;
    return img;
  }
  Label* Text(const std::string& name, const std::string& text, float x, float y, float w, float h) {
    auto* label = Place(name, x, y, w, h)->AddComponent<Label>();
    label->text = text;
    label->fontSize = 30;
    return label;
  }
  Image* Bar(const std::string& name, float amount, float x, float y, FillMethod method) {
    Image* bar = Picture(name, "", x, y, 200, 40);
    // In 8 bits this is {51, 204, 77} (0.3 x 255 = 76.5, rounded up), the green that the showcase
    // test looks for.
    bar->color = {0.2f, 0.8f, 0.3f, 1};
    bar->type = Image::Type::Filled;
    bar->fillMethod = method;
    bar->fillAmount = amount;
    return bar;
  }

  void BuildShowcase() {
    // Comes first because it covers the whole canvas: what is added later has to show on top of
    // it.
    Picture("Background", "bg_velgrad", 0, 0, 1280, 720);
    Picture("Portrait", "char_drobek", 40, 120, 300, 450)->preserveAspect = true;
    Picture("TextBox", "ui_textbox", 360, 90, 880, 250);
    Text("Rus", "Привет! Это Вельград — город порталов.", 400, 120, 820, 50);
    Text("Eng", "Hello! This is Velgrad, the city of portals.", 400, 180, 820, 50);
    Label* por = Text("Por", "Olá! Esta é Velgrad, a cidade dos portais.", 400, 240, 820, 50);
    por->color = {1.0f, 0.85f, 0.3f, 1};
    for (int i = 0; i < 4; ++i) {
      // The amounts are 0.25, 0.5, 0.75 and 1. Bars start at y = 380 and step by 50, so bar 1
      // spans 430 to 470 with its middle row at 450; moving them means moving the pixels the test
      // reads.
      const float amount = 0.25f * static_cast<float>(i + 1);
      Bar("Bar" + std::to_string(i), amount, 400, 380 + 50.0f * static_cast<float>(i), FillMethod::Horizontal);
      Image* ring = Picture("Ring" + std::to_string(i), "icon_gem", 680 + 120.0f * static_cast<float>(i), 400, 100, 100);
      ring->type = Image::Type::Filled;
      ring->fillMethod = FillMethod::Radial360;
      ring->fillAmount = amount;
    }
    GameObject* slider = Place("Slider", 680, 560, 460, 40);
    slider->AddComponent<Image>()->sprite = "ui_slider_bg";
    GameObject* fill = Place("Fill", 0, 0, 0, 0, slider);
    fill->rectTransform().Stretch();
    fill->AddComponent<Image>()->sprite = "ui_slider_fill";
    auto* s = slider->AddComponent<Slider>();
    s->fillRect = fill;
    s->SetValue(0.6f);
  }
};

TEST_F(Screenshot, TheShowcaseLooksRight) {
  BuildShowcase();
  const auto file = data / "showcase.png";
  ASSERT_EQ(Run("frames 2\nscreenshot " + file.string() + "\n"), ScriptRunner::kOk) << err.str();
  // Kept for a person to look at.
  std::filesystem::copy_file(file, std::filesystem::path(VELGRAD_TEST_OUTPUT) / "showcase.png",
                             std::filesystem::copy_options::overwrite_existing);
  // The leading :: is needed: inside the fixture, plain Picture is the helper method, which hides
  // the global type.
  const auto picture = ::Picture::Load(file);
  ASSERT_EQ(picture.width, 1280);
  ASSERT_EQ(picture.height, 720);
  const Rgba green{51, 204, 77, 255};
  // Horizontal bars: filled up to their amount, background beyond it.
  EXPECT_TRUE(Near(picture.At(400 + 45, 400), green, 3));   // bar 0 (25 %): inside
  // The fill ends at 400 + 0.25 x 200 = 450. Probes at 445 and 460 keep clear of that edge, so a
  // blended edge pixel cannot decide the result.
  EXPECT_FALSE(Near(picture.At(400 + 60, 400), green, 3));  // bar 0: past its fill
  EXPECT_TRUE(Near(picture.At(400 + 95, 450), green, 3));   // bar 1 (50 %)
  EXPECT_FALSE(Near(picture.At(400 + 110, 450), green, 3));
  EXPECT_TRUE(Near(picture.At(400 + 195, 550), green, 3));  // bar 3 (100 %)
  // The yellow Portuguese line has yellow letters in it.
  int yellow = 0;
  for (int x = 400; x < 1100; ++x) {
    // The label's colour in 8 bits; the tolerance of 30 also counts letter pixels slightly blended
    // with what lies behind them.
    for (int y = 240; y < 290; ++y) yellow += Near(picture.At(x, y), {255, 217, 77, 255}, 30) ? 1 : 0;
  }
  EXPECT_GT(yellow, 200);
}

TEST_F(Screenshot, PortraitWindowsPhotographTurned) {
  BuildShowcase();
  // Requested before the script runs, so the one frame it plays is already turned and the
  // picture's sides are swapped.
  game->device().RequestOrientation(ScreenOrientation::Portrait);
  const auto file = data / "portrait.png";
  // A relative name: in the data folder, wherever the test runs from.
  ASSERT_EQ(Run("frames 1\nscreenshot portrait.png\n"), ScriptRunner::kOk) << err.str();
  const auto picture = ::Picture::Load(file);
  EXPECT_EQ(picture.width, 720);
  EXPECT_EQ(picture.height, 1280);
}

}  // namespace
