// The runner's commands for the pointer, the keys and pictures.
#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/ScriptRunner.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace {

// The names the window reports (InputEvent::key); a script that presses
// anything else would test a key no player can press.
const std::set<std::string>& KeyNames() {
  // The lambda runs once, on the first call, and the set is const from then on.
  static const std::set<std::string> names = [] {
    std::set<std::string> n = {"space", "enter", "escape", "f11",      "left",      "right", "up",
                               "down",  "pageup", "pagedown", "backspace", "tab"};
    // The comforts' keys, the middle mouse button, and a gamepad's buttons
    // as the window reports them.
    n.insert({"f5", "f9", "ctrl", "mouse-middle", "pad-a", "pad-b", "pad-start", "pad-up", "pad-down", "pad-left",
              "pad-right", "pad-l", "pad-r", "pad-rt"});
    // Counting from 'a' to 'z' relies on the letters being contiguous, as they are in ASCII.
    for (char c = 'a'; c <= 'z'; ++c) n.insert(std::string(1, c));
    for (char c = '0'; c <= '9'; ++c) n.insert(std::string(1, c));
    return n;
  }();
  return names;
}

// The text a button shows: a label on it or below it.
const Label* LabelOf(const GameObject& o) {
  // A label on the object itself wins over one further down.
  if (const Label* own = o.GetComponent<Label>()) return own;
  return o.GetComponentInChildren<Label>();
}

// Resolve explains its own failure (nothing found, or several), so its message is passed on as it
// is; only a target that was found but cannot be tapped gets a message here.
RunnerStep Tap(ScriptRunner& r, const RunnerLine& line) {
  std::string error;
  GameObject* target = r.Resolve(line.rest, error);
  if (!target) return r.Fail(line, error);
  if (!r.TapObject(*target)) return r.Fail(line, line.rest + " is not on a canvas");
  return RunnerStep::Next;
}

