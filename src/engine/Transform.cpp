/*
 * World reads recurse up to the root, and world setters convert against the parent's current pose
 * and store only local values, so a later parent move still carries the object along.
 */
#include "engine/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"

// Angles are recovered from the quaternion, so a set 370 reads back as about 10.
glm::vec3 Transform::localEulerAngles() const { return glm::degrees(glm::eulerAngles(localRotation)); }

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { localRotation = glm::quat(glm::radians(degrees)); }

glm::mat4 Transform::LocalMatrix() const {
  // Points are scaled first, then rotated, then moved, as each call multiplies on the right.
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
  m *= glm::mat4_cast(localRotation);
  return glm::scale(m, localScale);
}

const Transform* Transform::ParentTransform() const {
  GameObject* parent = owner_.parent();
  return parent ? &parent->transform() : nullptr;
}

glm::mat4 Transform::WorldMatrix() const {
  const Transform* p = ParentTransform();
  return p ? p->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::position() const { return glm::vec3(WorldMatrix()[3]); }

void Transform::SetPosition(const glm::vec3& world) {
  const Transform* p = ParentTransform();
  // With an unrotated parent at x = 10 and scale 2, world x = 14 is stored as 2.
  localPosition = p ? glm::vec3(glm::inverse(p->WorldMatrix()) * glm::vec4(world, 1.0f)) : world;
}

glm::quat Transform::rotation() const {
  const Transform* p = ParentTransform();
  return p ? p->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const glm::quat& world) {
  const Transform* p = ParentTransform();
  localRotation = p ? glm::inverse(p->rotation()) * world : world;
}

glm::vec3 Transform::eulerAngles() const { return glm::degrees(glm::eulerAngles(rotation())); }

glm::vec3 Transform::lossyScale() const {
  const Transform* p = ParentTransform();
  // Multiplied per axis ignoring rotation, so only approximate under a turned, unevenly scaled
  // parent.
  return p ? p->lossyScale() * localScale : localScale;
}

// Built from rotations alone, so scale never alters these directions.
glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
