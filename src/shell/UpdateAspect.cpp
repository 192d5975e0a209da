/*
 * Toggles the fitter on its own object once at start, and does nothing without one.
 */
#include "shell/UpdateAspect.h"

#include "engine/GameObject.h"
#include "engine/ui/AspectRatioFitter.h"

void UpdateAspect::Start() {
  AspectRatioFitter* fitter = gameObject().GetComponent<AspectRatioFitter>();
  if (!fitter) return;
  fitter->SetEnabled(false);
  fitter->SetEnabled(true);
}
