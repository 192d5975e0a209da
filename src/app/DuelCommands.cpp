// The roulette duel in the runner: `duel [NAME]` opens it as the hero
// sheet's button does, and the snapshot's `fight` part tells how it stands.
#include <string>
#include <vector>

#include "app/RunnerSnapshots.h"
#include "app/ScriptRunner.h"
#include "engine/Scene.h"
#include "fights/FightDialog.h"
#include "fights/FightIcon.h"
#include "fights/RouletteContent.h"
#include "locations/Build.h"
#include "locations/Show.h"

namespace {

// The open duel that is not on its way out (an unknown opponent's panel
// removes itself at the end of the frame).
FightDialog* OpenDuel(Scene& scene) {
  // The first panel that is staying is returned. Duel below walks the panels itself, because it
  // needs to see those that this loop skips.
  for (FightDialog* dialog : scene.FindObjectsOfType<FightDialog>()) {
    if (!dialog->gameObject().destroyPending()) return dialog;
  }
  return nullptr;
}

// Only the ends are cut, so names with inner spaces survive: in "  Dark Hero " the first kept
// index is 2 and the last is 10, which gives 9 characters. A blank text has to return early, since
// substr from npos would throw.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The panel is opened first and the name judged afterwards by what the panel made of it. No frame
// is played, so a snapshot on the next line shows the duel before its first frame.
RunnerStep Duel(ScriptRunner& runner, const RunnerLine& line) {
  if (!Show::Build) return runner.Fail(line, "duel: the scene has no panel canvas");
  const std::string wanted = Trimmed(line.rest);
  const std::string name = wanted.empty() ? FightDialog::SparringEnemy() : wanted;
  Show::Build->Duel(name);
  Scene& scene = Show::Build->scene();
  // OpenDuel would not do here: a panel that did not know its opponent is already on its way out
  // and would be skipped. It can still be found because no frame has ended since it was opened.
  for (FightDialog* dialog : scene.FindObjectsOfType<FightDialog>()) {
    if (dialog->crntEnemy()) continue;
    std::vector<std::string> names;
    // The suggestions come from the panel's own list of opponents, so they are names that it
    // knows.
    for (const FightDialog::Enemy& enemy : dialog->_enemes) names.push_back(enemy.Name);
    return runner.Fail(line, "unknown duel opponent \"" + name + "\" (nearest: " +
                                 ScriptRunner::Nearest(names, name) + ")");
  }
  return RunnerStep::Next;
}

const char* StepName(FightDialog::stapCkick step) {
  switch (step) {
    case FightDialog::stapCkick::moveEnemy: return "moveEnemy";
    case FightDialog::stapCkick::movePlayer: return "movePlayer";
    case FightDialog::stapCkick::startRotator: return "startRotator";
  }
  return "";
}

const char* ResultName(FightDialog::Result result) {
  switch (result) {
    case FightDialog::Result::None: return "";
    case FightDialog::Result::Victory: return "victory";
    case FightDialog::Result::Defeat: return "defeat";
  }
  return "";
}

// Writes nothing without an open duel that has an opponent. A missing icon reads as 0 HP and a
// missing wheel as angle 0 and not running.
void WriteDuel(Json& snap, Scene& scene) {
  FightDialog* dialog = OpenDuel(scene);
  if (!dialog || !dialog->crntEnemy()) return;
  Json fight = Json::object();
  fight["kind"] = "duel";
  fight["enemy"] = dialog->crntEnemy()->Name;
  fight["enemyHP"] = dialog->_iconEnemy ? dialog->_iconEnemy->crntHp() : 0;
  fight["heroHP"] = dialog->_iconPlayer ? dialog->_iconPlayer->crntHp() : 0;
  fight["running"] = dialog->_rouletteContent && dialog->_rouletteContent->spinning();
  fight["step"] = StepName(dialog->crntStap());
  fight["angle"] = dialog->_rouletteContent ? dialog->_rouletteContent->Angle() : 0.0f;
  // An undecided duel is written as null, so the empty string that ResultName has for None does
  // not reach the snapshot.
  if (dialog->result() == FightDialog::Result::None) {
    fight["result"] = nullptr;
  } else {
    fight["result"] = ResultName(dialog->result());
  }
  snap["fight"] = fight;
}

const RunnerCommands::Registration kDuel{
    {"duel", RunnerArgs::Optional, "[NAME]",
     "open a sparring duel as the hero sheet's button does: against NAME (an opponent of `duels.json`), else the "
     "opponent beaten last, else `T360`; an unknown NAME exits 2 and lists the nearest",
     Duel}};

const RunnerSnapshots::Registration kDuelSnapshot{"fight", WriteDuel};

}  // namespace
