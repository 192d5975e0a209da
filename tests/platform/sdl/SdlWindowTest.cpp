/*
 * Drives SdlWindow through SDL itself and checks the messages, InputEvents and pixels that come
 * out. The WindowOpenTest cases make Open fail by changing SDL's environment, or call static
 * helpers that need no window. The WindowTest cases share a fixture that opens a window on the
 * dummy driver: they push raw SDL events carrying that window's id, then read the translation back
 * from PollEvents. The last cases draw through a renderer made by the window and compare saved
 * pictures pixel by pixel, with an offscreen renderer as the reference for partial redrawing.
 */
#include "platform/sdl/SdlWindow.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/sdl/SdlRenderer.h"
#include "SdlTestSupport.h"

namespace {

using Type = InputEvent::Type;
// 16:9, the ratio the size checks expect. The window that opens can be smaller than this, so the
// tests ask window->size() for the real numbers.
constexpr glm::ivec2 kLandscape{1280, 720};

TEST(WindowOpenTest, NoUsableVideoGivesTheOneLineMessage) {
  // SDL reads this variable when video starts. No driver has this name, so starting video fails
  // and Open has a reason to report.
  ScopedEnv driver("SDL_VIDEODRIVER", "offscreen-does-not-exist");
  std::string error;
  std::unique_ptr<SdlWindow> window = SdlWindow::Open(kLandscape, false, &error);
  EXPECT_EQ(window, nullptr);
  const std::string head = "velgrad: cannot open a window (";
  const std::string tail = "); use --headless --script FILE to run without one";
  // Strictly longer than both ends together, so some reason must stand between the brackets. It is
  // an ASSERT because error.size() - tail.size() below would wrap round for a shorter string.
  ASSERT_GT(error.size(), head.size() + tail.size());
  EXPECT_EQ(error.substr(0, head.size()), head);
  EXPECT_EQ(error.substr(error.size() - tail.size()), tail);
  EXPECT_NE(error.find("offscreen-does-not-exist"), std::string::npos) << "SDL's reason is in the message";
  EXPECT_EQ(error.find('\n'), std::string::npos);
  // A failed Open leaves nothing running: neither SDL's own flags nor SdlContext may still count
  // video as started.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  EXPECT_FALSE(SdlContext::Running(SdlContext::Video));
  EXPECT_EQ(SdlWindow::Open(kLandscape, true, nullptr), nullptr);  // no message wanted: still no crash
}

TEST(WindowOpenTest, NoDisplayIsRefusedRatherThanAnInvisibleWindow) {
  // Without a display SDL would fall back to a driver that shows nothing.
  ScopedEnv driver("SDL_VIDEODRIVER", std::nullopt);
  // Both variables have to go: with either one set, SDL could still reach the desktop of whoever
  // runs the test, and Open would succeed.
  ScopedEnv x11("DISPLAY", std::nullopt);
  ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
  std::string error;
  EXPECT_EQ(SdlWindow::Open(kLandscape, false, &error), nullptr);
  EXPECT_NE(error.find("use --headless --script FILE"), std::string::npos) << error;
  EXPECT_FALSE(SdlContext::Running(SdlContext::Video));
}

TEST(WindowOpenTest, FailureMessageIsOneLine) {
  EXPECT_EQ(SdlWindow::OpenFailureMessage("No available video device"),
            "velgrad: cannot open a window (No available video device); use --headless --script FILE to run "
            "without one");
  // A line break inside SDL's reason becomes a space, so the message stays on one line whatever
  // SDL says.
  EXPECT_EQ(SdlWindow::OpenFailureMessage("two\nlines"),
            "velgrad: cannot open a window (two lines); use --headless --script FILE to run without one");
  // An empty reason is replaced by a phrase, so the brackets are not left empty.
  EXPECT_NE(SdlWindow::OpenFailureMessage("").find("(unknown reason)"), std::string::npos);
}

TEST(WindowOpenTest, PositionsScaleToDrawablePixels) {
  struct Case {
    glm::vec2 position;
    glm::ivec2 window, drawable;
    glm::vec2 expected;
  };
  // Each axis is multiplied by drawable / window: 10 * 1080 / 720 = 15 and 20 * 1920 / 1280 = 30.
  // A window of size zero has no ratio, so the last case expects the position back unchanged
  // instead of a division by zero.
  const Case cases[] = {
      {{100, 50}, {1280, 720}, {1280, 720}, {100, 50}},
      {{100, 50}, {1280, 720}, {2560, 1440}, {200, 100}},
      {{10, 20}, {720, 1280}, {1080, 1920}, {15, 30}},
      {{10, 20}, {0, 0}, {100, 100}, {10, 20}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SdlWindow::ToDrawable(c.position, c.window, c.drawable), c.expected);
  }
}

// SDL's dummy video driver makes a real SDL window with no display, so the
// event translation can be checked with events pushed into SDL's queue.
class WindowTest : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests use window without
  // checking it for null.
  void SetUp() override {
    std::string error;
    window = SdlWindow::Open(kLandscape, false, &error);
    ASSERT_NE(window, nullptr) << error;
    id = SDL_GetWindowID(window->handle());
    // The queue has to be empty before a test starts, because the tests compare exact event
    // counts.
    window->PollEvents();  // whatever the driver says about the new window
  }

