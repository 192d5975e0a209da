#include "engine/Scene.h"

#include <algorithm>
#include "engine/Assert.h"
#include "engine/Component.h"

namespace {
Scene* gActive = nullptr;

// Children are walked through a copy so hooks may re-parent or add objects.
std::vector<GameObject*> ChildrenOf(const GameObject& object) { return object.children(); }
}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)), tweens_(std::make_unique<TweenManager>()) {}

Scene::~Scene() {
  DestroyAll();
  if (gActive == this) gActive = nullptr;
}

Scene* Scene::Active() { return gActive; }
void Scene::SetActive(Scene* scene) { gActive = scene; }

// ---------------------------------------------------------------- building

GameObject* Scene::CreateObject(std::string objectName, GameObject* parent) {
  VG_ASSERT(!parent || &parent->scene() == this, "CreateObject: the parent belongs to another scene");
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(objectName)));
  GameObject* object = objects_.back().get();
  object->parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(object);
  if (parent && parent->destroyPending_) object->destroyPending_ = true;
  return object;
}

GameObject* Scene::Instantiate(const Prefab& prefab, GameObject* parent) {
  ++buildDepth_;
  GameObject* root = CreateObject(prefab.name, parent);
  if (prefab.build) prefab.build(*root);
  if (--buildDepth_ == 0) FinishBuild({root});  // an outer build activates everything together
  return root;
}

void Scene::FinishBuild(std::vector<GameObject*> trees) {
  std::vector<Ref<Component>> built;
  built.swap(builtComponents_);
  for (GameObject* tree : trees) {
    Ref<GameObject> alive = tree;
    if (alive && tree->activeInHierarchy()) ActivateTree(*tree);
  }
  // Objects outside the build that it switched on.
  std::vector<Ref<GameObject>> switchedOn;
  switchedOn.swap(buildActivations_);
  for (const Ref<GameObject>& ref : switchedOn) {
    GameObject* object = ref.get();
    if (object && object->activeInHierarchy()) ActivateTree(*object);
  }
  // Components the build attached elsewhere in the scene.
  for (const Ref<Component>& ref : built) {
    Component* c = ref.get();
    if (c && !c->awoken_ && c->gameObject().activeInHierarchy()) ActivateComponent(*c);
  }
}

void Scene::Compose(const std::function<void(Scene&)>& compose) {
  ++buildDepth_;
  compose(*this);
  if (--buildDepth_ == 0) FinishBuild(roots_);
}

void Scene::OnAttached(Component& component) {
  components_.push_back(&component);
  if (component.owner_->destroyPending_) component.destroyPending_ = true;
  if (building()) {
    builtComponents_.push_back(&component);
    return;
  }
  if (component.owner_->activeInHierarchy()) ActivateComponent(component);
}

// ---------------------------------------------------------------- activity

void Scene::ActivateComponent(Component& c) {
  if (c.destroyPending_) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
    if (!c.owner_->activeInHierarchy()) return;  // Awake switched its own object off
  }
  if (c.enabled_ && !c.enableCalled_) {
    c.enableCalled_ = true;
    c.OnEnable();
    if (!c.started_ && !c.startQueued_) {
      c.startQueued_ = true;
      pendingStarts_.push_back(&c);
    }
  }
}

void Scene::DeactivateComponent(Component& c) {
  if (c.enableCalled_) {
    c.enableCalled_ = false;
    c.OnDisable();
  }
  routines_.StopAllOf(c);
}

void Scene::ActivateTree(GameObject& object) {
  const std::size_t count = object.components_.size();
  for (std::size_t i = 0; i < count && i < object.components_.size(); ++i) {
    if (!object.activeInHierarchy()) return;  // a hook switched the tree off again
    ActivateComponent(*object.components_[i]);
  }
  for (GameObject* child : ChildrenOf(object)) {
    Ref<GameObject> alive = child;
    if (alive && child->parent_ == &object && child->activeInHierarchy()) ActivateTree(*child);
  }
}

void Scene::DeactivateTree(GameObject& object) {
  // By index: an OnDisable may add components to this object (they are
  // not enabled, so they need no disable) and so move the vector.
  for (std::size_t i = 0; i < object.components_.size(); ++i) DeactivateComponent(*object.components_[i]);
  for (GameObject* child : ChildrenOf(object)) {
    Ref<GameObject> alive = child;
    if (alive && child->parent_ == &object && child->activeSelf_) DeactivateTree(*child);
  }
}

