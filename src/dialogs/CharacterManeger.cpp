/*
 * Loads the roster and dialog files and builds look-up tables from the configured lists.
 * LoadRoster and LoadDialogs return what they could read, for whoever configures the component;
 * Awake fills the shared Clicker::DictEnemy and CharDict, so the lists must be set before it runs.
 */
#include "dialogs/CharacterManeger.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "engine/Debug.h"

void CharacterManeger::Awake() {
  GenerateEnemy();
  GenerateCharacters();
}

void CharacterManeger::GenerateEnemy() {
  // The table is shared by the whole process, so records from an earlier instance go first.
  Clicker::DictEnemy.clear();
  for (const Clicker::Enemy& enemy : Enemies) {
    // A second record for one opponent is an authoring mistake; the first wins.
    if (!Clicker::DictEnemy.emplace(enemy.Name, enemy).second) {
      Debug::LogError("CharacterManeger: opponent " + std::to_string(static_cast<int>(enemy.Name)) +
                      " is configured twice; the second record is left out");
    }
  }
}

void CharacterManeger::GenerateCharacters() {
  CharDict.clear();
  for (const CharactersList& entry : Characters) {
    if (!CharDict.emplace(entry.Character, entry).second) {
      // The number is logged beside the name because CharacterName is empty for a number outside
      // the enum.
      Debug::LogError("CharacterManeger: character " + std::string(CharacterName(entry.Character)) + " (" +
                      std::to_string(static_cast<int>(entry.Character)) +
                      ") is in the roster twice; the second entry is left out");
    }
  }
}

std::vector<CharactersList> CharacterManeger::LoadRoster(const std::filesystem::path& file) {
  auto loaded = CharactersRoster::Load(file);
  if (!loaded) {
    Debug::LogError("character roster not read: " + loaded.error);
    return {};
  }
  // Moved out, as the loaded record is dropped here anyway.
  return std::move(loaded.record->Characters);
}

std::vector<std::shared_ptr<DialogData>> CharacterManeger::LoadDialogs(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // The error_code overloads report instead of throwing: a missing folder gives an empty list, and
  // an error midway ends the loop but keeps the files found so far.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind;
    if (it->is_regular_file(kind) && it->path().extension() == ".json") files.push_back(it->path());
  }
  if (ec) Debug::LogError("dialogs not read from " + folder.string() + ": " + ec.message());
  // The catalogue keeps the first of two dialogs with one name, so the
  // order must not depend on the file system.
  std::sort(files.begin(), files.end());

  std::vector<std::shared_ptr<::DialogData>> out;
  for (const auto& file : files) {
    auto loaded = ::DialogData::Load(file);
    if (!loaded) {
      Debug::LogError("dialog not read: " + loaded.error);
      continue;
    }
    out.push_back(std::make_shared<::DialogData>(std::move(*loaded.record)));
  }
  return out;
}
