#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class GameObject;

// Position, rotation and scale of a game object relative to its parent.
// World values are composed through the parent chain on demand; nothing is
// cached, so a re-parented or moved parent is always seen at once.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  glm::vec3 localPosition{0.0f};
  glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale{1.0f};

  glm::vec3 localEulerAngles() const;  // degrees
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::mat4 LocalMatrix() const;
  glm::mat4 WorldMatrix() const;

  glm::vec3 position() const;
  void SetPosition(const glm::vec3& world);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& world);
  glm::vec3 eulerAngles() const;  // world, degrees
  glm::vec3 lossyScale() const;

  // Directions of the local axes in world space.
  glm::vec3 forward() const;
  glm::vec3 up() const;
  glm::vec3 right() const;

  GameObject& gameObject() const { return owner_; }

 private:
  const Transform* ParentTransform() const;
  GameObject& owner_;
};
