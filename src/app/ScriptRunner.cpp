/*
 * Plays a text script against a running game, one command per line, and turns the outcome into an
 * exit code. Run cuts each line into a command word and the rest, Execute looks the word up in
 * RunnerCommands and calls its handler, and the handler works back through the runner: Frames
 * steps the game, Fail and Failure report, Resolve and TapAt reach objects on screen. The
 * RunnerStep a handler returns decides whether the loop goes on, ends or aborts. Failed checks
 * gather in failures_ and count only at the end.
 */
#include "app/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <fstream>
#include <ostream>
#include <sstream>

#include "app/Game.h"
#include "app/ReachLog.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "platform/StopSignals.h"

namespace {

// The carriage return counts as a blank here, so a script with CRLF line ends reads the same as
// one with LF. Text made of blanks alone gives an empty string; blanks inside the text stay.
std::string Trim(const std::string& s) {
  const auto begin = s.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return "";
  const auto end = s.find_last_not_of(" \t\r");
  return s.substr(begin, end - begin + 1);
}

constexpr std::string_view kLocalesHeader = "# locales:";

// Accepts the text only when one finite number fills it: "2.5" passes, while "", "2.5s" and "1 2"
// fail. Extraction alone would be content with the 1 of "1 2", hence the check that nothing but
// blanks follows.
bool ParseNumber(const std::string& text, double& value) {
  std::istringstream in(text);
  in >> value;
  return in && (in >> std::ws).eof() && std::isfinite(value);
}

}  // namespace

ScriptRunner::ScriptRunner(Game& game, std::string scriptName, std::ostream& out, std::ostream& err)
    : game_(game), name_(std::move(scriptName)), out_(out), err_(err) {}

std::string ScriptRunner::Where(const RunnerLine& line) const {
  return name_ + ":" + std::to_string(line.number) + ": ";
}

// Returns Error so that a handler can report and leave in one statement. Nothing is added to
// failures_, since the Error itself makes Run stop with kScriptError.
RunnerStep ScriptRunner::Fail(const RunnerLine& line, const std::string& message) {
  err_ << Where(line) << message << '\n';
  return RunnerStep::Error;
}

// Keeps the text as well as printing it, because Run chooses its final code by whether failures_
// is empty.
void ScriptRunner::Failure(const RunnerLine& line, const std::string& message) {
  const std::string text = Where(line) + message;
  err_ << text << '\n';
  failures_.push_back(text);
}

