#pragma once
#include <set>
#include <string>

#include "engine/StaticReset.h"

// The phrases this player has already read, in this game or any before it:
// what the skip may pass without asking. Kept in Seen.json in the data
// folder, one key per dialog and phrase position, so a phrase stays read
// across new games and whatever the story record says.
class SeenPhrases {
 public:
  static constexpr const char* kFileName = "Seen.json";

  // Marks the phrase read; true when it had been read before.
  static bool Mark(const std::string& dialog, int phrase);
  static bool Seen(const std::string& dialog, int phrase);
  static std::size_t Count() { return seen_.size(); }
  // Unsaved marks since the last Save.
  static bool dirty() { return dirty_; }

  // Reads Seen.json; a missing file is an empty list, a damaged one is
  // logged and read as empty (it is written anew at the next save).
  static void Load();
  // Writes Seen.json with the atomic writer; false (and logged) on failure.
  static bool Save();

  static std::string Key(const std::string& dialog, int phrase);

 private:
  static inline std::set<std::string> seen_;
  static inline bool dirty_ = false;
  static inline const bool resetRegistered_ = StaticReset::Register([] {
    seen_.clear();
    dirty_ = false;
  });
};
