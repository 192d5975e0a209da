/*
 * Keeps one node's place in the scene tree, its active state and its components. Sibling order
 * lives in the parent's child list, or in the scene's root list when there is no parent, so the
 * ordering methods choose between the two. Changes of parent, activity and components are passed
 * on to the scene.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Assert.h"
#include "engine/Scene.h"

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(scene), transform_(*this) {}

GameObject::~GameObject() = default;

RectTransform& GameObject::rectTransform() {
  if (!rect_) rect_ = std::make_unique<RectTransform>();
  return *rect_;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (!o->activeSelf_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Under an inactive ancestor the object is inactive either way, so the scene is told only when
  // the whole chain above is active.
  const bool parentActive = !parent_ || parent_->activeInHierarchy();
  activeSelf_ = active;
  if (parentActive) scene_.OnActiveChanged(*this, active);
}

GameObject* GameObject::GetChild(int index) const {
  VG_ASSERT(index >= 0 && index < childCount(), "GetChild: index outside 0..childCount-1");
  return children_[static_cast<std::size_t>(index)];
}

int GameObject::GetSiblingIndex() const {
  const std::vector<GameObject*>& siblings = parent_ ? parent_->children_ : scene_.roots_;
  auto it = std::find(siblings.begin(), siblings.end(), this);
  return static_cast<int>(it - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
  std::vector<GameObject*>& siblings = parent_ ? parent_->children_ : scene_.roots_;
  auto it = std::find(siblings.begin(), siblings.end(), this);
  siblings.erase(it);
  // Clamped after the erase, so the index counts the other siblings: in a list of three,
  // SetAsLastSibling passes 3, which becomes 2, the last place.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void GameObject::SetAsLastSibling() {
  const std::vector<GameObject*>& siblings = parent_ ? parent_->children_ : scene_.roots_;
  SetSiblingIndex(static_cast<int>(siblings.size()));
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_) {
    if (o == ancestor) return true;
  }
  return false;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  VG_ASSERT(!newParent || (newParent != this && !newParent->IsChildOf(this)),
            "SetParent: an object cannot become a child of itself or of its own descendant");
  VG_ASSERT(!newParent || &newParent->scene_ == &scene_, "SetParent: both objects must be in the same scene");
  // Captured before the move, so that the old world pose can be put back under the new parent.
  const glm::vec3 worldPos = transform_.position();
  const glm::quat worldRot = transform_.rotation();
  const glm::vec3 worldScale = transform_.lossyScale();

  GameObject* oldParent = parent_;
  scene_.Reparent(*this, oldParent, newParent);

  if (worldPositionStays) {
    transform_.SetPosition(worldPos);
    transform_.SetRotation(worldRot);
    const glm::vec3 parentScale = newParent ? newParent->transform_.lossyScale() : glm::vec3(1.0f);
    // Divided per axis: world scale 2 under a parent of scale 4 gives local scale 0.5.
    transform_.localScale = worldScale / parentScale;
  }
}

void GameObject::DetachChild(GameObject* child) {
  std::erase(children_, child);
}

GameObject* GameObject::FindChild(std::string_view childName) const {
  for (GameObject* child : children_) {
    if (child->name == childName) return child;
  }
  // Deeper levels come second, so a direct child wins over a grandchild of the same name under an
  // earlier sibling.
  for (GameObject* child : children_) {
    if (GameObject* found = child->FindChild(childName)) return found;
  }
  return nullptr;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // Owner and list entry are set first, so OnAttached gets a component already in place.
  raw->owner_ = this;
  components_.push_back(std::move(component));
  scene_.OnAttached(*raw);
  return raw;
}