// The indent of -1 keeps the value on one line, so a message about it stays one line too.
std::string ScriptRunner::Shown(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

bool ScriptRunner::Stopping() const { return StopSignals::Received() != StopSignals::Stop::None; }

ScriptRunner::Exit ScriptRunner::Run(const std::string& text) {
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  locales_.clear();
  // The header counts only at the very start of the text. Anywhere else the same words are an
  // ordinary comment line and locales_ stays empty.
  if (text.starts_with(kLocalesHeader)) {
    // Takes what lies between the header word and the first line end. With no line end, find gives
    // npos, the length is still huge, and substr cuts it to what is there. "# locales: ru_RU.UTF-8
    // en_US.UTF-8" yields two entries, in column order.
    std::istringstream header(text.substr(kLocalesHeader.size(), text.find('\n') - kLocalesHeader.size()));
    for (std::string locale; header >> locale;) locales_.push_back(locale);
  }
  while (std::getline(in, raw)) {
    ++number;
    // The line just read has not run yet, so the stop is reported at the line before it.
    if (Stopping()) return Stopped(number - 1);
    const std::string trimmed = Trim(raw);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    const auto cut = trimmed.find_first_of(" \t");
    // "wait 2.5" becomes the command "wait" with the rest "2.5". A lone word has no cut: substr up
    // to npos takes it whole and the rest is empty.
    RunnerLine line{number, trimmed.substr(0, cut), cut == std::string::npos ? "" : Trim(trimmed.substr(cut))};
    const RunnerStep step = Execute(line);
    // Tested before the step's own result, because a signal cuts Frames short and whatever the
    // handler returned then says little. A stop therefore wins over a script error on the same
    // line, and the progress is saved.
    if (Stopping()) return Stopped(number);
    if (step == RunnerStep::Error) return kScriptError;
    if (step == RunnerStep::Stop) break;
  }
  // failures_ is not cleared when Run starts, so checks that failed in an earlier RunLine on this
  // runner also lead to kExpectFailed.
  return Finish(failures_.empty() ? kOk : kExpectFailed);
}

// The line is always numbered 1 in messages. A check that does not hold still gives true: it is
// only recorded in failures_. A `quit` also gives true and quits nothing, as it is Run that acts
// on Stop.
bool ScriptRunner::RunLine(const std::string& text) {
  const std::string trimmed = Trim(text);
  if (trimmed.empty() || trimmed[0] == '#') return true;
  const auto cut = trimmed.find_first_of(" \t");
  const RunnerLine line{1, trimmed.substr(0, cut), cut == std::string::npos ? "" : Trim(trimmed.substr(cut))};
  return Execute(line) != RunnerStep::Error;
}

// Every end of a script but a script error quits here, as a player's quit
// does (it saves), so the code can also tell how that save went.
ScriptRunner::Exit ScriptRunner::Finish(Exit code) {
  game_.Quit();
  if (game_.LastSaveFailed()) {
    err_ << name_ << ": the game's progress could not be saved at the end\n";
    // Only a success is changed by a failed save; a failed check or a stop keeps its own code.
    if (code == kOk) return kExpectFailed;
  }
  return code;
}

// Ctrl-C or SIGTERM: the same quit as the end of the script, so the
// progress so far is saved; the code tells the caller it was cut short.
ScriptRunner::Exit ScriptRunner::Stopped(int lineNumber) {
  const StopSignals::Stop stop = StopSignals::Received();
  err_ << name_ << ":" << lineNumber << ": stopped by " << StopSignals::Describe(stop) << "; saving as at quit\n";
  return Finish(stop == StopSignals::Stop::Interrupt ? kInterrupted : kTerminated);
}

RunnerStep ScriptRunner::Execute(const RunnerLine& line) {
  const RunnerCommand* command = RunnerCommands::Find(line.command);
  if (!command) {
    std::vector<std::string> names;
    for (const RunnerCommand* c : RunnerCommands::All()) names.push_back(c->name);
    std::string list;
    for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
    return Fail(line, "unknown command \"" + line.command + "\" (nearest: " + Nearest(names, line.command) +
                          "; all: " + list + ")");
  }
  // The argument kinds are enforced before the handler runs, so a Required handler can count on a
  // non-empty rest and a None handler on an empty one. Optional passes either way.
  if (command->args == RunnerArgs::None && !line.rest.empty()) return Fail(line, line.command + " takes no argument");
  if (command->args == RunnerArgs::Required && line.rest.empty()) {
    return Fail(line, line.command + " takes " + command->usage);
  }
  const RunnerStep step = command->run(*this, line);
  // An author's command (a mission set, a jump) may change what is reached
  // without a frame in between.
  if (reach_) reach_->Observe(game_.scene());
  return step;
}

void ScriptRunner::Frames(long count) {
  // The stop is tested before each frame, so a long wait ends within a frame of the signal, and a
  // call made after it plays nothing. The caller is not told how many frames were played.
  for (long i = 0; i < count && !Stopping(); ++i) {
    game_.Step(Game::kFixedStep);
    if (reach_) reach_->Observe(game_.scene());
  }
}

bool ScriptRunner::ParseSeconds(const std::string& text, long& frames, std::string& error) {
  double seconds = 0;
  if (!ParseNumber(text, seconds) || seconds < 0) {
    error = "takes a number of seconds, not \"" + text + "\"";
    return false;
  }
  if (seconds > kMaxSeconds) {
    error = text + " seconds is more than one command plays (at most " + std::to_string(long(kMaxSeconds)) + ")";
    return false;
  }
  // Rounds up, so a wait never ends short of its time. The 1e-6 absorbs floating-point noise: a
  // quotient of 30.0000000001 must give 30 frames, not 31, while 30.6 still gives 31. Zero seconds
  // give zero frames.
  frames = static_cast<long>(std::ceil(seconds / Game::kFixedStep - 1e-6));
  return true;
}

// Parses as a double first, so "1e3" is accepted as 1000 and "3.5" is refused for having a
// fraction. Both bounds are included, and count is left alone on failure.
bool ScriptRunner::ParseCount(const std::string& text, long first, long last, long& count, std::string& error) {
  double value = 0;
  if (!ParseNumber(text, value) || value != std::floor(value)) {
    error = "takes a whole number, not \"" + text + "\"";
    return false;
  }
  // Compared as doubles: a figure past `long` must not reach the cast.
  if (value < static_cast<double>(first) || value > static_cast<double>(last)) {
    error = "takes a number from " + std::to_string(first) + " to " + std::to_string(last) + ", not " + text;
    return false;
  }
  count = static_cast<long>(value);
  return true;
}

int ScriptRunner::LocaleColumn(std::string& error) const {
  if (locales_.empty()) {
    error = "the script has no first line \"# locales: LOCALE ...\" to give the columns";
    return -1;
  }
  const std::string& locale = game_.device().locale();
  // The name must match letter for letter; "en_US" does not find "en_US.UTF-8".
  const auto it = std::find(locales_.begin(), locales_.end(), locale);
  if (it == locales_.end()) {
    error = "this run's locale \"" + locale + "\" is not in the script's \"# locales:\" line";
    return -1;
  }
  return static_cast<int>(it - locales_.begin());
}

std::filesystem::path ScriptRunner::OutputPath(const std::string& file) const {
  const std::filesystem::path path(file);
  return path.is_absolute() ? path : game_.dataDir() / path;
}

// Follows one part at a time: "save.SaveVrbls.1.crnt" goes through two object keys, list item 1
// and a last key. An empty path gives the root itself, and a key that contains a dot cannot be
// reached. The result points into root, so root must outlive it.
const Json* ScriptRunner::Lookup(const Json& root, const std::string& path) {
  const Json* at = &root;
  std::istringstream parts(path);
  std::string part;
  while (std::getline(parts, part, '.')) {
    if (at->is_object()) {
      auto it = at->find(part);
      if (it == at->end()) return nullptr;
      at = &*it;
    } else if (at->is_array()) {
      // Digits only, and at most nine of them, so that stoul below can neither throw nor overflow.
      if (part.empty() || part.size() > 9 || part.find_first_not_of("0123456789") != std::string::npos) return nullptr;
      const std::size_t index = std::stoul(part);
      if (index >= at->size()) return nullptr;
      at = &(*at)[index];
    } else {
      return nullptr;
    }
  }
  return at;
}

bool ScriptRunner::Matches(const Json& actual, const Json& expected) {
  // Numbers come before the type test because the JSON library gives 5 and 5.0 different types,
  // which would otherwise make them unequal. The tolerance also holds inside lists and objects,
  // through the recursion.
  if (actual.is_number() && expected.is_number()) {
    return std::fabs(actual.get<double>() - expected.get<double>()) <= 1e-4;
  }
  if (actual.type() != expected.type()) return false;
  if (actual.is_array()) {
    if (actual.size() != expected.size()) return false;
    for (std::size_t i = 0; i < actual.size(); ++i) {
      if (!Matches(actual[i], expected[i])) return false;
    }
    return true;
  }
  if (actual.is_object()) {
    // With equal sizes, finding each expected key in actual is enough to show that neither side
    // has an extra one.
    if (actual.size() != expected.size()) return false;
    for (const auto& [key, value] : expected.items()) {
      auto it = actual.find(key);
      if (it == actual.end() || !Matches(*it, value)) return false;
    }
    return true;
  }
  return actual == expected;
}

namespace {

// Letters to change to turn one name into the other (for "did you mean").
std::size_t EditDistance(const std::string& a, const std::string& b) {
  // One row of the edit distance table is kept and overwritten for each letter of a. It starts as
  // the cost of building the first j letters of b from nothing, which is j.
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    // Holds the value from the row above and one column left, which the loop is about to
    // overwrite. Insertion, deletion and replacement cost 1 each, so "frame" to "frames" is 1 and
    // "wiat" to "wait" is 2.
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = up;
    }
  }
  return row[b.size()];
}

}  // namespace

