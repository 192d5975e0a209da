#pragma once

class Game;
class Window;
class Renderer;

// Runs the game in a window until the player closes it: events in, one
// frame of real time, a picture out. When nothing moves (no tween, no
// routine, no input) it sleeps until the next event, so an idle window
// costs almost nothing.
class WindowLoop {
 public:
  WindowLoop(Game& game, Window& window, Renderer& renderer) : game_(game), window_(window), renderer_(renderer) {}
  // Returns the process exit code.
  int Run();

 private:
  bool Busy() const;
  void FollowOrientation();
  bool Dispatch();  // false once the window was closed

  Game& game_;
  Window& window_;
  Renderer& renderer_;
  bool fullscreen_ = false;
  bool portrait_ = false;
  int quietFrames_ = 0;
};
