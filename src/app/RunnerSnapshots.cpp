#include "app/RunnerSnapshots.h"

#include <map>

namespace {

// Built on first use: registrations run during static initialisation, in
// whatever order the linker chose.
std::multimap<std::string, RunnerSnapshots::Writer>& Writers() {
  static std::multimap<std::string, RunnerSnapshots::Writer> writers;
  return writers;
}

}  // namespace

RunnerSnapshots::Registration::Registration(std::string name, Writer write) {
  Writers().emplace(std::move(name), std::move(write));
}

void RunnerSnapshots::WriteAll(Json& snap, Scene& scene) {
  for (const auto& [name, write] : Writers()) write(snap, scene);
}
