#include "app/Scenes.h"

#include "arcade/ComposeArcade.h"
#include "arcade/LoadingPrefabs.h"
#include "comforts/BackStack.h"
#include "comforts/ComfortPrefabs.h"
#include "comforts/SelfVoicing.h"
#include "comforts/ReadingComforts.h"
#include "comforts/ReadingPrefabs.h"
#include "comforts/SkipAuto.h"
#include "dialogs/ComposeDialogs.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/StaticReset.h"
#include "locations/ComposeLocations.h"
#include "locations/T360Click.h"
#include "missions/MissionManager.h"
#include "economy/ComposeEconomy.h"
#include "economy/EdMob.h"
#include "engine/audio/AudioSource.h"
#include "shell/MainAudio.h"
#include "state/SS.h"
#include "state/ST.h"

namespace Scenes {

namespace {
std::filesystem::path gAssetsDir;
// The game sets the folder again after its reset, from its own options.
const bool kAssetsDirReset = StaticReset::Register([] { gAssetsDir.clear(); });

void ComposeSaves(Scene& scene) {
  scene.CreateObject("SS")->AddComponent<SS>();
  scene.CreateObject("ST")->AddComponent<ST>();
}

// The arcade moves the story on through the novel's mission operations,
// which outlive the novel. They find a mission under way by its record, and
// the save the arcade has just read holds only the missions' numbers: this
// manager links them when it is created, as the novel's does. Switched off,
// it publishes nothing and runs no Kepler rows as the arcade opens; the
// novel's operations stay the ones in force.
void ComposeMissionLinks(Scene& scene) {
  auto* links = scene.CreateObject("MissionManager")->AddComponent<MissionManager>();
  links->_missions = MissionManager::LoadMissions(AssetsDir() / "data" / "missions.json");
  links->SetEnabled(false);
}

// The advert wrapper: its adverts preload as the scene builds.
void ComposeAdverts(Scene& scene) { scene.CreateObject("EdMob")->AddComponent<EdMob>(); }

// Skip, auto, history, hiding the box and the reading settings.
void ComposeReading(Scene& scene) {
  GameObject* object = scene.CreateObject("ReadingComforts");
  auto* reading = object->AddComponent<ReadingComforts>();
  reading->_history = ReadingPrefabs::History();
  reading->_settings = ReadingPrefabs::Settings();
  object->AddComponent<SkipAuto>();
}

// The novel's music: Tarvik's and Voviz's playlists and the three single
// pieces, all on one music-group source.
void ComposeMusic(Scene& scene) {
  GameObject* object = scene.CreateObject("MainAudio");
  auto* source = object->AddComponent<AudioSource>();
  source->group = AudioMixer::Group::Music;
  auto* music = object->AddComponent<MainAudio>();
  music->AudioSource = source;
  music->_audioClipsTarvik = {"music_tarvik_1", "music_tarvik_2", "music_tarvik_3"};
  music->_audioClipsVoviz = {"music_voviz_1", "music_voviz_2", "music_voviz_3"};
  music->_startAudio = "music_start";
  music->_battleAudio = "music_battle";
  music->_sliderAudio = "music_slider";
}

// The voice that reads the story and the focused buttons aloud.
void ComposeVoice(Scene& scene) { scene.CreateObject("SelfVoicing")->AddComponent<SelfVoicing>(); }

// The location, the display over it and the panels over both, as one build:
// the display binds the economy's parts when it is created.
void ComposeScreen(Scene& scene) {
  scene.Compose([](Scene& s) {
    GameObject& hud = ComposeLocations::Hud(s);
    ComposeEconomy(s, hud, AssetsDir());
    ComposeLocations::BindHud(hud);
    ComposeLocations::PanelsAndLocations(s, AssetsDir(), hud);
  });
}

// The player's menus over either scene; going back only in the novel, whose
// dialogs and places it returns to.
void ComposeComforts(Scene& scene, bool novel) {
  if (novel) scene.CreateObject("BackStack")->AddComponent<BackStack>();
  ComfortPrefabs::Compose(scene, novel);
}
}  // namespace

void SetAssetsDir(const std::filesystem::path& dir) { gAssetsDir = dir; }
const std::filesystem::path& AssetsDir() { return gAssetsDir; }

void ComposeNovella(Scene& scene) {
  // The laboratory's robot opens the arcade through its loading screen.
  T360Click::LoadScreen = LoadingPrefabs::ToArcade();
  ComposeSaves(scene);
  ComposeMusic(scene);
  ComposeAdverts(scene);
  ComposeVoice(scene);
  ComposeDialogs(scene, AssetsDir());
  ComposeScreen(scene);
  ComposeComforts(scene, true);
  ComposeReading(scene);
}

void ComposeFireBalls(Scene& scene) {
  ComposeSaves(scene);
  ComposeMissionLinks(scene);
  ComposeAdverts(scene);
  ComposeVoice(scene);
  ComposeArcade(scene, AssetsDir());
  ComposeComforts(scene, false);
  ComposeReading(scene);
}

void RegisterAll() {
  SceneManager::Register(kNovella, ComposeNovella);
  SceneManager::Register(kFireBalls, ComposeFireBalls);
}

}  // namespace Scenes
