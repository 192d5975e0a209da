#pragma once
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/RunnerCommands.h"
#include "engine/JsonFields.h"

class Game;
class GameObject;
class ReachLog;

// Plays a script of commands against a running game, one per line. The
// commands are those of RunnerCommands; the README lists them all. What
// is public below is what a command's handler may use.
class ScriptRunner {
 public:
  // 128 + the signal's number for a stop, as a shell reports it.
  enum Exit { kOk = 0, kExpectFailed = 1, kScriptError = 2, kInterrupted = 130, kTerminated = 143 };

  // The most one command plays at once: a week of game time. A larger
  // figure is a slip in the script, not a wish to wait for years.
  static constexpr double kMaxSeconds = 7 * 24 * 3600.0;
  static constexpr long kMaxFrames = 7L * 24 * 3600 * 60;

  ScriptRunner(Game& game, std::string scriptName, std::ostream& out, std::ostream& err);

  // Runs the whole text; quit hooks run at the end (or at `quit`, or when
  // Ctrl-C or SIGTERM arrives while a StopSignals is installed).
  Exit Run(const std::string& text);
  // One command line, with no quit at the end: what the window runs before
  // the player takes over (`velgrad --run "fight Flower"`). False on a
  // script error (the message went to the error stream).
  bool RunLine(const std::string& text);
  const std::vector<std::string>& failures() const { return failures_; }
  // Every frame played from now on is also shown to `log` (which outlives the run).
  void SetReachLog(ReachLog* log) { reach_ = log; }

  // A dotted path into a JSON value ("save.SaveVrbls.1.crnt"); null when it leads nowhere.
  static const Json* Lookup(const Json& root, const std::string& path);
  // Equal, with numbers compared within 1e-4.
  static bool Matches(const Json& actual, const Json& expected);
  // JSON for a message: texts that are not UTF-8 are shown with U+FFFD
  // instead of stopping the run.
  static std::string Shown(const Json& value);
  // Up to five of `names`, nearest to `wanted` first (for "did you mean").
  static std::string Nearest(const std::vector<std::string>& names, const std::string& wanted);

  // --- for the commands' handlers

  Game& game() { return game_; }
  std::ostream& out() { return out_; }
  // A script error (exit 2): the message goes out with the line's place.
  RunnerStep Fail(const RunnerLine& line, const std::string& message);
  // A check that did not hold (exit 1 at the end); the script goes on.
  void Failure(const RunnerLine& line, const std::string& message);
  std::string Where(const RunnerLine& line) const;

  // Plays frames at the fixed step; ends early when a stop signal arrived.
  void Frames(long count);
  bool Stopping() const;
  // SECONDS as whole frames (a wait ends on the first frame that reaches
  // it). False with `error` set for anything but 0..kMaxSeconds.
  static bool ParseSeconds(const std::string& text, long& frames, std::string& error);
  // A whole number in first..last.
  static bool ParseCount(const std::string& text, long first, long last, long& count, std::string& error);

  // TARGET: a '/'-separated path from a scene root, or the name of exactly
  // one active object; `NAME#N` or `PATH#N` picks the N-th of several, in
  // the order the error for an ambiguous name lists them. Null with `error`
  // set otherwise.
  GameObject* Resolve(const std::string& target, std::string& error) const;
  bool CentreOf(GameObject& object, glm::vec2& centre) const;
  // Presses and releases the pointer there, through normal input routing.
  void TapAt(glm::vec2 at);
  bool TapObject(GameObject& object);
  // A script whose first line is "# locales: ru_RU.UTF-8 en_US.UTF-8 ..." is
  // played once per locale; this run's column is the place of the game's
  // locale in that list. -1 with `error` set when there is no such line or
  // the locale is not in it.
  int LocaleColumn(std::string& error) const;
  int LocaleCount() const { return static_cast<int>(locales_.size()); }
  // Where `screenshot` and `dump` write: a relative FILE is in the data folder.
  std::filesystem::path OutputPath(const std::string& file) const;

 private:
  RunnerStep Execute(const RunnerLine& line);
  Exit Stopped(int lineNumber);
  Exit Finish(Exit code);

  Game& game_;
  std::string name_;
  std::ostream& out_;
  std::ostream& err_;
  std::vector<std::string> failures_;
  std::vector<std::string> locales_;  // from the "# locales:" line
  ReachLog* reach_ = nullptr;
};
