#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"

class Object;
class TweenNode;
struct Clock;

// Runs the tweens of one scene (see Tween.h for making them).
class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Advances every tween by dt; tweens whose target died are killed
  // silently, finished and killed ones are dropped.
  void Step(float dt);
  // Kills every tween without callbacks (scene unload).
  void Clear();
  std::size_t ActiveCount() const;

  // The manager of the target's scene, or of the active scene without a
  // target; null when the target is gone or there is no scene.
  static TweenManager* Of(const Ref<Object>& target);
  // Hands a new tween to the manager of its scene; false (and nothing runs)
  // when its target is already gone.
  static bool Register(const std::shared_ptr<TweenNode>& node);

  int KillTarget(const Ref<Object>& target, bool complete);
  bool IsTweening(const Ref<Object>& target) const;

 private:
  struct Entry {
    std::shared_ptr<TweenNode> node;
    std::uint64_t bornFrame;
    bool fresh;
  };
  void Add(const std::shared_ptr<TweenNode>& node, const Clock& clock);
  bool Runs(const Entry& entry, const Ref<Object>& target) const;

  std::vector<Entry> tweens_;
  const Clock* clock_ = nullptr;  // the scene's; tells "made this frame" from "made before it"
  std::uint64_t epoch_ = 0;       // bumped by Clear, so a Step in progress stops
};
