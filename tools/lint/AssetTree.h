#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/CharactersList.h"
#include "dialogs/DialogData.h"
#include "lint/NovelData.h"
#include "lint/Report.h"

// The game's data as the lint sees it: every record that could be read,
// with the JSON as written next to it (a typo in a key is silently dropped
// by the record, so some checks need the original).
struct DialogFile {
  std::string file;  // "data/dialogs/Intro.json"
  DialogData dialog;
  Json raw;
};

struct RosterFile {
  std::string file = "data/characters.json";
  std::optional<CharactersRoster> roster;  // none when the file could not be read
  Json raw;
};

struct AssetTree {
  std::filesystem::path root;
  RosterFile roster;
  std::vector<DialogFile> dialogs;  // the readable ones, by file name
  std::size_t dialogFiles = 0;      // every dialog file found, readable or not
  NovelData novel;                  // items, missions, the map and the layouts

  // A sprite name is a file stem under pictures/, drawn from SVG or PNG.
  bool HasPicture(const std::string& sprite) const;
  // What the lint says about a picture name that is no picture: why the name
  // itself is wrong, or which files are missing.
  static std::string WhyNoPicture(const std::string& sprite);
};

inline constexpr const char* kDialogsFolder = "data/dialogs";

// Reads the roster, every dialogs/**/*.json and the novel's records under `root`; files that cannot
// be read or hold the wrong types are reported and left out of the tree.
AssetTree LoadAssetTree(const std::filesystem::path& root, Report& report);
