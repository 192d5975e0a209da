/*
 * Translates key names into commands through two fixed tables, one for presses and one for
 * releases. For picks the table by direction and looks the name up; which keys are down is not
 * remembered here, so pairing a press with its release rests on both tables having an entry.
 */
#include "engine/ui/KeyMap.h"

#include <map>

namespace {

using Kind = KeyMap::Command::Kind;

const std::map<std::string, KeyMap::Command>& Presses() {
  // Built on the first call and shared by later ones. The string beside the kind is filled in only
  // for Action entries, where it names the comfort to run.
  static const std::map<std::string, KeyMap::Command> table = {
      {"tab", {Kind::FocusNext, ""}},
      {"right", {Kind::FocusNext, ""}},
      {"down", {Kind::FocusNext, ""}},
      {"pad-right", {Kind::FocusNext, ""}},
      {"pad-down", {Kind::FocusNext, ""}},
      {"left", {Kind::FocusPrev, ""}},
      {"up", {Kind::FocusPrev, ""}},
      {"pad-left", {Kind::FocusPrev, ""}},
      {"pad-up", {Kind::FocusPrev, ""}},
      {"enter", {Kind::Press, ""}},
      {"pad-a", {Kind::Press, ""}},
      {"space", {Kind::Advance, ""}},
      {"escape", {Kind::Escape, ""}},
      {"pad-b", {Kind::Escape, ""}},
      {"pad-start", {Kind::Action, "game-menu"}},
      {"f5", {Kind::Action, "quick-save"}},
      {"f9", {Kind::Action, "quick-load"}},
      {"pageup", {Kind::Action, "back"}},
      {"pad-l", {Kind::Action, "back"}},
      {"h", {Kind::Action, "hide-box"}},
      {"mouse-middle", {Kind::Action, "hide-box"}},
      {"v", {Kind::Action, "voice"}},
      {"ctrl", {Kind::Action, "skip-hold"}},
      {"pad-r", {Kind::Action, "skip-hold"}},
      {"pad-rt", {Kind::FireOn, ""}},
  };
  return table;
}

// Held keys: their release ends what their press began.
const std::map<std::string, KeyMap::Command>& Releases() {
  // A key whose press starts something lasting needs an entry here too, or its release yields None
  // and nothing ends it.
  static const std::map<std::string, KeyMap::Command> table = {
      {"ctrl", {Kind::Action, "skip-release"}},
      {"pad-r", {Kind::Action, "skip-release"}},
      {"pad-rt", {Kind::FireOff, ""}},
  };
  return table;
}

}  // namespace

KeyMap::Command KeyMap::For(const std::string& key, bool down) {
  const auto& table = down ? Presses() : Releases();
  const auto it = table.find(key);
  // An unknown name gives a default Command, whose kind is None, so callers need no separate check
  // for a miss.
  return it == table.end() ? Command{} : it->second;
}
