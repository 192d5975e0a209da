// The way into the arcade in a window: the window turns, the bar moves at
// frame rate although the player touches nothing, and the arcade comes on
// the real clock's ten seconds.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Game.h"
#include "app/WindowLoop.h"
#include "arcade/LoadingPrefabs.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/FakeAudioDevice.h"
#include "engine/ui/FakeRenderer.h"
#include "engine/ui/Screen.h"
#include "platform/Window.h"
#include "support/TempDir.h"

namespace {

// A window on a fake clock that turns as a desktop window does and counts
// the frames it is asked to draw. It closes itself at `closeAt`.
class TurningWindow : public Window {
 public:
  double now = 100.0;
  double closeAt = 0.0;
  bool portrait = false;
  std::vector<bool> turns;

  std::vector<InputEvent> PollEvents() override {
    now += 0.001;
    if (now >= closeAt) return {InputEvent::Key(InputEvent::Type::Quit, "")};
    return {};
  }
  void WaitForEvent(double seconds) override { now = std::min(now + seconds, closeAt); }
  glm::ivec2 size() const override { return portrait ? Screen::kPortrait : Screen::kLandscape; }
  void SetFullscreen(bool) override {}
  bool fullscreen() const override { return false; }
  void SetPortrait(bool p) override {
    portrait = p;
    turns.push_back(p);
  }
};

TEST(SceneSwitchWindow, TheWindowTurnsAndTheBarMovesAtFrameRateUntilTheArcadeComes) {
  FakeAudioDevice audio;
  AudioSource::SetDevice(&audio);
  TempDir data;
  {
    Game::Options options;
    options.dataDir = data.path();
    options.assetsDir = VELGRAD_TEST_ASSETS;
    options.locale = "en_US.UTF-8";
    options.freshProcess = true;
    options.window = true;  // only the window turns the picture
    Game game(options);
    TurningWindow window;
    FakeRenderer renderer;
    game.Step();
    game.scene().Instantiate(LoadingPrefabs::ToArcade());

    window.closeAt = window.now + 5.0;
    WindowLoop(game, window, renderer, [&window] { return window.now; }).Run();
    EXPECT_EQ(window.turns, (std::vector<bool>{true}));
    EXPECT_EQ(Screen::size(), Screen::kPortrait);
    const std::uint64_t frames = game.scene().clock().frameCount;
    EXPECT_GE(frames, 5u * 55u) << "the bar is drawn every 1/60 s with nothing else moving";
    EXPECT_EQ(game.scene().name(), "Novella");

    window.closeAt = window.now + 5.5;
    WindowLoop(game, window, renderer, [&window] { return window.now; }).Run();
    EXPECT_EQ(game.scene().name(), "FireBalls");
  }
  AudioSource::SetDevice(nullptr);
}

}  // namespace
