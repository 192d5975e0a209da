/*
 * Tests a game controller driven by text lines from a FIFO, at three depths: the parser alone, the
 * pad with an SdlGamepad reading SDL's events, and a whole SdlWindow that finds the FIFO through
 * an environment variable. In the middle layer, text goes from Write through the FIFO to the pad's
 * Poll, becomes SDL events, and comes out of SdlGamepad::Translate as key events that Names
 * shortens to strings such as "+pad-a". The reading end must be open before the writer, and a new
 * controller needs one poll to be opened before its buttons are heard.
 */
#include "platform/sdl/SdlVirtualPad.h"

#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "platform/sdl/SdlGamepad.h"
#include "platform/sdl/SdlWindow.h"

namespace {

using Verb = SdlVirtualPad::Verb;
using Command = SdlVirtualPad::Command;

TEST(SdlVirtualPadParse, GoodLinesAreCommands) {
  const struct {
    const char* line;
    Command command;
  } cases[] = {
      {"press a", {Verb::Press, SDL_CONTROLLER_BUTTON_A}},
      {"release b", {Verb::Release, SDL_CONTROLLER_BUTTON_B}},
      {"tap start", {Verb::Tap, SDL_CONTROLLER_BUTTON_START}},
      {"press back", {Verb::Press, SDL_CONTROLLER_BUTTON_BACK}},
      {"press x", {Verb::Press, SDL_CONTROLLER_BUTTON_X}},
      {"press y", {Verb::Press, SDL_CONTROLLER_BUTTON_Y}},
      {"tap l", {Verb::Tap, SDL_CONTROLLER_BUTTON_LEFTSHOULDER}},
      {"tap r", {Verb::Tap, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER}},
      {"tap up", {Verb::Tap, SDL_CONTROLLER_BUTTON_DPAD_UP}},
      {"tap down", {Verb::Tap, SDL_CONTROLLER_BUTTON_DPAD_DOWN}},
      {"tap left", {Verb::Tap, SDL_CONTROLLER_BUTTON_DPAD_LEFT}},
      {"tap right", {Verb::Tap, SDL_CONTROLLER_BUTTON_DPAD_RIGHT}},
      {"  press\ta   # held for the skip", {Verb::Press, SDL_CONTROLLER_BUTTON_A}},
      {"press a\r", {Verb::Press, SDL_CONTROLLER_BUTTON_A}},  // written on Windows
      {"axis lx -1", {Verb::Axis, SDL_CONTROLLER_AXIS_LEFTX, -1.0f}},
      {"axis ly 0.5", {Verb::Axis, SDL_CONTROLLER_AXIS_LEFTY, 0.5f}},
      {"axis rx 1", {Verb::Axis, SDL_CONTROLLER_AXIS_RIGHTX, 1.0f}},
      {"axis ry -0.25", {Verb::Axis, SDL_CONTROLLER_AXIS_RIGHTY, -0.25f}},
      {"axis lt 0", {Verb::Axis, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.0f}},
      {"axis rt 1.0", {Verb::Axis, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.0f}},
      {"unplug", {Verb::Unplug}},
      {"plug", {Verb::Plug}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // Starts out dirty to prove that Parse clears the message on success instead of leaving an old
    // one behind.
    std::string error = "stale";
    const std::optional<Command> command = SdlVirtualPad::Parse(c.line, &error);
    ASSERT_TRUE(command.has_value()) << error;
    // Values such as 0.5 and -0.25 have exact binary forms, so comparing whole commands is not
    // upset by rounding.
    EXPECT_EQ(*command, c.command);
    EXPECT_EQ(error, "");
  }
}

// Blank and bad lines both give no command; only the error text tells them apart, so it must be
// cleared here.
TEST(SdlVirtualPadParse, BlankLinesAndCommentsAreNothing) {
  for (const char* line : {"", "   ", "\t", "# tap a", "   # a note"}) {
    SCOPED_TRACE(line);
    std::string error = "stale";
    EXPECT_FALSE(SdlVirtualPad::Parse(line, &error).has_value());
    EXPECT_EQ(error, "");
  }
}

// Words are case-sensitive, and the allowed range depends on the axis: -0.5 suits a stick but not
// a trigger. "nan" reads as a number and has to fail the range check, although every ordered
// comparison with NaN is false.
TEST(SdlVirtualPadParse, BadLinesSayWhy) {
  const struct {
    const char* line;
    const char* error;
  } cases[] = {
      {"jump", "unknown command \"jump\""},
      {"Press a", "unknown command \"Press\""},
      {"press z", "unknown button \"z\""},
      {"press rt", "unknown button \"rt\""},  // the trigger is an axis
      {"axis a 1", "unknown axis \"a\""},
      {"press", "press needs a button"},
      {"tap", "tap needs a button"},
      {"axis lx", "axis needs an axis and a value"},
      {"press a b", "unexpected \"b\" after press"},
      {"plug now", "unexpected \"now\" after plug"},
      {"axis lx 1 2", "unexpected \"2\" after axis"},
      {"axis lx far", "\"far\" is not a number"},
      {"axis lx 0.5x", "\"0.5x\" is not a number"},
      {"axis lx 1.5", "\"1.5\" is outside [-1, 1] for lx"},
      {"axis ly -1.01", "\"-1.01\" is outside [-1, 1] for ly"},
      {"axis rt -0.5", "\"-0.5\" is outside [0, 1] for rt"},
      {"axis lt nan", "\"nan\" is outside [0, 1] for lt"},
      {"axis rx inf", "\"inf\" is outside [-1, 1] for rx"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::string error;
    EXPECT_FALSE(SdlVirtualPad::Parse(c.line, &error).has_value());
    EXPECT_EQ(error, c.error);
  }
}

// Anything that is not a KeyDown gets "-". One vector then checks key, direction and order
// together.
std::vector<std::string> Names(const std::vector<InputEvent>& events) {
  std::vector<std::string> out;
  for (const InputEvent& e : events) out.push_back((e.type == InputEvent::Type::KeyDown ? "+" : "-") + e.key);
  return out;
}

// A FIFO in a folder of its own, the pad reading it, and the game's side:
// SDL's events read through an SdlGamepad, as the window reads them.
class VirtualPadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::mkfifo(fifo_.c_str(), 0600), 0);
    // Counts are compared with this baseline, so a real controller plugged into the machine does
    // not break the tests.
    before_ = gamepad_.connected();
    pad_ = SdlVirtualPad::Open(fifo_);
    ASSERT_NE(pad_, nullptr);
    OpenWriter();
    Poll();  // the game hears of the new controller and opens it
    ASSERT_EQ(gamepad_.connected(), before_ + 1);
  }
  void TearDown() override {
    // A test that closes the writer itself sets writer_ to -1, so the descriptor is not closed a
    // second time here.
    if (writer_ >= 0) ::close(writer_);
  }

