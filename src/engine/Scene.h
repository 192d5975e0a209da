#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/RoutineScheduler.h"
#include "engine/TweenManager.h"

// One loaded scene: it owns its objects and components, its clock, its
// routines and tweens, and runs a frame in this order:
//   input (by the caller, before Step) -> pending starts -> updates ->
//   routines due -> tweens -> end-of-frame destruction (-> render, by the caller)
class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  const Clock& clock() const { return clock_; }
  RoutineScheduler& routines() { return routines_; }
  TweenManager& tweens() { return *tweens_; }
  // A component that changes what it shows every frame without a tween
  // (a counter counting up) asks for the next frame from its Update; the
  // window otherwise sleeps until the next routine, tween or sound is due.
  void RequestFrame() { frameRequested_ = true; }
  // Whether the last frame's updates asked for another.
  bool FrameRequested() const { return frameRequested_; }

  // The scene the game is running now (set by the scene manager).
  static Scene* Active();
  static void SetActive(Scene* scene);

  // --- building ---
  // A new object under `parent` (at the root when null). Components added
  // to an active object outside a build get their create hook at once.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // Builds the prefab under `parent` and runs the create and enable hooks
  // of its active components in tree order before returning.
  GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr);
  bool building() const { return buildDepth_ > 0; }
  // True while Step runs (input, hooks, routines, tweens, destruction).
  bool inFrame() const { return stepDepth_ > 0; }
  // Runs `compose` as one build: objects and components it makes get their
  // create and enable hooks afterwards, root by root in tree order.
  void Compose(const std::function<void(Scene&)>& compose);

  // --- destruction (deferred to the end of the frame) ---
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  // Destroys everything now (scene unload); hooks run as for Destroy.
  void DestroyAll();

  // --- frames and application hooks ---
  // `input` runs first, once the clock shows the new frame's time: it is
  // where the window's events reach the user interface.
  void Step(float dt, const std::function<void()>& input = {});
  void ApplicationPause(bool paused);
  void ApplicationQuit();

  // --- finding ---
  const std::vector<GameObject*>& roots() const { return roots_; }
  // The first active object with this name, or a '/'-separated path from a root.
  GameObject* Find(std::string_view nameOrPath) const;
  template <typename T>
  T* FindObjectOfType() const;
  template <typename T>
  std::vector<T*> FindObjectsOfType() const;

  std::size_t objectCount() const;

 private:
  bool frameRequested_ = false;
  friend class GameObject;
  friend class Component;

  // Hooks for GameObject and Component.
  void OnAttached(Component& component);
  void OnActiveChanged(GameObject& object, bool nowActive);
  void OnEnabledChanged(Component& component);
  void Reparent(GameObject& object, GameObject* oldParent, GameObject* newParent);

  void FinishBuild(std::vector<GameObject*> trees);  // a copy: hooks may add roots
  void ActivateTree(GameObject& object);
  void DeactivateTree(GameObject& object);
  void ActivateComponent(Component& component);
  void DeactivateComponent(Component& component);
  void RunPendingStarts();
  void RunUpdates();
  void RunDestruction();
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void MarkDestroyPending(GameObject& object);
  void InheritDestroyPending(GameObject& object, bool parentPending);
  void ForgetObject(GameObject& object);

  std::string name_;
  Clock clock_;
  RoutineScheduler routines_{clock_};
  std::unique_ptr<TweenManager> tweens_;

  std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; null once destroyed
  std::vector<GameObject*> roots_;
  std::vector<Ref<Component>> components_;  // creation order: the update order
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Ref<GameObject>> pendingObjectDestroys_;
  std::vector<Ref<Component>> pendingComponentDestroys_;
  std::vector<Ref<Component>> builtComponents_;  // attached during the current build
  std::vector<Ref<GameObject>> buildActivations_;  // outside objects switched on during the build
  int buildDepth_ = 0;
  int stepDepth_ = 0;
};

template <typename T>
T* Scene::FindObjectOfType() const {
  for (const auto& ref : components_) {
    Component* c = ref.get();
    if (!c || !c->gameObject().activeInHierarchy()) continue;
    if (auto* t = dynamic_cast<T*>(c)) return t;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> Scene::FindObjectsOfType() const {
  std::vector<T*> out;
  for (const auto& ref : components_) {
    Component* c = ref.get();
    if (!c || !c->gameObject().activeInHierarchy()) continue;
    if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  }
  return out;
}
