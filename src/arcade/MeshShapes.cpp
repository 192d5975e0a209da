/*
 * Builds the arcade's meshes from prisms, boxes and a few hand-listed corner sets, passing each
 * convex part to Mesh::AddPiece, which works out the normals. Shapes without parameters are built
 * on the first call and then shared as const; those that take sizes are built anew on each call.
 * Placements are applied to the corners before the piece is added, so normals come from the placed
 * shape and need no transform of their own.
 */
#include "arcade/MeshShapes.h"

#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

namespace {

constexpr float kPi = 3.14159265358979f;
// Each ring segment stays well below half a turn, so its chord-cut inner
// side keeps it convex, and small enough that the ring still reads round.
constexpr float kMostDegreesPerSegment = 15.0f;

glm::vec3 At(const glm::mat4& m, glm::vec3 p) { return glm::vec3(m * glm::vec4(p, 1.0f)); }

}  // namespace

// Corners alternate bottom and top: side i has its bottom at 2i and its top at 2i + 1. At least
// three sides are needed, or the end caps fail AddPiece's check. The radius reaches the corners,
// so a hexagon of radius 0.5 is 1 across its corners but about 0.87 across its flats.
void MeshShapes::AddPrism(Mesh& mesh, int sides, float radius, float height, const glm::mat4& placement) {
  std::vector<glm::vec3> corners;
  for (int i = 0; i < sides; ++i) {
    const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(sides);
    const glm::vec2 p{radius * std::cos(a), radius * std::sin(a)};
    corners.push_back(At(placement, {p, -0.5f * height}));
    corners.push_back(At(placement, {p, 0.5f * height}));
  }
  std::vector<std::vector<int>> faces;
  std::vector<int> bottom, top;
  for (int i = 0; i < sides; ++i) {
    // Wraps the last side back to the first: with six sides, i = 5 gives the face {10, 0, 1, 11}.
    const int j = (i + 1) % sides;
    faces.push_back({2 * i, 2 * j, 2 * j + 1, 2 * i + 1});
    bottom.push_back(2 * (sides - 1 - i));
    top.push_back(2 * i + 1);
  }
  faces.push_back(bottom);
  faces.push_back(top);
  mesh.AddPiece(corners, faces);
}

void MeshShapes::AddBox(Mesh& mesh, glm::vec3 size, const glm::mat4& placement) {
  const glm::vec3 h = 0.5f * size;
  std::vector<glm::vec3> corners;
  for (int i = 0; i < 8; ++i) {
    // The bits of i choose the sides: bit 0 is x, bit 1 is y, bit 2 is z. Corner 5 is therefore
    // (+x, -y, +z).
    corners.push_back(At(placement, {(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z}));
  }
  // Each face walks round its rim, changing one bit per step (0, 2, 3, 1); in the order 0, 1, 2, 3
  // the outline would cross itself.
  mesh.AddPiece(corners, {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}});
}

std::shared_ptr<const Mesh> MeshShapes::Cube() {
  static const auto mesh = [] {
    auto m = std::make_shared<Mesh>();
    AddBox(*m, glm::vec3(1.0f), glm::mat4(1.0f));
    return m;
  }();
  return mesh;
}

std::shared_ptr<const Mesh> MeshShapes::HexPrism() {
  static const auto mesh = [] {
    auto m = std::make_shared<Mesh>();
    AddPrism(*m, 6, 0.5f, 1.0f, glm::mat4(1.0f));
    return m;
  }();
  return mesh;
}

std::shared_ptr<const Mesh> MeshShapes::Cylinder() {
  static const auto mesh = [] {
    auto m = std::make_shared<Mesh>();
    AddPrism(*m, 20, 0.5f, 1.0f, glm::mat4(1.0f));
    return m;
  }();
  return mesh;
}

// The match is exact, including case. MeshDrawer skips a renderer whose mesh is null, so an
// unknown name shows nothing there.
std::shared_ptr<const Mesh> MeshShapes::Block(const std::string& name) {
  if (name == "Cube") return Cube();
  if (name == "Hex") return HexPrism();
  if (name == "Cylinder") return Cylinder();
  return nullptr;
}

