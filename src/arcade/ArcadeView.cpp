/*
 * Draws the 3D world through a camera found by name on each call; the triangle count is zeroed
 * first, so a draw without a camera reports 0.
 */
#include "arcade/ArcadeView.h"

#include "arcade/Camera.h"
#include "arcade/MeshDrawer.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

void ArcadeView::Draw(Renderer& renderer, const PixelRect& rect, float /*pixelsPerUnit*/, float alpha) {
  lastTriangles_ = 0;
  GameObject* object = scene().Find(Camera::kMainCamera);
  const Camera* camera = object ? object->GetComponent<Camera>() : nullptr;
  if (!camera) return;
  lastTriangles_ = MeshDrawer::Draw(scene(), *camera, renderer, rect, alpha * color.a);
}
