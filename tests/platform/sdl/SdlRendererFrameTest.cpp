/*
 * Checks the life of an offscreen renderer: creation without a display, frames of changing size,
 * when a screenshot may be taken, and the release of SDL's helper libraries. A frame has to be
 * finished with EndFrame before SaveScreenshot will write it, and the tests judge the result by
 * loading the saved PNG. The fixture tests share one setup, while the plain ones build the
 * renderer themselves to control its environment and lifetime.
 */
#include <gtest/gtest.h>

#include "OffscreenFixture.h"
#include "platform/sdl/SdlContext.h"

namespace {

TEST(OffscreenFrameTest, NeedsNoDisplayAndNoVideo) {
  ScopedEnv noDisplay("DISPLAY", std::nullopt);
  ScopedEnv noWayland("WAYLAND_DISPLAY", std::nullopt);
  // Starting SDL video would fail on this made-up driver, so a working renderer shows that it does
  // without; the SDL_WasInit check below confirms it.
  ScopedEnv noDriver("SDL_VIDEODRIVER", "no-such-video-driver");
  TestAssets assets;
  assets.WriteSvg("white", kWhiteSvg);
  auto renderer = SdlRenderer::Offscreen(64, 32, assets.dir());
  ASSERT_NE(renderer, nullptr);
  renderer->BeginFrame(64, 32, {0, 0, 0, 1});
  SpriteDraw draw;
  draw.sprite = "white";
  draw.rect = {0, 0, 32, 32};
  renderer->DrawSprite(draw);
  renderer->DrawText({"ok", 40, 0, 16, false, {1, 1, 1, 1}});
  renderer->EndFrame();
  ASSERT_TRUE(renderer->SaveScreenshot(assets.file("shot.png")));
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  const Picture shot = Picture::Load(assets.file("shot.png"));
  EXPECT_EQ(shot.width, 64);
  EXPECT_EQ(shot.height, 32);
  EXPECT_TRUE(Near(shot.At(10, 10), {255, 255, 255, 255}));
  // Looks only right of the 32-pixel sprite, so any ink found must come from the text drawn at x =
  // 40.
  EXPECT_FALSE(shot.Ink(33, 0, 64, 32).empty());
}

// A headless run turns portrait by asking for another frame size.
TEST_F(OffscreenTest, NewFrameSizeMakesANewPicture) {
  // Calls BeginFrame directly because the fixture's Begin always passes 700x300.
  renderer->BeginFrame(90, 160, {1, 0, 0, 1});
  EXPECT_EQ(renderer->width(), 90);
  EXPECT_EQ(renderer->height(), 160);
  renderer->DrawSprite(Sprite("halves", {0, 0, 90, 160}));
  const Picture shot = Shot();
  EXPECT_EQ(shot.width, 90);
  EXPECT_EQ(shot.height, 160);
  EXPECT_TRUE(Near(shot.At(80, 150), {0, 0, 255, 255}));
}

TEST_F(OffscreenTest, ScreenshotIsTheLastFinishedFrame) {
  Begin({1, 0, 0, 1});
  renderer->EndFrame();
  Begin({0, 1, 0, 1});
  // The red frame is finished but the green one is open, so the save is refused outright: it logs
  // a message and writes no file, not even the older red picture.
  EXPECT_FALSE(renderer->SaveScreenshot(assets.file("during.png")));
  EXPECT_TRUE(Debug::Contains("during a frame"));
  EXPECT_FALSE(std::filesystem::exists(assets.file("during.png")));
  // Shot ends the open green frame first, after which saving works again.
  const Picture shot = Shot();
  EXPECT_TRUE(Near(shot.At(5, 5), {0, 255, 0, 255}));
  // A path that cannot be written is reported through the return value.
  EXPECT_FALSE(renderer->SaveScreenshot("/nonexistent-dir/shot.png"));
}

// The renderer holds SDL_image and SDL_ttf for as long as it lives; after
// the last one goes a new one starts them again from nothing.
TEST(OffscreenFrameTest, CanBeMadeAgainAfterEverythingIsGone) {
  TestAssets assets;
  assets.WriteSvg("halves", kHalvesSvg);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    {
      // The inner block ends the renderer's life before the checks that images and text have
      // stopped.
      auto renderer = SdlRenderer::Offscreen(200, 100, assets.dir());
      ASSERT_NE(renderer, nullptr);
      EXPECT_TRUE(SdlContext::Running(SdlContext::Images));
      EXPECT_TRUE(SdlContext::Running(SdlContext::Text));
      renderer->BeginFrame(200, 100, {0, 0, 0, 1});
      SpriteDraw draw;
      draw.sprite = "halves";
      draw.rect = {0, 0, 200, 100};
      renderer->DrawSprite(draw);
      renderer->DrawText({"again", 0, 0, 20, false, {1, 1, 1, 1}});
      renderer->EndFrame();
      ASSERT_TRUE(renderer->SaveScreenshot(assets.file("shot.png")));
      // Text can be measured after EndFrame, outside any frame.
      EXPECT_GT(renderer->TextWidth("again", 20, false), 20.0f);
    }
    EXPECT_FALSE(SdlContext::Running(SdlContext::Images));
    EXPECT_FALSE(SdlContext::Running(SdlContext::Text));
    // Read back after the renderer is gone, since the saved file does not depend on it.
    const Picture shot = Picture::Load(assets.file("shot.png"));
    EXPECT_TRUE(Near(shot.At(150, 80), {0, 0, 255, 255}));
  }
}

// A zero width gives a null renderer and a log line, so callers must check the result.
TEST(OffscreenFrameTest, SizeWithoutPixelsFails) {
  TestAssets assets;
  EXPECT_EQ(SdlRenderer::Offscreen(0, 100, assets.dir()), nullptr);
  EXPECT_TRUE(Debug::Contains("has no pixels"));
}

}  // namespace