  void OpenWriter() {
    // A non-blocking open for writing fails on a FIFO that nobody reads, so the pad must be open
    // first.
    writer_ = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(writer_, 0);
  }
  void Write(const std::string& text) {
    ASSERT_EQ(::write(writer_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  // One turn of the window: the pad, then SDL's events.
  std::vector<std::string> Poll() {
    // The pad goes first so that its input is in SDL's queue before the queue is drained. With no
    // pad the queue is still drained, which is how gamepad_ learns that a destroyed pad has gone.
    if (pad_) pad_->Poll();
    std::vector<InputEvent> out;
    SDL_Event e;
    while (SDL_PollEvent(&e) == 1) gamepad_.Translate(e, out);
    return Names(out);
  }
  using Keys = std::vector<std::string>;

  SdlGamepad gamepad_;
  TempDir dir_;
  // Built from dir_, so it has to be declared after it.
  std::filesystem::path fifo_ = dir_ / "pad";
  std::unique_ptr<SdlVirtualPad> pad_;
  int writer_ = -1;
  int before_ = 0;
};

TEST_F(VirtualPadTest, ButtonsArriveThroughSdlsControllerEvents) {
  Write("press a\n");
  EXPECT_EQ(Poll(), Keys{"+pad-a"});
  Write("release a\n");
  EXPECT_EQ(Poll(), Keys{"-pad-a"});
  Write("press up\npress l\n");
  // The extra parentheses keep the comma in the braces from splitting the macro's arguments.
  EXPECT_EQ(Poll(), (Keys{"+pad-up", "+pad-l"}));
  EXPECT_EQ(Poll(), Keys{}) << "held, not repeated";
  // Read together, a press and its release still both reach the game.
  Write("press start\nrelease start\n");
  EXPECT_EQ(Poll(), (Keys{"+pad-start", "-pad-start"}));
}

TEST_F(VirtualPadTest, ATapIsDownNowAndUpOnTheNextPoll) {
  Write("tap b\n");
  EXPECT_EQ(Poll(), Keys{"+pad-b"});
  EXPECT_EQ(Poll(), Keys{"-pad-b"});
  EXPECT_EQ(Poll(), Keys{});
  Write("tap down\n");
  EXPECT_EQ(Poll(), Keys{"+pad-down"});
  Write("tap down\n");  // the second tap comes after the first one's release
  // This poll owes the first tap's release and then starts the second tap. Pressing first would
  // hit a button already down, and the second tap would be lost.
  EXPECT_EQ(Poll(), (Keys{"-pad-down", "+pad-down"}));
}

TEST_F(VirtualPadTest, SticksAndTriggersMoveTheAxes) {
  // What SDL reports, read as any other reader of the controller would.
  SDL_GameController* controller = nullptr;
  // The pad is looked up by name because its device index depends on what else is connected.
  for (int i = 0; i < SDL_NumJoysticks() && controller == nullptr; ++i) {
    if (SDL_JoystickNameForIndex(i) == std::string("Velgrad virtual pad")) controller = SDL_GameControllerOpen(i);
  }
  ASSERT_NE(controller, nullptr);
  Write("axis lt 1\naxis rx -1\naxis ry 1\n");
  Poll();
  // SDL axes are signed 16-bit, so the ends are uneven: 1 becomes 32767 and -1 becomes -32768.
  EXPECT_EQ(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT), 32767);
  EXPECT_EQ(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_RIGHTX), -32768);
  EXPECT_EQ(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_RIGHTY), 32767);
  // SDL counts the opens of a controller, so this gives up the test's own hold and leaves
  // gamepad_'s in place.
  SDL_GameControllerClose(controller);

