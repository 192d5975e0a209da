#pragma once
#include <string>
#include <vector>

#include "lint/AssetTree.h"
#include "lint/Report.h"

// Checks of one dialog. Each looks at one kind of mistake and reports under
// the dialog's file; none depends on another having passed, so a broken
// dialog shows all its problems at once.
using DialogCheck = void (*)(const AssetTree& tree, const DialogFile& dialog, Report& report);

struct NamedDialogCheck {
  const char* name;
  DialogCheck check;
};

// Fields the game does not know (misspelt keys).
void CheckDialogFields(const AssetTree& tree, const DialogFile& dialog, Report& report);
// JumpNextIndex of phrases, choices and conditional jumps inside Phrases.
void CheckJumpIndexes(const AssetTree& tree, const DialogFile& dialog, Report& report);
// IndexChar of every slot inside the dialog's Characters.
void CheckCharacterIndexes(const AssetTree& tree, const DialogFile& dialog, Report& report);
// Every character of the dialog has a roster entry (name and portrait).
void CheckRosterMembership(const AssetTree& tree, const DialogFile& dialog, Report& report);
// Shown phrases and their choices have a text in every language.
void CheckTexts(const AssetTree& tree, const DialogFile& dialog, Report& report);
// A menu of one choice is never shown.
void CheckMenus(const AssetTree& tree, const DialogFile& dialog, Report& report);
// Assignments and conditions name a story variable, and YesNo only takes
// the answers the close callbacks know.
void CheckStoryValues(const AssetTree& tree, const DialogFile& dialog, Report& report);
// Some phrase with CloseDialog can be reached from phrase 0, or the dialog
// could never end.
void CheckClosingReachable(const AssetTree& tree, const DialogFile& dialog, Report& report);
// Every Fon names a picture.
void CheckBackgrounds(const AssetTree& tree, const DialogFile& dialog, Report& report);

const std::vector<NamedDialogCheck>& DialogChecks();

// Dialogs are started by name, so two files must not give the same one
// (nested folders), nor names that only letter case tells apart (they
// collide on a case-insensitive checkout).
void CheckDialogNames(const AssetTree& tree, Report& report);
