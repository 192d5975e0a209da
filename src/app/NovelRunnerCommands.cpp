// The author commands of the novel scene (locations, missions, the hero and
// the economy) in the runner's table. Their parsing lives with the parts
// they drive (LocationCommands, EconomyCommands); this file only gives each
// its row, so the README's table and the runner stay one list.
#include "app/EconomyCommands.h"
#include "app/LocationCommands.h"
#include "app/ScriptRunner.h"

namespace {

using Runner = std::string (*)(const std::string& command, const std::string& rest);

// Adapts a function that returns an error text to the runner's table, which expects a step result.
// Any function of the Runner shape can be used, so both command groups share this one adapter.
RunnerCommand Row(std::string name, std::string usage, std::string help, Runner run) {
  // Copied before the move below. The members of a braced list are evaluated left to right, so
  // name has already been moved from by the time the lambda is built and could not be captured
  // there.
  const std::string command = name;
  return {std::move(name), RunnerArgs::Required, std::move(usage), std::move(help),
          [command, run](ScriptRunner& r, const RunnerLine& line) {
            // The command's own name is passed along, since one Run serves several rows and
            // branches on it. For example, "goto Nowhere" calls run("goto", "Nowhere"), gets back
            // a text starting "goto: no location Nowhere", and fails the script line with it; an
            // empty text moves on to the next line.
            const std::string error = run(command, line.rest);
            return error.empty() ? RunnerStep::Next : r.Fail(line, error);
          }};
}

// Built during static initialisation, in the order written. Each row must be paired with the Run
// that knows its name, as nothing here asks Handles first: give-item paired with
// LocationCommands::Run would compile, but each use would end in "not a location command:
// give-item". A new command therefore needs both a branch in its Run and a row here.
const RunnerCommands::Registration kRows[] = {
    RunnerCommands::Registration{Row("give-item", "NAME [COUNT]",
                                     "give COUNT (1) of the item NAME through `Inventory.Add`; NAME is an item of "
                                     "`items.json`",
                                     EconomyCommands::Run)},
    RunnerCommands::Registration{
        Row("give-exp", "N", "grant N experience through `LvlManager.GetExp` (level-ups and their panels included)",
            EconomyCommands::Run)},
    RunnerCommands::Registration{
        Row("hp", "DELTA", "change the hero's health through `ClickerIconPlayer.GetHP` (kept within 0..1)",
            EconomyCommands::Run)},
    RunnerCommands::Registration{
        Row("coins", "N", "add N coins (negative: spend) through `Coins.MoveCoins`", EconomyCommands::Run)},
    RunnerCommands::Registration{
        Row("gems", "N", "add N gems (negative: spend) through `Coins.MoveGem`", EconomyCommands::Run)},
    RunnerCommands::Registration{Row("mission", "add|step|complete NAME [STEP]",
                                     "the mission manager's `Add`, `SetStep` (`NextStep` without STEP) and "
                                     "`Complite`; NAME is the mission's enumerator (`КомпасПирата`, "
                                     "`Kep_3lvl_DarkHero`)",
                                     EconomyCommands::Run)},
    RunnerCommands::Registration{Row("hero", "Tarvik|Voviz",
                                     "switch the active hero through `MissionManager.GetPlayer`",
                                     EconomyCommands::Run)},
    RunnerCommands::Registration{Row("kepler", "N",
                                     "what the arcade reaching Kepler level N and the trip back do to the records: "
                                     "`LvlKepler` = N, `MissionManager.UpdateMissions` as the arcade scene runs it, "
                                     "then back in the novel",
                                     EconomyCommands::Run)},
    RunnerCommands::Registration{Row("goto", "LOCATION",
                                     "jump there as the game does (`LocMngr.JumpLoc`): LOCATION is the enumerator's "
                                     "name (`Portal`, `Velgrad`, `HomeKitchen`, … `Kagiyar`; `Start` is the start "
                                     "screen); the overlay comes at once, the place 0.5 s later, its `LocUpdate` at "
                                     "1 s — follow it with `wait 1.2`. An unknown name exits 2 and lists the nearest",
                                     LocationCommands::Run)},
    RunnerCommands::Registration{Row("reward", "exp N|coins N|item NAME|TEXT",
                                     "post a line to the reward panel through `Build.Reward` (the panel on top "
                                     "gathers the lines), worded in the current language as the scripts word their "
                                     "rewards, or TEXT as written",
                                     LocationCommands::Run)},
};

}  // namespace
