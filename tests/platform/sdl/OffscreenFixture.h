#pragma once
#include <memory>

#include "platform/sdl/SdlRenderer.h"
#include "SdlTestSupport.h"

// An offscreen renderer over a fresh assets folder holding the fixture
// pictures; Shot() finishes the frame and reads the screenshot back.
class OffscreenTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 700, kHeight = 300;
  static constexpr Color kClear{0.1f, 0.1f, 0.1f, 1.0f};
  static constexpr Rgba kClearRgba{26, 26, 26, 255};

  void SetUp() override {
    Debug::ClearLines();
    assets.WriteSvg("halves", kHalvesSvg);
    assets.WriteSvg("white", kWhiteSvg);
    assets.WriteSvg("gradient", kGradientSvg);
    // 20x10: green on the left, yellow on the right.
    assets.WritePng("blocks", 20, 10, [](int x, int) { return x < 10 ? Rgba{0, 255, 0, 255} : Rgba{255, 255, 0, 255}; });
    renderer = SdlRenderer::Offscreen(kWidth, kHeight, assets.dir());
    ASSERT_NE(renderer, nullptr);
  }

  void Begin(Color clear = kClear) { renderer->BeginFrame(kWidth, kHeight, clear); }

  Picture Shot() {
    renderer->EndFrame();
    const std::filesystem::path file = assets.file("shot-" + std::to_string(shots_++) + ".png");
    EXPECT_TRUE(renderer->SaveScreenshot(file));
    return Picture::Load(file);
  }

  SpriteDraw Sprite(const std::string& name, PixelRect rect, Color color = {}) {
    SpriteDraw draw;
    draw.sprite = name;
    draw.rect = rect;
    draw.color = color;
    return draw;
  }

  TestAssets assets;
  std::unique_ptr<SdlRenderer> renderer;

 private:
  int shots_ = 0;
};
