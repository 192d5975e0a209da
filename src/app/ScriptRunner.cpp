#include "app/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <fstream>
#include <ostream>
#include <sstream>

#include "app/Game.h"
#include "app/EconomyCommands.h"
#include "app/LocationCommands.h"
#include "dialogs/DialogAutomation.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace {

std::string Trim(const std::string& s) {
  const auto begin = s.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return "";
  const auto end = s.find_last_not_of(" \t\r");
  return s.substr(begin, end - begin + 1);
}

bool ParseNumber(const std::string& text, double& value) {
  std::istringstream in(text);
  in >> value;
  return in && (in >> std::ws).eof() && std::isfinite(value);
}

}  // namespace

ScriptRunner::ScriptRunner(Game& game, std::string scriptName, std::ostream& out, std::ostream& err)
    : game_(game), name_(std::move(scriptName)), out_(out), err_(err) {}

std::string ScriptRunner::Where(const Line& line) const { return name_ + ":" + std::to_string(line.number) + ": "; }

ScriptRunner::Step ScriptRunner::Fail(const Line& line, const std::string& message) {
  err_ << Where(line) << message << '\n';
  return Step::Error;
}

ScriptRunner::Exit ScriptRunner::Run(const std::string& text) {
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    const std::string trimmed = Trim(raw);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    const auto cut = trimmed.find_first_of(" \t");
    Line line{number, trimmed.substr(0, cut), cut == std::string::npos ? "" : Trim(trimmed.substr(cut))};
    const Step step = Execute(line);
    if (step == Step::Error) return kScriptError;
    if (step == Step::Stop) break;
  }
  game_.Quit();
  return failures_.empty() ? kOk : kExpectFailed;
}

void ScriptRunner::Frames(long count) {
  for (long i = 0; i < count; ++i) game_.Step(Game::kFixedStep);
}

ScriptRunner::Step ScriptRunner::Execute(const Line& line) {
  const std::string& c = line.command;
  if (c == "wait" || c == "frames") {
    double value = 0;
    if (!ParseNumber(line.rest, value) || value < 0) return Fail(line, c + " takes a number of " + (c == "wait" ? "seconds" : "frames"));
    // Whole frames: a wait ends on the first frame that reaches it.
    const long count = c == "wait" ? static_cast<long>(std::ceil(value / Game::kFixedStep - 1e-6)) : static_cast<long>(value);
    if (c == "frames" && value != std::floor(value)) return Fail(line, "frames takes a whole number");
    Frames(count);
    return Step::Next;
  }
  if (!line.rest.empty() && (c == "save" || c == "pause" || c == "resume" || c == "quit")) {
    return Fail(line, c + " takes no argument");
  }
  if (c == "save") {
    Game::SaveAll();
    return Step::Next;
  }
  if (c == "pause") {
    game_.Pause();
    return Step::Next;
  }
  if (c == "resume") {
    game_.Resume();
    return Step::Next;
  }
  if (c == "quit") return Step::Stop;
  if (c == "expect") return Expect(line);
  if (c == "expect-log") {
    if (line.rest.empty()) return Fail(line, "expect-log takes a text");
    if (!Debug::Contains(line.rest)) {
      const std::string message = Where(line) + "expected a log line containing \"" + line.rest + "\"";
      err_ << message << '\n';
      failures_.push_back(message);
    }
    return Step::Next;
  }
  if (c == "dump") return Dump(line);
  if (c == "tap") return Tap(line);
  if (c == "tap-text") return TapText(line);
  if (c == "hold") return Hold(line);
  if (c == "key") return Key(line);
  if (c == "screenshot") return Screenshot(line);
  if (c == "dialog") return StartDialog(line);
  if (c == "notify") return Notify(line);
  if (c == "advance") return Advance(line);
  if (c == "choose") return Choose(line);
  if (c == "finish-dialog") return FinishDialog(line);
  if (EconomyCommands::Handles(c)) {
    const std::string error = EconomyCommands::Run(c, line.rest);
    return error.empty() ? Step::Next : Fail(line, error);
  }
  if (LocationCommands::Handles(c)) {
    const std::string error = LocationCommands::Run(c, line.rest);
    return error.empty() ? Step::Next : Fail(line, error);
  }
  return Fail(line, "unknown command \"" + c +
                        "\" (wait, frames, save, pause, resume, quit, expect, expect-log, dump, tap, tap-text, hold, "
                        "key, screenshot, dialog, notify, advance, choose, finish-dialog)");
}

ScriptRunner::Step ScriptRunner::Expect(const Line& line) {
  const auto cut = line.rest.find_first_of(" \t");
  if (cut == std::string::npos) return Fail(line, "expect takes a PATH and a VALUE");
  const std::string path = line.rest.substr(0, cut);
  const std::string valueText = Trim(line.rest.substr(cut));
  Json expected;
  try {
    expected = Json::parse(valueText);
  } catch (const Json::exception&) {
    return Fail(line, "the value " + valueText + " is not a JSON literal (texts go in double quotes)");
  }
  const Json snapshot = game_.Snapshot();
  const Json* actual = Lookup(snapshot, path);
  if (!actual) return Fail(line, "no such path in the snapshot: " + path);
  if (!Matches(*actual, expected)) {
    const std::string message = Where(line) + "expected " + path + " = " + expected.dump() + ", got " + actual->dump();
    err_ << message << '\n';
    failures_.push_back(message);
  }
  return Step::Next;
}

