/*
 * Edits a dialog's phrase list and moves dialogs between memory and JSON files. Removing and
 * swapping are bracketed by UpdateJumpIndexBefore, which notes the texts by position, and
 * UpdateJumpIndexAfter, which redirects the jumps through those notes; skipping or reordering the
 * pair would leave jumps on wrong positions. Loading takes the name from the file, and saving
 * builds the whole text before the disk is touched.
 */
#include "dialogs/DialogData.h"

#include <utility>

#include "platform/FileIO.h"

// Appending moves no existing phrase, so no renumbering is needed. On an empty list crntIndex
// becomes 0.
void DialogData::AddPhrase() {
  Phrases.emplace_back();
  crntIndex = static_cast<std::int32_t>(Phrases.size()) - 1;
}

// Example: phrases A, B, C with crntIndex 1 become A, C with crntIndex 0. A jump to 2 (C) becomes
// 1, and a jump to 1 (the removed B) becomes 0.
void DialogData::RemovePhrase() {
  UpdateJumpIndexBefore();
  if (crntIndex >= 0 && static_cast<std::size_t>(crntIndex) < Phrases.size()) {
    Phrases.erase(Phrases.begin() + crntIndex);
    if (crntIndex != 0) --crntIndex;
  }
  UpdateJumpIndexAfter();
}

void DialogData::SwapPhrase(std::string_view direction) {
  UpdateJumpIndexBefore();
  const auto count = static_cast<std::int32_t>(Phrases.size());
  const bool inside = crntIndex >= 0 && crntIndex < count;
  if (direction == "=>" && inside && crntIndex + 1 < count) {
    std::swap(Phrases[crntIndex], Phrases[crntIndex + 1]);
    ++crntIndex;
  } else if (direction == "<=" && inside && crntIndex > 0) {
    std::swap(Phrases[crntIndex], Phrases[crntIndex - 1]);
    --crntIndex;
  }
  UpdateJumpIndexAfter();
}

void DialogData::UpdateJumpIndexBefore() {
  std::vector<std::string> texts;
  texts.reserve(Phrases.size());
  for (const PhraseList& phrase : Phrases) texts.push_back(phrase.TextRus);
  _beforeArr = std::move(texts);
}

// Takes a position from before the edit and returns the one after it. A negative or too large
// index also gives 0, so the result never points past a list that has phrases.
std::int32_t DialogData::Renumbered(std::int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= _beforeArr.size()) return 0;
  const std::string& text = _beforeArr[index];
  for (std::size_t i = 0; i < Phrases.size(); ++i) {
    if (Phrases[i].TextRus == text) return static_cast<std::int32_t>(i);
  }
  return 0;  // the phrase it pointed at is gone
}

void DialogData::UpdateJumpIndexAfter() {
  for (PhraseList& phrase : Phrases) {
    // A one-choice menu is never shown and conditions do not count while a
    // menu is up, so only the jumps that can be taken are renumbered.
    if (phrase.HasMenu()) {
      for (PhraseList::MenuList& choice : *phrase.Menu) choice.JumpNextIndex = Renumbered(choice.JumpNextIndex);
    } else if (phrase.VrblIf && !phrase.VrblIf->empty()) {
      for (PhraseList::VrblIfList& jump : *phrase.VrblIf) jump.JumpNextIndex = Renumbered(jump.JumpNextIndex);
    }
    phrase.JumpNextIndex = Renumbered(phrase.JumpNextIndex);
  }
}

dialog_fields::Loaded<DialogData> DialogData::Load(const std::filesystem::path& file) {
  auto loaded = dialog_fields::LoadRecord<DialogData>(file);
  // The name is not among the serialized fields, so it has to be set after parsing; on failure
  // there is no record to name.
  if (loaded.record) loaded.record->name = file.stem().string();
  return loaded;
}

dialog_fields::Loaded<DialogData> DialogData::FromText(std::string_view text, const std::filesystem::path& file) {
  auto loaded = dialog_fields::FromText<DialogData>(text, file.string());
  if (loaded.record) loaded.record->name = file.stem().string();
  return loaded;
}

std::string DialogData::ToText() const { return Json(*this).dump(2) + "\n"; }

std::optional<std::string> DialogData::Save(const std::filesystem::path& file) const {
  std::string text;
  try {
    // dump throws on text that is not valid UTF-8. Doing it before the write turns that into a
    // returned message with the old file untouched.
    text = ToText();
  } catch (const nlohmann::json::exception& e) {
    return file.string() + ": not written: " + dialog_fields::PlainMessage(e);
  }
  // Through a temporary file and one rename: a full disk or a crash
  // half-way leaves the old file whole.
  const FileIO::WriteResult written = FileIO::WriteAtomically(file, text);
  if (!written) return file.string() + ": cannot write: " + written.problem;
  return std::nullopt;
}
