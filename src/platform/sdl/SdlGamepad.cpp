/*
 * Turns SDL controller events into key events with "pad-..." names. Translate is the entry point:
 * device events open and close controllers through Add and Remove, buttons are looked up by
 * ButtonName, and stick or trigger motion passes through Axis and Hold. held_ remembers which
 * axis-driven keys are down, so a stream of motion events yields one KeyDown and one KeyUp per
 * press.
 */
#include "platform/sdl/SdlGamepad.h"

#include <SDL.h>

#include "engine/Debug.h"

SdlGamepad::SdlGamepad() {
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!started_) {
    Debug::Log(std::string("gamepad: controllers unavailable (") + SDL_GetError() + ")");
    return;
  }
  // Controllers present at start arrive as "added" events as well; opening
  // them there covers both cases with one path.
}

// Controllers close before their subsystem stops. The subsystem is quit only if the constructor
// started it, which keeps SDL's reference count balanced.
SdlGamepad::~SdlGamepad() {
  for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
  controllers_.clear();
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::string SdlGamepad::ButtonName(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return "pad-a";
    case SDL_CONTROLLER_BUTTON_B: return "pad-b";
    case SDL_CONTROLLER_BUTTON_START: return "pad-start";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "pad-l";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "pad-r";
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return "pad-up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "pad-down";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "pad-left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "pad-right";
    default: return {};
  }
}

void SdlGamepad::Add(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) {
    Debug::LogWarning(std::string("gamepad: cannot open a controller: ") + SDL_GetError());
    return;
  }
  // The device index is only a position in SDL's current list and can shift as devices come and
  // go. The instance id stays with the controller and is what a removal event carries.
  const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (controllers_.contains(id)) {
    // Opening a device twice gives the same controller with one more reference; this close drops
    // only the extra one.
    SDL_GameControllerClose(controller);  // announced twice (present at start)
    return;
  }
  controllers_[id] = controller;
  const char* name = SDL_GameControllerName(controller);
  Debug::Log(std::string("gamepad: connected ") + (name ? name : "a controller"));
}

void SdlGamepad::Remove(int instanceId) {
  const auto it = controllers_.find(instanceId);
  if (it == controllers_.end()) return;
  SDL_GameControllerClose(it->second);
  controllers_.erase(it);
  Debug::Log("gamepad: disconnected");
}

void SdlGamepad::Hold(const std::string& key, bool held, std::vector<InputEvent>& out) {
  // A key seen for the first time is entered as not held, so a stick resting near the centre sends
  // no KeyUp.
  bool& was = held_[key];
  if (was == held) return;
  was = held;
  out.push_back(InputEvent::Key(held ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, key));
}

void SdlGamepad::Axis(int axis, float value, std::vector<InputEvent>& out) {
  // Pressed past kPressAt, let go inside kReleaseAt, unchanged between.
  auto follow = [&](const std::string& key, float amount) {
    // With the limits at 0.5 and 0.3, the amounts 0.6, 0.4 and 0.2 in turn press the key, leave it
    // down and release it.
    if (amount >= kPressAt) Hold(key, true, out);
    if (amount <= kReleaseAt) Hold(key, false, out);
  };
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      // Both directions are checked on each event, so a jump from -0.8 to 0.9 releases pad-left
      // and then presses pad-right.
      follow("pad-left", -value);
      follow("pad-right", value);
      break;
    case SDL_CONTROLLER_AXIS_LEFTY:  // SDL's y grows downwards
      follow("pad-up", -value);
      follow("pad-down", value);
      break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: follow("pad-rt", value); break;
    default: break;
  }
}

bool SdlGamepad::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: Add(event.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: Remove(event.cdevice.which); return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const std::string name = ButtonName(event.cbutton.button);
      if (!name.empty()) {
        out.push_back(InputEvent::Key(
            event.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, name));
      }
      // True even for a button without a name: it is a controller event and needs no other
      // handler.
      return true;
    }
    case SDL_CONTROLLERAXISMOTION:
      // SDL's axis values run from -32768 to 32767, so full left lands slightly below -1, which
      // makes no difference to the thresholds.
      Axis(event.caxis.axis, static_cast<float>(event.caxis.value) / 32767.0f, out);
      return true;
    default: return false;
  }
}
