#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/Character.h"
#include "dialogs/PhraseList.h"  // the field reading shared by the dialog records

// One character of the roster: the name shown above a phrase and the
// portrait (a sprite name, a file stem under pictures/; none hides the slot).
struct CharactersList {
  ::Character Character = ::Character::TarvikGood;
  std::string NameRus;
  std::string NameEng;
  std::string NamePor;
  std::optional<std::string> Sprite;

  bool operator==(const CharactersList&) const = default;
  DIALOG_FIELDS(CharactersList, Character, NameRus, NameEng, NamePor, Sprite)
};

// data/characters.json: {"Characters": [...]}.
struct CharactersRoster {
  std::vector<CharactersList> Characters;

  // The first entry for `who`; null when the roster does not have it.
  const CharactersList* Find(::Character who) const {
    for (const CharactersList& entry : Characters) {
      if (entry.Character == who) return &entry;
    }
    return nullptr;
  }

  static dialog_fields::Loaded<CharactersRoster> Load(const std::filesystem::path& file) {
    return dialog_fields::LoadRecord<CharactersRoster>(file);
  }

  DIALOG_FIELDS(CharactersRoster, Characters)
};
