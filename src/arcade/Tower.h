#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"
#include "engine/Tween.h"

class Block;
class Label;
class Slider;

// The standing tower of the current platform: it spins slowly, loses one
// block per hit (dropping so that the next block takes the broken one's
// place on the shot line) and, once empty, stops the gun and the rings and
// hands over to the course.
class Tower : public Component {
 public:
  // What a cleared tower asks of the level around it. The running course
  // and the menu bind these when they come; until then (a tower shown on
  // its own by the runner) a cleared tower simply stays cleared.
  struct Course {
    std::function<int()> PlatformsLeft;     // PlatformGame.PlatformBalls' count
    std::function<void()> StopRotate;       // on every obstacle ring of the scene
    std::function<void()> CompliteStep;     // PlatformGame.CompliteStep
    std::function<void()> ComplateLvl;      // PlatformGame.ComplateLvl
    std::function<void()> MenuBuildNext;    // MenuBall.MenuBuild(Next)
  };
  static inline Course course;

  static constexpr float kSpinSeconds = 10.0f;  // one turn
  static constexpr float kClearedWait = 1.5f;

  Ref<::Slider> Slider;
  Ref<Label> _sizeView;

  void Awake() override;
  void OnDestroy() override;

  void BuildList(const std::vector<Ref<Block>>& blocks);
  void OnBulletHit(Block* block);
  void TowerSizeUpdated();
  void CompliteLvl();
  void CompliteStep();

  int blocksLeft() const { return static_cast<int>(_blocks.size()); }
  int towerSize() const { return _towerSize; }
  float spin() const { return spin_; }

 private:
  struct Standing {
    Ref<Block> block;
    Event<Block*>::Token token;
  };
  Routine Complete();
  void Unsubscribe(Standing& s);

  int _towerSize = 0;
  std::vector<Standing> _blocks;
  float spin_ = 0.0f;
  Tween spinTween_;

  static inline const bool resetRegistered_ = StaticReset::Register([] { course = {}; });
};
