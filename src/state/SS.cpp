/*
 * Loads, holds and writes the progress record. Awake settles the path, reads the record, picks
 * orientation and scene from it and refreshes the story variables last. After a successful load
 * sv->SaveVrbls and Vrbl::Vrbls are the same list, and ToJson joins them again before a write.
 */
#include "state/SS.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/StaticReset.h"
#include "platform/Platform.h"
#include "state/SaveFile.h"

std::shared_ptr<SS::Save> SS::sv = std::make_shared<SS::Save>();
std::string SS::path;

namespace {
// Back to what a new process holds (see StaticReset).
const bool kResetRegistered = StaticReset::Register([] {
  SS::sv = std::make_shared<SS::Save>();
  SS::path.clear();
});
}  // namespace

namespace {
constexpr const char* kArcadeScene = "FireBalls";
}

bool SS::KnownLanguage(lng language) {
  // Relies on rus and por being the two ends of a range without gaps.
  const int n = static_cast<int>(language);
  return n >= static_cast<int>(lng::rus) && n <= static_cast<int>(lng::por);
}

lng SS::LanguageFor(const std::string& code) {
  // Codes are compared whole: "es" gives por, while an unlisted "de" gives eng.
  if (code == "ru" || code == "uk" || code == "be") return lng::rus;
  if (code == "pt" || code == "es") return lng::por;
  return lng::eng;
}

Json SS::ToJson() {
  // The live list may have been replaced since the load; without this the old one would be
  // written.
  sv->SaveVrbls = Vrbl::Vrbls;
  return Json(*sv);
}

bool SS::Quit() {
  const Json json = ToJson();
  // Lets a save work even when Awake has not set the path.
  if (path.empty()) path = (Platform::storage().DataDir() / "Save.json").string();
  return SaveFile::Write(path, json);
}

void SS::Awake() {
  path = (Platform::storage().DataDir() / "Save.json").string();
  LoadRecord();
  ChooseScene();
  Vrbl::UpdateVrbls();
}

void SS::LoadRecord() {
  // Filled apart from sv, so a failed read leaves the current record untouched.
  auto loaded = std::make_shared<Save>();
  const SaveFile::Result result = SaveFile::Load(path, *loaded);
  if (result == SaveFile::Result::Loaded || result == SaveFile::Result::Mended) {
    sv = loaded;
    if (!sv->SaveVrbls) sv->SaveVrbls = std::make_shared<Vrbl::List>();
    Vrbl::Vrbls = sv->SaveVrbls;
    if (!KnownLanguage(sv->Lang)) {
      // Every text would be blank: take the device's language as a first start does.
      Debug::LogWarning("the saved language " + std::to_string(static_cast<int>(sv->Lang)) +
                        " is not one of the game's; the device language is used");
      sv->Lang = LanguageFor(Platform::device().Language());
    }
    return;
  }
  if (result == SaveFile::Result::Damaged) {
    // The damaged file was kept aside; go on as on a first start.
    sv = std::make_shared<Save>();
    Vrbl::Vrbls = Vrbl::DefaultList();
  }
  // Results other than Loaded, Mended and Damaged arrive with the record already in memory, and
  // only its language is replaced.
  const std::string language = Platform::device().Language();
  Debug::Log("device language: " + language);
  sv->Lang = LanguageFor(language);
}

void SS::ChooseScene() {
  Device& device = Platform::device();
  // The scene actually running wins over the record: a saved Novella becomes FireBall inside the
  // arcade. The !inArcade test below keeps the arcade from loading itself again.
  const bool inArcade = gameObject().scene().name() == kArcadeScene;
  if (inArcade) {
    device.RequestOrientation(ScreenOrientation::Portrait);
    sv->CrntScene = ::CrntScene::FireBall;
  }
  if (sv->CrntScene == ::CrntScene::Novella) device.RequestOrientation(ScreenOrientation::Landscape);
  if (sv->CrntScene == ::CrntScene::FireBall && !inArcade) {
    device.RequestOrientation(ScreenOrientation::Portrait);
    SceneManager::LoadSceneAsync(kArcadeScene);
    _async = true;
  }
}

void SS::Start() {
  // Shares the pointer rather than copying, so changes to the active hero reach the Tarvik record
  // as well.
  if (!sv->Player) sv->Player = sv->Tarvik;
}

void SS::OnApplicationPause(bool paused) {
  if (paused) Quit();
}

void SS::OnApplicationQuit() { Quit(); }
