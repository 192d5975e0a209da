#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

// What the player did since the last frame, in window pixels.
struct InputEvent {
  enum class Type { PointerDown, PointerUp, PointerMove, Wheel, KeyDown, KeyUp, Resized, FocusLost, FocusGained, Exposed, Quit };
  // Exposed: the desktop lost what the window showed (it was covered); draw it again.
  Type type = Type::PointerMove;
  glm::vec2 position{0.0f};  // pointer events
  glm::vec2 wheel{0.0f};     // Wheel: positive y scrolls up
  std::string key;           // KeyDown/KeyUp: "space", "enter", "escape", "f11", "left", "a", ...

  static InputEvent Pointer(Type type, glm::vec2 at) {
    InputEvent e;
    e.type = type;
    e.position = at;
    return e;
  }
  static InputEvent Key(Type type, std::string name) {
    InputEvent e;
    e.type = type;
    e.key = std::move(name);
    return e;
  }
};

// The game's window: events in, fullscreen and orientation out.
class Window {
 public:
  virtual ~Window() = default;
  virtual std::vector<InputEvent> PollEvents() = 0;
  // Sleeps until an event arrives or `seconds` have passed (idle frames).
  virtual void WaitForEvent(double seconds) = 0;
  virtual glm::ivec2 size() const = 0;  // drawable pixels (HiDPI aware)
  virtual void SetFullscreen(bool fullscreen) = 0;
  virtual bool fullscreen() const = 0;
  // Turns the window to portrait or landscape proportions.
  virtual void SetPortrait(bool portrait) = 0;
};
