/*
 * Checks the character roster in three independent passes: its fields, its character numbers and
 * its portraits. Each pass returns silently when the roster did not load, and none needs the
 * results of another.
 */
#include "lint/RosterChecks.h"

#include <map>

#include "common/ToolText.h"
#include "lint/FieldChecks.h"

namespace {

std::string Entry(std::size_t i) { return "Characters[" + std::to_string(i) + "]"; }

}  // namespace

void CheckRosterFields(const AssetTree& tree, Report& report) {
  if (!tree.roster.roster) return;
  // Hands over the JSON as written and the parsed roster turned back into JSON, so that one can be
  // set against the other.
  CheckUnknownFields(tree.roster.file, tree.roster.raw, Json(*tree.roster.roster), report);
}

void CheckRosterEntries(const AssetTree& tree, Report& report) {
  if (!tree.roster.roster) return;
  std::map<Character, std::size_t> first;
  const auto& entries = tree.roster.roster->Characters;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Character who = entries[i].Character;
    if (!IsKnownCharacter(who)) {
      report.Add(tree.roster.file, Entry(i) + ": Character " + std::to_string(static_cast<int>(who)) +
                                       " is not a character (0 to " + std::to_string(kCharacterCount - 1) + ")");
      // Skips the map of first uses, so an unknown number used twice is reported twice as unknown
      // and never as a repeat.
      continue;
    }
    auto [it, added] = first.emplace(who, i);
    if (!added) {
      report.Add(tree.roster.file, Entry(i) + ": " + tool_text::CharacterLabel(who) + " is listed again (first at " +
                                       Entry(it->second) + ")");
    }
  }
}

void CheckRosterSprites(const AssetTree& tree, Report& report) {
  if (!tree.roster.roster) return;
  const auto& entries = tree.roster.roster->Characters;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto& sprite = entries[i].Sprite;
    // The sprite is optional, and an entry without one passes.
    if (sprite && !tree.HasPicture(*sprite)) {
      report.Add(tree.roster.file, Entry(i) + " (" + tool_text::CharacterLabel(entries[i].Character) + "): Sprite " +
                                       tool_text::Quoted(*sprite) + " " + AssetTree::WhyNoPicture(*sprite));
    }
  }
}
