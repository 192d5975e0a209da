#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class Block;
class LvlData;
class GameObject;
class Label;
class Transform;

// Stacks a platform's tower block by block from the current level's
// material: shapes, scale factors and colours each taken in turn, every
// block turned a little further than the one below and every second one
// shifted sideways. Sits on the tower object next to its Tower.
class TowerBuilder : public Component {
 public:
  int TowerSize = 0;  // set by the platform before it builds
  float _speedBuild = 0.1f;  // the first delay; each next one is 5 ms shorter
  Ref<GameObject> _buildPoint;  // base of the stack, parent of the blocks
  Ref<Label> _towerSizeView;

  // Started by the platform; ends by handing the blocks to the Tower.
  Routine Build();
  Block* BuildBlock(const Transform& on);
  glm::vec3 GetBuildPoint(const Transform& on);
  void AlternateIndexColor();
  void AlternateIndexBlock();
  void AlternateIndexScale();

  const std::vector<Ref<Block>>& blocks() const { return _blocks; }

 private:
  int _indexColor = 0;
  int _indexBlock = 0;
  int _indexScale = 0;
  bool _deltaPositionMove = false;
  std::vector<Ref<Block>> _blocks;
  // The level this tower is built from, held for the whole build: the
  // indices above point into its lists.
  std::shared_ptr<const LvlData> level_;
  const LvlData& level() const;
};
