/*
 * Loads record text and edits a phrase's optional lists. The reading steps return failure with a
 * problem text, which the header's templates turn into a Loaded result. The list edits go through
 * two shared helpers that create a missing list on the first append and drop it again once it is
 * empty.
 */
#include "dialogs/PhraseList.h"

#include "platform/FileIO.h"

namespace dialog_fields {

bool ReadText(const std::filesystem::path& file, std::string& text, std::string& problem) {
  FileIO::ReadResult read = FileIO::ReadWhole(file);
  if (!read) {
    problem = std::move(read.problem);
    return false;
  }
  text = std::move(*read.text);
  return true;
}

std::optional<Json> ParseJson(std::string_view text, std::string& problem) {
  return json_fields::Parse<Json>(text, problem);
}

}  // namespace dialog_fields

namespace {

// Lists that become empty go back to none, as a new phrase has them.
template <typename T>
bool RemoveAt(std::optional<std::vector<T>>& list, std::size_t index) {
  if (!list || index >= list->size()) return false;
  list->erase(list->begin() + static_cast<std::ptrdiff_t>(index));
  if (list->empty()) list.reset();
  return true;
}

template <typename T>
void Append(std::optional<std::vector<T>>& list) {
  if (!list) list.emplace();
  list->emplace_back();
}

}  // namespace

void PhraseList::VrblIfList::AddVrblEdit() { Append(VrblEdit); }

bool PhraseList::VrblIfList::RemoveEdit(std::size_t index) { return RemoveAt(VrblEdit, index); }

void PhraseList::AddActiveChar() { Append(ActiveChars); }

// Slot numbers start at 0 whatever is already there: one existing slot and three characters give
// four slots, the new ones pointing at 0, 1 and 2.
void PhraseList::AddActiveCharDefould(const std::vector<Character>& characters) {
  if (!ActiveChars) ActiveChars.emplace();
  for (std::size_t i = 0; i < characters.size(); ++i) {
    ActiveChars->push_back(ActiveChar{static_cast<std::int32_t>(i), false});
  }
}

void PhraseList::AddVrblEdit() { Append(VrblEdit); }

bool PhraseList::RemoveEdit(std::size_t index) { return RemoveAt(VrblEdit, index); }

void PhraseList::AddVrblIf() { Append(VrblIf); }

bool PhraseList::RemoveIf(std::size_t index) { return RemoveAt(VrblIf, index); }

void PhraseList::AddMenu() { Append(Menu); }

bool PhraseList::RemoveMenu(std::size_t index) {
  if (!RemoveAt(Menu, index)) return false;
  // RemoveAt has already dropped an emptied menu, so only a single leftover matters here: three
  // choices become two and stay, two become one and go.
  if (Menu && Menu->size() == 1) Menu.reset();
  return true;
}
