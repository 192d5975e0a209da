/*
 * Fills a box with glowing motes once, in Start, and lets Update lift them in an endless loop.
 * Count, size and colour are read when the motes are made, so they must be set before Start.
 */
#include "arcade/FonParticles.h"

#include "arcade/MeshRenderer.h"
#include "arcade/MeshShapes.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"

void FonParticles::Start() {
  // Kept apart from startColor, which can still change after the motes are made.
  madeColor_ = startColor;
  const glm::vec3 half = 0.5f * _size;
  for (int i = 0; i < _count; ++i) {
    GameObject* o = scene().CreateObject("Mote", &gameObject());
    o->transform().localPosition = {Random::Range(-half.x, half.x), Random::Range(-half.y, half.y),
                                    Random::Range(-half.z, half.z)};
    o->transform().localRotation = glm::angleAxis(glm::radians(Random::Range(0.0f, 360.0f)),
                                                  glm::normalize(glm::vec3(1.0f, 1.0f, 0.3f)));
    o->transform().localScale = glm::vec3(_moteSize * Random::Range(0.6f, 1.4f));
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = MeshShapes::Projectile(0.5f);
    r->color = startColor;
    // A glow, not a solid: the same colour from every side.
    r->lit = false;
    // Speeds run from 0.6 to 1.8 by default, so crossing the 36-unit box takes 20 to 60 seconds.
    motes_.push_back({o, _speed * Random::Range(0.5f, 1.5f)});
  }
}

void FonParticles::Update() {
  const float dt = scene().clock().deltaTime;
  const float top = 0.5f * _size.y;
  for (Mote& m : motes_) {
    if (!m.object) continue;
    glm::vec3& p = m.object->transform().localPosition;
    p.y += m.speed * dt;
    // Taking off the full height keeps the overshoot: 18.02 becomes -17.98, with x and z
    // unchanged.
    if (p.y > top) p.y -= _size.y;
  }
}
