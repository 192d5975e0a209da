#pragma once
#include <filesystem>
#include <string>

#include "engine/Debug.h"
#include "engine/JsonFields.h"
#include "platform/Platform.h"

// Reading and writing a whole record file (Save.json, SaveT.json).
namespace SaveFile {

enum class Result { Missing, Loaded, Damaged };

// A file that cannot be read or parsed, or whose values have the wrong
// types, is moved aside under a new name (never over an older copy) and
// reported in the log, so the player's data is not lost and the game starts.
void KeepDamaged(const std::filesystem::path& file, const std::string& why);

// Text as written to disk: compact, UTF-8 (bad bytes replaced rather than
// failing the save).
std::string Dump(const Json& json);

bool Write(const std::filesystem::path& file, const Json& json);

// Fills `record` (already holding its defaults) from the file.
template <typename T>
Result Load(const std::filesystem::path& file, T& record) {
  Storage& storage = Platform::storage();
  if (!storage.Exists(file)) return Result::Missing;
  auto text = storage.ReadText(file);
  if (!text) {
    KeepDamaged(file, "it cannot be read");
    return Result::Damaged;
  }
  try {
    T loaded = record;
    JsonReader::parse(*text).get_to(loaded);
    record = std::move(loaded);
    return Result::Loaded;
  } catch (const Json::exception& e) {  // the same type for both JSON flavours
    KeepDamaged(file, e.what());
    return Result::Damaged;
  }
}

}  // namespace SaveFile
