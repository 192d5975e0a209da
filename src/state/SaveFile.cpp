#include "state/SaveFile.h"

#include <chrono>
#include <ctime>

namespace SaveFile {

namespace {

std::string Timestamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

std::filesystem::path FreeName(const std::filesystem::path& file) {
  const std::string base = file.string() + ".damaged-" + Timestamp();
  std::filesystem::path candidate = base;
  for (int n = 2; std::filesystem::exists(candidate); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}

}  // namespace

void KeepDamaged(const std::filesystem::path& file, const std::string& why) {
  const std::filesystem::path kept = FreeName(file);
  std::error_code ec;
  std::filesystem::rename(file, kept, ec);
  if (ec) {
    Debug::LogError("the save file " + file.string() + " is damaged (" + why + ") and could not be moved to " +
                    kept.string() + " (" + ec.message() + "); starting from the defaults");
    return;
  }
  Debug::LogError("the save file " + file.string() + " is damaged (" + why + "); it was kept as " + kept.string() +
                  " and the game starts from the defaults");
}

std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

bool Write(const std::filesystem::path& file, const Json& json) { return Platform::storage().WriteText(file, Dump(json)); }

}  // namespace SaveFile