std::string ScriptRunner::Nearest(const std::vector<std::string>& names, const std::string& wanted) {
  std::vector<std::pair<std::size_t, std::string>> ranked;
  for (const std::string& n : names) ranked.emplace_back(EditDistance(n, wanted), n);
  // Pairs sort by distance, then by name, so ties come out in a fixed order. Sorting also puts
  // repeated names side by side, which unique needs in order to drop them before the five are
  // taken.
  std::sort(ranked.begin(), ranked.end());
  ranked.erase(std::unique(ranked.begin(), ranked.end()), ranked.end());
  std::string out;
  for (std::size_t i = 0; i < ranked.size() && i < 5; ++i) out += (i ? ", " : "") + ranked[i].second;
  return out.empty() ? "(none)" : out;
}

// ---------------------------------------------------------------- objects on screen

namespace {

// "Close#2" -> "Close", 2; a target without a "#N" ending is index 0.
std::pair<std::string, long> SplitIndex(const std::string& target) {
  const auto hash = target.rfind('#');
  // Leaves the target whole when there is nothing before or after the '#', or when more than six
  // characters follow it. That limit keeps the number well within what stol can return.
  if (hash == std::string::npos || hash == 0 || hash + 1 == target.size() || target.size() - hash > 7) return {target, 0};
  const std::string digits = target.substr(hash + 1);
  if (digits.find_first_not_of("0123456789") != std::string::npos) return {target, 0};
  return {target.substr(0, hash), std::stol(digits)};
}

}  // namespace

