#include "app/RunnerCommands.h"

#include <algorithm>
#include <map>

#include <cstdio>
#include <cstdlib>

namespace {

// A function-local table: registrations run during static initialisation,
// in whatever order the linker put the files.
std::map<std::string, RunnerCommand, std::less<>>& Table() {
  static std::map<std::string, RunnerCommand, std::less<>> table;
  return table;
}

}  // namespace

RunnerCommands::Registration::Registration(RunnerCommand command) {
  // A programmer's slip, found on the first start of any build; the log is
  // not up yet while static objects are made.
  const std::string name = command.name;
  if (!Add(std::move(command))) {
    std::fprintf(stderr, "runner: the command \"%s\" is registered twice or without a handler\n", name.c_str());
    std::abort();
  }
}

bool RunnerCommands::Add(RunnerCommand command) {
  if (command.name.empty() || !command.run) return false;
  const std::string name = command.name;
  return Table().emplace(name, std::move(command)).second;
}

bool RunnerCommands::Remove(std::string_view name) {
  const auto it = Table().find(name);
  if (it == Table().end()) return false;
  Table().erase(it);
  return true;
}

const RunnerCommand* RunnerCommands::Find(std::string_view name) {
  const auto it = Table().find(name);
  return it == Table().end() ? nullptr : &it->second;
}

std::vector<const RunnerCommand*> RunnerCommands::All() {
  std::vector<const RunnerCommand*> all;
  for (const auto& [name, command] : Table()) all.push_back(&command);
  return all;
}
