// The save loader: Save.json and SaveT.json as the game reads them at the
// start, written back as a quit writes them, and read again. The input is
// both files at once (their keys do not overlap, so a merged seed feeds
// both records).
//
// Properties beyond the sanitizers: a record that loaded is written so that
// it loads again to the same bytes, and what a game that started from the
// file saves on quit is a file the next start can read.
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "app/Game.h"
#include "engine/Debug.h"
#include "platform/FileStorage.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessDevice.h"
#include "state/SS.h"
#include "state/ST.h"
#include "state/SaveFile.h"

namespace {

fuzz::Scratch scratch("save");

void WriteFile(const std::filesystem::path& file, std::string_view text) {
  std::ofstream out(file, std::ios::binary);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Load, dump, load: one record type through the file functions the game uses.
template <typename Record>
bool RoundTrip(const std::filesystem::path& file, const char* name) {
  Record first;
  if (SaveFile::Load(file, first) != SaveFile::Result::Loaded) return false;
  const Json firstJson(first);
  const std::string dumped = SaveFile::Dump(firstJson);
  if (!SaveFile::Write(file, firstJson)) fuzz::Broken(std::string("cannot write the scratch ") + name);
  Record again;
  if (SaveFile::Load(file, again) != SaveFile::Result::Loaded) {
    fuzz::Broken(std::string(name) + " as written does not load again: " + dumped);
  }
  const std::string redumped = SaveFile::Dump(Json(again));
  if (redumped != dumped) fuzz::Broken(std::string(name) + " changes on a reload:\n" + dumped + "\n" + redumped);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Debug::SetEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Debug::ClearLines();
  const std::filesystem::path dir = scratch.Fresh();

  bool loaded = false;
  {
    FileStorage storage(dir);
    HeadlessDevice device("en_US.UTF-8", true);
    Platform::Install(&storage, &device);
    WriteFile(dir / "Save.json", text);
    WriteFile(dir / "SaveT.json", text);
    loaded = RoundTrip<SS::Save>(dir / "Save.json", "Save.json");
    loaded = RoundTrip<ST::Save>(dir / "SaveT.json", "SaveT.json") || loaded;
    Platform::Install(nullptr, nullptr);
  }
  // A damaged file only ever gives the first start, which the seeds cover;
  // a loaded one is played: the game starts from it, runs, quits.
  if (!loaded) return 0;
  const std::filesystem::path play = scratch.Fresh();
  WriteFile(play / "Save.json", text);
  WriteFile(play / "SaveT.json", text);
  {
    Game::Options options;
    options.dataDir = play;
    options.assetsDir = fuzz::Assets();
    options.locale = "en_US.UTF-8";
    options.offline = true;
    options.freshProcess = true;
    Game game(options);
    for (int i = 0; i < 3; ++i) game.Step();
    game.Quit();
  }
  {
    FileStorage storage(play);
    HeadlessDevice device("en_US.UTF-8", true);
    Platform::Install(&storage, &device);
    SS::Save save;
    ST::Save arcade;
    const auto s = SaveFile::Load(play / "Save.json", save);
    const auto t = SaveFile::Load(play / "SaveT.json", arcade);
    Platform::Install(nullptr, nullptr);
    if (s == SaveFile::Result::Damaged || t == SaveFile::Result::Damaged) {
      fuzz::Broken("the game's own quit wrote a save the next start cannot read");
    }
  }
  return 0;
}
