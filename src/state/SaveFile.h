#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "engine/Debug.h"
#include "engine/JsonFields.h"
#include "platform/Platform.h"

// Reading and writing a whole record file (Save.json, SaveT.json).
namespace SaveFile {

// Mended: read, but some values were out of range or of the wrong type
// and were clamped or left at their defaults; the original was kept aside.
enum class Result { Missing, Loaded, Mended, Damaged };

// A file that cannot be read or parsed is moved aside under a new name
// (never over an older copy) and reported in the log, so the player's data
// is not lost and the game starts.
void KeepDamaged(const std::filesystem::path& file, const std::string& why);
// The same for a file that was read with mended values: the player can
// still get back what the file said.
void KeepOriginal(const std::filesystem::path& file);

// Text as written to disk: compact, UTF-8 (bad bytes replaced rather than
// failing the save).
std::string Dump(const Json& json);

// Replaces the file. A failure keeps the last good file, is logged and is
// told to the player through OnWriteFailed; the next save tries again.
bool Write(const std::filesystem::path& file, const Json& json);

// While held, Write does nothing (and says it went well): the game shows
// a state the player went back to and has not played on from, and the
// files keep what they had until the player moves on.
void HoldWrites(bool hold);
bool WritesHeld();
// Whether a write was asked for since the hold began.
bool HeldWriteSkipped();

// Whether the latest write failed, and why (the system's reason).
bool LastWriteFailed();
const std::string& LastWriteProblem();
// Set by the game to show a failed write in the window.
void SetOnWriteFailed(std::function<void(const std::string& problem)> handler);
// As a new process: no failed write, nobody to tell.
void ResetProcessState();

// Removes what writers killed half-way left beside `file`.
void RemoveStaleTemporaries(const std::filesystem::path& file);

// Logs what a mended read changed.
void LogMended(const std::filesystem::path& file, const json_fields::Reading& reading);

// Fills `record` (already holding its defaults) from the file.
template <typename T>
Result Load(const std::filesystem::path& file, T& record) {
  Storage& storage = Platform::storage();
  if (!storage.Exists(file)) return Result::Missing;
  FileIO::ReadResult read = storage.ReadFile(file);
  if (read.missing) return Result::Missing;  // gone meanwhile, or a link to nothing
  if (!read) {
    KeepDamaged(file, "it " + read.problem);
    return Result::Damaged;
  }
  std::string problem;
  const auto json = json_fields::Parse<JsonReader>(*read.text, problem);
  if (!json || !json->is_object()) {
    KeepDamaged(file, json ? std::string("it is not a JSON object") : problem);
    return Result::Damaged;
  }
  T loaded = record;
  json_fields::Reading reading(json_fields::Reading::Policy::Mend);
  json_fields::ReadValue(*json, loaded, reading);
  record = std::move(loaded);
  if (reading.issues().empty()) return Result::Loaded;
  LogMended(file, reading);
  KeepOriginal(file);
  return Result::Mended;
}

}  // namespace SaveFile
