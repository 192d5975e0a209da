/*
 * Passes a component's requests on to its owning object and that object's scene, which runs the
 * routines. The owner is still null during construction, so calls that reach through it must wait
 * until it is set.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

Transform& Component::transform() const { return owner_->transform(); }

Scene& Component::scene() const { return owner_->scene(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  // Setting the same value again stops here, so the scene hears only of real changes.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  scene().OnEnabledChanged(*this);
}

Coroutine Component::StartCoroutine(Routine routine) {
  // A routine cannot run on an inactive object: it would be stopped at once.
  if (!owner_->activeInHierarchy()) return {};
  return scene().routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(Coroutine handle) { scene().routines().Stop(handle); }

void Component::StopAllCoroutines() { scene().routines().StopAllOf(*this); }
