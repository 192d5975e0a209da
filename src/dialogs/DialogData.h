#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/Character.h"
#include "dialogs/PhraseList.h"

// One dialog: who takes part and the phrases, phrase 0 first. Its name is
// the file's stem; the file itself holds only Characters and Phrases.
//
// The editing operations are for the authoring tool; the game only reads.
// Jumps are positions, so every edit that moves phrases renumbers them:
// before the edit each phrase's Russian text is noted by position, after it
// every jump is sent to the first phrase that now has the noted text (or
// to phrase 0 when that phrase is gone). Phrases that share a Russian text
// are therefore one phrase as far as jumps are concerned.
class DialogData {
 public:
  std::vector<Character> Characters;
  std::vector<PhraseList> Phrases;
  std::int32_t crntIndex = 0;  // the phrase being edited
  std::string name;

  // Appends a new phrase and makes it the one being edited.
  void AddPhrase();
  // Removes the phrase at crntIndex, then renumbers. Outside the list only
  // the renumbering happens.
  void RemovePhrase();
  // "=>" exchanges the phrase at crntIndex with the next one, "<=" with the
  // previous one, and crntIndex follows it; then renumbers. Any other text,
  // or a move past either end, only renumbers.
  void SwapPhrase(std::string_view direction);
  void UpdateJumpIndexBefore();
  void UpdateJumpIndexAfter();

  // The dialog in `file`, named after its stem, or what is wrong with it.
  static dialog_fields::Loaded<DialogData> Load(const std::filesystem::path& file);
  // `text` as if it were the contents of `file`.
  static dialog_fields::Loaded<DialogData> FromText(std::string_view text, const std::filesystem::path& file);

  // The file's contents: 2-space indented JSON in field order, ending in a
  // newline, so files stay diffable and Load + ToText gives the same bytes.
  // Throws Json::exception for a text that is not valid UTF-8.
  std::string ToText() const;
  // Writes ToText() to `file` through a temporary file in the same folder,
  // so a failed write leaves the old file as it was. The error, if any.
  std::optional<std::string> Save(const std::filesystem::path& file) const;

  DIALOG_FIELDS(DialogData, Characters, Phrases)

 private:
  std::int32_t Renumbered(std::int32_t index) const;

  std::vector<std::string> _beforeArr;  // Russian texts by position before an edit
};
