/*
 * Finds mistakes in dialogs that load but would not play as intended. The checks share one
 * signature and stand in the table of DialogChecks(), each looking at a single dialog;
 * CheckDialogNames compares the names of all dialogs in the tree and is called on its own. They
 * change nothing and only add to the report, so they do not depend on each other's order. Because
 * an earlier check does not stop a later one, each has to cope with bad indexes itself.
 */
#include <algorithm>

#include "lint/DialogChecks.h"

#include <deque>
#include <map>

#include "common/ToolText.h"
#include "lint/FieldChecks.h"

namespace {

using tool_text::Quoted;

std::string At(std::size_t phrase) { return "phrase " + std::to_string(phrase); }
// Names a part inside a phrase, as in "phrase 2, choice 0". Numbers start at 0, as in the listing
// of velgrad-dialog.
std::string At(std::size_t phrase, const char* part, std::size_t index) {
  return At(phrase) + ", " + part + " " + std::to_string(index);
}

// An empty text counts as blank too, since nothing is found in it.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

template <typename T>
const std::vector<T>& Items(const std::optional<std::vector<T>>& list) {
  // Lets callers loop over a list that may be absent. The empty vector is static because a
  // reference to it is returned; for a present list the reference lives only as long as the
  // optional passed in.
  static const std::vector<T> none;
  return list ? *list : none;
}

// Where the dialog box can go from `phrase`: a shown menu decides alone;
// otherwise the conditional jumps or, when none holds, the phrase's own jump.
// A skipped phrase never shows its menu.
std::vector<std::int32_t> Successors(const PhraseList& phrase) {
  // With choices to 3 and 5 and an own jump to 1, the result is 3 and 5; if the phrase is skipped,
  // it is 1 together with the conditional jumps. Indexes are passed on unchecked, so the caller
  // must test their range.
  std::vector<std::int32_t> next;
  if (phrase.HasMenu() && !phrase.SkipPhrase) {
    for (const auto& choice : *phrase.Menu) next.push_back(choice.JumpNextIndex);
    return next;
  }
  for (const auto& jump : Items(phrase.VrblIf)) next.push_back(jump.JumpNextIndex);
  next.push_back(phrase.JumpNextIndex);
  return next;
}

// Cyrillic and Latin capitals folded to small letters; enough to find names
// that a case-insensitive file system would take for one.
std::string FoldCase(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 >= 'A' && b0 <= 'Z') {
      out += static_cast<char>(b0 - 'A' + 'a');
    } else if (b0 == 0xD0 && i + 1 < text.size()) {
      const auto b1 = static_cast<unsigned char>(text[i + 1]);
      // In UTF-8 the lead byte D0 covers U+0400 to U+043F, and the low six bits of the second byte
      // give the place in it. Я is D0 AF: 0x42F becomes 0x44F, written as D1 8F. The lead byte may
      // change, so both bytes are built anew; small letters in this range come out as they went
      // in.
      unsigned cp = 0x400u + (b1 & 0x3Fu);  // U+0400..U+043F
      if (cp >= 0x400 && cp <= 0x40F) cp += 0x50;       // Ѐ..Џ -> ѐ..џ
      else if (cp >= 0x410 && cp <= 0x42F) cp += 0x20;  // А..Я -> а..я
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
      // The second byte has been used up and must not be read as a character of its own.
      ++i;
    } else {
      out += static_cast<char>(b0);
    }
  }
  return out;
}

}  // namespace

void CheckDialogFields(const AssetTree&, const DialogFile& d, Report& report) {
  // The record is written back to JSON for comparison: a key it does not know is present in the
  // raw JSON but not in this one.
  CheckUnknownFields(d.file, d.raw, Json(d.dialog), report);
}

void CheckJumpIndexes(const AssetTree&, const DialogFile& d, Report& report) {
  const auto& phrases = d.dialog.Phrases;
  const std::string count = " (the dialog has " + std::to_string(phrases.size()) + " phrases)";
  // One test for the three kinds of jump. The negative case comes first, as the cast would turn it
  // into a large index. In a dialog without phrases no index passes.
  auto check = [&](const std::string& where, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= phrases.size()) {
      report.Add(d.file, where + ": JumpNextIndex " + std::to_string(index) + " is not a phrase" + count);
    }
  };
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    check(At(i), phrases[i].JumpNextIndex);
    const auto& menu = Items(phrases[i].Menu);
    for (std::size_t c = 0; c < menu.size(); ++c) check(At(i, "choice", c), menu[c].JumpNextIndex);
    const auto& jumps = Items(phrases[i].VrblIf);
    for (std::size_t c = 0; c < jumps.size(); ++c) check(At(i, "conditional jump", c), jumps[c].JumpNextIndex);
  }
}