  Write("axis rt 1\n");
  EXPECT_EQ(Poll(), Keys{"+pad-rt"});
  Write("axis rt 0\n");
  EXPECT_EQ(Poll(), Keys{"-pad-rt"});
  // The game's thresholds hold for what is written: 0.4 is short of a press.
  Write("axis rt 0.4\n");
  EXPECT_EQ(Poll(), Keys{});
  // With 0.4 silent and 0.6 a press, the press point lies between them. Both moves arrive in one
  // read and must not collapse into the last value, which would show no key at all.
  Write("axis rt 0.6\naxis rt 0.2\n");
  EXPECT_EQ(Poll(), (Keys{"+pad-rt", "-pad-rt"}));
  // Negative y is up, and the stick gives the same key names as the directional buttons.
  Write("axis ly -1\naxis ly 0\naxis lx 0.8\n");
  EXPECT_EQ(Poll(), (Keys{"+pad-up", "-pad-up", "+pad-right"}));
}

TEST_F(VirtualPadTest, UnplugAndPlugAreAControllerRemovedAndAdded) {
  // Drops anything SetUp logged, so the single "gamepad: connected" counted below is the replug.
  Debug::ClearLines();
  Write("unplug\n");
  Poll();
  EXPECT_EQ(gamepad_.connected(), before_);
  EXPECT_EQ(CountLogLines("gamepad: disconnected"), 1u);
  Write("press a\n");  // nothing to press: said, not crashed
  EXPECT_EQ(Poll(), Keys{});
  EXPECT_EQ(CountLogLines("virtual pad: unplugged"), 1u);
  Write("plug\npress a\n");
  Poll();
  EXPECT_EQ(gamepad_.connected(), before_ + 1);
  EXPECT_EQ(CountLogLines("gamepad: connected"), 1u);
  // The press waited until the game had opened the controller it is on.
  EXPECT_EQ(Poll(), Keys{"+pad-a"});
}

