#include "comforts/SaveSlots.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <system_error>

#include "engine/Debug.h"
#include "engine/SceneManager.h"
#include "platform/Platform.h"
#include "shell/LaungeSystem.h"
#include "state/SS.h"
#include "state/ST.h"
#include "state/SaveFile.h"
#include "state/Vrbl.h"

namespace {

constexpr const char* kRecord = "Save.json";
constexpr const char* kArcadeRecord = "SaveT.json";
constexpr const char* kHeader = "Slot.json";
constexpr const char* kNovelScene = "Novella";
constexpr const char* kArcadeScene = "FireBalls";

std::optional<JsonReader> ReadObject(const std::filesystem::path& file) {
  FileIO::ReadResult read = Platform::storage().ReadFile(file);
  if (!read) return std::nullopt;
  std::string problem;
  auto json = json_fields::Parse<JsonReader>(*read.text, problem);
  if (!json || !json->is_object()) {
    Debug::LogWarning("the save slot file " + file.string() + " is not a record: " + problem);
    return std::nullopt;
  }
  return json;
}

// Fills `record` (holding its defaults) the way the autosave is read:
// missing keys keep defaults, wrong values are mended and logged.
template <typename T>
bool ReadRecord(const std::filesystem::path& file, T& record) {
  const auto json = ReadObject(file);
  if (!json) return false;
  json_fields::Reading reading(json_fields::Reading::Policy::Mend);
  json_fields::ReadValue(*json, record, reading);
  if (!reading.issues().empty()) SaveFile::LogMended(file, reading);
  return true;
}

template <typename T>
T Field(const JsonReader& json, const char* key, T fallback) {
  const auto it = json.find(key);
  if (it == json.end() || !it->is_number()) return fallback;
  return static_cast<T>(it->get<double>());
}

std::string DateOf(std::time_t time) {
  char buf[32] = "";
  // Main thread only, so the shared result of localtime is safe here.
  if (const std::tm* tm = std::localtime(&time)) std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M", tm);
  return buf;
}

// A slot without a header (an older build's, or records copied in by
// hand) is dated by its record file.
std::string FileDate(const std::filesystem::path& file) {
  std::error_code ec;
  const auto written = std::filesystem::last_write_time(file, ec);
  if (ec) return {};
  const auto system = std::chrono::file_clock::to_sys(written);
  return DateOf(std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::seconds>(system)));
}

bool WriteFile(const std::filesystem::path& file, const std::string& text) {
  return static_cast<bool>(Platform::storage().WriteText(file, text));
}

}  // namespace

std::string SaveSlots::Header::HeroName() const { return LaungeSystem::Word(hero == 1 ? "HeroVoviz" : "HeroTarvik"); }

std::string SaveSlots::Header::PlaceName() const {
  if (scene == ::CrntScene::FireBall) return LaungeSystem::Word("SlotArcade");
  // The start screen has no name of its own; the game has only begun there.
  if (location == Location::Start) return LaungeSystem::Word("SlotPrologue");
  return LaungeSystem::NameLocOf(location);
}

std::filesystem::path SaveSlots::Root() { return Platform::storage().DataDir() / "Slots"; }

std::filesystem::path SaveSlots::Folder(int index) {
  if (index == kQuick) return Root() / "Quick";
  char name[8];
  std::snprintf(name, sizeof name, "%02d", index);
  return Root() / name;
}