  // Takes the event by value, so a caller can change its own struct and push it again.
  // SDL_PushEvent returns 1 only when the event was queued, not when it was filtered out or
  // failed. The ASSERT leaves just this function: the test goes on, already marked as failed.
  void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  // Fills in the keycode but neither the scancode nor the pressed state, so the translation has to
  // work from keysym.sym and the event type.
  void PushKey(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = id;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    Push(e);
  }
  // x and y are whole window coordinates. The default which of 0 stands for an ordinary mouse;
  // SDL_TOUCH_MOUSEID marks a button event that SDL made up from a touch.
  void PushButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = id;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    Push(e);
  }
  // x and y are fractions of the window from 0 to 1, unlike the coordinates PushButton takes.
  void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.windowID = id;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    Push(e);
  }
  // SDL sends all window events under one type; what happened is in window.event.
  void PushWindow(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = id;
    e.window.event = what;
    Push(e);
  }

  // Built with the fixture, so the variable is in place before SetUp opens the window. Being
  // declared before window, it is also destroyed after it.
  ScopedEnv driver_{"SDL_VIDEODRIVER", "dummy"};
  std::unique_ptr<SdlWindow> window;
  // SDL's number for the window. Pushed events must carry it, since events for another window are
  // dropped.
  Uint32 id = 0;
};