GameObject* ScriptRunner::Resolve(const std::string& target, std::string& error) const {
  // A '#' can be part of an object's own name: that object comes first.
  auto [wanted, index] = SplitIndex(target);
  const bool byPath = wanted.find('/') != std::string::npos;
  const auto matchesOf = [&](const std::string& key) {
    std::vector<GameObject*> found;
    // An inactive object hides its whole subtree. Parents come before their children and roots go
    // in scene order; this order is what gives N its meaning in NAME#N.
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
      if (!o.activeSelf()) return;
      if ((byPath ? UiSystem::PathOf(o) : o.name) == key) found.push_back(&o);
      for (GameObject* child : o.children()) walk(*child);
    };
    for (GameObject* root : game_.scene().roots()) walk(*root);
    return found;
  };
  std::vector<GameObject*> found = matchesOf(target);
  // The full text is tried first, and the "#N" reading is used only if that finds nothing.
  // "Close#0" also stays a literal name, since the numbering starts at 1.
  if (!found.empty() || index == 0) {
    wanted = target;
    index = 0;
  } else {
    found = matchesOf(wanted);
  }
  // A bare name must be unique. With three objects named Close, "Close" is refused, "Close#2"
  // gives found[1], and "Close#4" falls through to the error that lists the three.
  if (index == 0 && found.size() == 1) return found.front();
  if (index > 0 && index <= static_cast<long>(found.size())) return found[index - 1];
  if (found.empty()) {
    std::vector<std::string> candidates;
    // The suggestions come from the UI layout, while the search above walks the scene tree, so an
    // object that is not laid out can be found but is not suggested.
    for (const UiSystem::Entry& e : game_.ui().Layout(game_.scene())) {
      candidates.push_back(byPath ? UiSystem::PathOf(*e.object) : e.object->name);
    }
    error = std::string(byPath ? "no active object at " : "no active object named ") + wanted +
            "; nearest: " + Nearest(candidates, wanted);
    return nullptr;
  }
  error = std::to_string(found.size()) + " active objects are " + (byPath ? "at " : "named ") + wanted + ":";
  for (std::size_t i = 0; i < found.size(); ++i) {
    error += " " + wanted + "#" + std::to_string(i + 1) + " = " + UiSystem::PathOf(*found[i]);
  }
  error += index > 0 ? " (there is no #" + std::to_string(index) + ")" : " (give the path, or NAME#N)";
  return nullptr;
}

