#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/Debug.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

// The names InputEvent::key uses; keys not listed are not reported.
std::string KeyName(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>('a' + (key - SDLK_a)));
  if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, static_cast<char>('0' + (key - SDLK_0)));
  switch (key) {
    case SDLK_SPACE: return "space";
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return "enter";
    case SDLK_ESCAPE: return "escape";
    case SDLK_AC_BACK: return "escape";  // Android's back button closes panels like Esc
    case SDLK_F11: return "f11";
    case SDLK_F5: return "f5";
    case SDLK_F9: return "f9";
    case SDLK_PAGEUP: return "pageup";
    case SDLK_PAGEDOWN: return "pagedown";
    // Held to skip: its release matters as much as its press.
    case SDLK_LCTRL:
    case SDLK_RCTRL: return "ctrl";
    case SDLK_LEFT: return "left";
    case SDLK_RIGHT: return "right";
    case SDLK_UP: return "up";
    case SDLK_DOWN: return "down";
    case SDLK_BACKSPACE: return "backspace";
    case SDLK_TAB: return "tab";
    default: return {};
  }
}

// Held keys repeat only where repeating is what the player means: editing
// and moving. A held Space must not race through a dialog.
bool Repeats(const std::string& name) {
  return name == "backspace" || name == "left" || name == "right" || name == "up" || name == "down";
}

// How often a waiting window looks at the virtual pad's FIFO: soon enough
// that a line written feels immediate.
constexpr Uint64 kPadSliceMs = 20;

// The window size for the orientation, shrunk in proportion when the
// screen's usable area is smaller.
glm::ivec2 FittedSize(SDL_Window* window, glm::ivec2 landscape, bool portrait) {
  glm::ivec2 size = portrait ? glm::ivec2(landscape.y, landscape.x) : landscape;
  SDL_Rect usable{};
  const int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
  if (SDL_GetDisplayUsableBounds(std::max(display, 0), &usable) == 0 && usable.w > 0 && usable.h > 0) {
    // Leave room for the window's frame and title bar.
    const float scale = std::min({1.0f, usable.w * 0.95f / size.x, usable.h * 0.9f / size.y});
    size = glm::ivec2(glm::vec2(size) * scale);
  }
  return size;
}

InputEvent MakeEvent(InputEvent::Type type, glm::vec2 position = glm::vec2(0.0f)) {
  InputEvent event;
  event.type = type;
  event.position = position;
  return event;
}

}  // namespace

// ---------------------------------------------------------------------------
// Opening

std::string SdlWindow::OpenFailureMessage(std::string_view reason) {
  std::string line = "velgrad: cannot open a window (" + std::string(reason.empty() ? "unknown reason" : reason) +
                     "); use --headless --script FILE to run without one";
  std::replace(line.begin(), line.end(), '\n', ' ');
  return line;
}

SdlWindow::SdlWindow(glm::ivec2 landscape, bool portrait)
    : context_(SdlContext::Video), landscape_(landscape), portrait_(portrait) {}

namespace {
bool InvisibleDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return true;
  const std::string name = driver;
  if (name != "offscreen" && name != "dummy" && name != "evdev") return false;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return asked == nullptr || name != asked;
}
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(glm::ivec2 landscape, bool portrait, std::string* error) {
  // Touches are reported from the finger events; mouse events made from
  // touches are skipped below, and touches made from the mouse are turned off.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  std::unique_ptr<SdlWindow> window(new SdlWindow(landscape, portrait));
  std::string reason;
  if (!window->context_.ok()) {
    reason = window->context_.error();
  } else if (InvisibleDriver()) {
    // With no display SDL falls back to drivers that show nothing; a window
    // no one can see would run for ever. Only an explicit request gets one.
    reason = std::string("no display (SDL video driver \"") + SDL_GetCurrentVideoDriver() + "\")";
  } else {
    const glm::ivec2 size = FittedSize(nullptr, landscape, portrait);
    window->window_ = SDL_CreateWindow("Velgrad", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window->window_ == nullptr) reason = SDL_GetError();
  }
  if (window->window_ == nullptr) {
    if (error != nullptr) *error = OpenFailureMessage(reason);
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window->window_, 320, 320);
  window->virtualPad_ = SdlVirtualPad::FromEnvironment();
  return window;
}

SdlWindow::~SdlWindow() {
  if (window_ == nullptr) return;
  // SDL_DestroyWindow also destroys the window's SDL renderer, which would
  // leave the SdlRenderer with a dangling one.
  assert(SDL_GetRenderer(window_) == nullptr && "destroy the window's SdlRenderer before the SdlWindow");
  SDL_DestroyWindow(window_);
}

std::unique_ptr<SdlRenderer> SdlWindow::CreateRenderer(const std::filesystem::path& assetsDir) {
  return SdlRenderer::ForWindow(window_, assetsDir);
}

// ---------------------------------------------------------------------------
// Events

std::vector<InputEvent> SdlWindow::PollEvents() {
  std::vector<InputEvent> out = std::move(waited_);
  waited_.clear();
  if (virtualPad_) virtualPad_->Poll();
  SDL_Event event;
  while (SDL_PollEvent(&event) == 1) Translate(event, out);
  return out;
}

