#pragma once
#include <functional>

#include "app/FrameStats.h"

class Game;
class Window;
class Renderer;

// Runs the game in a window until the player closes it: events in, one
// frame of real time, a picture out. Scene time follows real time whether
// or not anything moves: a countdown or a looping sound must not slow down
// because the player stopped touching the window. When nothing moves (no
// tween, no input) the loop sleeps until the next routine or sound is due,
// so an idle window costs almost nothing.
class WindowLoop {
 public:
  // Seconds of a steady clock; tests pass a fake one.
  using Clock = std::function<double()>;
  static double SteadySeconds();

  WindowLoop(Game& game, Window& window, Renderer& renderer, Clock clock = SteadySeconds)
      : game_(game), window_(window), renderer_(renderer), clock_(std::move(clock)) {}
  // Returns the process exit code.
  int Run();

  // The longest the loop sleeps with nothing due: components that only
  // look at the clock in Update (a countdown label) still show each second.
  static constexpr double kLongestSleep = 0.25;
  static constexpr double kFrameTime = 1.0 / 60.0;

 private:
  bool Moving() const;
  double SecondsToNextDue() const;
  bool Sleep();  // false once the window was closed
  float StepLength(double now);
  void FollowOrientation();
  // The settings' window or fullscreen, whoever changed it (F11, the panel).
  void FollowFullscreen();
  bool Dispatch();  // false once the window was closed

  Game& game_;
  Window& window_;
  Renderer& renderer_;
  Clock clock_;
  bool fullscreen_ = false;
  bool portrait_ = false;
  bool input_ = true;       // events since the last frame: answer them at frame rate
  double lastFrame_ = 0.0;  // clock time of the last step
  double slept_ = 0.0;      // of the time since, what the loop itself slept
  FrameStats stats_;        // logged when the window closes
};
