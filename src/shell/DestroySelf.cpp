/*
 * Waits in a coroutine, then has the scene destroy the object.
 */
#include "shell/DestroySelf.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

void DestroySelf::Start() { StartCoroutine(Live()); }

Routine DestroySelf::Live() {
  co_await Wait(_durationLive);
  scene().Destroy(&gameObject());
}
