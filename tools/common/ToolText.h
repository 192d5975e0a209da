#pragma once
#include <array>
#include <string>
#include <string_view>

#include "dialogs/Character.h"
#include "state/Value.h"

// Words the authoring tools share, so the listing of velgrad-dialog and the
// messages of velgrad-lint call things by the same names.
namespace tool_text {

// The answers the dialog box knows; anything else in YesNo runs no callback.
inline constexpr std::array<std::string_view, 5> kYesNoAnswers = {"null(1)", "yes(2)", "no(3)", "(4)", "(5)"};

bool IsYesNoAnswer(std::string_view text);
// "\"null(1)\", \"yes(2)\", ..." for messages.
std::string YesNoAnswersList();

// "YesNo", "Location", or "variable 7" for a number no variable has.
std::string ValueLabel(Value v);
// "Drobek", or "character 42" for a number no character has.
std::string CharacterLabel(Character c);

// `text` in double quotes, for quoting authored texts in one line.
std::string Quoted(std::string_view text);

}  // namespace tool_text
