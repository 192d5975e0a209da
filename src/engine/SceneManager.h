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

  // A load in the background. Compositions build in one go, so "loading"
  // is waiting for leave to activate: the new scene is built only once its
  // activation is allowed, after the frame in which it was, because building
  // it runs its save components, which read the files the running scene is
  // still to write.
  class AsyncOperation {
   public:
    explicit AsyncOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}
    // While false the load is ready and held back.
    bool allowSceneActivation = true;
    // Runs right before the running scene is torn down for this one, once.
    std::function<void()> beforeActivation;
    // 0.9 while held back (ready but waiting), 1 once the scene is running.
    float progress() const { return done_ ? 1.0f : 0.9f; }
    bool isDone() const { return done_; }
    const std::string& sceneName() const { return sceneName_; }

   private:
    friend class SceneManager;
    std::string sceneName_;
    bool done_ = false;
  };

  static void Register(const std::string& name, Composition compose);
  static bool IsRegistered(const std::string& name);

  // Replaces the running scene now (its objects get their destroy hooks).
  // Not from inside a frame or a composition, where the running scene is
  // still in use: from there, LoadSceneAsync.
  static Scene* LoadScene(const std::string& name);
  // Replaces the running scene after the current frame has finished (with
  // `allowActivation` false: after the frame in which the returned
  // operation's allowSceneActivation becomes true). A later request takes
  // the place of one still pending.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, bool allowActivation = true);
  // A load has been asked for and has not replaced the scene yet (held back or not).
  static bool LoadPending();

  static Scene* ActiveScene() { return Scene::Active(); }
  // One frame of the running scene, then any load asked for during it.
  static void Step(float dt, const std::function<void()>& input = {});
  // Every load asked for since the start, in order (for tests and the runner).
  static const std::vector<std::string>& LoadRequests();

  // Tears the running scene down and forgets the compositions.
  static void Reset();
};