TEST_F(VirtualPadTest, LinesWrittenBeforeTheGameOpenedThePadWaitForIt) {
  ::close(writer_);
  writer_ = -1;
  pad_.reset();
  // Handles the removal, bringing the count back to before_ before a second pad appears.
  Poll();
  ASSERT_EQ(gamepad_.connected(), before_);
  pad_ = SdlVirtualPad::Open(fifo_);
  ASSERT_NE(pad_, nullptr);
  OpenWriter();
  // Unlike SetUp, nothing polls between Open and this write, so the line is waiting before
  // gamepad_ has opened the controller.
  Write("press a\n");
  EXPECT_EQ(Poll(), Keys{});  // the controller is announced and opened
  EXPECT_EQ(gamepad_.connected(), before_ + 1);
  EXPECT_EQ(Poll(), Keys{"+pad-a"});
}

TEST_F(VirtualPadTest, LinesSplitOverWritesAndWritersAreJoined) {
  EXPECT_FALSE(pad_->HasInput());
  Write("pre");
  EXPECT_TRUE(pad_->HasInput());
  EXPECT_EQ(Poll(), Keys{});
  // The poll moved "pre" out of the FIFO into the pad, which keeps it until its newline comes.
  EXPECT_FALSE(pad_->HasInput()) << "half a line is nothing to wake for";
  // Finishes "press x", brings a whole "press a" and leaves "rel", which the next write turns into
  // "release a".
  Write("ss x\npress a\nrel");
  EXPECT_EQ(Poll(), Keys{"+pad-a"});  // x is no key of the game's, but a is
  Write("ease a\n");
  EXPECT_EQ(Poll(), Keys{"-pad-a"});
  // The writer goes (as `echo` does); the next one is heard too.
  ::close(writer_);
  writer_ = -1;
  Poll();
  // Once its last writer has closed, a FIFO reports a hang-up until another opens. Taken as input,
  // that would wake a waiting window without end.
  EXPECT_FALSE(pad_->HasInput()) << "a writer gone is nothing to wake for, again and again";
  OpenWriter();
  Write("tap start\n");
  EXPECT_EQ(Poll(), Keys{"+pad-start"});
}

TEST_F(VirtualPadTest, BadAndOverLongLinesAreLoggedAndSkipped) {
  Debug::ClearLines();
  // A bad line, a comment and a blank come before a good line: only the first is logged, and none
  // stops the last.
  Write("press z\n# a comment\n\npress a\n");
  EXPECT_EQ(Poll(), Keys{"+pad-a"});
  EXPECT_EQ(CountLogLines("virtual pad: skipped \"press z\": unknown button \"z\""), 1u);
  // A line past the cap is dropped to its end, and what follows it counts.
  Write(std::string(SdlVirtualPad::kMaxPending, 'x'));
  // Reads a full buffer with no newline in it, which is where the pad gives up on the line.
  Poll();
  // The first newline here ends the skipped line, so "release a" is the next command. It shows as
  // a key because a has been held since the first write.
  Write(std::string(100, 'x') + " still the long line\nrelease a\n");
  EXPECT_EQ(Poll(), Keys{"-pad-a"});
  EXPECT_EQ(CountLogLines("longer than 4096 bytes"), 1u);
  EXPECT_EQ(CountLogLines("virtual pad: skipped \"x"), 0u) << "the long line's tail is no command";
}

