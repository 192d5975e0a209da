#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "state/CrntScene.h"

class Label;
class Slider;

// The panel that takes the player from the novel into the arcade: cloned at
// the scene root by the laboratory's robot. It turns the screen to portrait,
// records that the game is now in the arcade, saves both records at once
// (leaving the game during the wait loses nothing) and lets the arcade scene
// in once its bar has filled — ten seconds at the usual speed, however fast
// the scene is ready.
class LoadingScreen : public Component {
 public:
  using CrntScene = ::CrntScene;

  // --- configured by the template ---
  Ref<Slider> _slider;
  Ref<Label> _progress;  // "37%"
  float speed = 0.1f;    // of the bar per second
  std::string _loadScene = "FireBalls";
  Ref<Label> _title;

  // --- run time ---
  std::shared_ptr<SceneManager::AsyncOperation> _async;
  float time = 0.0f;  // the bar's fill
  bool _go = true;    // the bar is still filling

  // The title for a Kepler level.
  static std::string Title(int lvlKepler);
  // What the label shows for a fill: whole percent, halves to even.
  static std::string Percent(float fill);
  // Shared with the way back. The held load of `sceneName`, which saves
  // both records (`novelFirst` or the arcade's first) right before the new
  // scene is built, so what changed during the wait is not lost either.
  // Null, logged, when a switch is already under way or there is no such scene.
  static std::shared_ptr<SceneManager::AsyncOperation> BeginSwitch(const std::string& sceneName, bool novelFirst);
  static void SaveBoth(bool novelFirst);

  void Start() override;
  void Update() override;

 private:
  void Release();
  bool released_ = false;
};
