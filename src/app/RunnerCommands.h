#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class ScriptRunner;

// One line of a script, cut into its command word and the rest.
struct RunnerLine {
  int number = 0;
  std::string command;
  std::string rest;
};

// What a command tells the runner: go on, end the script (as `quit`), or
// stop it with a script error (exit 2; the command has said why).
enum class RunnerStep { Next, Stop, Error };

// Whether a command takes text after its name. The runner checks this
// before the handler runs, so handlers only look at what the text says.
enum class RunnerArgs { None, Optional, Required };

struct RunnerCommand {
  std::string name;       // "wait"
  RunnerArgs args = RunnerArgs::None;
  std::string usage;      // "SECONDS"; what follows the name in the README
  std::string help;       // the README's "what it does" cell, word for word
  std::function<RunnerStep(ScriptRunner&, const RunnerLine&)> run;
};

// Every command a script can use. The runner's own commands and those of
// the game's parts register here, each from its own file:
//
//   static const RunnerCommands::Registration kGoto{
//       {"goto", RunnerArgs::Required, "PLACE", "go to PLACE as the map does", Goto}};
//
// A file in src/app is linked whole into every program that uses the
// runner, so a registration is never dropped by the linker.
class RunnerCommands {
 public:
  struct Registration {
    explicit Registration(RunnerCommand command);
  };

  // False when the name is taken (the first one stays).
  static bool Add(RunnerCommand command);
  // For a command that lives only as long as its owner (a test's); false
  // when there is none of that name.
  static bool Remove(std::string_view name);
  static const RunnerCommand* Find(std::string_view name);
  // In the order of their names.
  static std::vector<const RunnerCommand*> All();
};
