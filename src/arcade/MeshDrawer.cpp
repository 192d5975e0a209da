/*
 * Turns mesh renderers into one list of flat-shaded, projected triangles in painting order. Pieces
 * are first gathered with indices local to themselves, then sorted from far to near, and only then
 * joined into the frame, because their final index positions depend on that order. Culling and
 * shading work in world space; only the vertex positions go through the camera's projection. No
 * frame data is kept between calls.
 */
#include "arcade/MeshDrawer.h"

#include <algorithm>

#include "arcade/Camera.h"
#include "arcade/MeshRenderer.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace {

constexpr float kAmbient = 0.45f;
constexpr float kDiffuse = 0.55f;

struct PieceDraw {
  MeshDrawer::Piece piece;
  std::vector<Vertex> vertices;
  std::vector<int> indices;  // into vertices
};

Color Shade(const Color& c, const glm::vec3& normal, bool lit, float alpha) {
  const float k = lit ? kAmbient + kDiffuse * std::max(0.0f, glm::dot(normal, MeshDrawer::LightDirection())) : 1.0f;
  return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a * alpha};
}

// The pieces of one renderer that face the camera, projected. A piece that
// reaches behind the near plane is left out whole: cutting it would need
// clipping, and nothing of the arcade comes that close to the camera.
void AddRenderer(const MeshRenderer& r, const Camera& camera, const glm::mat4& worldToCamera, const glm::vec3& eye,
                 const PixelRect& viewport, float alpha, std::vector<PieceDraw>& out, int& culled) {
  const Mesh& mesh = *r.mesh;
  const glm::mat4 world = r.transform().WorldMatrix();
  // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2 turns
  // the direction of (1, 1, 0) into that of (0.5, 1, 0).
  const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(world)));
  std::vector<glm::vec3> worldPos(mesh.positions().size());
  std::vector<std::optional<glm::vec3>> screen(mesh.positions().size());
  for (size_t i = 0; i < worldPos.size(); ++i) {
    worldPos[i] = glm::vec3(world * glm::vec4(mesh.positions()[i], 1.0f));
    screen[i] = camera.CameraToViewport(glm::vec3(worldToCamera * glm::vec4(worldPos[i], 1.0f)), viewport);
  }
  for (size_t p = 0; p < mesh.pieces().size(); ++p) {
    const Mesh::Piece& piece = mesh.pieces()[p];
    PieceDraw draw;
    bool behind = false;
    for (const Mesh::Face& face : piece.faces) {
      const glm::vec3 n = glm::normalize(normalToWorld * face.normal);
      // The face is flat, so one corner is enough to tell which side the eye is on. A face seen
      // exactly edge-on gives 0 and is dropped too.
      if (glm::dot(n, worldPos[static_cast<size_t>(face.corners[0])] - eye) >= 0.0f) {
        ++culled;
        continue;
      }
      const Color color = Shade(r.color, n, r.lit, alpha);
      const int first = static_cast<int>(draw.vertices.size());
      // Corners are copied for each face because the colour sits in the vertex; sharing them would
      // mix the shades of neighbouring faces.
      for (int c : face.corners) {
        const auto& s = screen[static_cast<size_t>(c)];
        if (!s) behind = true;
        // The zero position only keeps the indices in step; the piece is thrown away after its
        // faces are done.
        draw.vertices.push_back({s ? glm::vec2(*s) : glm::vec2(0.0f), color});
      }
      for (size_t k = 2; k < face.corners.size(); ++k) {
        // With first = 4 and five corners this gives (4, 5, 6), (4, 6, 7), (4, 7, 8).
        draw.indices.insert(draw.indices.end(), {first, first + static_cast<int>(k) - 1, first + static_cast<int>(k)});
      }
    }
    if (behind || draw.indices.empty()) continue;
    const glm::vec3 centre = glm::vec3(world * glm::vec4(piece.centre, 1.0f));
    const glm::vec3 toCentre = centre - eye;
    // The squared distance sorts the same as the distance and saves a root. The index range stays
    // 0 until Build knows the piece's place.
    draw.piece = {&r, static_cast<int>(p), glm::dot(toCentre, toCentre), 0, 0};
    out.push_back(std::move(draw));
  }
}

}  // namespace

glm::vec3 MeshDrawer::LightDirection() {
  static const glm::vec3 light = glm::normalize(glm::vec3(-0.55f, 0.75f, -0.45f));
  return light;
}

MeshDrawer::Frame MeshDrawer::Build(const std::vector<MeshRenderer*>& renderers, const Camera& camera,
                                    const PixelRect& viewport, float alpha) {
  Frame frame;
  const glm::mat4 worldToCamera = camera.WorldToCamera();
  const glm::vec3 eye = camera.transform().position();
  std::vector<PieceDraw> pieces;
  for (const MeshRenderer* r : renderers) {
    // The mesh check has to come first, as AddRenderer dereferences the mesh.
    if (!r->mesh || !r->isActiveAndEnabled()) continue;
    AddRenderer(*r, camera, worldToCamera, eye, viewport, alpha, pieces, frame.facesCulled);
  }
  // Stable, so pieces at equal distance keep the order in which they were gathered.
  std::stable_sort(pieces.begin(), pieces.end(),
                   [](const PieceDraw& a, const PieceDraw& b) { return a.piece.distance2 > b.piece.distance2; });
  for (PieceDraw& p : pieces) {
    const int base = static_cast<int>(frame.vertices.size());
    p.piece.firstIndex = static_cast<int>(frame.indices.size());
    p.piece.indexCount = static_cast<int>(p.indices.size());
    frame.vertices.insert(frame.vertices.end(), p.vertices.begin(), p.vertices.end());
    // Local indices move past the vertices already in the frame: after a piece with 12 vertices,
    // index 0 of the next becomes 12.
    for (int i : p.indices) frame.indices.push_back(base + i);
    frame.pieces.push_back(p.piece);
  }
  return frame;
}

MeshDrawer::Frame MeshDrawer::Build(const Scene& scene, const Camera& camera, const PixelRect& viewport, float alpha) {
  return Build(scene.FindObjectsOfType<MeshRenderer>(), camera, viewport, alpha);
}

int MeshDrawer::Draw(const Scene& scene, const Camera& camera, Renderer& renderer, const PixelRect& viewport,
                     float alpha) {
  const Frame frame = Build(scene, camera, viewport, alpha);
  if (!frame.indices.empty()) renderer.DrawTriangles(frame.vertices, frame.indices);
  return frame.triangles();
}
