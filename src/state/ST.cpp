/*
 * Keeps one shared record in memory and ties it to its file: Awake loads it, and a pause or quit
 * writes it back. Quit builds the path itself when it runs before Awake.
 */
#include "state/ST.h"

#include "engine/StaticReset.h"
#include "platform/Platform.h"
#include "state/SaveFile.h"

std::shared_ptr<ST::Save> ST::sv = std::make_shared<ST::Save>();
std::string ST::path;

namespace {
// Back to what a new process holds (see StaticReset).
const bool kResetRegistered = StaticReset::Register([] {
  ST::sv = std::make_shared<ST::Save>();
  ST::path.clear();
});
}  // namespace

bool ST::Quit() {
  if (path.empty()) path = (Platform::storage().DataDir() / "SaveT.json").string();
  return SaveFile::Write(path, ToJson());
}

void ST::Awake() {
  path = (Platform::storage().DataDir() / "SaveT.json").string();
  auto loaded = std::make_shared<Save>();
  const SaveFile::Result result = SaveFile::Load(path, *loaded);
  // A missing file leaves the current record alone, so progress made before anything was saved
  // survives another Awake.
  if (result == SaveFile::Result::Loaded || result == SaveFile::Result::Mended) sv = loaded;
  if (result == SaveFile::Result::Damaged) sv = std::make_shared<Save>();
}

void ST::OnApplicationPause(bool paused) {
  if (paused) Quit();
}

void ST::OnApplicationQuit() { Quit(); }