void Scene::OnActiveChanged(GameObject& object, bool nowActive) {
  if (!nowActive) {
    // At once, in a build too: what the build made has no enabled
    // component yet, but an object outside it may (and its routines run).
    DeactivateTree(object);
  } else if (building()) {
    // Activating may reach into the tree being built, whose hooks wait
    // for the build's end; so the activation waits with them.
    buildActivations_.push_back(&object);
  } else {
    ActivateTree(object);
  }
}

void Scene::OnEnabledChanged(Component& c) {
  if (!c.owner_->activeInHierarchy()) return;
  if (!c.enabled_) {
    if (c.enableCalled_) {
      c.enableCalled_ = false;
      c.OnDisable();
    }
  } else if (!building() || c.awoken_) {
    // A component the running build made is enabled at the build's end;
    // one that already lives outside it, now.
    ActivateComponent(c);
  }
}

void Scene::Reparent(GameObject& object, GameObject* oldParent, GameObject* newParent) {
  const bool wasActive = object.activeInHierarchy();
  (oldParent ? oldParent->children_ : roots_).erase(
      std::find(oldParent ? oldParent->children_.begin() : roots_.begin(),
                oldParent ? oldParent->children_.end() : roots_.end(), &object));
  object.parent_ = newParent;
  (newParent ? newParent->children_ : roots_).push_back(&object);
  // Destruction at the frame's end takes the tree as it is then: moved out
  // of a destroyed parent the object lives on, moved under one it dies.
  InheritDestroyPending(object, newParent && newParent->destroyPending_);
  const bool nowActive = object.activeInHierarchy();
  if (wasActive != nowActive) OnActiveChanged(object, nowActive);
}

void Scene::InheritDestroyPending(GameObject& object, bool parentPending) {
  const bool pending = object.destroyRequested_ || parentPending;
  if (pending == object.destroyPending_) return;  // the subtree already agrees
  object.destroyPending_ = pending;
  for (auto& c : object.components_) c->destroyPending_ = pending || c->destroyRequested_;
  for (GameObject* child : object.children_) InheritDestroyPending(*child, pending);
}

// ---------------------------------------------------------------- frames

void Scene::Step(float dt, const std::function<void()>& input) {
  ++stepDepth_;
  clock_.Advance(dt);
  if (input) input();
  RunPendingStarts();
  frameRequested_ = false;
  RunUpdates();
  routines_.RunDue();
  tweens_->Step(dt);
  RunDestruction();
  --stepDepth_;
}

void Scene::RunPendingStarts() {
  // Index loop: a Start may create components whose Start belongs to this
  // same phase, before their first update.
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* c = pendingStarts_[i].get();
    if (!c) continue;
    c->startQueued_ = false;
    if (c->started_ || c->destroyPending_) continue;
    if (!c->isActiveAndEnabled()) continue;  // queued again on its next enable
    c->started_ = true;
    c->Start();
  }
  pendingStarts_.clear();
}

void Scene::RunUpdates() {
  // Components made by an update wait for the next frame; an update that
  // unloads the scene (DestroyAll) empties the list under this loop.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c || !c->started_ || c->destroyPending_ || !c->isActiveAndEnabled()) continue;
    c->Update();
  }
}

void Scene::ApplicationPause(bool paused) {
  const std::vector<Ref<Component>> all = components_;
  for (const auto& ref : all) {
    Component* c = ref.get();
    if (c && c->awoken_ && c->gameObject().activeInHierarchy()) c->OnApplicationPause(paused);
  }
}

void Scene::ApplicationQuit() {
  const std::vector<Ref<Component>> all = components_;
  for (const auto& ref : all) {
    Component* c = ref.get();
    if (c && c->awoken_ && c->gameObject().activeInHierarchy()) c->OnApplicationQuit();
  }
}

// ---------------------------------------------------------------- destruction

void Scene::MarkDestroyPending(GameObject& object) {
  object.destroyPending_ = true;
  for (auto& c : object.components_) c->destroyPending_ = true;
  for (GameObject* child : object.children_) MarkDestroyPending(*child);
}

void Scene::Destroy(GameObject* object) {
  // Asked for itself, not only through a parent: a child moved out of a
  // destroyed parent may still be destroyed on its own.
  if (!object || object->destroyRequested_) return;
  VG_ASSERT(&object->scene_ == this, "Destroy: the object belongs to another scene");
  object->destroyRequested_ = true;
  MarkDestroyPending(*object);
  pendingObjectDestroys_.push_back(object);
}

