#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Window.h"
#include "platform/sdl/SdlContext.h"
#include "platform/sdl/SdlGamepad.h"
#include "platform/sdl/SdlVirtualPad.h"

struct SDL_Window;
union SDL_Event;
class SdlRenderer;

// The game's desktop window: resizable, HiDPI aware, at the size it is
// opened with in landscape and turned on its side in portrait (made
// smaller, in the same proportions, on a screen too small for that). Pointer positions are drawable pixels, the space the
// renderer draws in.
class SdlWindow : public Window {
 public:
  // Null when there is no display to open a window on; `error` (when given)
  // receives the one-line message the game prints before it exits.
  // `landscape` is the size wanted in landscape (the game's Screen::kLandscape).
  static std::unique_ptr<SdlWindow> Open(glm::ivec2 landscape, bool portrait, std::string* error = nullptr);
  // "velgrad: cannot open a window (<reason>); use --headless --script FILE to run without one"
  static std::string OpenFailureMessage(std::string_view reason);

  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  std::vector<InputEvent> PollEvents() override;
  void WaitForEvent(double seconds) override;
  glm::ivec2 size() const override;
  void SetFullscreen(bool fullscreen) override;
  bool fullscreen() const override;
  void SetPortrait(bool portrait) override;
  bool portrait() const { return portrait_; }

  // The renderer for this window (destroy it before the window).
  std::unique_ptr<SdlRenderer> CreateRenderer(const std::filesystem::path& assetsDir);
  SDL_Window* handle() const { return window_; }

  // A position in window coordinates as drawable pixels: on a HiDPI screen
  // the two differ by the display's scale.
  static glm::vec2 ToDrawable(glm::vec2 position, glm::ivec2 windowSize, glm::ivec2 drawableSize);

 private:
  SdlWindow(glm::ivec2 landscape, bool portrait);
  void Translate(const SDL_Event& event, std::vector<InputEvent>& out);
  void TranslateWindowEvent(const SDL_Event& event, std::vector<InputEvent>& out);
  glm::vec2 Pointer(int x, int y) const;
  void Resize(bool portrait);

  SdlContext context_;  // first, so video outlives the window
  SdlGamepad gamepad_;  // its buttons arrive as keys among the window's events
  // The FIFO-driven pad VELGRAD_VIRTUAL_PAD asks for; after gamepad_, so it
  // is unplugged before the controllers close.
  std::unique_ptr<SdlVirtualPad> virtualPad_;
  SDL_Window* window_ = nullptr;
  glm::ivec2 landscape_;
  bool portrait_ = false;
  // Events that WaitForEvent took off SDL's queue, for the next PollEvents.
  std::vector<InputEvent> waited_;
  // The touch that acts as the pointer; other fingers are ignored.
  std::int64_t pointerFinger_ = -1;
  bool fingerDown_ = false;
};
