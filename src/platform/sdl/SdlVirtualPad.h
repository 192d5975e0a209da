#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct _SDL_Joystick;

// An author's gamepad for machines that have none: an SDL virtual game
// controller whose buttons and sticks are driven by lines written into a
// FIFO (VELGRAD_VIRTUAL_PAD names it; make it with mkfifo first). SDL sees
// it as a plugged-in controller, so the game hears it through the same
// events, and SdlGamepad's same translation, as a real one.
//
//   press NAME | release NAME | tap NAME   a b x y start back l r up down left right
//   axis NAME VALUE                        lx ly rx ry in [-1, 1], lt rt in [0, 1]
//   unplug | plug                          the controller goes away and comes back
//
// One command a line; `#` starts a comment. A line that does not parse is
// logged and skipped.
class SdlVirtualPad {
 public:
  static constexpr const char* kVariable = "VELGRAD_VIRTUAL_PAD";
  // A longer line without its end is not a command anyone typed.
  static constexpr std::size_t kMaxPending = 4096;

  enum class Verb { Press, Release, Tap, Axis, Unplug, Plug };
  struct Command {
    Verb verb = Verb::Press;
    int control = -1;  // SDL's controller button or axis; -1 for unplug and plug
    float value = 0.0f;
    bool operator==(const Command&) const = default;
  };

  // One line as a command. Nullopt for a blank line or a comment (ERROR
  // left empty) and for a line that does not parse (ERROR says why).
  static std::optional<Command> Parse(std::string_view line, std::string* error);

  // The pad the environment asks for; null when it asks for none or the
  // path is not a FIFO.
  static std::unique_ptr<SdlVirtualPad> FromEnvironment();
  // Null (with a warning logged) when PATH is not a FIFO or cannot be opened.
  static std::unique_ptr<SdlVirtualPad> Open(const std::filesystem::path& path);

  ~SdlVirtualPad();
  SdlVirtualPad(const SdlVirtualPad&) = delete;
  SdlVirtualPad& operator=(const SdlVirtualPad&) = delete;

  // Lets go of the last poll's taps, then carries out the lines written
  // since. Call it before SDL's events are read, so what it changes arrives
  // among them.
  void Poll();
  // Whether the next Poll has something to do: a waiting window wakes for it.
  bool HasInput() const;
  bool plugged() const { return joystick_ != nullptr; }

 private:
  SdlVirtualPad(std::filesystem::path path, int fd, bool sdlStarted);
  static std::optional<Command> WithValue(Command command, std::string_view axis, std::string_view text,
                                          std::string* error);
  void Read();
  void Take(std::string_view bytes);
  void Carry();
  void Apply(const Command& command);
  void Plug();
  void Unplug();
  void ReleaseTaps();
  void Reopen();

  std::filesystem::path path_;
  int fd_ = -1;
  bool sdlStarted_ = false;
  _SDL_Joystick* joystick_ = nullptr;
  // Until the game has read the event that announces the pad made with it,
  // it has not opened it, and a button changed then would never reach it.
  bool announcing_ = false;
  std::string pending_;    // bytes read, the last line maybe unfinished
  bool dropping_ = false;  // inside an over-long line, skipped to its end
  std::vector<int> tapped_;
};
