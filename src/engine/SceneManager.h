#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"

// Scenes by name. A composition builds a scene's objects as they would be
// set up in an editor; loading replaces the running scene with a fresh one.
class SceneManager {
 public:
  using Composition = std::function<void(Scene&)>;

  static void Register(const std::string& name, Composition compose);
  static bool IsRegistered(const std::string& name);

  // Replaces the running scene now (its objects get their destroy hooks).
  // Not from inside a frame or a composition, where the running scene is
  // still in use: from there, LoadSceneAsync.
  static Scene* LoadScene(const std::string& name);
  // Replaces the running scene after the current frame has finished.
  static void LoadSceneAsync(const std::string& name);
  static bool LoadPending();

  static Scene* ActiveScene() { return Scene::Active(); }
  // One frame of the running scene, then any load asked for during it.
  static void Step(float dt, const std::function<void()>& input = {});
  // Every load asked for since the start, in order (for tests and the runner).
  static const std::vector<std::string>& LoadRequests();

  // Tears the running scene down and forgets the compositions.
  static void Reset();
};
