#pragma once
#include "engine/ui/Graphic.h"

// The arcade's 3D world as a picture on a canvas: drawn in its rect, after
// the background below it and before the interface above it. It sees
// through the scene's "Main Camera" and draws nothing without one.
class ArcadeView : public Graphic {
 public:
  ArcadeView() { raycastTarget = false; }  // the gun reads the held pointer itself

  void Draw(Renderer& renderer, const PixelRect& rect, float pixelsPerUnit, float alpha) override;
  int lastTriangles() const { return lastTriangles_; }

 private:
  int lastTriangles_ = 0;
};
