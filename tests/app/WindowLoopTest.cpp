#include <gtest/gtest.h>

#include <algorithm>

#include "app/WindowLoop.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/FakeAudioDevice.h"
#include "engine/ui/FakeRenderer.h"
#include "platform/Window.h"
#include "support/GameFixture.h"

namespace {

// A window on a fake clock: time passes only while the loop sleeps in
// WaitForEvent, plus a little per frame for the work of one. It closes
// itself at `closeAt`.
class FakeWindow : public Window {
 public:
  double now = 100.0;
  double closeAt = 0.0;
  int polls = 0;
  int waits = 0;
  static constexpr double kFrameWork = 0.001;

  std::vector<InputEvent> PollEvents() override {
    ++polls;
    now += kFrameWork;
    // A loop that never sleeps would spin here for ever.
    if (now >= closeAt || polls > 100000) return {InputEvent::Key(InputEvent::Type::Quit, "")};
    return {};
  }
  void WaitForEvent(double seconds) override {
    ++waits;
    now = std::min(now + seconds, closeAt);
  }
  glm::ivec2 size() const override { return {1280, 720}; }
  void SetFullscreen(bool) override {}
  bool fullscreen() const override { return false; }
  void SetPortrait(bool) override {}
};

// Counts the seconds of scene time with a routine, as a reward countdown does.
class Ticker : public Component {
 public:
  int ticks = 0;
  Routine Count() {
    for (;;) {
      co_await Wait(1.0f);
      ++ticks;
    }
  }
};

// Counts up once a frame, as the shop's coin counter does, for a while.
class FrameCounter : public Component {
 public:
  int left = 0;
  void Update() override {
    if (left <= 0) return;
    --left;
    scene().RequestFrame();
  }
};

class WindowLoopTest : public GameFixture {
 protected:
  FakeWindow window;
  FakeRenderer renderer;
  FakeAudioDevice audio;

  void SetUp() override {
    GameFixture::SetUp();
    AudioSource::SetDevice(&audio);
    Start();
    // An empty scene: nothing moves unless the test makes it.
    SceneManager::Register("window-loop-test", [](Scene&) {});
    SceneManager::LoadScene("window-loop-test");
  }
  void TearDown() override {
    GameFixture::TearDown();
    AudioSource::SetDevice(nullptr);
  }
  std::uint64_t frames = 0;  // steps of the last RunFor

  double RunFor(double seconds) {
    const double start = game->scene().clock().time;
    const std::uint64_t firstFrame = game->scene().clock().frameCount;
    window.closeAt = window.now + seconds;
    WindowLoop(*game, window, renderer, [this] { return window.now; }).Run();
    frames = game->scene().clock().frameCount - firstFrame;
    return game->scene().clock().time - start;
  }
};

TEST_F(WindowLoopTest, IdleSceneTimeFollowsRealTimeAndALoopingSoundRestartsEverySecond) {
  audio.lengths["hum"] = 1.0f;
  auto* hum = game->scene().CreateObject("Hum")->AddComponent<AudioSource>();
  hum->clip = "hum";
  hum->loop = true;
  game->Step();
  hum->Play();
  // The last sleep before the window closes is never stepped.
  const double sceneTime = RunFor(10.5);
  EXPECT_NEAR(sceneTime, 10.5, WindowLoop::kLongestSleep);
  // Started once by hand, then again at the end of each second.
  EXPECT_EQ(audio.Of("sound").size(), 11u);
  // Asleep between the restarts: a handful of frames a second, not 60.
  EXPECT_LT(frames, 10u * 6u);
}

TEST_F(WindowLoopTest, TheLoopWakesWhenAWaitingRoutineIsDue) {
  auto* ticker = game->scene().CreateObject("Ticker")->AddComponent<Ticker>();
  game->Step();
  ticker->StartCoroutine(ticker->Count());
  const double sceneTime = RunFor(10.5);
  EXPECT_NEAR(sceneTime, 10.5, WindowLoop::kLongestSleep);
  EXPECT_EQ(ticker->ticks, 10);
  EXPECT_LT(frames, 10u * 6u);
}

TEST_F(WindowLoopTest, ARunningTweenIsDrawnAtFrameRate) {
  GameObject* box = game->scene().CreateObject("Box");
  game->Step();
  Tweens::LocalMove(*box, {100.0f, 0.0f, 0.0f}, 2.0f);
  const double sceneTime = RunFor(1.0);
  EXPECT_NEAR(sceneTime, 1.0, 0.05);
  EXPECT_GE(frames, 55u);
  EXPECT_LE(frames, 62u);
}

TEST_F(WindowLoopTest, AComponentThatAsksForFramesIsDrawnAtFrameRateUntilItStops) {
  auto* counter = game->scene().CreateObject("Counter")->AddComponent<FrameCounter>();
  game->Step();
  counter->left = 1000;
  RunFor(1.0);
  EXPECT_GE(frames, 55u) << "a frame every 1/60 s while it counts";
  counter->left = 0;
  RunFor(2.0);
  EXPECT_LT(frames, 2u * 6u) << "asleep again once it stopped asking";
}

}  // namespace
