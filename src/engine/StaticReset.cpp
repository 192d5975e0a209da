#include "engine/StaticReset.h"

#include <vector>

namespace {

// A function-local table: registrations run during static initialisation,
// in no particular order between files, and must find it made.
std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> r;
  return r;
}

}  // namespace

bool StaticReset::Register(std::function<void()> reset) {
  resets().push_back(std::move(reset));
  return true;
}

void StaticReset::All() {
  // By index: a reset that touches a header value may be the first use of
  // another one, which then registers itself (and is reset by its own
  // initialiser anyway).
  for (std::size_t i = 0; i < resets().size(); ++i) resets()[i]();
}

std::size_t StaticReset::Count() { return resets().size(); }
