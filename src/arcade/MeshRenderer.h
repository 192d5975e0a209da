#pragma once
#include <memory>

#include "arcade/Mesh.h"
#include "engine/Component.h"
#include "platform/Renderer.h"

// Shows a mesh at its object's pose in one flat colour (its own material
// instance: a block's colour is its own).
class MeshRenderer : public Component {
 public:
  std::shared_ptr<const Mesh> mesh;
  Color color;
  // Unlit shapes keep their colour on every side (glows, shards in flight).
  bool lit = true;
};
