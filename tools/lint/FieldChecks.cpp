/*
 * Walks the JSON as written alongside its canonical form and reports object keys found only in the
 * first, with their full path, such as Phrases[2].JumpNextIndx. Nothing below an unknown key is
 * visited, so it gives one report.
 */
#include "lint/FieldChecks.h"

namespace {

std::string Join(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }

void Walk(const std::string& file, const Json& raw, const Json& canonical, const std::string& path, Report& report) {
  if (raw.is_object() && canonical.is_object()) {
    for (const auto& [key, value] : raw.items()) {
      auto it = canonical.find(key);
      if (it == canonical.end()) {
        report.Add(file, Join(path, key) + ": unknown field, the game ignores it");
      } else {
        Walk(file, value, *it, Join(path, key), report);
      }
    }
  } else if (raw.is_array() && canonical.is_array()) {
    // Elements pair up by position; those past the shorter array are not compared.
    for (std::size_t i = 0; i < raw.size() && i < canonical.size(); ++i) {
      Walk(file, raw[i], canonical[i], path + "[" + std::to_string(i) + "]", report);
    }
  }
}

}  // namespace

void CheckUnknownFields(const std::string& file, const Json& raw, const Json& canonical, Report& report) {
  Walk(file, raw, canonical, "", report);
}
