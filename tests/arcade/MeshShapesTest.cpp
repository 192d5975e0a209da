/*
 * Checks the geometry of the generated meshes without drawing them. One helper tests each corner
 * of a piece against the planes of its faces, the other counts how many faces use each edge. The
 * tests apply one or both to the blocks, ring sectors, drone, shot and platform, and add checks of
 * piece counts, size and covered angle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

#include "arcade/MeshShapes.h"

namespace {

// Every corner of a piece lies on the inner side of each of its faces:
// the test that the piece is convex, which the back-to-front drawing needs.
void ExpectConvex(const Mesh& mesh, const std::string& what) {
  // Face corners are indices into this one list for the whole mesh. The corners are gathered per
  // piece, because a corner of a neighbouring piece may rightly lie outside.
  const auto& pos = mesh.positions();
  for (size_t p = 0; p < mesh.pieces().size(); ++p) {
    const Mesh::Piece& piece = mesh.pieces()[p];
    std::vector<int> corners;
    for (const Mesh::Face& f : piece.faces) corners.insert(corners.end(), f.corners.begin(), f.corners.end());
    for (const Mesh::Face& f : piece.faces) {
      // A zero normal would make every dot product below zero and let any shape pass. A failed
      // ASSERT leaves only this helper; the calling test runs on.
      ASSERT_NEAR(glm::length(f.normal), 1.0f, 1e-4f) << what;
      const glm::vec3 on = pos[static_cast<size_t>(f.corners[0])];
      for (int c : corners) {
        EXPECT_LE(glm::dot(f.normal, pos[static_cast<size_t>(c)] - on), 1e-4f) << what << " piece " << p;
      }
    }
  }
}

// Closed: every edge is shared by exactly two faces of its piece.
void ExpectClosed(const Mesh& mesh, const std::string& what) {
  for (const Mesh::Piece& piece : mesh.pieces()) {
    std::map<std::pair<int, int>, int> edges;
    for (const Mesh::Face& f : piece.faces) {
      for (size_t i = 0; i < f.corners.size(); ++i) {
        const int a = f.corners[i], b = f.corners[(i + 1) % f.corners.size()];
        // Two faces can walk a shared edge in opposite directions, so the smaller index goes
        // first: 3 to 7 and 7 to 3 are one edge. Matching is by index, so corners that merely
        // coincide in space count as different.
        ++edges[{std::min(a, b), std::max(a, b)}];
      }
    }
    for (const auto& [edge, count] : edges) EXPECT_EQ(count, 2) << what;
  }
}

TEST(MeshShapesTest, BlockShapesAreClosedConvexSolidsOfOneUnit) {
  struct Case {
    const char* name;
    // Sides plus two caps: 4 + 2, 6 + 2 and 20 + 2.
    int faces;
  } cases[] = {{"Cube", 6}, {"Hex", 8}, {"Cylinder", 22}};
  for (const Case& c : cases) {
    const auto mesh = MeshShapes::Block(c.name);
    ASSERT_TRUE(mesh) << c.name;
    ASSERT_EQ(mesh->pieces().size(), 1u) << c.name;
    EXPECT_EQ(static_cast<int>(mesh->pieces()[0].faces.size()), c.faces) << c.name;
    ExpectConvex(*mesh, c.name);
    ExpectClosed(*mesh, c.name);
    float top = -1, bottom = 1, wide = 0;
    for (const glm::vec3& p : mesh->positions()) {
      top = std::max(top, p.z);
      bottom = std::min(bottom, p.z);
      wide = std::max(wide, std::hypot(p.x, p.y));
    }
    EXPECT_FLOAT_EQ(top - bottom, 1.0f) << c.name;  // stacking reads the height off the scale
    // The corner of a unit square is sqrt(0.5), about 0.707, from its centre.
    EXPECT_LE(wide, 0.71f) << c.name;
  }
  EXPECT_FALSE(MeshShapes::Block("Sphere"));
}

TEST(MeshShapesTest, RingSectorsAreCutIntoConvexSegmentsCoveringTheWholeSweep) {
  struct Case {
    float from, sweep;
    // One segment for each started 15 degrees: a sweep of 15 gives 1, 20 gives 2 and 359 gives 24.
    size_t segments;
  } cases[] = {{0, 180, 12}, {45, 90, 6}, {-45, 270, 18}, {10, 15, 1}, {10, 20, 2}, {0, 359, 24}};
  for (const Case& c : cases) {
    const auto ring = MeshShapes::AnnularSector(2.0f, 2.6f, 0.5f, c.from, c.sweep);
    const std::string what = std::to_string(c.from) + "+" + std::to_string(c.sweep);
    ASSERT_EQ(ring->pieces().size(), c.segments) << what;
    ExpectConvex(*ring, what);
    ExpectClosed(*ring, what);
    // Neighbouring segments meet: together they run from `from` to `from + sweep`.
    float low = 1e9f, high = -1e9f;
    // atan2 answers from -180 to 180, so angles below the start are lifted by a full turn: for -45
    // + 270 the last corner reads -135 and becomes 225. The slack of 1e-3 keeps a first corner
    // that rounds just under the start from jumping to the far end.
    for (const glm::vec3& p : ring->positions()) {
      float a = glm::degrees(std::atan2(p.y, p.x));
      while (a < c.from - 1e-3f) a += 360.0f;
      low = std::min(low, a);
      high = std::max(high, a);
      const float r = std::hypot(p.x, p.y);
      EXPECT_TRUE(std::fabs(r - 2.0f) < 1e-4f || std::fabs(r - 2.6f) < 1e-4f) << what;
    }
    EXPECT_NEAR(low, c.from, 1e-3f) << what;
    EXPECT_NEAR(high, c.from + c.sweep, 1e-3f) << what;
  }
}

TEST(MeshShapesTest, TheDroneAndTheShotsAreConvexPieces) {
  ExpectConvex(*MeshShapes::Kepler(), "Kepler");
  ExpectClosed(*MeshShapes::Kepler(), "Kepler");
  // Convexity is checked per piece, so the drone as a whole may still be concave.
  EXPECT_GE(MeshShapes::Kepler()->pieces().size(), 4u);
  ExpectConvex(*MeshShapes::Projectile(0.2f), "shot");
  ExpectClosed(*MeshShapes::Projectile(0.2f), "shot");
  ExpectConvex(*MeshShapes::Platform(), "platform");
}

}  // namespace
