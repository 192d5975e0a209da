/*
 * Feeds a virtual SDL controller from text lines written into a FIFO. Poll first lets go of the
 * buttons tapped last time, then Read moves the waiting bytes through Take into pending_, and
 * Carry parses and applies the complete lines there; an unfinished line waits for its end. Parse
 * knows nothing of the device, while Apply makes the SDL calls. After a plug, further lines are
 * held back until the next poll, because the game opens a new controller only once it has read the
 * event announcing it.
 */
#include "platform/sdl/SdlVirtualPad.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/Debug.h"

namespace {

// A word of the line language and its SDL number. The numbers start at 0, which leaves Find's -1
// free to mean an unknown word.
struct Name {
  std::string_view word;
  int control;
};

constexpr Name kButtons[] = {
    {"a", SDL_CONTROLLER_BUTTON_A},
    {"b", SDL_CONTROLLER_BUTTON_B},
    {"x", SDL_CONTROLLER_BUTTON_X},
    {"y", SDL_CONTROLLER_BUTTON_Y},
    {"start", SDL_CONTROLLER_BUTTON_START},
    {"back", SDL_CONTROLLER_BUTTON_BACK},
    {"l", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {"r", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {"up", SDL_CONTROLLER_BUTTON_DPAD_UP},
    {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
};

constexpr Name kAxes[] = {
    {"lx", SDL_CONTROLLER_AXIS_LEFTX},        {"ly", SDL_CONTROLLER_AXIS_LEFTY},
    {"rx", SDL_CONTROLLER_AXIS_RIGHTX},       {"ry", SDL_CONTROLLER_AXIS_RIGHTY},
    {"lt", SDL_CONTROLLER_AXIS_TRIGGERLEFT},  {"rt", SDL_CONTROLLER_AXIS_TRIGGERRIGHT},
};

template <std::size_t N>
int Find(const Name (&names)[N], std::string_view word) {
  for (const Name& n : names) {
    if (n.word == word) return n.control;
  }
  return -1;
}

bool IsTrigger(int axis) { return axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT; }

// The words are views into `line` and live no longer than its characters do. A # cuts the line
// wherever it stands, even inside a word: "tap a#b" gives "tap" and "a". Treating the carriage
// return as blank lets lines with CR LF endings through.
std::vector<std::string_view> Words(std::string_view line) {
  if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t start = line.find_first_not_of(" \t\r", at);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
    words.push_back(line.substr(start, end - start));
    at = end;
  }
  return words;
}

std::optional<SdlVirtualPad::Command> Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return std::nullopt;
}

std::string Quoted(std::string_view word) { return "\"" + std::string(word) + "\""; }

// SDL's axes are signed 16-bit: the negative side reaches one further.
Sint16 AxisValue(float value) {
  // -1 gives -32768 and 1 gives 32767; a single factor for both sides would either miss one end or
  // overflow the other.
  return static_cast<Sint16>(std::lround(value < 0.0f ? value * 32768.0f : value * 32767.0f));
}

}  // namespace

// ---------------------------------------------------------------------------
// The line language

std::optional<SdlVirtualPad::Command> SdlVirtualPad::WithValue(Command command, std::string_view axis,
                                                               std::string_view text, std::string* error) {
  command.control = Find(kAxes, axis);
  if (command.control < 0) return Fail(error, "unknown axis " + Quoted(axis));
  float value = 0.0f;
  const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The second test wants the whole word used up, so "0.5x" fails. from_chars takes no leading
  // plus sign either, so "+1" fails too.
  if (failed != std::errc() || end != text.data() + text.size()) return Fail(error, Quoted(text) + " is not a number");
  const bool trigger = IsTrigger(command.control);
  // Written so that NaN fails too.
  if (!(value >= (trigger ? 0.0f : -1.0f) && value <= 1.0f)) {
    return Fail(error, Quoted(text) + " is outside " + (trigger ? "[0, 1]" : "[-1, 1]") + " for " + std::string(axis));
  }
  command.value = value;
  return command;
}

// An empty result comes in two kinds: with `error` empty the line was blank or a comment, with
// `error` filled it was wrong. Carry logs only the second kind.
std::optional<SdlVirtualPad::Command> SdlVirtualPad::Parse(std::string_view line, std::string* error) {
  if (error != nullptr) error->clear();
  const std::vector<std::string_view> words = Words(line);
  if (words.empty()) return std::nullopt;
  const std::string_view verb = words[0];

  std::size_t wanted = 2;
  Command command;
  if (verb == "press") command.verb = Verb::Press;
  else if (verb == "release") command.verb = Verb::Release;
  else if (verb == "tap") command.verb = Verb::Tap;
  else if (verb == "axis") command.verb = Verb::Axis, wanted = 3;
  else if (verb == "unplug") command.verb = Verb::Unplug, wanted = 1;
  else if (verb == "plug") command.verb = Verb::Plug, wanted = 1;
  else return Fail(error, "unknown command " + Quoted(verb));

  if (words.size() < wanted) {
    return Fail(error, std::string(verb) + (wanted == 3 ? " needs an axis and a value" : " needs a button"));
  }
  // words[wanted] is the first one too many: "tap a b" complains of "b".
  if (words.size() > wanted) return Fail(error, "unexpected " + Quoted(words[wanted]) + " after " + std::string(verb));
  if (wanted == 1) return command;

  if (command.verb != Verb::Axis) {
    command.control = Find(kButtons, words[1]);
    if (command.control < 0) return Fail(error, "unknown button " + Quoted(words[1]));
    return command;
  }
  return WithValue(command, words[1], words[2], error);
}

// ---------------------------------------------------------------------------
// Opening

std::unique_ptr<SdlVirtualPad> SdlVirtualPad::FromEnvironment() {
  const char* path = std::getenv(kVariable);
  if (path == nullptr || *path == '\0') return nullptr;
  return Open(path);
}

std::unique_ptr<SdlVirtualPad> SdlVirtualPad::Open(const std::filesystem::path& path) {
  // Only a FIFO: a regular file (or a device) named by mistake is never read.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISFIFO(info.st_mode)) {
    Debug::LogWarning("virtual pad: " + path.string() + " is not a FIFO (make it with mkfifo); no virtual pad");
    return nullptr;
  }
  // O_NONBLOCK lets the open succeed before there is a writer and keeps the reads in Poll from
  // stalling the game; O_CLOEXEC keeps the descriptor out of programs started from here.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    Debug::LogWarning("virtual pad: cannot open " + path.string() + ": " + std::strerror(errno));
    return nullptr;
  }
  // SDL counts these starts, so a successful one needs a matching SDL_QuitSubSystem, which the
  // destructor makes.
  const bool started = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
  if (!started) {
    Debug::LogWarning(std::string("virtual pad: joysticks unavailable (") + SDL_GetError() + ")");
    ::close(fd);
    return nullptr;
  }
  // The lines are written from another window (a terminal), which takes the
  // keyboard focus, and SDL drops a controller's presses while the game's
  // window has none.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // From here the pad owns the descriptor and the joystick start. It is returned even when Plug
  // fails, so a later "plug" line can try again.
  std::unique_ptr<SdlVirtualPad> pad(new SdlVirtualPad(path, fd, started));
  pad->Plug();
  // Made before the window's first look at SDL's events, which announce it.
  pad->announcing_ = pad->plugged();
  return pad;
}

