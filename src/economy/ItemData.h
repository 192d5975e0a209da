#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/JsonFields.h"

// One kind of item as the authors describe it; `Name` is its identity.
struct ItemData {
  std::string Name;
  int Cound = 1;  // scratch: the held count while the inventory shows the list
  bool Grocery = false;
  bool One = false;
  std::string NameRus;
  std::string NameEng;
  std::string NamePor;
  std::string Sprite;
  std::string DescroptionRus;
  std::string DescroptionEng;
  std::string DescroptionPor;
  int Lvl = 1;  // class 1..4: C, B, A, S
  int Sale = 0;

  // The name and description in the current language (empty for another).
  std::string NameInLang() const;
  std::string DescriptionInLang() const;

  // Reads data/items.json; bad records are logged and skipped.
  static std::vector<std::shared_ptr<ItemData>> Load(const std::filesystem::path& file);

  JSON_FIELDS(ItemData, Name, Cound, Grocery, One, NameRus, NameEng, NamePor, Sprite, DescroptionRus, DescroptionEng,
              DescroptionPor, Lvl, Sale)
};
