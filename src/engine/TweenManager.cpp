/*
 * Advances the tweens of one scene and finds the scene a tween belongs to. Register resolves the
 * target to a scene and adds the node to that scene's list, and Step then moves the live nodes
 * once per call and drops the ended ones. Callbacks may add, kill or clear tweens during a pass,
 * so Step and KillTarget walk by index up to a count taken at the start and stop once Clear has
 * changed the shared epoch.
 */
#include "engine/TweenManager.h"

#include <algorithm>
#include <utility>

#include "engine/Assert.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Tween.h"

namespace {

Scene* SceneOf(const Ref<Object>& target) {
  // Only an empty ref means the active scene; a ref whose object is gone yields null, fails both
  // casts and gets no scene.
  if (target == Ref<Object>()) return Scene::Active();
  Object* object = target.get();
  if (auto* go = dynamic_cast<GameObject*>(object)) return &go->scene();
  if (auto* component = dynamic_cast<Component*>(object)) return &component->scene();
  return nullptr;
}

}  // namespace

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() { Clear(); }

TweenManager* TweenManager::Of(const Ref<Object>& target) {
  Scene* scene = SceneOf(target);
  return scene ? &scene->tweens() : nullptr;
}

bool TweenManager::Register(const std::shared_ptr<TweenNode>& node) {
  // Must come before SceneOf: a dead target may have turned into an empty ref, which would put the
  // tween in the active scene.
  if (node->TargetGone()) return false;
  Scene* scene = SceneOf(node->target());
  VG_ASSERT(scene, "Tweens: a tween without a target needs an active scene (Scene::SetActive)");
  if (!scene) return false;
  scene->tweens().Add(node, scene->clock());
  return true;
}

void TweenManager::Add(const std::shared_ptr<TweenNode>& node, const Clock& clock) {
  clock_ = &clock;
  tweens_.push_back({node, clock.frameCount, true});
}

void TweenManager::Step(float dt) {
  // By index over the tweens there were at the start: callbacks may add
  // tweens (they wait for the next step) or end any tween (it is skipped).
  const std::uint64_t epoch = epoch_;
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count && epoch == epoch_; ++i) {
    std::shared_ptr<TweenNode> node = tweens_[i].node;  // alive through its own callbacks
    if (node->TargetGone()) node->Finish(false);        // silently: no setter, no callbacks
    if (!node->active() || node->nested() || node->paused()) continue;
    // Made during this frame (before the tween phase): it starts moving on
    // the next one, as a timed routine would.
    if (std::exchange(tweens_[i].fresh, false) && tweens_[i].bornFrame == clock_->frameCount) continue;
    node->Step(dt);
  }
  // Erasing waits until the loop is over so that indices stay valid. Nested nodes go too, as their
  // sequence drives them.
  std::erase_if(tweens_, [](const Entry& e) { return !e.node->active() || e.node->nested(); });
}

void TweenManager::Clear() {
  // Bumped before the list is emptied, so a Step or KillTarget further up the stack stops instead
  // of indexing into it.
  ++epoch_;
  std::vector<Entry> all = std::move(tweens_);
  tweens_.clear();
  for (Entry& e : all) e.node->Finish(false);
}

bool TweenManager::Runs(const Entry& entry, const Ref<Object>& target) const {
  const TweenNode& node = *entry.node;
  return node.active() && !node.nested() && node.hasTarget() && node.target() == target;
}

std::size_t TweenManager::ActiveCount() const {
  return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                                [](const Entry& e) { return e.node->active() && !e.node->nested(); }));
}

int TweenManager::KillTarget(const Ref<Object>& target, bool complete) {
  int killed = 0;
  const std::uint64_t epoch = epoch_;
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count && epoch == epoch_; ++i) {
    // The copy keeps the node alive if its callbacks grow or clear the list. Killed entries stay
    // listed until the next Step.
    std::shared_ptr<TweenNode> node = tweens_[i].node;
    if (!Runs(tweens_[i], target)) continue;
    node->Kill(complete);
    ++killed;
  }
  return killed;
}

bool TweenManager::IsTweening(const Ref<Object>& target) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const Entry& e) { return Runs(e, target); });
}
