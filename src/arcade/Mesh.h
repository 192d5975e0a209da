#pragma once
#include <vector>

#include <glm/glm.hpp>

// A shape made of convex pieces. Pieces are what the arcade sorts back to
// front: inside one convex piece the faces turned to the camera never
// overlap, so only whole pieces need ordering. A shape that is not convex
// (an obstacle ring) is authored as several pieces.
class Mesh {
 public:
  struct Face {
    std::vector<int> corners;  // a convex polygon, indices into positions
    glm::vec3 normal{0.0f};    // outward, unit length
  };
  struct Piece {
    std::vector<Face> faces;
    glm::vec3 centre{0.0f};
  };

  // Adds one convex piece from its corners and faces (corner lists local to
  // the piece). Normals are turned away from the piece's centre, so the
  // winding an author chose does not matter.
  void AddPiece(const std::vector<glm::vec3>& corners, const std::vector<std::vector<int>>& faces);

  const std::vector<glm::vec3>& positions() const { return positions_; }
  const std::vector<Piece>& pieces() const { return pieces_; }
  // Triangles when every face is drawn (a fan per polygon).
  int TriangleCount() const;

 private:
  std::vector<glm::vec3> positions_;
  std::vector<Piece> pieces_;
};
