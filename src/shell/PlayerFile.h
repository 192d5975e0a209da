#pragma once
#include <string>

#include <nlohmann/json.hpp>

// The player's own small records beside the saves (the settings, the phrases
// read): read whole from the data folder, and what cannot be read is logged
// once here rather than by each record.
struct PlayerFile {
  // The file's JSON; a discarded value when the folder is not set up, the
  // file is missing (a first start, said nothing of) or it is no JSON at all
  // (logged). The caller checks the shape it needs.
  static nlohmann::ordered_json Read(const std::string& name);
};
