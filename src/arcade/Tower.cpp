/*
 * Keeps the list of standing blocks and reacts to each hit on them. BuildList subscribes to every
 * block, and OnBulletHit then takes the hit one off the list, lowers the tower and refreshes the
 * bar and the count. The hit that empties the list starts Complete, which stops the shooting and,
 * after a wait, calls the course's callbacks for the next platform or the end of the level.
 */
#include "arcade/Tower.h"

#include <algorithm>
#include <string>

#include "arcade/Block.h"
#include "arcade/Euler.h"
#include "arcade/LvlProgress.h"
#include "arcade/Tank.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"

namespace {
// Has to equal the gap TowerBuilder leaves, or the tower would drift off the shot line a little
// more with each hit.
constexpr float kGap = 0.05f;  // the one between stacked blocks
constexpr float kSliderSeconds = 0.3f;
// The tower stands with its local z up; it spins about that axis.
constexpr float kStandingPitch = 270.0f;
}  // namespace

void Tower::Awake() {
  // Endless and incremental: every turn carries on from the last one's end,
  // so the spin never jumps back.
  spinTween_ = Tweens::To(
                   &gameObject(), [this] { return spin_; },
                   [this](float angle) {
                     spin_ = angle;
                     transform().localRotation = EulerZxy({kStandingPitch, 0.0f, angle});
                   },
                   360.0f, kSpinSeconds)
                   .SetEase(Ease::Linear)
                   .SetLoops(-1, LoopType::Incremental);
}

void Tower::OnDestroy() {
  // The handlers capture this tower, so none may stay subscribed on a block that outlives it.
  for (Standing& s : _blocks) Unsubscribe(s);
  _blocks.clear();
}

void Tower::BuildList(const std::vector<Ref<Block>>& blocks) {
  for (Standing& s : _blocks) Unsubscribe(s);
  _blocks.clear();
  for (const Ref<Block>& b : blocks) {
    if (!b) continue;
    Standing s{b, b->BulletHit.Add([this](Block* hit) { OnBulletHit(hit); })};
    _blocks.push_back(s);
  }
  // Counted after null entries are skipped, so the bar can reach exactly 1 when the last block
  // goes.
  _towerSize = static_cast<int>(_blocks.size());
}

void Tower::Unsubscribe(Standing& s) {
  if (s.block) s.block->BulletHit.Remove(s.token);
}

void Tower::OnBulletHit(Block* block) {
  auto it = std::find_if(_blocks.begin(), _blocks.end(), [&](const Standing& s) { return s.block.get() == block; });
  if (it == _blocks.end()) return;  // not one of ours (any more)
  Unsubscribe(*it);
  _blocks.erase(it);
  // The builder sets a block's height above the one below from the lower one's z scale, so the
  // same sum brings the next block into place: scale 0.4 gives a drop of 0.45.
  const float drop = block->transform().localScale.z + kGap;
  transform().SetPosition(transform().position() - glm::vec3(0.0f, drop, 0.0f));
  // Needs the block already erased: the first hit on a tower of ten gives (10 - 9) / 10 = 0.1.
  TowerSizeUpdated();
  if (LvlProgress::PointUpdate) LvlProgress::PointUpdate();
  if (_sizeView) _sizeView->text = std::to_string(_blocks.size());
  if (_blocks.empty()) StartCoroutine(Complete());
}

void Tower::TowerSizeUpdated() {
  if (!Slider || _towerSize == 0) return;
  const float cleared = static_cast<float>(_towerSize - blocksLeft()) / static_cast<float>(_towerSize);
  UiTweens::SliderValue(*Slider, cleared, kSliderSeconds);
}

Routine Tower::Complete() {
  Tank::BulletGun = false;
  if (course.StopRotate) course.StopRotate();
  co_await Wait(kClearedWait);
  // Read after the wait. The count includes this platform, so 1 means it was the last; with
  // nothing bound the same branch runs and calls nothing.
  const int left = course.PlatformsLeft ? course.PlatformsLeft() : 1;
  if (left > 1) {
    CompliteStep();
  } else {
    CompliteLvl();
  }
}

void Tower::CompliteStep() {
  if (course.CompliteStep) course.CompliteStep();
}

void Tower::CompliteLvl() {
  if (course.MenuBuildNext) course.MenuBuildNext();
  if (course.ComplateLvl) course.ComplateLvl();
}
