#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/Window.h"

union SDL_Event;
struct _SDL_GameController;

// The game controllers plugged in (and plugged in or out while the game
// runs), their buttons and sticks reported as keys named "pad-...", so the
// key map treats a gamepad and a keyboard alike:
//   d-pad and left stick  pad-up pad-down pad-left pad-right
//   A, B, Start           pad-a pad-b pad-start
//   shoulders             pad-l (back), pad-r (skip while held)
//   right trigger         pad-rt (the arcade's gun, while held)
class SdlGamepad {
 public:
  SdlGamepad();
  ~SdlGamepad();
  SdlGamepad(const SdlGamepad&) = delete;
  SdlGamepad& operator=(const SdlGamepad&) = delete;

  // Turns a controller event into key events; false for other events.
  bool Translate(const SDL_Event& event, std::vector<InputEvent>& out);
  int connected() const { return static_cast<int>(controllers_.size()); }

  // The key a controller button is reported as; empty for the unused ones.
  static std::string ButtonName(int button);

  // How far a stick or trigger must go to count as pressed, and how far
  // back to count as let go: the gap keeps a resting stick from chattering.
  static constexpr float kPressAt = 0.5f;
  static constexpr float kReleaseAt = 0.3f;

 private:
  void Add(int deviceIndex);
  void Remove(int instanceId);
  void Axis(int axis, float value, std::vector<InputEvent>& out);
  void Hold(const std::string& key, bool held, std::vector<InputEvent>& out);

  bool started_ = false;
  std::map<int, _SDL_GameController*> controllers_;  // by SDL's instance id
  std::map<std::string, bool> held_;                  // stick directions and the trigger
};
