#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/JsonFields.h"
#include "fights/Clicker.h"

// One opponent as data/enemies.json writes it; the file is read into the
// character manager's Enemies, which fills the fight's dictionary.
struct EnemyRecord {
  struct Tint {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    JSON_FIELDS(Tint, r, g, b, a)
  };

  std::string NameRus;
  std::string NameEng;
  std::string NamePor;
  int Lvl = 1;
  EnemyEnum Name = EnemyEnum::EnemyPortal;
  std::string Icon;
  std::string Sprite;
  Tint Color;

  JSON_FIELDS(EnemyRecord, NameRus, NameEng, NamePor, Lvl, Name, Icon, Sprite, Color)

  Clicker::Enemy ToEnemy() const;

  // Every opponent of the file; bad records (and opponents the game does
  // not know) are logged and left out.
  static std::vector<Clicker::Enemy> Load(const std::filesystem::path& file);
};