ScriptRunner::Step ScriptRunner::Dump(const Line& line) {
  const std::string text = game_.Snapshot().dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
  if (line.rest.empty()) {
    out_ << text;
    return Step::Next;
  }
  std::ofstream file(line.rest);
  if (!(file << text)) return Fail(line, "cannot write " + line.rest);
  return Step::Next;
}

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
    if (actual.size() != expected.size()) return false;
    for (const auto& [key, value] : expected.items()) {
      auto it = actual.find(key);
      if (it == actual.end() || !Matches(*it, value)) return false;
    }
    return true;
  }
  return actual == expected;
}

// ---------------------------------------------------------------- the pointer and keys

namespace {

// Letters to change to turn one name into the other (for "did you mean").
std::size_t EditDistance(const std::string& a, const std::string& b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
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

std::string Nearest(const std::vector<std::string>& names, const std::string& wanted) {
  std::vector<std::pair<std::size_t, std::string>> ranked;
  for (const std::string& n : names) ranked.emplace_back(EditDistance(n, wanted), n);
  std::sort(ranked.begin(), ranked.end());
  ranked.erase(std::unique(ranked.begin(), ranked.end()), ranked.end());
  std::string out;
  for (std::size_t i = 0; i < ranked.size() && i < 5; ++i) out += (i ? ", " : "") + ranked[i].second;
  return out.empty() ? "(no active objects)" : out;
}

// The text a button shows: a label on it or below it.
const Label* LabelOf(const GameObject& o) {
  if (const Label* own = o.GetComponent<Label>()) return own;
  return o.GetComponentInChildren<Label>();
}

}  // namespace

GameObject* ScriptRunner::Resolve(const std::string& target, std::string& error) const {
  Scene& scene = game_.scene();
  std::vector<std::string> candidates;
  for (const UiSystem::Entry& e : game_.ui().Layout(scene)) {
    candidates.push_back(target.find('/') != std::string::npos ? UiSystem::PathOf(*e.object) : e.object->name);
  }
  if (target.find('/') != std::string::npos) {
    if (GameObject* o = scene.Find(target)) return o;
    error = "no active object at " + target + "; nearest: " + Nearest(candidates, target);
    return nullptr;
  }
  std::vector<GameObject*> found;
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    if (!o.activeSelf()) return;
    if (o.name == target) found.push_back(&o);
    for (GameObject* child : o.children()) walk(*child);
  };
  for (GameObject* root : scene.roots()) walk(*root);
  if (found.size() == 1) return found.front();
  if (found.empty()) {
    error = "no active object named " + target + "; nearest: " + Nearest(candidates, target);
  } else {
    error = std::to_string(found.size()) + " active objects are named " + target + ":";
    for (const GameObject* o : found) error += " " + UiSystem::PathOf(*o);
    error += " (give the path)";
  }
  return nullptr;
}

bool ScriptRunner::CentreOf(GameObject& object, glm::vec2& centre) const {
  for (const UiSystem::Entry& e : game_.ui().Layout(game_.scene())) {
    if (e.object != &object) continue;
    centre = {e.pixels.x + e.pixels.w * 0.5f, e.pixels.y + e.pixels.h * 0.5f};
    return true;
  }
  return false;
}

void ScriptRunner::TapAt(glm::vec2 at) {
  game_.QueueInput(InputEvent::Pointer(InputEvent::Type::PointerDown, at));
  game_.QueueInput(InputEvent::Pointer(InputEvent::Type::PointerUp, at));
  Frames(1);
}

ScriptRunner::Step ScriptRunner::Tap(const Line& line) {
  if (line.rest.empty()) return Fail(line, "tap takes a TARGET");
  std::string error;
  GameObject* target = Resolve(line.rest, error);
  if (!target) return Fail(line, error);
  glm::vec2 centre;
  if (!CentreOf(*target, centre)) return Fail(line, line.rest + " is not on a canvas");
  TapAt(centre);
  return Step::Next;
}

ScriptRunner::Step ScriptRunner::TapText(const Line& line) {
  if (line.rest.empty()) return Fail(line, "tap-text takes the TEXT of a button");
  std::vector<std::string> shown;
  std::vector<GameObject*> matches;
  for (const UiSystem::Entry& e : game_.ui().Layout(game_.scene())) {
    const Button* button = e.object->GetComponent<Button>();
    if (!button || !button->isActiveAndEnabled() || !button->IsInteractable()) continue;
    const Label* label = LabelOf(*e.object);
    if (!label) continue;
    shown.push_back(label->text);
    if (label->text == line.rest) matches.push_back(e.object);
  }
  if (matches.size() != 1) {
    return Fail(line, (matches.empty() ? "no interactable button shows \"" : "several buttons show \"") + line.rest +
                          "\"; buttons: " + Nearest(shown, line.rest));
  }
  glm::vec2 centre;
  CentreOf(*matches.front(), centre);
  TapAt(centre);
  return Step::Next;
}