std::shared_ptr<const Mesh> MeshShapes::AnnularSector(float inner, float outer, float height, float fromDegrees,
                                                      float sweepDegrees) {
  auto mesh = std::make_shared<Mesh>();
  // A sweep of 100 degrees gives 7 segments of about 14.3 each. The size is taken without its
  // sign, while step keeps it, so a negative sweep turns the other way. At least one segment keeps
  // the division below valid.
  const int segments = std::max(1, static_cast<int>(std::ceil(std::fabs(sweepDegrees) / kMostDegreesPerSegment)));
  const float step = sweepDegrees / static_cast<float>(segments);
  for (int s = 0; s < segments; ++s) {
    const float a0 = glm::radians(fromDegrees + step * static_cast<float>(s));
    // Computed from the index just as the next segment's a0 is, so neighbours meet on the same
    // edge with no gap from added-up rounding.
    const float a1 = glm::radians(fromDegrees + step * static_cast<float>(s + 1));
    const glm::vec2 d0{std::cos(a0), std::sin(a0)}, d1{std::cos(a1), std::sin(a1)};
    const float z = 0.5f * height;
    // 0..3 bottom (inner a0, outer a0, outer a1, inner a1), 4..7 the same on top.
    const std::vector<glm::vec3> corners = {{inner * d0, -z}, {outer * d0, -z}, {outer * d1, -z}, {inner * d1, -z},
                                            {inner * d0, z},  {outer * d0, z},  {outer * d1, z},  {inner * d1, z}};
    // The last two faces close the segment's ends, even between neighbours, because each segment
    // is a complete convex piece that is sorted by itself.
    mesh->AddPiece(corners, {{0, 1, 2, 3}, {4, 7, 6, 5}, {1, 5, 6, 2}, {0, 3, 7, 4}, {0, 4, 5, 1}, {3, 2, 6, 7}});
  }
  return mesh;
}

std::shared_ptr<const Mesh> MeshShapes::Platform() {
  static const auto mesh = [] {
    auto m = std::make_shared<Mesh>();
    // Radius 1 makes the stage two units across, while the block shapes are one.
    AddPrism(*m, 24, 1.0f, 1.0f, glm::mat4(1.0f));
    return m;
  }();
  return mesh;
}

std::shared_ptr<const Mesh> MeshShapes::Kepler() {
  static const auto mesh = [] {
    auto m = std::make_shared<Mesh>();
    // Turns the prism's z axis onto +y, so the body and canopy stand upright in the drone's y-up
    // frame.
    const glm::mat4 upright = glm::rotate(glm::mat4(1.0f), glm::radians(-90.0f), glm::vec3(1, 0, 0));
    AddPrism(*m, 8, 0.9f, 0.45f, upright);                                                   // body
    // The turn applies first and the shift second, so the offset is in the drone's own axes. The
    // canopy starts at y = 0.205, just under the body's top at 0.225, which leaves no gap.
    AddPrism(*m, 8, 0.5f, 0.35f, glm::translate(glm::mat4(1.0f), {0, 0.38f, -0.1f}) * upright);  // canopy
    AddBox(*m, {0.45f, 0.3f, 1.1f}, glm::translate(glm::mat4(1.0f), {-1.15f, 0.0f, 0.0f}));    // pods
    AddBox(*m, {0.45f, 0.3f, 1.1f}, glm::translate(glm::mat4(1.0f), {1.15f, 0.0f, 0.0f}));
    // Runs from z = 0.65, inside the body, to 1.55, well past the body's radius of 0.9.
    AddBox(*m, {0.22f, 0.22f, 0.9f}, glm::translate(glm::mat4(1.0f), {0.0f, 0.1f, 1.1f}));    // barrel
    return m;
  }();
  return mesh;
}

std::shared_ptr<const Mesh> MeshShapes::Projectile(float radius) {
  auto m = std::make_shared<Mesh>();
  std::vector<glm::vec3> corners;
  for (int i = 0; i < 6; ++i) {
    const float a = 2.0f * kPi * static_cast<float>(i) / 6.0f;
    corners.push_back({radius * std::cos(a), radius * std::sin(a), 0.0f});
  }
  corners.push_back({0, 0, radius});
  corners.push_back({0, 0, -radius});
  std::vector<std::vector<int>> faces;
  for (int i = 0; i < 6; ++i) {
    const int j = (i + 1) % 6;
    // Ring corners are 0 to 5 and the tips are 6 and 7; each ring edge carries one triangle to
    // each tip, 12 in all.
    faces.push_back({i, j, 6});
    faces.push_back({j, i, 7});
  }
  m->AddPiece(corners, faces);
  return m;
}
