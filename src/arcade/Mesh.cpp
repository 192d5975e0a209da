/*
 * Keeps a shape as one shared corner list plus convex pieces whose faces index into it. Adding a
 * piece works out its centre and outward normals first and appends its corners last, so indices
 * handed out for earlier pieces stay valid.
 */
#include "arcade/Mesh.h"

#include "engine/Assert.h"

void Mesh::AddPiece(const std::vector<glm::vec3>& corners, const std::vector<std::vector<int>>& faces) {
  VG_ASSERT(!corners.empty() && !faces.empty(), "a piece needs corners and faces");
  // Taken before this piece's corners are appended: with 8 corners already stored, local index 3
  // becomes 11.
  const int base = static_cast<int>(positions_.size());
  Piece piece;
  for (const glm::vec3& c : corners) piece.centre += c;
  piece.centre /= static_cast<float>(corners.size());
  for (const std::vector<int>& local : faces) {
    VG_ASSERT(local.size() >= 3, "a face needs three corners or more");
    Face face;
    glm::vec3 middle(0.0f);
    for (int i : local) {
      face.corners.push_back(base + i);
      middle += corners[static_cast<size_t>(i)];
    }
    middle /= static_cast<float>(local.size());
    const glm::vec3 a = corners[static_cast<size_t>(local[0])];
    const glm::vec3 b = corners[static_cast<size_t>(local[1])];
    const glm::vec3 c = corners[static_cast<size_t>(local[2])];
    glm::vec3 n = glm::cross(b - a, c - a);
    // Newell's sum would survive a first corner on a straight edge; our
    // shapes never have one, so the first three corners are enough.
    if (glm::dot(n, middle - piece.centre) < 0.0f) n = -n;
    // A face without area keeps a zero normal, since normalizing it would divide by zero.
    face.normal = glm::length(n) > 0.0f ? glm::normalize(n) : glm::vec3(0.0f);
    piece.faces.push_back(std::move(face));
  }
  positions_.insert(positions_.end(), corners.begin(), corners.end());
  pieces_.push_back(std::move(piece));
}

int Mesh::TriangleCount() const {
  int count = 0;
  for (const Piece& p : pieces_) {
    // A fan over n corners gives n - 2 triangles, so a box of six quads counts 12.
    for (const Face& f : p.faces) count += static_cast<int>(f.corners.size()) - 2;
  }
  return count;
}
