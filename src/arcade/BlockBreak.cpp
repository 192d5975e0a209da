/*
 * Makes a one-shot burst out of small mesh objects. SetLook only stores the look, and Start hands
 * it to the shards through Emit, so a colour or turn set after Start no longer reaches them.
 * Update then moves, spins and shrinks the shards until the burst's age ends it.
 */
#include "arcade/BlockBreak.h"

#include "arcade/MeshRenderer.h"
#include "arcade/MeshShapes.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"

#include <cmath>

namespace {
constexpr float kGravity = 14.0f;
constexpr float kShardSize = 0.3f;  // of the block's size
}  // namespace

void BlockBreak::SetLook(Color color, glm::vec3 blockScale, glm::quat blockRotation) {
  color_ = color;
  scale_ = blockScale;
  rotation_ = blockRotation;
}

void BlockBreak::Start() { Emit(); }

void BlockBreak::Emit() {
  const std::shared_ptr<const Mesh> shape = mesh ? mesh : MeshShapes::Cube();
  for (int i = 0; i < kShards; ++i) {
    GameObject* o = scene().CreateObject("Shard", &gameObject());
    o->transform().localRotation = rotation_;
    o->transform().localScale = scale_ * kShardSize;
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = shape;
    r->color = color_;
    // Out and up, mostly sideways: the burst should stay near the shot line.
    const float a = glm::radians(Random::Range(0.0f, 360.0f));
    const float out = Random::Range(2.5f, 5.0f);
    const glm::vec3 velocity{out * std::cos(a), Random::Range(2.0f, 5.0f), out * std::sin(a)};
    // The fixed 1 in y keeps the vector from having zero length, which normalize could not handle.
    const glm::vec3 axis = glm::normalize(glm::vec3(Random::Range(-1.0f, 1.0f), 1.0f, Random::Range(-1.0f, 1.0f)));
    shards_.push_back({o, velocity, axis, Random::Range(180.0f, 540.0f)});
  }
}

void BlockBreak::Update() {
  const float dt = scene().clock().deltaTime;
  age_ += dt;
  if (age_ >= kLifetime) {
    scene().Destroy(&gameObject());
    return;
  }
  // Falls from 1 towards 0. At age 0.45 it is 0.5, so a shard is 0.15 of the block's size; the
  // return above keeps it from going negative.
  const float left = 1.0f - age_ / kLifetime;
  for (Shard& s : shards_) {
    if (!s.object) continue;
    Transform& t = s.object->transform();
    s.velocity.y -= kGravity * dt;
    t.localPosition += s.velocity * dt;
    // Multiplied on the left, so the shard turns about an axis fixed in the burst's frame, not one
    // that tumbles with it.
    t.localRotation = glm::angleAxis(glm::radians(s.spinSpeed * dt), s.spinAxis) * t.localRotation;
    t.localScale = scale_ * (kShardSize * left);
  }
}