// One script for every language: the target of this run's locale column.
RunnerStep TapEach(ScriptRunner& r, const RunnerLine& line) {
  std::string error;
  const int column = r.LocaleColumn(error);
  if (column < 0) return r.Fail(line, error);
  std::istringstream words(line.rest);
  // Split at white space, so an object name containing a blank cannot be used with tap-each,
  // though tap takes the rest of its line whole.
  std::vector<std::string> targets{std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
  // Checked before indexing by column: too short a list would be read past its end, and too long a
  // one would shift the targets unnoticed. With three locales and column 1, the second of three
  // words is tapped.
  if (static_cast<int>(targets.size()) != r.LocaleCount()) {
    return r.Fail(line, "tap-each has " + std::to_string(targets.size()) + " targets for " +
                            std::to_string(r.LocaleCount()) + " locales");
  }
  // A copy with only the text replaced, so an error from Tap still carries this script line and
  // names the single target that failed.
  RunnerLine one = line;
  one.rest = targets[static_cast<std::size_t>(column)];
  return Tap(r, one);
}

RunnerStep TapText(ScriptRunner& r, const RunnerLine& line) {
  std::vector<std::string> shown;
  std::vector<GameObject*> matches;
  for (const UiSystem::Entry& e : r.game().ui().Layout(r.game().scene())) {
    const Button* button = e.object->GetComponent<Button>();
    // Buttons that are disabled or not interactable are passed over, so a greyed-out twin does not
    // make the text ambiguous.
    if (!button || !button->isActiveAndEnabled() || !button->IsInteractable()) continue;
    const Label* label = LabelOf(*e.object);
    if (!label) continue;
    // Noted before the comparison, so the error can suggest the nearest text among the buttons
    // that could have been tapped.
    shown.push_back(label->text);
    if (label->text == line.rest) matches.push_back(e.object);
  }
  // Exactly one match is required. Tapping the first of several would make the script depend on
  // layout order.
  if (matches.size() != 1) {
    return r.Fail(line, (matches.empty() ? "no interactable button shows \"" : "several buttons show \"") + line.rest +
                            "\"; buttons: " + ScriptRunner::Nearest(shown, line.rest));
  }
  r.TapObject(*matches.front());
  return RunnerStep::Next;
}

RunnerStep Hold(ScriptRunner& r, const RunnerLine& line) {
  // Cut at the last blank, not the first, so the target's path may contain blanks: "Canvas/Big Ok
  // 1.5" gives "Canvas/Big Ok" and "1.5".
  const auto cut = line.rest.find_last_of(" \t");
  if (cut == std::string::npos) return r.Fail(line, "hold takes a TARGET and SECONDS");
  long frames = 0;
  std::string error;
  if (!ScriptRunner::ParseSeconds(line.rest.substr(cut + 1), frames, error)) return r.Fail(line, "hold " + error);
  // Searching backwards from the cut drops a whole run of blanks. In "Ok  2" the cut is 3, the
  // last other character before it is at 1, and the first 2 characters, "Ok", remain.
  const std::string name = line.rest.substr(0, line.rest.find_last_not_of(" \t", cut) + 1);
  GameObject* target = r.Resolve(name, error);
  if (!target) return r.Fail(line, error);
  glm::vec2 centre;
  if (!r.CentreOf(*target, centre)) return r.Fail(line, name + " is not on a canvas");
  r.game().QueueInput(InputEvent::Pointer(InputEvent::Type::PointerDown, centre));
  // At least one frame lies between press and release, even for a duration that comes to 0 frames;
  // otherwise both would be queued for the same frame.
  r.Frames(std::max(1L, frames));
  // Released where it was pressed, even if the target has moved or gone in the meantime; its
  // centre is not asked for again.
  r.game().QueueInput(InputEvent::Pointer(InputEvent::Type::PointerUp, centre));
  r.Frames(1);
  return RunnerStep::Next;
}

// Keys that are held for what they do: "ctrl-down" presses one and leaves
// it held until "ctrl-up".
const std::set<std::string>& HeldKeys() {
  // ParseKey checks a stripped name against this set alone, so a name added here must be in
  // KeyNames too.
  static const std::set<std::string> names = {"ctrl", "pad-r", "pad-rt"};
  return names;
}

// NAME, or a held key's NAME-down / NAME-up: the key and which halves to send.
bool ParseKey(const std::string& text, std::string& key, bool& down, bool& up) {
  // The outputs are set even when the result is false; callers use them only on true.
  down = up = true;
  key = text;
  // Whole names come first because some plain keys end like a half: "pad-down" is a key of its
  // own, and stripping it would leave "pad", which is not a held key, and refuse it.
  if (KeyNames().contains(text)) return true;
  for (const char* half : {"-down", "-up"}) {
    const std::string suffix = half;
    // The length test also refuses a bare "-down" and keeps the subtraction from wrapping below
    // zero.
    if (text.size() <= suffix.size() || text.compare(text.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
    // For "ctrl-up", 7 - 3 leaves the 4 characters "ctrl"; down becomes false and up true, so only
    // the release is sent.
    key = text.substr(0, text.size() - suffix.size());
    if (!HeldKeys().contains(key)) return false;
    down = suffix == "-down";
    up = !down;
    return true;
  }
  return false;
}

RunnerStep Key(ScriptRunner& r, const RunnerLine& line) {
  std::string key;
  bool down = true, up = true;
  if (!ParseKey(line.rest, key, down, up)) {
    std::vector<std::string> names(KeyNames().begin(), KeyNames().end());
    // KeyNames lacks the -down and -up forms of the held keys, so they are added for the
    // suggestion.
    for (const std::string& held : HeldKeys()) names.insert(names.end(), {held + "-down", held + "-up"});
    return r.Fail(line, "unknown key \"" + line.rest + "\"; nearest: " + ScriptRunner::Nearest(names, line.rest));
  }
  // Press goes into the queue before release, and a plain key sends both within one frame. With
  // NAME-down alone the key stays held over the following lines until its NAME-up.
  if (down) r.game().QueueInput(InputEvent::Key(InputEvent::Type::KeyDown, key));
  if (up) r.game().QueueInput(InputEvent::Key(InputEvent::Type::KeyUp, key));
  r.Frames(1);
  return RunnerStep::Next;
}

RunnerStep Screenshot(ScriptRunner& r, const RunnerLine& line) {
  Renderer* renderer = r.game().ui().renderer();
  if (!renderer) return r.Fail(line, "this run has no renderer to take pictures with");
  // Drawn anew before saving, so the picture shows the state the previous line left behind.
  r.game().Render();
  const std::filesystem::path file = r.OutputPath(line.rest);
  if (!renderer->SaveScreenshot(file)) return r.Fail(line, "cannot write the picture " + file.string());
  return RunnerStep::Next;
}

using A = RunnerArgs;
const RunnerCommands::Registration kCommands[] = {
    RunnerCommands::Registration{
        {"tap", A::Required, "TARGET",
         "press and release the pointer at the centre of TARGET's rect, through normal input routing (a covered or "
         "non-interactable button does not react). TARGET is a `/`-separated path of object names from a scene root "
         "(`Canvas/Panel/Ok`), or one name that exactly one active object has; `Close#2` (or `Canvas/Panel/Ok#2`) is "
         "the second of several, numbered as the error for an ambiguous TARGET lists them",
         Tap}},
    RunnerCommands::Registration{
        {"tap-each", A::Required, "TARGET ...",
         "as `tap`, with one TARGET per locale of the script's first line `# locales: ...`; each run taps its own",
         TapEach}},
    RunnerCommands::Registration{
        {"tap-text", A::Required, "TEXT", "tap the active, interactable button whose label reads TEXT", TapText}},
    RunnerCommands::Registration{
        {"hold", A::Required, "TARGET SECONDS",
         "keep the pointer pressed on TARGET for SECONDS (frames advance), then release", Hold}},
    RunnerCommands::Registration{
        {"key", A::Required, "NAME",
         "press and release a key: `space`, `enter`, `escape`, `f11`, `f5`, `f9`, `left`, `right`, `up`, `down`, "
         "`pageup`, `pagedown`, `backspace`, `tab`, `ctrl`, letters `a`–`z`, digits `0`–`9`, the middle mouse button "
         "`mouse-middle`, and a gamepad's buttons as the window reports them: `pad-a`, `pad-b`, `pad-start`, "
         "`pad-up`, `pad-down`, `pad-left`, `pad-right` (d-pad or left stick), `pad-l`, `pad-r` (shoulders), "
         "`pad-rt` (right trigger). The held keys `ctrl`, `pad-r`, `pad-rt` also take `NAME-down` and `NAME-up` to "
         "press and let go separately. Any other NAME is a script error",
         Key}},
    RunnerCommands::Registration{
        {"screenshot", A::Required, "FILE",
         "write a PNG of the current frame; a relative FILE is in the data folder", Screenshot}},
};

}  // namespace
