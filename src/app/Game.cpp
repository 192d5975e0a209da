#include "app/Game.h"

#include "app/EconomyCommands.h"
#include "app/LocationCommands.h"
#include "app/RunnerSnapshots.h"
#include "app/Scenes.h"
#include "comforts/ComfortLayers.h"
#include "comforts/MenuHost.h"
#include "comforts/SaveSlots.h"
#include "comforts/TitleMenu.h"
#include "engine/ui/Canvas.h"
#include "comforts/SeenPhrases.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogAutomation.h"
#include "engine/Debug.h"
#include "shell/PlayerSettings.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/StaticReset.h"
#include "engine/ui/Input.h"
#include "platform/FileIO.h"
#include "platform/LogFile.h"
#include "platform/Platform.h"
#include "shell/ComfortActions.h"
#include "shell/LaungeSystem.h"
#include "state/SS.h"
#include "state/SaveFile.h"
#include "state/ST.h"
#include "state/Vrbl.h"

namespace {

std::filesystem::path ExecutableDir() { return FileIO::ExecutablePath().parent_path(); }

}  // namespace

std::filesystem::path ResolveAssetsDir(const std::string& flag) {
  if (!flag.empty()) return flag;
  // In the build tree the executable reads the source tree's assets, so an
  // author sees a change without installing.
  const std::filesystem::path exeDir = ExecutableDir();
  if (exeDir == std::filesystem::path(VELGRAD_BUILD_DIR)) return VELGRAD_SOURCE_ASSETS;
  const std::filesystem::path installed = exeDir.parent_path() / "share" / "velgrad" / "assets";
  if (std::filesystem::is_directory(installed)) return installed;
  return VELGRAD_INSTALLED_ASSETS;
}

Game::Game(const Options& options) {
  // First: the steps below set process-wide values of their own (the
  // window size) that a reset must not undo.
  if (options.freshProcess) StaticReset::All();
  Random::Seed(options.seed);
  storage_ = std::make_unique<FileStorage>(options.dataDir.empty() ? FileStorage::ResolveDataDir("") : options.dataDir);
  logFile_ = std::make_unique<LogFile>(storage_->DataDir() / "log.txt");
  Debug::SetSink([file = logFile_.get()](std::string_view line) { file->Write(line); });
  device_ = std::make_unique<HeadlessDevice>(options.locale.empty() ? LocaleFromEnvironment() : options.locale,
                                             options.offline);
  assetsDir_ = options.assetsDir.empty() ? ResolveAssetsDir("") : options.assetsDir;
  SetWindowSize(options.windowSize);
  turnsWithOrientation_ = !options.window;
  Platform::Install(storage_.get(), device_.get());
  if (!Speech::Installed()) {
    speechRecorder_ = std::make_unique<SpeechRecorder>();
    Speech::Install(speechRecorder_.get());
  }
  ui_.runAction = [](const std::string& name) { return ComfortActions::Run(name); };
  // How this player reads, and what they have read in earlier games.
  PlayerSettings::Load();
  SeenPhrases::Load();
  // Saves interrupted by a kill leave their temporary files; nothing else
  // would ever remove them.
  SaveFile::RemoveStaleTemporaries(storage_->DataDir() / "Save.json");
  SaveFile::RemoveStaleTemporaries(storage_->DataDir() / "SaveT.json");
  SaveFile::SetOnWriteFailed([this](const std::string& problem) { unsavedProblem_ = problem; });
  SceneManager::Reset();
  Scenes::SetAssetsDir(assetsDir_);
  Scenes::RegisterAll();
  MenuHost::TitlePending = options.title && TitleMenu::HasGameToContinue();
  MenuHost::QuitGame = [this] { quitRequested_ = true; };
  SaveSlots::TakeThumbnail = [this](const std::filesystem::path& file) {
    if (!ui_.renderer()) return false;
    thumbnails_.push_back(file);
    return true;
  };
  SceneManager::LoadScene(Scenes::kNovella);
}

Game::~Game() {
  SaveFile::SetOnWriteFailed(nullptr);
  MenuHost::QuitGame = nullptr;
  SaveSlots::TakeThumbnail = nullptr;
  SceneManager::Reset();  // scene hooks still see the platform
  if (speechRecorder_ && Speech::Installed() == speechRecorder_.get()) Speech::Install(nullptr);
  Platform::Install(nullptr, nullptr);
  Debug::SetSink(nullptr);
  logFile_.reset();
}

