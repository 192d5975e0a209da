/*
 * Keeps an in-memory set of read phrases and moves it to and from a JSON file. Load replaces the
 * set, Mark adds to it and raises the dirty flag, and Save writes it whole and lowers the flag, so
 * Load has to run before the first Mark or that mark is lost.
 */
#include "comforts/SeenPhrases.h"

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "platform/Platform.h"
#include "shell/PlayerFile.h"

namespace {

using Json = nlohmann::ordered_json;

std::filesystem::path File() { return Platform::storage().DataDir() / SeenPhrases::kFileName; }

}  // namespace

// Joins name and position, so dialog "intro" at phrase 3 becomes "intro#3"; the number after the
// last # keeps two different pairs from sharing a key.
std::string SeenPhrases::Key(const std::string& dialog, int phrase) { return dialog + "#" + std::to_string(phrase); }

bool SeenPhrases::Mark(const std::string& dialog, int phrase) {
  const bool added = seen_.insert(Key(dialog, phrase)).second;
  dirty_ = dirty_ || added;
  return !added;
}

bool SeenPhrases::Seen(const std::string& dialog, int phrase) { return seen_.count(Key(dialog, phrase)) > 0; }

void SeenPhrases::Load() {
  seen_.clear();
  dirty_ = false;
  const Json json = PlayerFile::Read(kFileName);
  if (json.is_discarded()) return;
  const auto list = json.is_object() ? json.find("Seen") : json.end();
  if (!json.is_object() || list == json.end() || !list->is_array()) {
    Debug::LogWarning(std::string(kFileName) + " is damaged; the skip starts with no phrase read");
    return;
  }
  for (const Json& key : *list) {
    if (key.is_string()) seen_.insert(key.get<std::string>());
  }
}

bool SeenPhrases::Save() {
  if (!Platform::ready()) return false;
  Json json;
  json["Seen"] = Json::array();
  for (const std::string& key : seen_) json["Seen"].push_back(key);
  // A notification's key is its text, which data may hold in broken
  // UTF-8: written with the bad bytes replaced rather than not at all.
  const FileIO::WriteResult result =
      Platform::storage().WriteText(File(), json.dump(1, ' ', false, Json::error_handler_t::replace));
  if (!result) {
    Debug::LogError(std::string(kFileName) + " could not be written: " + result.problem);
    return false;
  }
  // Cleared only after a good write, so a failed one leaves the marks pending for SkipAuto's next
  // attempt.
  dirty_ = false;
  return true;
}
