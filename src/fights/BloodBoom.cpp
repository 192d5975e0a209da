/*
 * Awake stores the template and parent in statics, and Build instantiates from them, returning
 * null if either is missing.
 */
#include "fights/BloodBoom.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

void BloodBoom::Awake() {
  _staticPrefabBlood = _prefabBlood;
  _staticTransform = &gameObject();
}

GameObject* BloodBoom::Build() {
  if (!_staticTransform || !_staticPrefabBlood.build) return nullptr;
  return _staticTransform->scene().Instantiate(_staticPrefabBlood, _staticTransform.get());
}