TEST_F(WindowTest, OpensLandscapeAndTurnsPortrait) {
  const glm::ivec2 landscape = window->size();
  EXPECT_GT(landscape.x, landscape.y);
  // The sides are whole pixels, so a shrunken window can miss 16:9 by a fraction.
  EXPECT_NEAR(static_cast<float>(landscape.x) / landscape.y, 16.0f / 9.0f, 0.01f);
  // Wrapped in std::string so that the text is compared and not two pointers.
  EXPECT_EQ(SDL_GetWindowTitle(window->handle()), std::string("Velgrad"));
  EXPECT_NE(SDL_GetWindowFlags(window->handle()) & SDL_WINDOW_RESIZABLE, 0u);
  EXPECT_NE(SDL_GetWindowFlags(window->handle()) & SDL_WINDOW_ALLOW_HIGHDPI, 0u);
  window->SetPortrait(true);
  const glm::ivec2 portrait = window->size();
  EXPECT_NEAR(static_cast<float>(portrait.y) / portrait.x, 16.0f / 9.0f, 0.01f);
  // The screen (1024x768 for the dummy driver) has room for neither at full
  // size; the window shrinks in proportion to fit.
  SDL_Rect usable{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
  // On a 1024x768 screen the 16:9 limits work out at 1024x576 for landscape and 432x768 for
  // portrait.
  EXPECT_LE(portrait.y, usable.h);
  EXPECT_LE(landscape.x, usable.w);
  EXPECT_LE(std::max(landscape.x, portrait.y), 1280);
  window->SetPortrait(false);
  // Compared exactly: shrinking for one orientation must not carry over into the next, or the
  // window would get smaller with every turn.
  EXPECT_EQ(window->size(), landscape);
}

TEST_F(WindowTest, KeysHaveTheGamesNames) {
  // Keys that mean the same to the game share a name: both Enter keys are "enter" and both Ctrl
  // keys are "ctrl".
  const std::pair<SDL_Keycode, const char*> keys[] = {
      {SDLK_SPACE, "space"}, {SDLK_RETURN, "enter"},  {SDLK_KP_ENTER, "enter"},   {SDLK_ESCAPE, "escape"},
      {SDLK_F11, "f11"},     {SDLK_LEFT, "left"},     {SDLK_RIGHT, "right"},      {SDLK_UP, "up"},
      {SDLK_DOWN, "down"},   {SDLK_BACKSPACE, "backspace"}, {SDLK_TAB, "tab"},   {SDLK_a, "a"},
      {SDLK_m, "m"},         {SDLK_z, "z"},           {SDLK_0, "0"},              {SDLK_9, "9"},
      {SDLK_F5, "f5"},       {SDLK_F9, "f9"},         {SDLK_PAGEUP, "pageup"},    {SDLK_PAGEDOWN, "pagedown"},
      {SDLK_LCTRL, "ctrl"},  {SDLK_RCTRL, "ctrl"},
  };
  for (auto [key, name] : keys) {
    PushKey(SDL_KEYDOWN, key);
    PushKey(SDL_KEYUP, key);
  }
  PushKey(SDL_KEYDOWN, SDLK_F6);     // not a key the game knows
  PushKey(SDL_KEYDOWN, SDLK_LSHIFT);
  const std::vector<InputEvent> events = window->PollEvents();
  // 22 keys give 44 events, so F6 and Shift added nothing. Each key's press is at 2 * i and its
  // release at 2 * i + 1; the loop indexes by that, hence the ASSERT.
  ASSERT_EQ(events.size(), 2 * std::size(keys));
  for (size_t i = 0; i < std::size(keys); ++i) {
    EXPECT_EQ(events[2 * i].type, Type::KeyDown);
    EXPECT_EQ(events[2 * i].key, keys[i].second);
    EXPECT_EQ(events[2 * i + 1].type, Type::KeyUp);
    EXPECT_EQ(events[2 * i + 1].key, keys[i].second);
  }
}

// A held Space must not race through a dialog; held arrows and Backspace
// repeat as everywhere else.
TEST_F(WindowTest, OnlyMovingAndEditingKeysRepeat) {
  // The last argument sets SDL's repeat flag. No first press comes before, so the flag and the key
  // alone decide: Space and Return are dropped, Left and Backspace pass.
  PushKey(SDL_KEYDOWN, SDLK_SPACE, 1);
  PushKey(SDL_KEYDOWN, SDLK_RETURN, 1);
  PushKey(SDL_KEYDOWN, SDLK_LEFT, 1);
  PushKey(SDL_KEYDOWN, SDLK_BACKSPACE, 1);
  const std::vector<InputEvent> events = window->PollEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].key, "left");
  EXPECT_EQ(events[1].key, "backspace");
}

// The middle button hides the dialog box while it is held: a key, up and down.
TEST_F(WindowTest, TheMiddleButtonIsAKey) {
  PushButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_MIDDLE);
  PushButton(SDL_MOUSEBUTTONUP, 10, 20, SDL_BUTTON_MIDDLE);
  const std::vector<InputEvent> events = window->PollEvents();
  // Exactly two events: the button gives no pointer event beside the key.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].type, Type::KeyDown);
  EXPECT_EQ(events[0].key, "mouse-middle");
  EXPECT_EQ(events[1].type, Type::KeyUp);
  EXPECT_EQ(events[1].key, "mouse-middle");
}

TEST_F(WindowTest, LeftButtonAndTouchAreThePointer) {
  // Finger positions arrive as fractions, so the expected ones are worked out from the real size:
  // in a 1024x576 window (0.5, 0.25) is (512, 144).
  const glm::vec2 size(window->size());
  PushButton(SDL_MOUSEBUTTONDOWN, 10, 20);
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.windowID = id;
  move.motion.x = 30;
  move.motion.y = 40;
  Push(move);
  PushButton(SDL_MOUSEBUTTONUP, 50, 60);
  PushButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT);          // not the pointer
  // Were this copy let through, one tap would press the pointer twice: once as a mouse and once as
  // a finger.
  PushButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);  // SDL's copy of a touch
  // Finger 7 holds the pointer from here until it lifts. Finger 8 goes down, moves and lifts in
  // between and yields nothing; above all, its lift must not end the drag of finger 7.
  PushFinger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
  PushFinger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);  // a second finger is not a second pointer
  PushFinger(SDL_FINGERMOTION, 8, 0.8f, 0.8f);
  PushFinger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
  PushFinger(SDL_FINGERUP, 8, 0.8f, 0.8f);
  PushFinger(SDL_FINGERUP, 7, 1.0f, 1.0f);
  const std::vector<InputEvent> events = window->PollEvents();
  struct Expected {
    Type type;
    glm::vec2 position;
  };
  const Expected expected[] = {
      {Type::PointerDown, {10, 20}}, {Type::PointerMove, {30, 40}}, {Type::PointerUp, {50, 60}},
      {Type::PointerDown, size * glm::vec2(0.5f, 0.25f)},            {Type::PointerMove, size * 0.5f},
      {Type::PointerUp, size},
  };
  // Eleven events went in and six come out. The loop indexes both arrays, so their sizes must
  // agree first.
  ASSERT_EQ(events.size(), std::size(expected));
  for (size_t i = 0; i < events.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(events[i].type, expected[i].type);
    EXPECT_FLOAT_EQ(events[i].position.x, expected[i].position.x);
    EXPECT_FLOAT_EQ(events[i].position.y, expected[i].position.y);
  }
}

