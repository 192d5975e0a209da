#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/Renderer.h"

class Camera;
class MeshRenderer;
class Scene;

// Draws the meshes of a scene as one camera sees them, through the
// renderer's triangle path. Every convex piece is one unit: faces turned
// away are dropped, and pieces are painted from the farthest to the
// nearest by the distance of their centres from the camera. Sorting single
// triangles instead lets the sides of stacked blocks cut into each other;
// whole convex pieces in distance order keep a tower with its rings clean.
// Shading is flat, one light from the upper left.
class MeshDrawer {
 public:
  // Towards the light, in world space: up, to the left, towards the camera.
  static glm::vec3 LightDirection();

  struct Piece {
    const MeshRenderer* renderer = nullptr;
    int piece = 0;
    float distance2 = 0.0f;  // squared, from the camera to the piece's centre
    int firstIndex = 0;      // its triangles in `indices`
    int indexCount = 0;
  };
  // One frame's geometry, in drawing order.
  struct Frame {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Piece> pieces;  // only those with a face drawn
    int facesCulled = 0;
    int triangles() const { return static_cast<int>(indices.size() / 3); }
  };

  // The frame of every active mesh renderer of `scene`; `alpha` multiplies
  // every colour (the fades of the canvas the view sits on).
  static Frame Build(const Scene& scene, const Camera& camera, const PixelRect& viewport, float alpha = 1.0f);
  static Frame Build(const std::vector<MeshRenderer*>& renderers, const Camera& camera, const PixelRect& viewport,
                     float alpha = 1.0f);
  // Builds and draws; returns the triangles drawn.
  static int Draw(const Scene& scene, const Camera& camera, Renderer& renderer, const PixelRect& viewport,
                  float alpha = 1.0f);
};
