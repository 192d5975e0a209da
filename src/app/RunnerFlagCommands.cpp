// `flag NAME true|false`: the story's switches that only far-off places set
// (the chest for BitaVoviz, the castle for BitaTarvik), so a test of the
// ending can stand at the portal with them already thrown.
#include <map>
#include <string>

#include "app/RunnerCommands.h"
#include "app/ScriptRunner.h"
#include "state/SS.h"

namespace {

const std::map<std::string, bool SS::Save::*>& Flags() {
  static const std::map<std::string, bool SS::Save::*> flags{
      {"BitaVoviz", &SS::Save::BitaVoviz},         {"BitaTarvik", &SS::Save::BitaTarvik},
      {"ActivePortal", &SS::Save::ActivePortal},   {"ActiveInterface", &SS::Save::ActiveInterface},
      {"ActiveIconPlayer", &SS::Save::ActiveIconPlayer},
  };
  return flags;
}

RunnerStep Flag(ScriptRunner& runner, const RunnerLine& line) {
  const std::string::size_type space = line.rest.find(' ');
  const std::string name = line.rest.substr(0, space);
  const std::string value = space == std::string::npos ? "" : line.rest.substr(space + 1);
  auto it = Flags().find(name);
  if (it == Flags().end()) {
    std::string known;
    for (const auto& [flag, field] : Flags()) known += (known.empty() ? "" : ", ") + flag;
    return runner.Fail(line, "flag: no flag is named " + name + "; the flags are " + known);
  }
  if (value != "true" && value != "false") return runner.Fail(line, "flag: the value is true or false");
  if (!SS::sv) return runner.Fail(line, "flag: there is no story record");
  SS::sv.get()->*(it->second) = value == "true";
  return RunnerStep::Next;
}

const RunnerCommands::Registration kFlag{
    {"flag", RunnerArgs::Required, "NAME true|false",
     "set a switch of the story record: `BitaVoviz`, `BitaTarvik` (the two the ending reads), `ActivePortal`, "
     "`ActiveInterface` or `ActiveIconPlayer`; any other NAME or value is a script error",
     Flag}};

}  // namespace
