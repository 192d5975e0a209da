/*
 * Runs a held scene load behind a filling bar. Start gets the load from BeginSwitch, or removes
 * its own object when that returns null. Update then advances the bar by clock time, not by the
 * load's real progress, and hands over to Release, which lets the scene in. BeginSwitch and
 * SaveBoth are static, so the panel for the way back uses them with its own timing.
 */
#include "arcade/LoadingScreen.h"

#include <cmath>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "platform/Platform.h"
#include "state/SS.h"
#include "state/ST.h"

std::string LoadingScreen::Title(int lvlKepler) { return "VOZURO_360 LEVEL " + std::to_string(lvlKepler); }

std::string LoadingScreen::Percent(float fill) {
  // nearbyint rounds as the current mode says: to nearest, halves to even.
  return std::to_string(static_cast<long>(std::nearbyint(fill * 100.0f))) + "%";
}

std::shared_ptr<SceneManager::AsyncOperation> LoadingScreen::BeginSwitch(const std::string& sceneName,
                                                                          bool novelFirst) {
  if (!SceneManager::IsRegistered(sceneName)) {
    Debug::LogError("the loading panel has no scene \"" + sceneName + "\" to load");
    return nullptr;
  }
  if (SceneManager::LoadPending()) {
    // A second tap, or a second panel: the first switch goes on alone.
    Debug::LogWarning("a scene switch is already under way; \"" + sceneName + "\" is not loaded again");
    return nullptr;
  }
  auto load = SceneManager::LoadSceneAsync(sceneName, false);
  load->beforeActivation = [novelFirst] { SaveBoth(novelFirst); };
  return load;
}

void LoadingScreen::SaveBoth(bool novelFirst) {
  if (novelFirst) {
    SS::Quit();
    ST::Quit();
  } else {
    ST::Quit();
    SS::Quit();
  }
}

void LoadingScreen::Start() {
  // Asked for before anything else, so a refused panel changes neither the orientation nor the
  // records.
  _async = BeginSwitch(_loadScene, true);
  if (!_async) {
    // The first panel goes on; this one would only cover it with an empty bar.
    scene().Destroy(&gameObject());
    return;
  }
  Platform::device().RequestOrientation(ScreenOrientation::Portrait);
  SS::sv->CrntScene = CrntScene::FireBall;
  if (_title) _title->text = Title(ST::sv->LvlKepler);
  if (_progress) _progress->text = Percent(0.0f);
  SaveBoth(true);
}

void LoadingScreen::Update() {
  if (!_async) return;
  if (_go) {
    time += scene().clock().deltaTime * speed;
    if (_slider) _slider->SetValue(time);
    // The frame that passes 1.0 is pulled back to 0.99, so the label reads 99%; the following
    // Update finds _go false and Release writes 100%. Later frames still call Release, and
    // released_ turns those calls into nothing.
    if (time > 1.0f) {
      _go = false;
      time = 0.99f;
    }
    if (_progress) _progress->text = Percent(time);
    return;
  }
  Release();
}

void LoadingScreen::Release() {
  if (released_) return;
  released_ = true;
  _async->allowSceneActivation = true;
  if (_progress) _progress->text = "100%";
}