TEST(VirtualPadOpen, OnlyAFifoMakesAPad) {
  TempDir dir;
  // The content is a valid command, so the refusal must come from the kind of file and not from
  // its text.
  std::ofstream(dir / "Save.json") << "press a\n";
  Debug::ClearLines();
  EXPECT_EQ(SdlVirtualPad::Open(dir / "Save.json"), nullptr);
  EXPECT_EQ(SdlVirtualPad::Open(dir / "missing"), nullptr);
  EXPECT_EQ(CountLogLines("is not a FIFO"), 2u);
  {
    ScopedEnv unset(SdlVirtualPad::kVariable, std::nullopt);
    EXPECT_EQ(SdlVirtualPad::FromEnvironment(), nullptr);
    // Nested inside `unset`; both unwind at the closing brace, giving back whatever value the
    // variable had outside.
    ScopedEnv empty(SdlVirtualPad::kVariable, "");
    EXPECT_EQ(SdlVirtualPad::FromEnvironment(), nullptr);
  }
  EXPECT_EQ(CountLogLines("is not a FIFO"), 2u) << "no variable, no warning";
  ScopedEnv file(SdlVirtualPad::kVariable, (dir / "Save.json").string());
  EXPECT_EQ(SdlVirtualPad::FromEnvironment(), nullptr);
  ASSERT_EQ(::mkfifo((dir / "pad").c_str(), 0600), 0);
  ScopedEnv fifo(SdlVirtualPad::kVariable, (dir / "pad").string());
  EXPECT_NE(SdlVirtualPad::FromEnvironment(), nullptr);
}

// The window under SDL's dummy video driver, with the variable set: the pad
// is the window's own and its taps reach the game as pad keys.
class WindowPadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::mkfifo(fifo_.c_str(), 0600), 0);
    std::string error;
    // variable_ is a member, so it is already set when SetUp runs and Open can find the FIFO.
    window_ = SdlWindow::Open({1280, 720}, false, &error);
    ASSERT_NE(window_, nullptr) << error;
    // Without this the first poll of a test would also return start-up events, and the controller
    // would not yet be open.
    window_->PollEvents();  // the new window and the new controller
    writer_ = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(writer_, 0);
  }
  void TearDown() override {
    if (writer_ >= 0) ::close(writer_);
    // A guard that has not fired must not push its Quit into a later test's events.
    if (guard_ != 0) SDL_RemoveTimer(guard_);
  }
  void Write(const std::string& text) {
    ASSERT_EQ(::write(writer_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }

  TempDir dir_;
  std::filesystem::path fifo_ = dir_ / "pad";
  ScopedEnv driver_{"SDL_VIDEODRIVER", "dummy"};
  ScopedEnv variable_{SdlVirtualPad::kVariable, fifo_.string()};
  // Declared after driver_ and variable_, so it is destroyed before they restore the environment.
  std::unique_ptr<SdlWindow> window_;
  int writer_ = -1;
  SDL_TimerID guard_ = 0;
};

TEST_F(WindowPadTest, ATapIsAPressOverTwoPolls) {
  Write("tap a\n");
  EXPECT_EQ(Names(window_->PollEvents()), std::vector<std::string>{"+pad-a"});
  EXPECT_EQ(Names(window_->PollEvents()), std::vector<std::string>{"-pad-a"});
}

TEST_F(WindowPadTest, ALineWakesAWaitingWindow) {
  // Should the line not end the wait, this Quit does, after a while.
  guard_ = SDL_AddTimer(
      3000,
      [](Uint32, void*) -> Uint32 {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        // Returning 0 stops the timer from repeating, so at most one Quit is pushed.
        return 0;
      },
      nullptr);
  // SDL returns 0 when it cannot add a timer; without the guard a missed line would leave the test
  // in its long wait.
  ASSERT_NE(guard_, 0) << SDL_GetError();
  // Written before the wait begins, so the window must notice bytes already in the FIFO; no SDL
  // event announces them.
  Write("press a\n");
  window_->WaitForEvent(60.0);
  const std::vector<InputEvent> events = window_->PollEvents();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events[0].type, InputEvent::Type::KeyDown) << "the wait ended by the line, not the guard";
  EXPECT_EQ(events[0].key, "pad-a");
}

}  // namespace
