#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/JsonFields.h"

// A data file that holds one list of records under one key, as the item
// and mission catalogues do: {"Items": [{...}, ...]}. Each record is read
// strictly; a bad one is logged with where it sits and left out, and so is
// one that `keep(record, where)` turns down (it logs its own reason). A
// file that is missing, not JSON or without the list gives no records.
template <typename T, typename Keep>
std::vector<std::shared_ptr<T>> ReadRecordList(const std::filesystem::path& file, const std::string& key,
                                               const std::string& whenMissing, Keep keep) {
  std::vector<std::shared_ptr<T>> out;
  std::ifstream in(file);
  if (!in) {
    Debug::LogError(whenMissing + " " + file.string());
    return out;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string problem;
  const std::optional<JsonReader> root = json_fields::Parse<JsonReader>(text.str(), problem);
  if (!root) {
    Debug::LogError(file.string() + ": " + problem);
    return out;
  }
  if (!root->is_object() || !root->contains(key) || !root->at(key).is_array()) {
    Debug::LogError(file.string() + ": no \"" + key + "\" list");
    return out;
  }
  int index = 0;
  for (const auto& entry : root->at(key)) {
    const std::string where = file.filename().string() + " " + key + "[" + std::to_string(index++) + "]";
    auto record = std::make_shared<T>();
    try {
      entry.get_to(*record);
    } catch (const json_fields::FieldError& e) {
      Debug::LogError(where + ": " + e.what());
      continue;
    }
    if (keep(*record, where)) out.push_back(std::move(record));
  }
  return out;
}
