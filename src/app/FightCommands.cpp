// The runner's command and snapshot part for the clicker fight: start one
// as a location script does, and see how it stands.
#include <string>
#include <vector>

#include "app/RunnerSnapshots.h"
#include "app/ScriptRunner.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "fights/Clicker.h"
#include "fights/ClickerIconPlayer.h"
#include "fights/ClikerIconEnemy.h"
#include "locations/Build.h"
#include "locations/Show.h"

namespace {

// The opponent's name is resolved before the canvas is looked for, so a misspelt name gets its
// suggestions even in a scene that could not open the panel.
RunnerStep Fight(ScriptRunner& r, const RunnerLine& line) {
  const auto enemy = Clicker::EnemyByName(line.rest);
  if (!enemy) {
    const std::vector<std::string> names(Clicker::EnemyNames().begin(), Clicker::EnemyNames().end());
    return r.Fail(line, "no opponent is named " + line.rest + "; nearest: " + ScriptRunner::Nearest(names, line.rest));
  }
  if (!Show::Build) return r.Fail(line, "this scene has no panel canvas");
  Show::Build->clicker(*enemy);
  r.Frames(1);
  return RunnerStep::Next;
}

// The open fight panel, if any (the panels sit under the panel canvas).
const Clicker* OpenFight() {
  if (!Show::Build) return nullptr;
  const GameObject& canvas = Show::Build->gameObject();
  // Runs from the last child to the first, so of two fight panels the later one is reported. A
  // panel marked for destruction is still a child of the canvas and has to be passed over, or a
  // closed fight would look open.
  for (int i = canvas.childCount() - 1; i >= 0; --i) {
    const GameObject* panel = canvas.GetChild(i);
    if (panel->destroyPending()) continue;
    if (const auto* clicker = panel->GetComponent<Clicker>()) return clicker;
  }
  return nullptr;
}

// The panel found only decides whether the "fight" key is written at all; the values come from
// static members, which do not show by themselves that a fight is open.
void WriteFight(Json& snap, Scene& /*scene*/) {
  const Clicker* clicker = OpenFight();
  if (!clicker) return;
  Json fight = Json::object();
  fight["kind"] = "clicker";
  fight["enemy"] = std::string(Clicker::NameOf(Clicker::EnemyName));
  fight["enemyHP"] = ClikerIconEnemy::CrntHP;
  if (ClickerIconPlayer::StaticHP) {
    fight["heroHP"] = ClickerIconPlayer::StaticHP->value();
  } else {
    // Null keeps the key present when there is no hero bar to read.
    fight["heroHP"] = nullptr;
  }
  fight["running"] = Clicker::Active;
  snap["fight"] = std::move(fight);
}

const RunnerCommands::Registration kFight{
    {"fight", RunnerArgs::Required, "ENEMY",
     "open the clicker fight against ENEMY through `Build.clicker` with no callbacks, as a location script does; "
     "ENEMY is the enumerator's name (`EnemyPortal`, `Flower`, `Богомол`); an unknown name exits 2 and lists the "
     "nearest",
     Fight}};

const RunnerSnapshots::Registration kFightPart{"fight", WriteFight};

}  // namespace