void CheckCharacterIndexes(const AssetTree&, const DialogFile& d, Report& report) {
  const std::size_t characters = d.dialog.Characters.size();
  for (std::size_t i = 0; i < d.dialog.Phrases.size(); ++i) {
    const auto& slots = Items(d.dialog.Phrases[i].ActiveChars);
    for (std::size_t s = 0; s < slots.size(); ++s) {
      const std::int32_t index = slots[s].IndexChar;
      if (index < 0 || static_cast<std::size_t>(index) >= characters) {
        report.Add(d.file, At(i, "slot", s) + ": IndexChar " + std::to_string(index) +
                               " is not one of the dialog's " + std::to_string(characters) + " characters");
      }
    }
  }
}

void CheckRosterMembership(const AssetTree& tree, const DialogFile& d, Report& report) {
  const auto& characters = d.dialog.Characters;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const std::string where = "Characters[" + std::to_string(i) + "]: ";
    // An unknown number is reported as such and not looked up in the roster as well. When the
    // roster could not be read, the lookup is left out; LoadAssetTree has reported that file, and
    // a line per character would add nothing.
    if (!IsKnownCharacter(characters[i])) {
      report.Add(d.file, where + std::to_string(static_cast<int>(characters[i])) + " is not a character (0 to " +
                             std::to_string(kCharacterCount - 1) + ")");
    } else if (tree.roster.roster && !tree.roster.roster->Find(characters[i])) {
      report.Add(d.file, where + tool_text::CharacterLabel(characters[i]) + " is not in the roster (" +
                             tree.roster.file + ")");
    }
  }
}

void CheckTexts(const AssetTree&, const DialogFile& d, Report& report) {
  for (std::size_t i = 0; i < d.dialog.Phrases.size(); ++i) {
    const PhraseList& p = d.dialog.Phrases[i];
    // The texts of a skipped phrase are not needed, and neither are those of its menu, which is
    // never shown.
    if (p.SkipPhrase) continue;
    for (const auto& [text, field] : {std::pair{&p.TextRus, "TextRus"}, std::pair{&p.TextEng, "TextEng"},
                                      std::pair{&p.TextPor, "TextPor"}}) {
      if (IsBlank(*text)) report.Add(d.file, At(i) + ": " + field + " is empty");
    }
    const auto& menu = Items(p.Menu);
    for (std::size_t c = 0; c < menu.size(); ++c) {
      // A gem choice is shown as a button and needs no texts.
      if (menu[c].IsGem()) continue;
      for (const auto& [text, field] : {std::pair{&menu[c].ChoiceRus, "ChoiceRus"},
                                        std::pair{&menu[c].ChoiceEng, "ChoiceEng"},
                                        std::pair{&menu[c].ChoicePor, "ChoicePor"}}) {
        if (IsBlank(*text)) report.Add(d.file, At(i, "choice", c) + ": " + field + " is empty");
      }
    }
  }
}

void CheckMenus(const AssetTree&, const DialogFile& d, Report& report) {
  for (std::size_t i = 0; i < d.dialog.Phrases.size(); ++i) {
    const auto& menu = Items(d.dialog.Phrases[i].Menu);
    if (menu.size() == 1) {
      report.Add(d.file, At(i) + ": the menu has one choice and is never shown (add a second or remove it)");
    }
    // Gem choices are shown only while the player has a gem: with none, a
    // menu of nothing else offers no way on.
    const bool onlyGems =
        menu.size() >= 2 && std::all_of(menu.begin(), menu.end(), [](const auto& c) { return c.IsGem(); });
    if (onlyGems) {
      report.Add(d.file,
                 At(i) + ": every choice is the gem choice; a player without gems is stuck (add an ordinary one)");
    }
  }
}

