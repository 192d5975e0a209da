#pragma once
#include <cstdint>

#include "engine/Object.h"
#include "engine/Routine.h"

class GameObject;
class Scene;
class Transform;

// Behaviour attached to a game object. The scene calls the hooks below at
// fixed moments of an object's life; see Scene for the order within a frame.
class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;

  // A disabled component keeps its object but gets no start/update and is
  // not counted as active.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  // Destroyed this frame (itself or with its object): it takes no input.
  bool destroyPending() const { return destroyPending_; }

  // Timed routines belong to the component that started them: they are
  // destroyed when its object is destroyed or deactivated.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(Coroutine handle);
  void StopAllCoroutines();

  // --- lifecycle hooks ---
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Scene;
  friend class GameObject;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not since
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyPending_ = false;
  bool destroyRequested_ = false;  // Destroy was called on this very component
};
