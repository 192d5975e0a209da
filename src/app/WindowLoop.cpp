#include "app/WindowLoop.h"

#include <algorithm>
#include <chrono>

#include "app/Game.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioSource.h"
#include "platform/Renderer.h"
#include "platform/Window.h"
#include "shell/PlayerSettings.h"

namespace {
// A frame that took longer than this without the loop sleeping (a breakpoint,
// a stalled machine) counts as this much, so timers do not jump ahead.
// Time the loop slept on purpose always counts in full.
constexpr double kLongestStall = 0.1;
}  // namespace

double WindowLoop::SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool WindowLoop::Moving() const {
  return game_.scene().tweens().ActiveCount() > 0 || game_.scene().FrameRequested() || SceneManager::LoadPending();
}

double WindowLoop::SecondsToNextDue() const {
  Scene& scene = game_.scene();
  const double now = scene.clock().time;
  double due = now + kLongestSleep;
  if (auto routine = scene.routines().NextResumeAt()) due = std::min(due, *routine);
  for (const AudioSource* source : scene.FindObjectsOfType<AudioSource>()) {
    if (auto sound = source->NextEventTime()) due = std::min(due, *sound);
  }
  return std::max(0.0, due - now);
}

void WindowLoop::FollowOrientation() {
  const bool portrait = game_.device().Orientation() == ScreenOrientation::Portrait;
  if (portrait == portrait_) return;
  portrait_ = portrait;
  window_.SetPortrait(portrait);
  game_.SetWindowSize(window_.size());
}

void WindowLoop::FollowFullscreen() {
  const bool wanted = PlayerSettings::Current().fullscreen;
  if (wanted == fullscreen_) return;
  fullscreen_ = wanted;
  window_.SetFullscreen(fullscreen_);
}

bool WindowLoop::Dispatch() {
  bool open = true;
  for (const InputEvent& e : window_.PollEvents()) {
    switch (e.type) {
      case InputEvent::Type::Quit: open = false; break;
      case InputEvent::Type::Resized: game_.SetWindowSize(window_.size()); break;
      case InputEvent::Type::FocusLost: game_.Pause(); break;  // a desktop "sent to the background"
      case InputEvent::Type::FocusGained: game_.Resume(); break;
      case InputEvent::Type::Exposed: break;  // the next frame is drawn anyway
      default: game_.QueueInput(e); break;
    }
    input_ = true;
  }
  return open;
}

bool WindowLoop::Sleep() {
  // Frames are at most 1/60 s apart while something moves or the player
  // acts; otherwise the loop wakes when the next routine or sound is due.
  double wake = lastFrame_ + kFrameTime;
  if (!input_ && !Moving()) wake = std::max(wake, clock_() + SecondsToNextDue());
  const double start = clock_();
  if (wake <= start) return true;
  window_.WaitForEvent(wake - start);
  slept_ += clock_() - start;
  return Dispatch();
}

float WindowLoop::StepLength(double now) {
  const double elapsed = now - lastFrame_;
  const double stalled = std::clamp(elapsed - slept_, 0.0, kLongestStall);
  lastFrame_ = now;
  const double step = std::min(elapsed, slept_ + stalled);
  slept_ = 0.0;
  return static_cast<float>(std::max(step, 1e-4));
}

int WindowLoop::Run() {
  game_.ui().onWindowKey = [](const std::string& key) {
    if (key != "f11") return;
    // F11 is the settings' display row by key: kept for the next start too.
    PlayerSettings::Current().fullscreen = !PlayerSettings::Current().fullscreen;
    PlayerSettings::Save();
  };
  game_.SetRenderer(&renderer_);
  game_.SetWindowSize(window_.size());
  lastFrame_ = clock_() - kFrameTime;
  // A menu's Quit has saved already; the quit below saves again, as a close does.
  while (Dispatch() && !game_.QuitRequested()) {
    FollowOrientation();
    FollowFullscreen();
    if (!Sleep()) break;
    input_ = false;
    const double start = clock_();
    game_.Step(StepLength(start));
    // Every step is drawn: the renderer shows only what changed, and a
    // component may have changed what it shows from its Update.
    game_.Render();
    stats_.Add(clock_() - start);
  }
  Debug::Log("window: " + stats_.Summary());
  game_.Quit();
  return 0;
}