void CheckStoryValues(const AssetTree&, const DialogFile& d, Report& report) {
  auto check = [&](const std::string& where, const PhraseList::VrblEditList& e) {
    // The variable is checked before its value, because the list of answers applies to YesNo
    // alone.
    if (e.Get != Value::YesNo && e.Get != Value::Location) {
      report.Add(d.file, where + ": Get " + std::to_string(static_cast<int>(e.Get)) +
                             " is not a story variable (0 YesNo, 1 Location)");
    } else if (e.Get == Value::YesNo && !tool_text::IsYesNoAnswer(e.Set)) {
      report.Add(d.file, where + ": YesNo value " + Quoted(e.Set) + " is not one of " + tool_text::YesNoAnswersList());
    }
  };
  for (std::size_t i = 0; i < d.dialog.Phrases.size(); ++i) {
    const PhraseList& p = d.dialog.Phrases[i];
    const auto& edits = Items(p.VrblEdit);
    for (std::size_t e = 0; e < edits.size(); ++e) check(At(i, "assignment", e), edits[e]);
    const auto& jumps = Items(p.VrblIf);
    for (std::size_t j = 0; j < jumps.size(); ++j) {
      // Conditions use the same record as assignments, so the same test serves both; the place in
      // the message tells them apart.
      const auto& conditions = Items(jumps[j].VrblEdit);
      for (std::size_t c = 0; c < conditions.size(); ++c) {
        check(At(i, "conditional jump", j) + ", condition " + std::to_string(c), conditions[c]);
      }
    }
  }
}

void CheckClosingReachable(const AssetTree&, const DialogFile& d, Report& report) {
  const auto& phrases = d.dialog.Phrases;
  if (phrases.empty()) {
    report.Add(d.file, "has no phrases");
    return;
  }
  // A breadth-first walk from phrase 0. A phrase is marked when it is queued, not when it is
  // visited, so it enters the queue once and dialogs that loop back still come to an end.
  std::vector<bool> seen(phrases.size(), false);
  std::deque<std::size_t> open{0};
  seen[0] = true;
  while (!open.empty()) {
    const std::size_t i = open.front();
    open.pop_front();
    // One closing phrase is enough. Conditions are not evaluated, so the walk follows a
    // conditional jump even if its values never occur in play.
    if (phrases[i].CloseDialog) return;
    for (std::int32_t next : Successors(phrases[i])) {
      // Jumps that lead outside the dialog are dropped here and left to CheckJumpIndexes to
      // report.
      if (next >= 0 && static_cast<std::size_t>(next) < phrases.size() && !seen[next]) {
        seen[next] = true;
        open.push_back(static_cast<std::size_t>(next));
      }
    }
  }
  report.Add(d.file, "no closing phrase (CloseDialog) can be reached from phrase 0");
}

void CheckBackgrounds(const AssetTree& tree, const DialogFile& d, Report& report) {
  for (std::size_t i = 0; i < d.dialog.Phrases.size(); ++i) {
    const auto& fon = d.dialog.Phrases[i].Fon;
    if (fon && !tree.HasPicture(*fon)) {
      report.Add(d.file, At(i) + ": Fon " + Quoted(*fon) + " " + AssetTree::WhyNoPicture(*fon));
    }
  }
}

// Every entry takes the tree, even where a check leaves it unused, so that all fit one table. The
// label is the check's short name.
const std::vector<NamedDialogCheck>& DialogChecks() {
  static const std::vector<NamedDialogCheck> checks = {
      {"fields", CheckDialogFields},
      {"jumps", CheckJumpIndexes},
      {"character indexes", CheckCharacterIndexes},
      {"roster", CheckRosterMembership},
      {"texts", CheckTexts},
      {"menus", CheckMenus},
      {"story values", CheckStoryValues},
      {"closing", CheckClosingReachable},
      {"backgrounds", CheckBackgrounds},
  };
  return checks;
}

void CheckDialogNames(const AssetTree& tree, Report& report) {
  // Both maps point into tree.dialogs, which stays unchanged during the call.
  std::map<std::string, const DialogFile*> exact;
  std::map<std::string, const DialogFile*> folded;
  for (const DialogFile& d : tree.dialogs) {
    const std::string& name = d.dialog.name;
    if (auto it = exact.find(name); it != exact.end()) {
      report.Add(d.file, "dialog name " + Quoted(name) + " is also the name of " + it->second->file);
      // A repeated name would also match in the folded map, so leaving here keeps it from being
      // reported twice.
      continue;
    }
    exact.emplace(name, &d);
    // emplace keeps the first dialog with a folded name: after "Intro", the name "intro" is not
    // added and is reported against it. Dialogs come sorted by path, so the later file gets the
    // message.
    auto [it, added] = folded.emplace(FoldCase(name), &d);
    if (!added) {
      report.Add(d.file, "dialog name " + Quoted(name) + " differs from " + Quoted(it->second->dialog.name) + " (" +
                             it->second->file + ") only in letter case");
    }
  }
}