SdlVirtualPad::SdlVirtualPad(std::filesystem::path path, int fd, bool sdlStarted)
    : path_(std::move(path)), fd_(fd), sdlStarted_(sdlStarted) {}

SdlVirtualPad::~SdlVirtualPad() {
  // Comes first, while SDL's joysticks are still running and the controller can be closed and
  // detached.
  Unplug();
  SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
  if (fd_ >= 0) ::close(fd_);
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

// ---------------------------------------------------------------------------
// Plugging

void SdlVirtualPad::Plug() {
  if (joystick_ != nullptr) return;
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "Velgrad virtual pad";
  const int device = SDL_JoystickAttachVirtualEx(&desc);
  // The pad's own handle: setting a virtual button needs an open joystick.
  if (device >= 0) joystick_ = SDL_JoystickOpen(device);
  if (joystick_ == nullptr) {
    Debug::LogWarning(std::string("virtual pad: cannot attach a controller: ") + SDL_GetError());
    // Attached but not opened: without the detach, a controller that joystick_ does not hold would
    // stay in SDL's list.
    if (device >= 0) SDL_JoystickDetachVirtual(device);
    return;
  }
}

void SdlVirtualPad::Unplug() {
  if (joystick_ == nullptr) return;
  tapped_.clear();
  // Device indices shift as controllers come and go; the instance id stays.
  const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
  SDL_JoystickClose(joystick_);
  joystick_ = nullptr;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_JoystickGetDeviceInstanceID(i) == id) {
      SDL_JoystickDetachVirtual(i);
      return;
    }
  }
}

// ---------------------------------------------------------------------------
// Polling

void SdlVirtualPad::Poll() {
  if (announcing_) {
    // This poll's events tell the game of the pad; it opens it only then.
    announcing_ = false;
    return;
  }
  // Before Read and Carry, so that a tap made in one poll is held until the next, and a second tap
  // of the same button starts from a released one.
  ReleaseTaps();
  Read();
  Carry();
}

// True when Poll has work: a pad to announce, taps to release, whole lines left over after a plug,
// or a FIFO that is readable or hung up, which Read must then reopen. An unfinished line alone
// does not count, as Carry could do nothing with it.
bool SdlVirtualPad::HasInput() const {
  if (announcing_ || !tapped_.empty() || pending_.find('\n') != std::string::npos) return true;
  if (fd_ < 0) return false;
  pollfd watch{fd_, POLLIN, 0};
  return ::poll(&watch, 1, 0) > 0 && (watch.revents & (POLLIN | POLLHUP)) != 0;
}