Scene& Game::scene() const { return *SceneManager::ActiveScene(); }

void Game::SetWindowSize(glm::ivec2 size) { ui_.SetWindowSize(size); }

void Game::SetRenderer(Renderer* renderer) {
  ui_.SetRenderer(renderer);
  if (renderer) renderer->MountPictures(SaveSlots::kPicturePrefix, storage_->DataDir() / "Slots");
}

void Game::FollowOrientation() {
  if (!turnsWithOrientation_) return;
  // The headless window turns like the real one when the game asks for
  // portrait (the arcade) or landscape (the novel).
  const bool portrait = device_->Orientation() == ScreenOrientation::Portrait;
  const glm::ivec2 size = Screen::size();
  if (portrait != Screen::portrait() && size.x != size.y) SetWindowSize({size.y, size.x});
}

void Game::Step(float dt) {
  ++frames_;
  time_ += dt;
  FollowOrientation();
  std::vector<InputEvent> events;
  events.swap(pendingInput_);
  SceneManager::Step(dt, [&] {
    Input::BeginFrame();
    for (const InputEvent& e : events) ui_.Handle(scene(), e);
  });
  TellUnsaved();
  TakeThumbnails();
}

void Game::TakeThumbnails() {
  if (thumbnails_.empty()) return;
  std::vector<std::filesystem::path> files;
  files.swap(thumbnails_);
  Renderer* renderer = ui_.renderer();
  if (!renderer) return;
  // The menus are what the player saved from, not what they saved.
  std::vector<Canvas*> menus;
  for (Canvas* canvas : scene().FindObjectsOfType<Canvas>()) {
    const std::string& name = canvas->gameObject().name;
    if ((name == ComfortLayers::kMenuCanvas || name == ComfortLayers::kCornerCanvas) && canvas->enabled()) {
      menus.push_back(canvas);
    }
  }
  for (Canvas* canvas : menus) canvas->SetEnabled(false);
  Render();
  for (Canvas* canvas : menus) canvas->SetEnabled(true);
  for (const std::filesystem::path& file : files) {
    if (!renderer->SaveThumbnail(file, SaveSlots::kThumbWidth, SaveSlots::kThumbHeight)) {
      Debug::LogWarning("no picture for the save slot " + file.parent_path().string());
    }
  }
}

void Game::TellUnsaved() {
  // Told between frames, not from inside the save: a save runs in scene
  // hooks and just before a scene is replaced.
  if (!unsavedProblem_) return;
  if (!SaveFile::LastWriteFailed()) {  // a later save got through
    unsavedProblem_.reset();
    return;
  }
  if (!Dialog::Notification) return;  // no dialog hub in this scene yet: tell when there is one
  const std::string text = LaungeSystem::SaveFailed(*unsavedProblem_);
  unsavedProblem_.reset();
  Dialog::Notification(text);
}

bool Game::LastSaveFailed() const { return SaveFile::LastWriteFailed(); }

void Game::Render() {
  FollowOrientation();
  ui_.Draw(scene(), {0.0f, 0.0f, 0.0f, 1.0f});
}

void Game::Pause() { scene().ApplicationPause(true); }

void Game::Resume() { scene().ApplicationPause(false); }

void Game::Quit() {
  if (quit_) return;
  quit_ = true;
  scene().ApplicationQuit();
}

void Game::SaveAll() {
  SS::Quit();
  ST::Quit();
}

Json Game::Snapshot() const {
  Json snap = Json::object();
  const Scene& s = scene();
  snap["frame"] = frames_;
  snap["time"] = static_cast<float>(time_);
  snap["scene"] = s.name();
  snap["save"] = SS::ToJson();
  snap["arcade"] = ST::ToJson();
  snap["ui"] = ui_.Snapshot(scene());
  snap["focus"] = ui_.FocusSnapshot(scene());
  snap["dialogs"] = DialogAutomation::Snapshot(&scene());
  LocationCommands::AddSnapshot(snap, scene());
  EconomyCommands::AddSnapshot(snap, scene());
  RunnerSnapshots::WriteAll(snap, scene());
  return snap;
}
