/*
 * Turns story variables, characters and authored texts into the words the tools print. Numbers
 * without a name still get a label, and Quoted keeps a text on one line, so a message can show
 * damaged data.
 */
#include "common/ToolText.h"

#include <algorithm>

namespace tool_text {

bool IsYesNoAnswer(std::string_view text) {
  return std::find(kYesNoAnswers.begin(), kYesNoAnswers.end(), text) != kYesNoAnswers.end();
}

std::string YesNoAnswersList() {
  std::string out;
  for (std::string_view answer : kYesNoAnswers) {
    if (!out.empty()) out += ", ";
    out += Quoted(answer);
  }
  return out;
}

std::string ValueLabel(Value v) {
  switch (v) {
    case Value::YesNo:
      return "YesNo";
    case Value::Location:
      return "Location";
  }
  // Reached when the enum holds a number with no enumerator, so 7 becomes "variable 7".
  return "variable " + std::to_string(static_cast<int>(v));
}

std::string CharacterLabel(Character c) {
  if (IsKnownCharacter(c)) return std::string(CharacterName(c));
  return "character " + std::to_string(static_cast<int>(c));
}

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char ch : text) {
    if (ch == '\n') {
      out += "\\n";
    } else if (static_cast<unsigned char>(ch) < 0x20) {
      // A NUL or a control character must not end or garble the one line.
      static const char* const kHex = "0123456789abcdef";
      out += "\\u00";
      out += kHex[(ch >> 4) & 0xf];
      out += kHex[ch & 0xf];
    } else {
      if (ch == '"' || ch == '\\') out += '\\';
      out += ch;
    }
  }
  out += '"';
  return out;
}

}  // namespace tool_text
