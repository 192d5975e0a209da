#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "dialogs/DialogData.h"

// velgrad-dialog: edits one dialog file from the command line with the
// record's own operations, so jumps are renumbered exactly as the editor
// does it, and writes the file back in the one format the game's files use.

inline constexpr int kDialogToolOk = 0;
inline constexpr int kDialogToolError = 2;

// `args` without the program's name. Messages for the user go to `out`,
// one-line errors to `err`; the result is the exit code.
int RunDialogTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

std::string DialogToolHelp();

// The readable listing `show` prints.
void PrintListing(const DialogData& dialog, std::ostream& out);
