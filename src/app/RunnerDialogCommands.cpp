// The runner's commands for dialogs: start one, play it as a player does.
#include "app/Game.h"
#include "app/ScriptRunner.h"
#include "dialogs/DialogAutomation.h"

namespace {

// Every dialog the hub loaded is in the save's catalogue from the first
// frame on: a name that is not there would only log a warning and let the
// script go on testing nothing.
std::vector<std::string> KnownDialogs(ScriptRunner& r) {
  std::vector<std::string> names;
  // Kept in a local because Lookup hands back a pointer, and the loop below still reads through
  // it.
  const Json snapshot = r.game().Snapshot();
  const Json* catalogue = ScriptRunner::Lookup(snapshot, "save.Dialogs");
  // Without a catalogue the list stays empty, and StartDialog then refuses whatever name it is
  // given.
  if (!catalogue || !catalogue->is_array()) return names;
  for (const Json& entry : *catalogue) {
    // The order of the tests matters: the entry is const, so indexing it by a key it lacks would
    // not insert one and is not allowed.
    if (entry.is_object() && entry.contains("Name") && entry["Name"].is_string()) names.push_back(entry["Name"]);
  }
  return names;
}

RunnerStep StartDialog(ScriptRunner& r, const RunnerLine& line) {
  const std::vector<std::string> known = KnownDialogs(r);
  if (std::find(known.begin(), known.end(), line.rest) == known.end()) {
    return r.Fail(line, "no dialog is named " + line.rest + "; nearest: " + ScriptRunner::Nearest(known, line.rest));
  }
  // The name is known to be good by now, so a false from Build is reported as a missing hub.
  if (!DialogAutomation::Build(line.rest)) return r.Fail(line, "this scene has no dialog hub");
  r.Frames(1);
  return RunnerStep::Next;
}

RunnerStep Notify(ScriptRunner& r, const RunnerLine& line) {
  if (!DialogAutomation::Notify(line.rest)) return r.Fail(line, "this scene has no dialog hub");
  r.Frames(1);
  return RunnerStep::Next;
}

// Goes through a pointer tap on the control instead of calling the button, so the dialog gets the
// same input as from a player.
RunnerStep Advance(ScriptRunner& r, const RunnerLine& line) {
  Ref<Button> next = DialogAutomation::NextControl();
  if (!next) return r.Fail(line, "no dialog box is open");
  if (!r.TapObject(next->gameObject())) return r.Fail(line, "the dialog's next control is not on screen");
  return RunnerStep::Next;
}

RunnerStep Choose(ScriptRunner& r, const RunnerLine& line) {
  long n = 0;
  std::string error;
  if (!ScriptRunner::ParseCount(line.rest, 1, 1000, n, error)) return r.Fail(line, "choose " + error);
  // The cast cannot lose anything: ParseCount was given the limits 1 and 1000.
  Ref<GameObject> choice = DialogAutomation::Choice(static_cast<int>(n));
  if (!choice) {
    // Gathered only for the message. The last box is the one whose choices are listed, and back()
    // is evaluated only when there is a box.
    const Json boxes = DialogAutomation::Snapshot();
    const std::string shown =
        boxes.empty() ? "no dialog box is open" : "choices: " + ScriptRunner::Shown(boxes.back()["choices"]);
    return r.Fail(line, "there is no choice " + line.rest + " (" + shown + ")");
  }
  if (!r.TapObject(*choice)) return r.Fail(line, "choice " + line.rest + " is not on screen");
  return RunnerStep::Next;
}

// Each pass looks at the dialog afresh: done when no box is open, stopped at a choice, otherwise
// one tap or one idle frame. The bound is inclusive, so the pass with taps equal to kMaxTaps still
// sees whether the earlier ones closed the last box.
RunnerStep FinishDialog(ScriptRunner& r, const RunnerLine& line) {
  for (int taps = 0; taps <= DialogAutomation::kMaxTaps && !r.Stopping(); ++taps) {
    if (!DialogAutomation::Topmost()) return RunnerStep::Next;
    // Topmost has just confirmed an open box, which back() relies on. The choices are copied, as
    // the snapshot is a temporary.
    const Json choices = DialogAutomation::Snapshot().back()["choices"];
    if (!choices.empty()) {
      // Failure with Stop, not Fail: a waiting choice is a failed test (exit 1), not a mistake in
      // the script (exit 2).
      r.Failure(line, "finish-dialog: a choice is waiting (" + ScriptRunner::Shown(choices) + "); use choose N");
      return RunnerStep::Stop;
    }
    Ref<Button> next = DialogAutomation::NextControl();
    if (!next || !r.TapObject(next->gameObject())) r.Frames(1);  // e.g. a box that is still building
  }
  // The loop also ends when the runner is stopping; that must not be reported as a dialog that
  // stayed open.
  if (r.Stopping()) return RunnerStep::Stop;
  r.Failure(line, "finish-dialog: still open after " + std::to_string(DialogAutomation::kMaxTaps) + " taps");
  return RunnerStep::Stop;
}

using A = RunnerArgs;
// Registration's constructor is explicit, so each element has to spell out the type; a bare brace
// list would not compile. A name that is already taken aborts the program at start.
const RunnerCommands::Registration kCommands[] = {
    RunnerCommands::Registration{
        {"dialog", A::Required, "NAME",
         "start the dialog NAME as the game does (to preview one); a NAME the game has not loaded is a script error",
         StartDialog}},
    RunnerCommands::Registration{{"notify", A::Required, "TEXT", "show TEXT as a one-line notification", Notify}},
    RunnerCommands::Registration{
        {"advance", A::None, "", "tap the topmost open dialog box's next control", Advance}},
    RunnerCommands::Registration{
        {"choose", A::Required, "N", "tap the N-th visible choice of the topmost dialog box, from 1", Choose}},
    RunnerCommands::Registration{
        {"finish-dialog", A::None, "",
         "advance until no dialog box is open; fails (exit 1) if a choice is waiting or after 500 taps", FinishDialog}},
};

}  // namespace