std::string SaveSlots::Now() {
  return DateOf(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
}

bool SaveSlots::Write(int index) {
  if (!Valid(index)) return false;
  const std::filesystem::path folder = Folder(index);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    Debug::LogError("cannot make the save slot " + folder.string() + ": " + ec.message());
    return false;
  }
  const Header old = Read(index);
  if (!WriteFile(folder / kRecord, SaveFile::Dump(SS::ToJson())) ||
      !WriteFile(folder / kArcadeRecord, SaveFile::Dump(ST::ToJson()))) {
    return false;
  }
  // A new name for every picture: the renderer keeps the pictures it has
  // read by name, and an overwritten slot must show its new one.
  const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count();
  const std::string picture = "Thumb-" + std::to_string(stamp) + "-" + std::to_string(++thumbCount_);
  const bool taken = TakeThumbnail && TakeThumbnail(folder / (picture + ".png"));
  Json header = Json::object();
  header["Version"] = kVersion;
  header["Date"] = Now();
  header["Thumbnail"] = taken ? picture + ".png" : "";
  if (!WriteFile(folder / kHeader, SaveFile::Dump(header))) return false;
  if (!old.thumbnail.empty()) {
    const std::string oldFile = old.thumbnail.substr(old.thumbnail.rfind('/') + 1) + ".png";
    std::filesystem::remove(folder / oldFile, ec);
  }
  return true;
}

SaveSlots::Header SaveSlots::Read(int index) {
  Header header;
  header.index = index;
  if (!Valid(index)) return header;
  const std::filesystem::path folder = Folder(index);
  if (!Platform::storage().Exists(folder / kRecord)) return header;
  header.empty = false;
  const auto record = ReadObject(folder / kRecord);
  if (!record) {
    header.readable = false;
    return header;
  }
  header.location = Field(*record, "CrntLoc", Location::Start);
  header.scene = Field(*record, "CrntScene", ::CrntScene::Novella);
  if (const auto player = record->find("Player"); player != record->end() && player->is_object()) {
    header.hero = Field(*player, "Name", 0);
  }
  header.date = FileDate(folder / kRecord);
  if (const auto top = ReadObject(folder / kHeader)) {
    header.version = Field(*top, "Version", 0);
    if (const auto date = top->find("Date"); date != top->end() && date->is_string()) header.date = *date;
    if (const auto thumb = top->find("Thumbnail"); thumb != top->end() && thumb->is_string()) {
      const std::string file = *thumb;
      // Only a plain file name of this folder becomes a picture name.
      const bool plain = file.ends_with(".png") && file.find('/') == std::string::npos && file.size() > 4;
      // Not checked for on disk: the picture of a save is written at the
      // end of its frame, after the slots were read again.
      if (plain) {
        header.thumbnail = std::string(kPicturePrefix) + "/" + folder.filename().string() + "/" +
                           file.substr(0, file.size() - 4);
      }
    }
  }
  return header;
}

bool SaveSlots::Load(int index) {
  if (!Valid(index)) return false;
  const std::filesystem::path folder = Folder(index);
  auto record = std::make_shared<SS::Save>();
  if (!Platform::storage().Exists(folder / kRecord) || !ReadRecord(folder / kRecord, *record)) return false;
  auto arcade = std::make_shared<ST::Save>();
  // An older slot may hold the novel's record alone: the arcade starts anew.
  if (Platform::storage().Exists(folder / kArcadeRecord) && !ReadRecord(folder / kArcadeRecord, *arcade)) {
    return false;
  }
  if (!SS::KnownLanguage(record->Lang)) record->Lang = SS::sv->Lang;
  if (!record->SaveVrbls) record->SaveVrbls = Vrbl::DefaultList();
  SS::sv = record;
  Vrbl::Vrbls = record->SaveVrbls;
  Vrbl::UpdateVrbls();
  ST::sv = arcade;
  // What was loaded is now the player's game, whatever was held back.
  SaveFile::HoldWrites(false);
  SS::Quit();
  ST::Quit();
  SceneManager::LoadSceneAsync(record->CrntScene == ::CrntScene::FireBall ? kArcadeScene : kNovelScene);
  return true;
}

bool SaveSlots::Remove(int index) {
  if (!Valid(index)) return false;
  std::error_code ec;
  std::filesystem::remove_all(Folder(index), ec);
  if (ec) Debug::LogError("cannot delete the save slot " + Folder(index).string() + ": " + ec.message());
  return !ec;
}
