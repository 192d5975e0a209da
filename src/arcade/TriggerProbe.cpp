/*
 * Tests a ball against turned boxes and reports the boxes newly touched since the previous call,
 * by comparing this call's touches with the remembered ones.
 */
#include "arcade/TriggerProbe.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "arcade/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace {

glm::vec3 WorldCentre(const BoxCollider& c) {
  const Transform& t = c.transform();
  // The collider's offset is scaled and turned with its object before it is added.
  return t.position() + t.rotation() * (c.center * t.lossyScale());
}

}  // namespace

bool TriggerProbe::Touches(const BoxCollider& ball, const BoxCollider& box) {
  const float radius = 0.5f * std::abs(ball.size.x * ball.transform().lossyScale().x);
  const Transform& t = box.transform();
  const glm::vec3 half = 0.5f * glm::abs(box.size * t.lossyScale());
  const glm::quat turn = t.rotation();
  // The box's closest point to the ball's centre, along each of its axes.
  const glm::vec3 d = WorldCentre(ball) - WorldCentre(box);
  glm::vec3 closest{0.0f};
  for (int i = 0; i < 3; ++i) {
    glm::vec3 axis{0.0f};
    axis[i] = 1.0f;
    axis = turn * axis;
    // Clamping to the half size keeps the point on or in the box. With half size 1 and the ball
    // 1.2 out along an axis, the gap is 0.2: a radius of 0.15 misses, 0.5 touches. A centre inside
    // gives gap 0.
    closest += axis * std::clamp(glm::dot(d, axis), -half[i], half[i]);
  }
  const glm::vec3 gap = d - closest;
  return glm::dot(gap, gap) <= radius * radius;
}

std::vector<BoxCollider*> TriggerProbe::Entered(GameObject& self) {
  std::vector<BoxCollider*> entered;
  auto* ball = self.GetComponent<BoxCollider>();
  if (!ball) return entered;
  std::vector<Ref<BoxCollider>> now;
  for (BoxCollider* other : self.scene().FindObjectsOfType<BoxCollider>()) {
    if (&other->gameObject() == &self || other->destroyPending() || !Touches(*ball, *other)) continue;
    now.emplace_back(other);
    const bool before =
        std::any_of(touching_.begin(), touching_.end(), [&](const Ref<BoxCollider>& r) { return r.get() == other; });
    if (!before) entered.push_back(other);
  }
  // Replaced whole, so a box that was left and is met again is reported again.
  touching_ = std::move(now);
  return entered;
}