TEST_F(WindowTest, WheelScrollsUpWhenPositive) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.windowID = id;
  // Only the precise value is set and the whole-step y stays 0, so the fraction survives only if
  // the translation reads preciseY.
  e.wheel.preciseY = 1.5f;
  e.wheel.mouseX = 12;
  e.wheel.mouseY = 34;
  Push(e);
  // The sign is turned back for a flipped wheel, so -2 comes out as +2 and a positive value means
  // up on either setting.
  e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // "natural" scrolling reports the other sign
  e.wheel.preciseY = -2.0f;
  Push(e);
  const std::vector<InputEvent> events = window->PollEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].type, Type::Wheel);
  EXPECT_EQ(events[0].wheel, glm::vec2(0, 1.5f));
  EXPECT_EQ(events[0].position, glm::vec2(12, 34));
  EXPECT_EQ(events[1].wheel, glm::vec2(0, 2.0f));
}

TEST_F(WindowTest, WindowEventsPauseResumeResizeAndQuit) {
  PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
  PushWindow(SDL_WINDOWEVENT_SIZE_CHANGED);
  PushWindow(SDL_WINDOWEVENT_CLOSE);
  SDL_Event other{};
  other.type = SDL_WINDOWEVENT;
  // An id that is not the fixture's. Its focus loss must not pause the game, so it is missing from
  // the five events below.
  other.window.windowID = id + 100;  // some other window
  other.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Push(other);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  const std::vector<InputEvent> events = window->PollEvents();
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].type, Type::FocusLost);
  EXPECT_EQ(events[1].type, Type::FocusGained);
  EXPECT_EQ(events[2].type, Type::Resized);
  // The pushed event carried no size, so the numbers must come from the window itself.
  EXPECT_EQ(events[2].position, glm::vec2(window->size()));
  // Closing the window and SDL's quit for the whole application both become Quit, one event for
  // each.
  EXPECT_EQ(events[3].type, Type::Quit);
  EXPECT_EQ(events[4].type, Type::Quit);
}

// The event that wakes an idle window is the player's click: it must reach
// the game, once, in order with what came after it.
TEST_F(WindowTest, WaitingKeepsTheEventThatEndedTheWait) {
  PushWindow(SDL_WINDOWEVENT_MOVED);  // nothing for the game: the wait goes on
  PushKey(SDL_KEYDOWN, SDLK_F6);        // nor this
  PushKey(SDL_KEYDOWN, SDLK_SPACE);
  PushKey(SDL_KEYUP, SDLK_SPACE);
  // Space is already queued, so the wait has something to stop at. It must read past the move and
  // F6 and then hand on the Space it took from the queue, or PollEvents would return only the
  // release.
  window->WaitForEvent(30.0);
  std::vector<InputEvent> events = window->PollEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].type, Type::KeyDown);
  EXPECT_EQ(events[0].key, "space");
  EXPECT_EQ(events[1].type, Type::KeyUp);
  // SDL hands out what arrived after its last look on the next poll.
  PushKey(SDL_KEYDOWN, SDLK_a);
  // This wait takes the press of A; its release is pushed only afterwards.
  window->WaitForEvent(30.0);
  PushKey(SDL_KEYUP, SDLK_a);
  events = window->PollEvents();
  // The release may come with the first poll or the second, so both are joined, and only the total
  // and the order are checked.
  for (const InputEvent& e : window->PollEvents()) events.push_back(e);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].type, Type::KeyDown);
  EXPECT_EQ(events[1].type, Type::KeyUp);
  // Runs into its time limit. The empty poll after it also shows that the events of A were not
  // kept and delivered twice.
  window->WaitForEvent(0.01);  // nothing comes
  EXPECT_TRUE(window->PollEvents().empty());
  // A window uncovered must be drawn again: that wakes it too.
  PushWindow(SDL_WINDOWEVENT_EXPOSED);
  window->WaitForEvent(30.0);
  events = window->PollEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, Type::Exposed);
}

