#pragma once
#include <filesystem>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <vector>

#include "engine/JsonFields.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"
#include "platform/FileStorage.h"
#include "platform/LogFile.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/SpeechRecorder.h"

class Scene;

// Where the game's data and pictures are read from.
std::filesystem::path ResolveAssetsDir(const std::string& flag);

// The running game: platform services, the scenes and the frame loop. The
// window and the headless runner drive the same object.
class Game {
 public:
  struct Options {
    std::filesystem::path dataDir;  // empty: the standard place
    std::filesystem::path assetsDir;
    std::string locale;  // empty: from the environment
    bool offline = false;
    std::uint64_t seed = 1;  // of every random choice; the window passes the clock
    // Tests run many games in one process: start them from the records a
    // fresh process would have.
    bool freshProcess = false;
    glm::ivec2 windowSize = Screen::kLandscape;  // the headless window; turned by orientation requests
    bool window = false;               // a real window turns itself (see WindowLoop)
    // A start with a saved game opens the title menu (the window's; a
    // script asks for it with `title`).
    bool title = false;
  };

  static constexpr float kFixedStep = 1.0f / 60.0f;

  explicit Game(const Options& options);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  void Step(float dt = kFixedStep);
  // Events for the next frame's input phase (the window's, or the runner's taps).
  void QueueInput(const InputEvent& event) { pendingInput_.push_back(event); }
  // Draws the current frame with the renderer (when there is one).
  void Render();
  // Also shows the save slots' pictures, which live in the data folder.
  void SetRenderer(Renderer* renderer);
  // The window (or headless window) changed size.
  void SetWindowSize(glm::ivec2 size);
  void Pause();
  void Resume();
  void Quit();
  // The player chose Quit in a menu (saved already); the window closes.
  bool QuitRequested() const { return quitRequested_; }
  static void SaveAll();
  // Whether the latest write of a save file failed (the player was told).
  bool LastSaveFailed() const;

  Scene& scene() const;
  UiSystem& ui() { return ui_; }
  const UiSystem& ui() const { return ui_; }
  HeadlessDevice& device() { return *device_; }
  const std::filesystem::path& dataDir() const { return storage_->DataDir(); }
  const std::filesystem::path& assetsDir() const { return assetsDir_; }

  // What the runner checks: frame, time, scene, and both records as saved.
  Json Snapshot() const;

 private:
  void FollowOrientation();
  void TellUnsaved();
  // The save slots' pictures asked for during the frame, of the game
  // without the menus over it.
  void TakeThumbnails();

  std::unique_ptr<FileStorage> storage_;
  std::unique_ptr<LogFile> logFile_;
  std::unique_ptr<HeadlessDevice> device_;
  // The voice of a run without a synthesiser (headless, the tests).
  std::unique_ptr<SpeechRecorder> speechRecorder_;
  std::filesystem::path assetsDir_;
  UiSystem ui_{nullptr};
  bool turnsWithOrientation_ = true;
  std::vector<InputEvent> pendingInput_;
  bool quit_ = false;
  bool quitRequested_ = false;
  std::vector<std::filesystem::path> thumbnails_;
  std::optional<std::string> unsavedProblem_;  // a failed save not yet told to the player
  std::uint64_t frames_ = 0;  // across scene loads, unlike a scene's own clock
  double time_ = 0.0;
};