// Uses the first layout entry for the object, in pixels: x 100 with width 50 gives 125. An object
// without an entry gives false and leaves centre unset, so callers must test the result.
bool ScriptRunner::CentreOf(GameObject& object, glm::vec2& centre) const {
  for (const UiSystem::Entry& e : game_.ui().Layout(game_.scene())) {
    if (e.object != &object) continue;
    centre = {e.pixels.x + e.pixels.w * 0.5f, e.pixels.y + e.pixels.h * 0.5f};
    return true;
  }
  return false;
}

void ScriptRunner::TapAt(glm::vec2 at) {
  // Press and release are both queued ahead of a single frame, so the tap is over by the time the
  // next command runs.
  game_.QueueInput(InputEvent::Pointer(InputEvent::Type::PointerDown, at));
  game_.QueueInput(InputEvent::Pointer(InputEvent::Type::PointerUp, at));
  Frames(1);
}

bool ScriptRunner::TapObject(GameObject& object) {
  glm::vec2 centre;
  if (!CentreOf(object, centre)) return false;
  TapAt(centre);
  return true;
}

// ---------------------------------------------------------------- the runner's own commands

namespace {

RunnerStep PlayFrames(ScriptRunner& r, const RunnerLine& line) {
  long frames = 0;
  std::string error;
  // `wait` and `frames` share this handler, and the command word chooses how the argument is read.
  // Either way it ends up as a frame count.
  if (line.command == "wait" ? !ScriptRunner::ParseSeconds(line.rest, frames, error)
                             : !ScriptRunner::ParseCount(line.rest, 0, ScriptRunner::kMaxFrames, frames, error)) {
    return r.Fail(line, line.command + " " + error);
  }
  r.Frames(frames);
  return RunnerStep::Next;
}

// "PATH VALUE" with VALUE a JSON literal; false when the line says otherwise.
bool PathAndValue(ScriptRunner& r, const RunnerLine& line, std::string& path, Json& value) {
  // The path ends at the first blank, so it cannot contain one, while the value may: `a.b "two
  // words"` splits after a.b.
  const auto cut = line.rest.find_first_of(" \t");
  if (cut == std::string::npos) {
    r.Fail(line, line.command + " takes a PATH and a VALUE");
    return false;
  }
  path = line.rest.substr(0, cut);
  const std::string valueText = Trim(line.rest.substr(cut));
  try {
    value = Json::parse(valueText);
  } catch (const Json::exception&) {
    r.Fail(line, "the value " + valueText + " is not a JSON literal (texts go in double quotes)");
    return false;
  }
  return true;
}

RunnerStep Compare(ScriptRunner& r, const RunnerLine& line, const std::string& path, const Json& expected) {
  // The snapshot is kept in a local because actual points into it. A path that leads nowhere is a
  // script error and ends the run; a different value is only recorded, and the script goes on.
  const Json snapshot = r.game().Snapshot();
  const Json* actual = ScriptRunner::Lookup(snapshot, path);
  if (!actual) return r.Fail(line, "no such path in the snapshot: " + path);
  if (!ScriptRunner::Matches(*actual, expected)) {
    r.Failure(line, "expected " + path + " = " + ScriptRunner::Shown(expected) + ", got " + ScriptRunner::Shown(*actual));
  }
  return RunnerStep::Next;
}

RunnerStep Expect(ScriptRunner& r, const RunnerLine& line) {
  std::string path;
  Json expected;
  if (!PathAndValue(r, line, path, expected)) return RunnerStep::Error;
  return Compare(r, line, path, expected);
}

// One script for every language: the value of this run's locale column.
RunnerStep ExpectEach(ScriptRunner& r, const RunnerLine& line) {
  std::string path, error;
  Json values;
  // PathAndValue has already printed its message, so only the Error is passed on.
  if (!PathAndValue(r, line, path, values)) return RunnerStep::Error;
  const int column = r.LocaleColumn(error);
  if (column < 0) return r.Fail(line, error);
  if (!values.is_array()) return r.Fail(line, "expect-each takes a list of values, one per locale");
  // The column is below the locale count, so equal sizes are what keep values[column] in range.
  if (static_cast<int>(values.size()) != r.LocaleCount()) {
    return r.Fail(line, "expect-each has " + std::to_string(values.size()) + " values for " +
                            std::to_string(r.LocaleCount()) + " locales");
  }
  return Compare(r, line, path, values[column]);
}

RunnerStep ExpectLog(ScriptRunner& r, const RunnerLine& line) {
  if (!Debug::Contains(line.rest)) r.Failure(line, "expected a log line containing \"" + line.rest + "\"");
  return RunnerStep::Next;
}

RunnerStep Dump(ScriptRunner& r, const RunnerLine& line) {
  const std::string text = r.game().Snapshot().dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
  if (line.rest.empty()) {
    r.out() << text;
    return RunnerStep::Next;
  }
  const std::filesystem::path file = r.OutputPath(line.rest);
  std::ofstream out(file);
  // A file that could not be opened makes the insertion fail too, so this one test covers both
  // cases.
  if (!(out << text)) return r.Fail(line, "cannot write " + file.string());
  return RunnerStep::Next;
}

RunnerStep Simple(ScriptRunner& r, const RunnerLine& line) {
  if (line.command == "save") Game::SaveAll();
  if (line.command == "pause") r.game().Pause();
  if (line.command == "resume") r.game().Resume();
  // `quit` does not quit the game here. It returns Stop, which ends the loop in Run, and Finish
  // then does the quitting and saving.
  return line.command == "quit" ? RunnerStep::Stop : RunnerStep::Next;
}

using A = RunnerArgs;
const RunnerCommands::Registration kCommands[] = {
    RunnerCommands::Registration{{"wait", A::Required, "SECONDS",
                                  "advance simulated time by SECONDS, in whole frames (at most a week)", PlayFrames}},
    RunnerCommands::Registration{{"frames", A::Required, "N", "advance N frames (at most a week's)", PlayFrames}},
    RunnerCommands::Registration{
        {"save", A::None, "", "save both records now, as the game does before a scene change", Simple}},
    RunnerCommands::Registration{
        {"pause", A::None, "", "send the game to the background (pausing saves)", Simple}},
    RunnerCommands::Registration{{"resume", A::None, "", "bring it back from the background", Simple}},
    RunnerCommands::Registration{
        {"quit", A::None, "", "quit (saves); the script ends. The end of the file does the same", Simple}},
    RunnerCommands::Registration{
        {"expect", A::Required, "PATH VALUE",
         "PATH is a dotted path into the snapshot, list items by index (`save.Gem`, `save.Player.HP`, "
         "`save.SaveVrbls.1.crnt`); VALUE is a JSON literal (texts in double quotes); numbers are equal within 1e-4",
         Expect}},
    RunnerCommands::Registration{
        {"expect-each", A::Required, "PATH [VALUE, ...]",
         "as `expect`, with one VALUE per locale of the script's first line `# locales: ru_RU.UTF-8 en_US.UTF-8 "
         "pt_BR.UTF-8`; each run checks the value of its own locale",
         ExpectEach}},
    RunnerCommands::Registration{
        {"expect-log", A::Required, "TEXT", "some log line since the start contains TEXT", ExpectLog}},
    RunnerCommands::Registration{
        {"dump", A::Optional, "[FILE]", "write the snapshot as JSON to FILE or standard output", Dump}},
};

}  // namespace