void SdlWindow::WaitForEvent(double seconds) {
  if (!waited_.empty() || !(seconds > 0.0)) return;
  const Uint64 ms = static_cast<Uint64>(std::min(std::ceil(seconds * 1000.0), 3.6e6));
  const Uint64 deadline = SDL_GetTicks64() + ms;
  SDL_Event event;
  // Events that mean nothing to the game (a window shown, a key we do not
  // name) do not end the wait. The one that does is taken off SDL's queue,
  // so it is kept for the next PollEvents and no click is lost.
  // A FIFO wakes no SDL wait: with a virtual pad the wait is cut into short
  // slices, and a line written ends it for PollEvents to carry out.
  for (Uint64 now = SDL_GetTicks64(); now < deadline && waited_.empty(); now = SDL_GetTicks64()) {
    if (virtualPad_ && virtualPad_->HasInput()) return;
    const Uint64 slice = virtualPad_ ? std::min<Uint64>(deadline - now, kPadSliceMs) : deadline - now;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(slice)) != 1) {
      if (virtualPad_) continue;
      break;
    }
    Translate(event, waited_);
  }
}

glm::vec2 SdlWindow::ToDrawable(glm::vec2 position, glm::ivec2 windowSize, glm::ivec2 drawableSize) {
  if (windowSize.x <= 0 || windowSize.y <= 0) return position;
  return position * glm::vec2(drawableSize) / glm::vec2(windowSize);
}

glm::vec2 SdlWindow::Pointer(int x, int y) const {
  glm::ivec2 points(0), pixels(0);
  SDL_GetWindowSize(window_, &points.x, &points.y);
  SDL_GetWindowSizeInPixels(window_, &pixels.x, &pixels.y);
  return ToDrawable(glm::vec2(x, y), points, pixels);
}

void SdlWindow::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
  using Type = InputEvent::Type;
  const glm::vec2 drawable(size());
  switch (event.type) {
    case SDL_QUIT: out.push_back(MakeEvent(Type::Quit)); break;
    case SDL_WINDOWEVENT: TranslateWindowEvent(event, out); break;
    // Android sends the app to the background without a focus change.
    case SDL_APP_WILLENTERBACKGROUND: out.push_back(MakeEvent(Type::FocusLost)); break;
    case SDL_APP_DIDENTERFOREGROUND: out.push_back(MakeEvent(Type::FocusGained)); break;

    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      // The middle button is a key to the game (it hides the dialog box).
      if (event.button.button == SDL_BUTTON_MIDDLE) {
        out.push_back(InputEvent::Key(event.type == SDL_MOUSEBUTTONDOWN ? Type::KeyDown : Type::KeyUp, "mouse-middle"));
        break;
      }
      if (event.button.button != SDL_BUTTON_LEFT) break;
      out.push_back(MakeEvent(event.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp,
                              Pointer(event.button.x, event.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      out.push_back(MakeEvent(Type::PointerMove, Pointer(event.motion.x, event.motion.y)));
      break;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      InputEvent wheel = MakeEvent(Type::Wheel, Pointer(event.wheel.mouseX, event.wheel.mouseY));
      wheel.wheel = glm::vec2(event.wheel.preciseX, event.wheel.preciseY) * flip;
      out.push_back(wheel);
      break;
    }

    // Finger positions are fractions of the window.
    case SDL_FINGERDOWN:
      if (fingerDown_) break;
      fingerDown_ = true;
      pointerFinger_ = event.tfinger.fingerId;
      out.push_back(MakeEvent(Type::PointerDown, glm::vec2(event.tfinger.x, event.tfinger.y) * drawable));
      break;
    case SDL_FINGERMOTION:
      if (!fingerDown_ || event.tfinger.fingerId != pointerFinger_) break;
      out.push_back(MakeEvent(Type::PointerMove, glm::vec2(event.tfinger.x, event.tfinger.y) * drawable));
      break;
    case SDL_FINGERUP:
      if (!fingerDown_ || event.tfinger.fingerId != pointerFinger_) break;
      fingerDown_ = false;
      out.push_back(MakeEvent(Type::PointerUp, glm::vec2(event.tfinger.x, event.tfinger.y) * drawable));
      break;

    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      std::string name = KeyName(event.key.keysym.sym);
      if (name.empty() || (event.key.repeat != 0 && !Repeats(name))) break;
      InputEvent key = MakeEvent(event.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp);
      key.key = std::move(name);
      out.push_back(std::move(key));
      break;
    }
    default: gamepad_.Translate(event, out); break;
  }
}

void SdlWindow::TranslateWindowEvent(const SDL_Event& event, std::vector<InputEvent>& out) {
  using Type = InputEvent::Type;
  if (event.window.windowID != SDL_GetWindowID(window_)) return;
  switch (event.window.event) {
    // The new drawable size travels in `position` for convenience; size()
    // says the same.
    case SDL_WINDOWEVENT_SIZE_CHANGED: out.push_back(MakeEvent(Type::Resized, glm::vec2(size()))); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: out.push_back(MakeEvent(Type::FocusLost)); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back(MakeEvent(Type::FocusGained)); break;
    case SDL_WINDOWEVENT_EXPOSED: out.push_back(MakeEvent(Type::Exposed)); break;
    case SDL_WINDOWEVENT_CLOSE: out.push_back(MakeEvent(Type::Quit)); break;
    default: break;
  }
}

// ---------------------------------------------------------------------------
// Shape

glm::ivec2 SdlWindow::size() const {
  glm::ivec2 pixels(0);
  SDL_GetWindowSizeInPixels(window_, &pixels.x, &pixels.y);
  return pixels;
}

void SdlWindow::SetFullscreen(bool fullscreen) {
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Debug::LogWarning(std::string("cannot change fullscreen: ") + SDL_GetError());
  }
}

bool SdlWindow::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void SdlWindow::SetPortrait(bool portrait) {
  if (portrait == portrait_) return;
  portrait_ = portrait;
  Resize(portrait);
}

void SdlWindow::Resize(bool portrait) {
  // In fullscreen SDL keeps the size for when the window returns to a window.
  const glm::ivec2 size = FittedSize(window_, landscape_, portrait);
  SDL_SetWindowSize(window_, size.x, size.y);
  if (!fullscreen()) SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}
