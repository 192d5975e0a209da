#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "arcade/Mesh.h"

// The arcade's shapes, made in code rather than loaded: each is a handful
// of convex pieces. Upright shapes stand along their local z axis (the
// tower's stacking axis: its objects stand at Euler (270, 0, 0)), centred
// on the origin, one unit across and tall unless said otherwise.
class MeshShapes {
 public:
  static std::shared_ptr<const Mesh> Cube();
  static std::shared_ptr<const Mesh> HexPrism();
  static std::shared_ptr<const Mesh> Cylinder();
  // A block shape by the name level records use ("Cube", "Hex",
  // "Cylinder"); null for any other name.
  static std::shared_ptr<const Mesh> Block(const std::string& name);

  // Part of a flat ring in the local xy plane, `height` thick along z,
  // from `fromDegrees` turning `sweepDegrees` (counter-clockwise seen from
  // +z), cut into convex segments of at most 15 degrees each.
  static std::shared_ptr<const Mesh> AnnularSector(float inner, float outer, float height, float fromDegrees,
                                                   float sweepDegrees);
  // The round stage under a tower.
  static std::shared_ptr<const Mesh> Platform();
  // The synchronising drone the player shoots from: body, canopy, side
  // pods and the gun barrel pointing along +z... in its own upright frame
  // (y up, z forward), as it flies without being turned.
  static std::shared_ptr<const Mesh> Kepler();
  // A shot: a small double pyramid.
  static std::shared_ptr<const Mesh> Projectile(float radius);

  // Adds an n-sided prism (a cylinder when n is large) to `mesh`, its axis
  // along z of `placement`.
  static void AddPrism(Mesh& mesh, int sides, float radius, float height, const glm::mat4& placement);
  static void AddBox(Mesh& mesh, glm::vec3 size, const glm::mat4& placement);
};
