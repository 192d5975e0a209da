/*
 * Feeds SDL controller events to SdlGamepad and checks the key events it appends. Most events are
 * built by hand and need no hardware; the last test attaches a virtual controller and lets SDL's
 * own queue deliver them. Outputs are compared as short strings, in order.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/sdl/SdlGamepad.h"

namespace {

// Turns each event into one string, "+" for a press and "-" for anything else, followed by the key
// name.
std::vector<std::string> Names(const std::vector<InputEvent>& events) {
  std::vector<std::string> out;
  for (const InputEvent& e : events) out.push_back((e.type == InputEvent::Type::KeyDown ? "+" : "-") + e.key);
  return out;
}

SDL_Event Button(bool down, Uint8 button) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.button = button;
  return e;
}

// Maps -1..1 to SDL's signed 16-bit axis range, so 0.6 becomes 19660; values beyond that range
// would not fit the cast.
SDL_Event Axis(Uint8 axis, float value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = axis;
  e.caxis.value = static_cast<Sint16>(value * 32767.0f);
  return e;
}

TEST(SdlGamepad, ButtonsArriveAsTheKeyMapsPadKeys) {
  SdlGamepad pad;
  std::vector<InputEvent> out;
  // Seven buttons go in but six names come out: the guide button is accepted, yet adds no event.
  for (Uint8 b : {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                  SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_START,
                  SDL_CONTROLLER_BUTTON_GUIDE}) {
    EXPECT_TRUE(pad.Translate(Button(true, b), out));
  }
  EXPECT_TRUE(pad.Translate(Button(false, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER), out));
  EXPECT_EQ(Names(out), (std::vector<std::string>{"+pad-a", "+pad-b", "+pad-l", "+pad-r", "+pad-up", "+pad-start",
                                                  "-pad-r"}));
  // An event that is not from a controller returns false, so a caller can tell it was not
  // consumed.
  SDL_Event other{};
  other.type = SDL_KEYDOWN;
  EXPECT_FALSE(pad.Translate(other, out));
}

TEST(SdlGamepad, SticksAndTheTriggerPressOnceAndLetGoWithAGap) {
  SdlGamepad pad;
  std::vector<InputEvent> out;
  const struct {
    Uint8 axis;
    float value;
  } moves[] = {
      {SDL_CONTROLLER_AXIS_LEFTY, 0.2f},  {SDL_CONTROLLER_AXIS_LEFTY, 0.6f},   // down: pressed
      {SDL_CONTROLLER_AXIS_LEFTY, 0.9f},  {SDL_CONTROLLER_AXIS_LEFTY, 0.4f},   // held, no repeat, no chatter
      {SDL_CONTROLLER_AXIS_LEFTY, 0.1f},                                       // let go
      {SDL_CONTROLLER_AXIS_LEFTX, -0.7f}, {SDL_CONTROLLER_AXIS_LEFTX, 0.7f},   // left, then right at once
      {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.8f}, {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.0f},
      {SDL_CONTROLLER_AXIS_RIGHTX, 1.0f},  // the right stick is not used
  };
  // The 0.4 after the press at 0.6 does not release, but 0.1 does, so the release point lies below
  // the press point. The jump from -0.7 to 0.7 releases left before pressing right.
  for (const auto& m : moves) pad.Translate(Axis(m.axis, m.value), out);
  EXPECT_EQ(Names(out), (std::vector<std::string>{"+pad-down", "-pad-down", "+pad-left", "-pad-left", "+pad-right",
                                                  "+pad-rt", "-pad-rt"}));
}

TEST(SdlGamepad, AControllerPluggedInAndOutWhileRunningIsOpenedAndClosed) {
  SdlGamepad pad;
  // Counted relative to the start, since real controllers may be plugged in.
  const int before = pad.connected();
  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                               SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  std::vector<InputEvent> out;
  auto pump = [&] {
    SDL_Event e;
    while (SDL_PollEvent(&e) == 1) pad.Translate(e, out);
  };
  pump();
  EXPECT_EQ(pad.connected(), before + 1);

  // SDL finds a joystick by instance id only once it is opened, so a result here means the pad
  // opened it while pumping.
  SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  ASSERT_NE(stick, nullptr);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
  // A virtual button change becomes an event only when the joysticks are updated.
  SDL_JoystickUpdate();
  pump();
  EXPECT_EQ(Names(out), std::vector<std::string>{"+pad-a"});

  SDL_JoystickDetachVirtual(device);
  pump();
  EXPECT_EQ(pad.connected(), before);
}

}  // namespace