void SdlVirtualPad::ReleaseTaps() {
  if (joystick_ == nullptr || tapped_.empty()) return;
  for (int button : std::exchange(tapped_, {})) SDL_JoystickSetVirtualButton(joystick_, button, 0);
  // Lets SDL see the releases before new lines can press the same buttons again.
  SDL_JoystickUpdate();
}

void SdlVirtualPad::Read() {
  if (fd_ < 0) return;
  // With no writer yet a FIFO reads as ended; poll tells that apart from a
  // writer that has gone, so the FIFO is not reopened on every frame.
  pollfd watch{fd_, POLLIN, 0};
  if (::poll(&watch, 1, 0) <= 0 || (watch.revents & (POLLIN | POLLHUP)) == 0) return;
  char buffer[1024];
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n > 0) {
      Take(std::string_view(buffer, static_cast<std::size_t>(n)));
      continue;
    }
    if (n == 0) Reopen();  // the writer closed: wait for the next one
    else if (errno == EINTR) continue;
    return;
  }
}

void SdlVirtualPad::Reopen() {
  ::close(fd_);
  fd_ = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // fd_ stays negative after a failure: Read returns at once from then on, HasInput no longer
  // polls, and the destructor has nothing to close.
  if (fd_ < 0) Debug::LogWarning("virtual pad: cannot reopen " + path_.string() + ": " + std::strerror(errno));
}

void SdlVirtualPad::Take(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    const bool ends = end != std::string_view::npos;
    const std::string_view piece = bytes.substr(0, ends ? end + 1 : bytes.size());
    bytes.remove_prefix(piece.size());
    if (dropping_) {
      dropping_ = !ends;
      continue;
    }
    const std::size_t last = pending_.rfind('\n');
    const std::size_t lineStart = last == std::string::npos ? 0 : last + 1;
    // The limit is per line, newline not counted, so several short lines may together pass it.
    // With 10 bytes of a line waiting and a 5-byte piece that ends in a newline, 14 is compared.
    if (pending_.size() - lineStart + piece.size() - (ends ? 1 : 0) <= kMaxPending) {
      pending_.append(piece);
      continue;
    }
    Debug::LogWarning("virtual pad: skipped a line longer than " + std::to_string(kMaxPending) + " bytes");
    // Only the long line goes; complete lines before it stay for Carry. If its newline has not
    // come yet, dropping_ makes the loop discard the rest as it arrives.
    pending_.erase(lineStart);
    dropping_ = !ends;
  }
}

void SdlVirtualPad::Carry() {
  std::size_t start = 0;
  for (std::size_t end; (end = pending_.find('\n', start)) != std::string::npos;) {
    // A view into pending_, which therefore must not change until the erase after the loop.
    const std::string_view line(pending_.data() + start, end - start);
    start = end + 1;
    std::string error;
    if (const std::optional<Command> command = Parse(line, &error)) {
      Apply(*command);
      // The rest waits for the next poll: by then the game has read the
      // event announcing the new controller and opened it.
      if (command->verb == Verb::Plug && plugged()) break;
    } else if (!error.empty()) {
      Debug::LogWarning("virtual pad: skipped \"" + std::string(line) + "\": " + error);
    }
  }
  // With "press a", a newline and "rel" in pending_, start ends at 8 and "rel" stays for the bytes
  // still to come. After a break, the untouched lines stay too.
  pending_.erase(0, start);
}

void SdlVirtualPad::Apply(const Command& command) {
  // These two are handled first because they are the commands that work without an open joystick.
  switch (command.verb) {
    case Verb::Plug: Plug(); return;
    case Verb::Unplug: Unplug(); return;
    default: break;
  }
  if (joystick_ == nullptr) {
    Debug::LogWarning("virtual pad: unplugged; \"plug\" it first");
    return;
  }
  switch (command.verb) {
    case Verb::Press: SDL_JoystickSetVirtualButton(joystick_, command.control, 1); break;
    case Verb::Release: SDL_JoystickSetVirtualButton(joystick_, command.control, 0); break;
    case Verb::Tap:
      SDL_JoystickSetVirtualButton(joystick_, command.control, 1);
      tapped_.push_back(command.control);
      break;
    case Verb::Axis: {
      // A trigger's [0, 1] is the whole of the raw axis, as SDL maps it.
      const bool trigger = IsTrigger(command.control);
      // 0 becomes -1 and so raw -32768, 0.5 becomes raw 0, and 1 becomes raw 32767.
      const float raw = trigger ? command.value * 2.0f - 1.0f : command.value;
      SDL_JoystickSetVirtualAxis(joystick_, command.control, AxisValue(raw));
      break;
    }
    default: break;
  }
  // SDL reports only the state it finds at its next look: without one per
  // command, "press a" and "release a" read together would cancel out.
  SDL_JoystickUpdate();
}
