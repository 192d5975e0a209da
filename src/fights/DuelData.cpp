/*
 * Turns the duel's JSON file into the plain values the panel is built from. The two settings and
 * the two lists are read separately from the same path, so a bad setting does not cost the
 * opponents and a bad opponent does not cost the settings. Settings that fail fall back to their
 * defaults together, never one at a time.
 */
#include "fights/DuelData.h"

#include <fstream>
#include <sstream>

#include "engine/Debug.h"
#include "engine/RecordList.h"

namespace {

struct Settings {
  std::int32_t HeroHP = 100;
  float DurationRotate = 3.0f;
  JSON_FIELDS(Settings, HeroHP, DurationRotate)
};

const char* const kMissing = "Нет файла дуэлей";

Settings ReadSettings(const std::filesystem::path& file) {
  Settings settings;
  std::ifstream in(file);
  if (!in) return settings;  // the lists' reader logs the missing file
  std::stringstream text;
  text << in.rdbuf();
  std::string problem;
  const std::optional<JsonReader> root = json_fields::Parse<JsonReader>(text.str(), problem);
  if (!root || !root->is_object()) return settings;
  try {
    json_fields::ReadStrict(*root, settings);
  } catch (const json_fields::FieldError& e) {
    Debug::LogError(file.filename().string() + ": " + e.what());
    // The read may have stored one field before it threw, so both go back to 100 and 3.0.
    settings = Settings{};
  }
  // A wheel that never turns or a hero beaten before the first blow is no duel.
  if (settings.HeroHP <= 0 || !(settings.DurationRotate > 0.0f)) {
    Debug::LogError(file.filename().string() + ": HeroHP and DurationRotate must be positive");
    settings = Settings{};
  }
  return settings;
}

// Copies the records out of their shared pointers in the same order. Each entry is dereferenced,
// so none may be null.
template <typename T>
std::vector<T> Plain(const std::vector<std::shared_ptr<T>>& records) {
  std::vector<T> out;
  for (const auto& record : records) out.push_back(*record);
  return out;
}

}  // namespace

DuelData DuelData::Read(const std::filesystem::path& file) {
  DuelData data;
  const Settings settings = ReadSettings(file);
  data.HeroHP = settings.HeroHP;
  data.DurationRotate = settings.DurationRotate;
  data.Enemes = Plain(ReadRecordList<FightDialog::Enemy>(
      file, "Enemes", kMissing, [](const FightDialog::Enemy& enemy, const std::string& where) {
        // FightDialog::SelectEnemy refuses an opponent without health too, but here the log can
        // still name the record's place.
        if (!enemy.Name.empty() && enemy.HP > 0) return true;
        Debug::LogError(where + ": an opponent needs a Name and a positive HP");
        return false;
      }));
  data.Segments = Plain(ReadRecordList<RouletteContent::Segment>(
      file, "Segments", kMissing, [](const RouletteContent::Segment&, const std::string&) { return true; }));
  return data;
}
