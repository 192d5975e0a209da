/*
 * Holds one settings record for the whole process and carries it to and from a JSON file. Load
 * lays the readable fields over fresh defaults and then forces the numbers into range; Save writes
 * the live record under the same keys, so a key renamed in one must be renamed in the other.
 */
#include "shell/PlayerSettings.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/StaticReset.h"
#include "platform/Platform.h"
#include "shell/PlayerFile.h"

namespace {

using Json = nlohmann::ordered_json;

std::filesystem::path File() { return Platform::storage().DataDir() / PlayerSettings::kFileName; }

// A field of the wrong type, or out of its range, keeps the default and says so.
template <typename T>
void ReadField(const Json& json, const char* key, T& field) {
  auto it = json.find(key);
  if (it == json.end()) return;
  try {
    field = it->get<T>();
  } catch (const Json::exception&) {
    Debug::LogWarning(std::string(PlayerSettings::kFileName) + ": " + key + " is not readable; the default is kept");
  }
}

// std::clamp lets NaN through, hence the finite check first. With a range of 0 to 120, 500 gives
// 120 and infinity gives the fallback.
float Clamped(float value, float low, float high, float fallback) {
  return std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}

PlayerSettings& Settings() {
  // Built on first use, so it does not depend on the order of static initialisation.
  static PlayerSettings settings;
  return settings;
}

const bool resetRegistered = StaticReset::Register([] { Settings() = PlayerSettings{}; });

}  // namespace

PlayerSettings& PlayerSettings::Current() { return Settings(); }

void PlayerSettings::Load() {
  PlayerSettings& s = Current();
  // Without this reset, a second Load would keep old values for keys the file lacks.
  s = PlayerSettings{};
  const Json json = PlayerFile::Read(kFileName);
  if (json.is_discarded()) return;
  if (!json.is_object()) {
    Debug::LogWarning(std::string(kFileName) + " is not a JSON object; the default settings are used");
    return;
  }
  const PlayerSettings defaults;
  ReadField(json, "TextSpeed", s.textSpeed);
  ReadField(json, "AutoDelay", s.autoDelay);
  ReadField(json, "SkipUnseen", s.skipUnseen);
  ReadField(json, "Fullscreen", s.fullscreen);
  // Read as a plain number so that it can be limited before the cast: 7 becomes 2 (Large), -1
  // becomes 0 (Small).
  int size = static_cast<int>(s.textSize);
  ReadField(json, "TextSize", size);
  ReadField(json, "SelfVoicing", s.selfVoicing);
  // The lower limit is kInstant, not kSlowest, so that a saved 0 survives.
  s.textSpeed = Clamped(s.textSpeed, kInstant, kFastest, defaults.textSpeed);
  s.autoDelay = Clamped(s.autoDelay, 0.0f, 10.0f, defaults.autoDelay);
  s.textSize = static_cast<TextSize>(std::clamp(size, 0, 2));
}

bool PlayerSettings::Save() {
  if (!Platform::ready()) return false;
  const PlayerSettings& s = Current();
  Json json;
  json["TextSpeed"] = s.textSpeed;
  json["AutoDelay"] = s.autoDelay;
  json["SkipUnseen"] = s.skipUnseen;
  json["Fullscreen"] = s.fullscreen;
  json["TextSize"] = static_cast<int>(s.textSize);
  json["SelfVoicing"] = s.selfVoicing;
  const FileIO::WriteResult result = Platform::storage().WriteText(File(), json.dump(2));
  if (!result) Debug::LogError(std::string(kFileName) + " could not be written: " + result.problem);
  return result.ok;
}
