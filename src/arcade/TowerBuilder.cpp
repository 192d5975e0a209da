/*
 * Stacks blocks one at a time in a coroutine, each placed and turned relative to the one before
 * it. Build takes the current level, waits, makes a block, dresses it and moves the three list
 * indices on, until TowerSize is reached. Only a finished stack opens the continue offer, turns
 * the gun on and reaches the Tower; either early exit skips all three.
 */
#include "arcade/TowerBuilder.h"

#include <string>

#include "arcade/ArcadePrefabs.h"
#include "arcade/Block.h"
#include "arcade/LvlData.h"
#include "arcade/ResumeButton.h"
#include "arcade/Tank.h"
#include "arcade/Tower.h"
#include "engine/Assert.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Label.h"

namespace {
constexpr float kGap = 0.05f;  // between stacked blocks
constexpr float kDelayStep = 0.005f;
}  // namespace

const LvlData& TowerBuilder::level() const {
  VG_ASSERT(level_ || LvlData::CrntLvl, "set LvlData::CrntLvl before building a tower");
  return level_ ? *level_ : *LvlData::CrntLvl;
}

Routine TowerBuilder::Build() {
  _blocks.clear();
  level_ = LvlData::CrntLvl;
  if (!level_ || !_buildPoint) {
    Debug::LogError("TowerBuilder: no level or no build point; nothing to build");
    co_return;
  }
  Ref<GameObject> point = _buildPoint;
  // With the default 0.1 s the tenth block waits 0.055 s.
  float delay = _speedBuild;
  while (static_cast<int>(_blocks.size()) < TowerSize) {
    co_await Wait(delay);
    delay -= kDelayStep;
    // Checked after each wait, because the block below may have been destroyed meanwhile.
    if (!point) co_return;  // the stack was taken down under the builder
    Block* block = BuildBlock(point->transform());
    block->SetColor(level_->Colors[static_cast<size_t>(_indexColor)].ToColor());
    block->SetScale(level_->Tower.Scale[static_cast<size_t>(_indexScale)]);
    AlternateIndexScale();
    AlternateIndexColor();
    AlternateIndexBlock();
    _blocks.emplace_back(block);
    // The next block rests on this one, so its height and heading follow from here.
    point = &block->gameObject();
    if (_towerSizeView) _towerSizeView->text = std::to_string(_blocks.size());
  }
  ResumeButton::ShowAds = true;
  Tank::BulletGun = true;
  if (auto* tower = gameObject().GetComponent<Tower>()) tower->BuildList(_blocks);
}

glm::vec3 TowerBuilder::GetBuildPoint(const Transform& on) {
  const glm::vec3 base = _buildPoint->transform().position();
  const float shift = _deltaPositionMove ? level().Tower.DeltaPosition : 0.0f;
  // Flips on each call, so call this once per block. The shift is taken from the base and not from
  // the block below, so it alternates instead of adding up.
  _deltaPositionMove = !_deltaPositionMove;
  // The z scale is the height, as blocks stand with local z up: a block at y 1.0 with scale 0.4
  // puts the next at 1.45.
  return {base.x + shift, on.position().y + on.localScale.z + kGap, base.z};
}

Block* TowerBuilder::BuildBlock(const Transform& on) {
  const LvlData& level = this->level();
  const std::string& shape = level.Tower.Blocks[static_cast<size_t>(_indexBlock)];
  const glm::vec3 at = GetBuildPoint(on);
  // Adding to the heading of the editor's Euler angles is a turn about the
  // world's vertical, whatever the pose below.
  const glm::quat turn = glm::angleAxis(glm::radians(level.Tower.DeltaRotate), glm::vec3(0, 1, 0)) * on.rotation();
  GameObject* made = scene().Instantiate(ArcadePrefabs::Block(shape), _buildPoint.get());
  // World pose, set after parenting, so the parent's own tilt and spin do not enter into it.
  made->transform().SetPosition(at);
  made->transform().SetRotation(turn);
  return made->GetComponent<Block>();
}

void TowerBuilder::AlternateIndexColor() {
  // Wraps round, so three colours run 0, 1, 2, 0. The list must not be empty, since the remainder
  // by zero is undefined; the same holds for the two below.
  _indexColor = (_indexColor + 1) % static_cast<int>(level().Colors.size());
}

void TowerBuilder::AlternateIndexBlock() {
  _indexBlock = (_indexBlock + 1) % static_cast<int>(level().Tower.Blocks.size());
}

void TowerBuilder::AlternateIndexScale() {
  _indexScale = (_indexScale + 1) % static_cast<int>(level().Tower.Scale.size());
}