TEST_F(WindowTest, RendererDrawsIntoTheWindowAndReadsItBack) {
  // Declared before the renderer and so destroyed after it. The picture is written before
  // CreateRenderer is given the directory.
  TestAssets assets;
  assets.WriteSvg("halves", kHalvesSvg);
  auto renderer = window->CreateRenderer(assets.dir());
  ASSERT_NE(renderer, nullptr);
  const glm::ivec2 size = window->size();
  EXPECT_EQ(renderer->width(), size.x);
  EXPECT_EQ(renderer->height(), size.y);
  EXPECT_FALSE(renderer->SaveScreenshot(assets.file("before.png"))) << "no frame finished yet";
  // The second frame repeats the first, and the screenshot taken after it must still hold the
  // complete picture.
  for (int frame = 0; frame < 2; ++frame) {
    renderer->BeginFrame(size.x, size.y, {0, 1, 0, 1});
    SpriteDraw draw;
    draw.sprite = "halves";
    draw.rect = {0, 0, 200, 50};
    renderer->DrawSprite(draw);
    renderer->EndFrame();
  }
  ASSERT_TRUE(renderer->SaveScreenshot(assets.file("window.png")));
  const Picture shot = Picture::Load(assets.file("window.png"));
  EXPECT_EQ(shot.width, size.x);
  EXPECT_EQ(shot.height, size.y);
  // The sprite covers x 0 to 200 and y 0 to 50. The first two points lie near its opposite
  // corners, one in each colour; the last is outside it and shows the green the frame was cleared
  // with.
  EXPECT_TRUE(Near(shot.At(10, 10), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(shot.At(190, 40), {0, 0, 255, 255}));
  EXPECT_TRUE(Near(shot.At(size.x - 1, size.y - 1), {0, 255, 0, 255}));
}

TEST_F(WindowTest, FullscreenTogglesAndComesBack) {
  EXPECT_FALSE(window->fullscreen());
  window->SetFullscreen(true);
  EXPECT_TRUE(window->fullscreen());
  window->SetFullscreen(false);
  EXPECT_FALSE(window->fullscreen());
}

}  // namespace

namespace {

// Pixels that differ between two pictures of one size (all of them when
// the sizes differ); a window shows no alpha, so it may be left out.
size_t Differing(const Picture& a, const Picture& b, bool alpha = true) {
  // -1 becomes the largest size_t, so pictures of different sizes can't pass for equal. Returning
  // here also keeps At within both pictures.
  if (a.width != b.width || a.height != b.height) return static_cast<size_t>(-1);
  size_t n = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      Rgba p = a.At(x, y), q = b.At(x, y);
      // p and q are copies, so the pictures stay as they are. With alpha left out, {10, 20, 30, 0}
      // and {10, 20, 30, 255} count as the same pixel.
      if (!alpha) p.a = q.a = 255;
      n += !(p == q);
    }
  }
  return n;
}

// What the window itself shows, as a picture.
Picture Shown(SDL_Window* window, const std::filesystem::path& file) {
  // This surface belongs to the window and is not freed here; the two converted copies below are.
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  // ASSERT can't be used in a function that returns a value, so the failure is recorded and an
  // empty picture returned.
  EXPECT_NE(surface, nullptr) << SDL_GetError();
  if (surface == nullptr) return {};
  // The window's pixels carry no alpha: read them as opaque.
  SDL_Surface* opaque = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB888, 0);
  // The step through a format without alpha makes SDL fill alpha with 255 here. RGBA32 means the
  // byte order R, G, B, A on any machine.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(opaque, SDL_PIXELFORMAT_RGBA32, 0);
  IMG_SavePNG(rgba, file.string().c_str());
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(opaque);
  return Picture::Load(file);
}

}  // namespace

