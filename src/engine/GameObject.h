#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

class Component;
class Scene;

// A node of the scene tree: a name, an active flag, ordered children and
// the components that give it behaviour. The scene owns every game object;
// other code holds Ref<GameObject>.
class GameObject : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  std::string name;

  Scene& scene() const { return scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // A rect transform is made on first use; only objects under a canvas
  // carry one.
  RectTransform& rectTransform();
  bool hasRectTransform() const { return rect_ != nullptr; }

  // --- activity ---
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // --- hierarchy ---
  GameObject* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  const std::vector<GameObject*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // worldPositionStays keeps the world pose (Transform) across the move.
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  // Depth-first search below this object (not including it).
  GameObject* FindChild(std::string_view childName) const;
  bool IsChildOf(const GameObject* ancestor) const;

  // --- components ---
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args);
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInChildren() const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  bool destroyPending() const { return destroyPending_; }

 private:
  friend class Scene;
  Component* Attach(std::unique_ptr<Component> component);
  void DetachChild(GameObject* child);

  Scene& scene_;
  Transform transform_;
  std::unique_ptr<RectTransform> rect_;
  bool activeSelf_ = true;
  bool destroyPending_ = false;    // dies at the frame's end (itself or with an ancestor)
  bool destroyRequested_ = false;  // Destroy was called on this very object
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

#include "engine/Component.h"

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
  return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <typename T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <typename T>
T* GameObject::GetComponentInChildren() const {
  if (T* own = GetComponent<T>()) return own;
  for (GameObject* child : children_) {
    if (T* found = child->GetComponentInChildren<T>()) return found;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  for (GameObject* child : children_) {
    auto below = child->GetComponentsInChildren<T>();
    out.insert(out.end(), below.begin(), below.end());
  }
  return out;
}
