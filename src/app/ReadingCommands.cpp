// The runner's view of the reader's comforts: run one by name, and the
// snapshot parts of the settings, the skip and auto, and the history.
#include "app/RunnerCommands.h"
#include "app/RunnerSnapshots.h"
#include "app/ScriptRunner.h"
#include "comforts/History.h"
#include "comforts/HistoryPanel.h"
#include "comforts/SettingsPanel.h"
#include "comforts/SkipAuto.h"
#include "engine/Scene.h"
#include "shell/ComfortActions.h"
#include "shell/PlayerSettings.h"

namespace {

// The return after the switch answers for a value outside the three enumerators. With no default
// case, a compiler that checks switches can still point out an enumerator added later without a
// word here.
const char* SizeName(PlayerSettings::TextSize size) {
  switch (size) {
    case PlayerSettings::TextSize::Small: return "small";
    case PlayerSettings::TextSize::Medium: return "medium";
    case PlayerSettings::TextSize::Large: return "large";
  }
  return "medium";
}

void WriteSettings(Json& snap, Scene& scene) {
  const PlayerSettings& s = PlayerSettings::Current();
  Json part = Json::object();
  part["textSpeed"] = s.textSpeed;
  part["autoDelay"] = s.autoDelay;
  part["skipUnseen"] = s.skipUnseen;
  part["fullscreen"] = s.fullscreen;
  part["textSize"] = SizeName(s.textSize);
  part["selfVoicing"] = s.selfVoicing;
  // Not a stored setting: it tells whether the scene holds a SettingsPanel at this moment.
  part["open"] = !scene.FindObjectsOfType<SettingsPanel>().empty();
  snap["settings"] = std::move(part);
}

// The part is written even while there is no SkipAuto: the null checks then give false, false and
// an empty text, so a script can look these fields up in either scene state.
void WriteReading(Json& snap, Scene&) {
  Json part = Json::object();
  part["skip"] = SkipAuto::Static && SkipAuto::Static->skipping();
  part["auto"] = SkipAuto::Static && SkipAuto::Static->autoOn();
  part["skipStopped"] = SkipAuto::Static ? SkipAuto::Static->stoppedBy() : "";
  snap["reading"] = std::move(part);
}

void WriteHistory(Json& snap, Scene& scene) {
  Json entries = Json::array();
  for (const History::Entry& entry : History::Entries()) {
    entries.push_back({{"speaker", History::Shown(entry.speaker)},
                       {"text", History::Shown(entry.text)},
                       {"choice", entry.choice}});
  }
  Json part = Json::object();
  part["open"] = !scene.FindObjectsOfType<HistoryPanel>().empty();
  // An empty history still leaves an empty array here, not a missing key.
  part["entries"] = std::move(entries);
  snap["history"] = std::move(part);
}

// The name given here only sets the order of the writers ("history", "reading", "settings"); the
// key in the snapshot comes from the writer itself, so the two strings have to be kept alike by
// hand.
const RunnerSnapshots::Registration kSettings{"settings", WriteSettings};
const RunnerSnapshots::Registration kReading{"reading", WriteReading};
const RunnerSnapshots::Registration kHistory{"history", WriteHistory};

// Has is asked first so that a misspelt name ends as a script error instead of a line that does
// nothing. The frame afterwards lets the next line see the game after the action.
RunnerStep Comfort(ScriptRunner& r, const RunnerLine& line) {
  if (!ComfortActions::Has(line.rest)) return r.Fail(line, "nobody offers the comfort " + line.rest + " in this build");
  ComfortActions::Run(line.rest);
  r.Frames(1);
  return RunnerStep::Next;
}

const RunnerCommands::Registration kCommands{
    {"comfort", RunnerArgs::Required, "NAME",
     "run the player's comfort NAME as its button or key does (`game-menu`, `save`, `load`, `quick-save`, "
     "`quick-load`, `back`, `title`, `quit`, `skip`, `auto`, `history`, `settings`, `hide-box`, `skip-scene`, "
     "`skip-hold`, `skip-release`, ...), then play a frame; a NAME nobody offers is a script error",
     Comfort}};

}  // namespace
