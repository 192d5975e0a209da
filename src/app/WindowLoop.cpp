#include "app/WindowLoop.h"

#include <algorithm>
#include <chrono>

#include "app/Game.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "platform/Renderer.h"
#include "platform/Window.h"

namespace {
using WallClock = std::chrono::steady_clock;
// A frame that took longer (a drag of the window, a breakpoint) counts as
// this much, so timers do not jump ahead.
constexpr float kLongestStep = 0.1f;
// Frames drawn after things stop moving, so the last state is on screen.
constexpr int kSettleFrames = 2;
}  // namespace

bool WindowLoop::Busy() const {
  Scene& scene = game_.scene();
  return scene.tweens().ActiveCount() > 0 || scene.routines().Count() > 0 || SceneManager::LoadPending();
}

void WindowLoop::FollowOrientation() {
  const bool portrait = game_.device().Orientation() == ScreenOrientation::Portrait;
  if (portrait == portrait_) return;
  portrait_ = portrait;
  window_.SetPortrait(portrait);
  game_.SetWindowSize(window_.size());
}

bool WindowLoop::Dispatch() {
  bool open = true;
  for (const InputEvent& e : window_.PollEvents()) {
    switch (e.type) {
      case InputEvent::Type::Quit: open = false; break;
      case InputEvent::Type::Resized: game_.SetWindowSize(window_.size()); break;
      case InputEvent::Type::FocusLost: game_.Pause(); break;  // a desktop "sent to the background"
      case InputEvent::Type::FocusGained: game_.Resume(); break;
      default: game_.QueueInput(e); break;
    }
    quietFrames_ = 0;
  }
  return open;
}

int WindowLoop::Run() {
  game_.ui().onWindowKey = [this](const std::string& key) {
    if (key != "f11") return;
    fullscreen_ = !fullscreen_;
    window_.SetFullscreen(fullscreen_);
  };
  game_.SetRenderer(&renderer_);
  game_.SetWindowSize(window_.size());
  auto last = WallClock::now();
  while (Dispatch()) {
    FollowOrientation();
    if (!Busy() && quietFrames_ >= kSettleFrames) {
      window_.WaitForEvent(0.5);
      if (!Dispatch()) break;
    }
    const auto now = WallClock::now();
    const float dt = std::min(std::chrono::duration<float>(now - last).count(), kLongestStep);
    last = now;
    const bool wasBusy = Busy() || quietFrames_ < kSettleFrames;
    game_.Step(std::max(dt, 1e-4f));
    if (wasBusy || Busy()) {
      game_.Render();
      quietFrames_ = Busy() ? 0 : quietFrames_ + 1;
    }
  }
  game_.Quit();
  return 0;
}