ScriptRunner::Step ScriptRunner::Hold(const Line& line) {
  const auto cut = line.rest.find_last_of(" \t");
  double seconds = 0;
  if (cut == std::string::npos || !ParseNumber(line.rest.substr(cut + 1), seconds) || seconds < 0) {
    return Fail(line, "hold takes a TARGET and SECONDS");
  }
  std::string error;
  GameObject* target = Resolve(Trim(line.rest.substr(0, cut)), error);
  if (!target) return Fail(line, error);
  glm::vec2 centre;
  if (!CentreOf(*target, centre)) return Fail(line, line.rest + " is not on a canvas");
  game_.QueueInput(InputEvent::Pointer(InputEvent::Type::PointerDown, centre));
  Frames(std::max(1L, static_cast<long>(std::ceil(seconds / Game::kFixedStep - 1e-6))));
  game_.QueueInput(InputEvent::Pointer(InputEvent::Type::PointerUp, centre));
  Frames(1);
  return Step::Next;
}

ScriptRunner::Step ScriptRunner::Key(const Line& line) {
  if (line.rest.empty() || line.rest.find(' ') != std::string::npos) return Fail(line, "key takes one key NAME");
  game_.QueueInput(InputEvent::Key(InputEvent::Type::KeyDown, line.rest));
  game_.QueueInput(InputEvent::Key(InputEvent::Type::KeyUp, line.rest));
  Frames(1);
  return Step::Next;
}

ScriptRunner::Step ScriptRunner::Screenshot(const Line& line) {
  if (line.rest.empty()) return Fail(line, "screenshot takes a FILE");
  Renderer* renderer = game_.ui().renderer();
  if (!renderer) return Fail(line, "this run has no renderer to take pictures with");
  game_.Render();
  if (!renderer->SaveScreenshot(line.rest)) return Fail(line, "cannot write the picture " + line.rest);
  return Step::Next;
}

// ---------------------------------------------------------------- dialogs

bool ScriptRunner::TapObject(GameObject& object) {
  glm::vec2 centre;
  if (!CentreOf(object, centre)) return false;
  TapAt(centre);
  return true;
}

ScriptRunner::Step ScriptRunner::StartDialog(const Line& line) {
  if (line.rest.empty()) return Fail(line, "dialog takes the NAME of a dialog");
  if (!DialogAutomation::Build(line.rest)) return Fail(line, "this scene has no dialog hub");
  Frames(1);
  return Step::Next;
}

ScriptRunner::Step ScriptRunner::Notify(const Line& line) {
  if (line.rest.empty()) return Fail(line, "notify takes the TEXT to show");
  if (!DialogAutomation::Notify(line.rest)) return Fail(line, "this scene has no dialog hub");
  Frames(1);
  return Step::Next;
}

ScriptRunner::Step ScriptRunner::Advance(const Line& line) {
  if (!line.rest.empty()) return Fail(line, "advance takes no argument");
  Ref<Button> next = DialogAutomation::NextControl();
  if (!next) return Fail(line, "no dialog box is open");
  if (!TapObject(next->gameObject())) return Fail(line, "the dialog's next control is not on screen");
  return Step::Next;
}

ScriptRunner::Step ScriptRunner::Choose(const Line& line) {
  double n = 0;
  if (!ParseNumber(line.rest, n) || n < 1 || n != std::floor(n)) return Fail(line, "choose takes a choice number from 1");
  Ref<GameObject> choice = DialogAutomation::Choice(static_cast<int>(n));
  if (!choice) {
    const Json boxes = DialogAutomation::Snapshot();
    const std::string shown = boxes.empty() ? "no dialog box is open" : "choices: " + boxes.back()["choices"].dump();
    return Fail(line, "there is no choice " + line.rest + " (" + shown + ")");
  }
  if (!TapObject(*choice)) return Fail(line, "choice " + line.rest + " is not on screen");
  return Step::Next;
}

ScriptRunner::Step ScriptRunner::FinishDialog(const Line& line) {
  if (!line.rest.empty()) return Fail(line, "finish-dialog takes no argument");
  for (int taps = 0; taps <= DialogAutomation::kMaxTaps; ++taps) {
    if (!DialogAutomation::Topmost()) return Step::Next;
    if (!DialogAutomation::Snapshot().back()["choices"].empty()) {
      const std::string message = Where(line) + "finish-dialog: a choice is waiting (" +
                                  DialogAutomation::Snapshot().back()["choices"].dump() + "); use choose N";
      err_ << message << '\n';
      failures_.push_back(message);
      return Step::Stop;
    }
    Ref<Button> next = DialogAutomation::NextControl();
    if (!next || !TapObject(next->gameObject())) Frames(1);  // e.g. a box that is still building
  }
  const std::string message = Where(line) + "finish-dialog: still open after " +
                              std::to_string(DialogAutomation::kMaxTaps) + " taps";
  err_ << message << '\n';
  failures_.push_back(message);
  return Step::Stop;
}