void Scene::Destroy(Component* component) {
  if (!component || component->destroyRequested_) return;
  component->destroyRequested_ = true;
  component->destroyPending_ = true;
  pendingComponentDestroys_.push_back(component);
}

void Scene::RunDestruction() {
  // OnDestroy may destroy more; those go in the same pass.
  for (std::size_t i = 0; i < pendingComponentDestroys_.size(); ++i) {
    if (Component* c = pendingComponentDestroys_[i].get()) DestroyComponentNow(*c);
  }
  pendingComponentDestroys_.clear();
  for (std::size_t i = 0; i < pendingObjectDestroys_.size(); ++i) {
    if (GameObject* o = pendingObjectDestroys_[i].get()) DestroyNow(*o);
    // Components destroyed by those OnDestroy hooks.
    for (std::size_t k = 0; k < pendingComponentDestroys_.size(); ++k) {
      if (Component* c = pendingComponentDestroys_[k].get()) DestroyComponentNow(*c);
    }
    pendingComponentDestroys_.clear();
  }
  pendingObjectDestroys_.clear();
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o; });
  std::erase_if(components_, [](const Ref<Component>& c) { return !c; });
}

void Scene::DestroyComponentNow(Component& c) {
  DeactivateComponent(c);
  if (c.awoken_) c.OnDestroy();
  GameObject& owner = *c.owner_;
  auto it = std::find_if(owner.components_.begin(), owner.components_.end(),
                         [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
  if (it != owner.components_.end()) owner.components_.erase(it);  // deletes it
}

void Scene::DestroyNow(GameObject& object) {
  // Children first: when a parent's OnDestroy runs, everything below it has
  // already had its own hooks.
  for (GameObject* child : ChildrenOf(object)) {
    Ref<GameObject> alive = child;
    if (alive && child->parent_ == &object) DestroyNow(*child);
  }
  Ref<GameObject> self = &object;
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    DeactivateComponent(c);
    if (c.awoken_) {
      c.awoken_ = false;  // hooks that re-enter must not run OnDestroy twice
      c.OnDestroy();
    }
  }
  if (!self) return;
  // Children created by the hooks above die with their parent.
  for (GameObject* child : ChildrenOf(object)) {
    if (child->parent_ == &object) DestroyNow(*child);
  }
  (object.parent_ ? object.parent_->children_ : roots_).erase(
      std::find(object.parent_ ? object.parent_->children_.begin() : roots_.begin(),
                object.parent_ ? object.parent_->children_.end() : roots_.end(), &object));
  ForgetObject(object);
}

void Scene::ForgetObject(GameObject& object) {
  for (auto& slot : objects_) {
    if (slot.get() == &object) {
      slot.reset();  // deletes the object and its components
      return;
    }
  }
}

void Scene::DestroyAll() {
  routines_.Clear();
  tweens_->Clear();
  // Roots are destroyed in order; each takes its subtree.
  while (!roots_.empty()) {
    GameObject* root = roots_.front();
    MarkDestroyPending(*root);
    DestroyNow(*root);
  }
  pendingObjectDestroys_.clear();
  pendingComponentDestroys_.clear();
  pendingStarts_.clear();
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o; });
  components_.clear();
  routines_.Clear();
  tweens_->Clear();
}

// ---------------------------------------------------------------- finding

GameObject* Scene::Find(std::string_view nameOrPath) const {
  if (nameOrPath.find('/') != std::string_view::npos) {
    const GameObject* level = nullptr;
    std::string_view rest = nameOrPath;
    while (!rest.empty()) {
      const std::size_t cut = rest.find('/');
      const std::string_view part = rest.substr(0, cut);
      rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
      const std::vector<GameObject*>& candidates = level ? level->children() : roots_;
      auto it = std::find_if(candidates.begin(), candidates.end(),
                             [&](const GameObject* o) { return o->name == part; });
      if (it == candidates.end()) return nullptr;
      level = *it;
    }
    return level && level->activeInHierarchy() ? const_cast<GameObject*>(level) : nullptr;
  }
  for (const auto& o : objects_) {
    if (o && o->name == nameOrPath && o->activeInHierarchy()) return o.get();
  }
  return nullptr;
}

std::size_t Scene::objectCount() const {
  return std::count_if(objects_.begin(), objects_.end(), [](const std::unique_ptr<GameObject>& o) { return o != nullptr; });
}