// Drawn in software, the window redraws only what changed since the last
// frame; every frame must still look exactly as if drawn whole.
TEST_F(WindowTest, SoftwareWindowShowsWhatAWholeFrameWould) {
  // SDL chooses the render driver when a renderer is made, so this has to come before
  // CreateRenderer.
  ScopedEnv software("SDL_RENDER_DRIVER", "software");
  TestAssets assets;
  assets.WriteSvg("halves", kHalvesSvg);
  assets.WriteSvg("white", kWhiteSvg);
  auto renderer = window->CreateRenderer(assets.dir());
  ASSERT_NE(renderer, nullptr);
  const glm::ivec2 size = window->size();
  // The reference: it has the same size and pictures and gets the same calls as the window's
  // renderer.
  auto whole = SdlRenderer::Offscreen(size.x, size.y, assets.dir());
  ASSERT_NE(whole, nullptr);

  // The common scene, with the parts that change as parameters. Taking Renderer& lets both
  // renderers run the very same calls. The clip is popped at the end, so what a frame draws
  // afterwards is not cut to the panel.
  auto box = [](Renderer& r, const std::string& line, float panelAlpha, float spriteX) {
    r.FillRect({20, 200, 600, 120}, {0.2f, 0.1f, 0.4f, panelAlpha});
    SpriteDraw portrait;
    portrait.sprite = "halves";
    portrait.rect = {spriteX, 40, 200, 100};
    r.DrawSprite(portrait);
    r.PushClip({20, 200, 600, 120});
    r.DrawText({line, 30, 210, 24, false, {1, 1, 1, 1}});
    r.PopClip();
  };
  struct Frame {
    const char* what;
    std::function<void(Renderer&)> draw;
    Color clear{0, 0.3f, 0, 1};
  };
  // The order matters, since each frame is drawn over what the one before left in the window. When
  // the picture moves from x 30 to 60, for instance, the strip between them must go back to the
  // clear colour. The new clear colour at the end changes all the bare background at once.
  const std::vector<Frame> frames = {
      {"first", [&](Renderer& r) { box(r, "Tarvik", 0.8f, 30); }},
      {"the same again", [&](Renderer& r) { box(r, "Tarvik", 0.8f, 30); }},
      {"a line types on", [&](Renderer& r) { box(r, "Tarvik... Can", 0.8f, 30); }},
      {"the picture moves", [&](Renderer& r) { box(r, "Tarvik... Can", 0.8f, 60); }},
      {"a ring appears on top",
       [&](Renderer& r) {
         box(r, "Tarvik... Can", 0.8f, 60);
         SpriteDraw ring;
         ring.sprite = "white";
         // Covers x 400 to 480 and y 20 to 100, where box draws nothing. The next frame leaves the
         // ring out, so the window must clear that area although no call in that frame touches it.
         ring.rect = {400, 20, 80, 80};
         ring.filled = true;
         ring.fillMethod = FillMethod::Radial360;
         ring.fillAmount = 0.3f;
         r.DrawSprite(ring);
       }},
      {"the panel fades and the ring goes", [&](Renderer& r) { box(r, "Tarvik... Can", 0.4f, 60); }},
      {"a new clear colour", [&](Renderer& r) { box(r, "", 0.4f, 60); }, {0.5f, 0, 0, 1}},
  };
  int n = 0;
  for (const Frame& frame : frames) {
    // The casts give the list a single element type. Both renderers finish the frame before either
    // is saved.
    for (Renderer* r : {static_cast<Renderer*>(renderer.get()), static_cast<Renderer*>(whole.get())}) {
      r->BeginFrame(size.x, size.y, frame.clear);
      frame.draw(*r);
      r->EndFrame();
    }
    // Numbered file names keep each frame's pictures apart, so no comparison reads one left by an
    // earlier frame.
    const std::string stem = std::to_string(n++);
    ASSERT_TRUE(renderer->SaveScreenshot(assets.file("window" + stem + ".png")));
    ASSERT_TRUE(whole->SaveScreenshot(assets.file("whole" + stem + ".png")));
    const Picture expected = Picture::Load(assets.file("whole" + stem + ".png"));
    EXPECT_EQ(Differing(Picture::Load(assets.file("window" + stem + ".png")), expected), 0u) << frame.what;
    // Checked apart from the screenshot, because the renderer's own picture can be right while the
    // window still shows old pixels. Alpha is left out, as Shown reads the window as opaque.
    EXPECT_EQ(Differing(Shown(window->handle(), assets.file("shown" + stem + ".png")), expected, false), 0u)
        << frame.what << ": what the window shows";
  }
}
