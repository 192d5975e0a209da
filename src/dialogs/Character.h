#pragma once
#include <array>
#include <string_view>

// Everyone who can speak in a dialog. Data files hold the numbers, so an
// enumerator never changes its number; new characters go at the end.
enum class Character {
  TarvikGood = 0,
  Voviz = 1,
  OrlenGood = 2,
  OrlenBad = 3,
  Drobek = 4,
  Null = 5,
  Vesk = 6,
  Brannok = 7,
  CrabMan = 8,
  Strell = 9,
  Кельвар = 10,
  King = 11,
  Фанатка1 = 12,
  Фанатка2 = 13,
  ОрленаГражданский = 14,
  Дочь = 15,
  Богомол = 16,
  ОтецДочери = 17,
  Мирела = 18,
  Битаб = 19,
  Тобас = 20,
  Бруттон = 21,
  Бандит = 22,
  DrHalvex = 23,
  Самурай = 24,
  Голодный = 25,
  ПравительКагияра = 26,
};

inline constexpr int kCharacterCount = 27;

// A file can hold any number where a Character belongs; only these are real.
constexpr bool IsKnownCharacter(Character c) {
  const int n = static_cast<int>(c);
  return n >= 0 && n < kCharacterCount;
}

// The enumerator as written in the code, for listings and messages; empty
// for a number that names no character.
constexpr std::string_view CharacterName(Character c) {
  constexpr std::array<std::string_view, kCharacterCount> names = {
      "TarvikGood", "Voviz",    "OrlenGood", "OrlenBad", "Drobek",   "Null",
      "Vesk",       "Brannok",  "CrabMan",   "Strell",   "Кельвар",  "King",
      "Фанатка1",   "Фанатка2", "ОрленаГражданский",     "Дочь",     "Богомол", "ОтецДочери",
      "Мирела",     "Битаб",    "Тобас",     "Бруттон",  "Бандит",   "DrHalvex",
      "Самурай",    "Голодный", "ПравительКагияра"};
  return IsKnownCharacter(c) ? names[static_cast<int>(c)] : std::string_view{};
}
