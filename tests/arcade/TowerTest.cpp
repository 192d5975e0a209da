/*
 * Builds towers from a small level and checks how they are stacked, spun, lowered and cleared. The
 * builder's coroutine adds blocks over time and switches the gun on at the end; breaking a block
 * then lowers the tower, scores a point and leaves a burst. When the last block goes, the gun and
 * the rings stop at once, and after a pause the course either steps on or ends the level. The
 * current level, the score callback and the course callbacks are static, so they are set before
 * the code that needs them and reset around each case.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "arcade/ArcadePrefabs.h"
#include "arcade/Block.h"
#include "arcade/BlockBreak.h"
#include "arcade/LvlData.h"
#include "arcade/LvlProgress.h"
#include "arcade/MeshRenderer.h"
#include "arcade/MeshShapes.h"
#include "arcade/ResumeButton.h"
#include "arcade/Tank.h"
#include "arcade/Tower.h"
#include "arcade/TowerBuilder.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/StaticReset.h"
#include "engine/ui/Slider.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Three colours, two shapes and two scale factors: they cycle on their own.
std::shared_ptr<LvlData> Level(int towerSize) {
  // Three colours against two shapes and scales repeat together after six blocks, so a tower of
  // seven shows the wrap.
  auto l = std::make_shared<LvlData>();
  LvlData::Step step;
  step.TowerSize = towerSize;
  step.Obstecles.push_back({});
  l->LvlStep = {step};
  l->Tower.Blocks = {"Cube", "Hex"};
  l->Tower.Scale = {1.0f, 0.5f};
  l->Tower.DeltaRotate = 10.0f;
  l->Tower.DeltaPosition = 0.3f;
  l->Colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  return l;
}

class TowerTest : public ::testing::Test {
 protected:
  Scene scene{"tower-test"};
  GameObject* platform = nullptr;
  TowerBuilder* builder = nullptr;
  Tower* tower = nullptr;
  int points = 0;

  void SetUp() override {
    StaticReset::All();
    Debug::SetEcho(false);
    // Replaces the real scoring with a count, so a case can tell one point update from two.
    LvlProgress::PointUpdate = [this] { ++points; };
  }
  void TearDown() override {
    StaticReset::All();
    Debug::SetEcho(true);
  }
  // The level is set first, because the platform and the coroutine work from it. Nothing is
  // stacked until the scene is stepped.
  void Build(int towerSize) {
    LvlData::CrntLvl = Level(towerSize);
    platform = scene.Instantiate(ArcadePrefabs::Platform());
    builder = platform->GetComponentInChildren<TowerBuilder>();
    tower = platform->GetComponentInChildren<Tower>();
    builder->TowerSize = towerSize;
    builder->StartCoroutine(builder->Build());
  }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) scene.Step(kFrame);
  }
  // Index 0 is the lowest block. The at() call throws if the tower has not grown that far, so run
  // the scene first.
  Block& BlockAt(int i) { return *builder->blocks().at(static_cast<size_t>(i)); }
  float TowerY() const { return tower->transform().position().y; }
};

TEST_F(TowerTest, StacksItsBlocksWithDelaysThatShortenAndThenSwitchTheGunOn) {
  Build(3);
  // 0.09 s is 5.4 frames and is rounded to 5, or 0.083 s. The next run adds one frame and reaches
  // 0.1 s, when the first block is due.
  Run(0.09f);
  EXPECT_EQ(builder->blocks().size(), 0u);  // the first waits 0.1 s
  Run(0.02f);
  EXPECT_EQ(builder->blocks().size(), 1u);
  EXPECT_FALSE(Tank::BulletGun);
  Run(0.1f);  // 0.095 s later the second
  EXPECT_EQ(builder->blocks().size(), 2u);
  Run(0.1f);
  EXPECT_EQ(builder->blocks().size(), 3u);
  // The gun was still off after the first block; it comes on once the tower is complete, so a
  // half-built one cannot be shot.
  EXPECT_TRUE(Tank::BulletGun);
  EXPECT_TRUE(ResumeButton::ShowAds);
  EXPECT_EQ(tower->blocksLeft(), 3);
  EXPECT_EQ(tower->towerSize(), 3);
}

TEST_F(TowerTest, ColoursShapesAndScalesCycleOnTheirOwnAndEveryBlockSitsOnTheOneBelow) {
  Build(7);
  Run(2.0f);
  ASSERT_EQ(builder->blocks().size(), 7u);
  const LvlData& level = *LvlData::CrntLvl;
  const glm::vec3 base = platform->FindChild("BuildPoint")->transform().position();
  float below = base.y + 1.0f;  // the build point's own height
  for (int i = 0; i < 7; ++i) {
    Block& b = BlockAt(i);
    const auto* r = b.gameObject().GetComponent<MeshRenderer>();
    EXPECT_EQ(r->color, level.Colors[static_cast<size_t>(i % 3)].ToColor()) << i;
    EXPECT_EQ(r->mesh, MeshShapes::Block(level.Tower.Blocks[static_cast<size_t>(i % 2)])) << i;
    const glm::vec3 s = b.transform().localScale;
    // The scale factor acts on x and y alone. The tower stands with its local z upwards, so z is a
    // block's height.
    EXPECT_FLOAT_EQ(s.x, ArcadePrefabs::kBlockScale.x * level.Tower.Scale[static_cast<size_t>(i % 2)]) << i;
    EXPECT_FLOAT_EQ(s.y, s.x) << i;
    EXPECT_FLOAT_EQ(s.z, ArcadePrefabs::kBlockScale.z) << i;  // the height stays
    const glm::vec3 at = b.transform().position();
    EXPECT_NEAR(at.y, below + 0.05f, 1e-4f) << i;
    // Each block starts 0.05 above the end of the one below, so with a height of 0.5 the step is
    // 0.55.
    below = at.y + s.z;
    // The 2nd, 4th, 6th blocks stand off the axis by the offset (the spin turns it round).
    const float off = std::hypot(at.x - base.x, at.z - base.z);
    EXPECT_NEAR(off, i % 2 == 1 ? 0.3f : 0.0f, 1e-4f) << i;
  }
  // The 7th block: colour 1 and shape 1 (from 1), as the cycles meet again.
  EXPECT_EQ(BlockAt(6).color(), level.Colors[0].ToColor());
  // Each block turns 10 degrees further than the one below, about the vertical.
  for (int i = 1; i < 7; ++i) {
    const glm::vec3 a = BlockAt(i - 1).transform().right(), b = BlockAt(i).transform().right();
    // The cross product's y part and the dot product give a signed angle about the vertical, so a
    // turn the wrong way would show as -10.
    EXPECT_NEAR(glm::degrees(std::atan2(glm::cross(a, b).y, glm::dot(a, b))), 10.0f, 0.05f) << i;
    EXPECT_NEAR(BlockAt(i).transform().forward().y, 1.0f, 1e-4f) << i;  // still upright
  }
}

TEST_F(TowerTest, TheTowerSpinsOnceEveryTenSecondsAboutItsUprightAxis) {
  Build(1);
  Run(2.5f);
  // One turn in 10 s is 36 degrees a second: 90 after 2.5 s and 450 after 12.5 s. The tolerance of
  // 1 allows for a frame, which is 0.6 degrees.
  EXPECT_NEAR(tower->spin(), 90.0f, 1.0f);
  Run(10.0f);
  EXPECT_NEAR(tower->spin(), 450.0f, 1.0f);  // carries on past a full turn
  EXPECT_NEAR(tower->transform().forward().y, 1.0f, 1e-4f);
}

TEST_F(TowerTest, AHitDropsTheTowerByTheBrokenBlocksHeightWhicheverBlockItWas) {
  for (int hit : {0, 2, 4}) {
    // Each hit gets a new scene and a full tower, so the drops do not add up.
    Scene fresh("hit");
    LvlData::CrntLvl = Level(5);
    GameObject* p = fresh.Instantiate(ArcadePrefabs::Platform());
    auto* b = p->GetComponentInChildren<TowerBuilder>();
    auto* t = p->GetComponentInChildren<Tower>();
    b->TowerSize = 5;
    b->StartCoroutine(b->Build());
    for (int i = 0; i < 120; ++i) fresh.Step(kFrame);
    Block& block = *b->blocks().at(static_cast<size_t>(hit));
    // Heights of 0.2, 0.4 and 0.6 for blocks 0, 2 and 4 give drops of 0.25, 0.45 and 0.65. A tower
    // that used one fixed height would fail.
    block.transform().localScale.z = 0.2f + 0.1f * static_cast<float>(hit);  // a block of its own height
    const float y = t->transform().position().y;
    points = 0;
    block.Break();
    // The block can still be read here: breaking it does not remove it until the scene steps.
    EXPECT_NEAR(t->transform().position().y, y - block.transform().localScale.z - 0.05f, 1e-5f) << hit;
    EXPECT_EQ(t->blocksLeft(), 4) << hit;
    EXPECT_EQ(points, 1) << hit;
  }
}

TEST_F(TowerTest, ABrokenBlockLeavesABurstInItsColourAndSize) {
  Build(3);
  Run(1.0f);
  Block& b = BlockAt(1);
  // Colour and size are copied before the break, since the block is gone a frame later.
  const Color colour = b.color();
  const glm::vec3 size = b.transform().localScale;
  Ref<GameObject> gone = &b.gameObject();
  b.Break();
  auto* burst = scene.FindObjectOfType<BlockBreak>();
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->color(), colour);
  EXPECT_EQ(burst->blockScale(), size);
  // Block 1 is a "Hex", so a cube here shows that the burst does not take its shape from the
  // block.
  EXPECT_EQ(burst->mesh, MeshShapes::Cube());  // the level's first shape, whichever block broke
  Run(kFrame);
  EXPECT_FALSE(gone);
  EXPECT_EQ(burst->shardCount(), BlockBreak::kShards);
  Run(BlockBreak::kLifetime + 0.1f);
  EXPECT_EQ(scene.FindObjectOfType<BlockBreak>(), nullptr);
}

TEST_F(TowerTest, ABlockBrokenTwiceInOneFrameCountsOnce) {
  Build(3);
  Run(1.0f);
  const float y = TowerY();
  BlockAt(0).Break();
  BlockAt(0).Break();  // a second shot in the same frame, before the block is gone
  EXPECT_EQ(tower->blocksLeft(), 2);
  EXPECT_EQ(points, 1);
  // One drop of 0.5 plus the 0.05 gap; a second count would have made it 1.1.
  EXPECT_NEAR(TowerY(), y - 0.55f, 1e-5f);
}

TEST_F(TowerTest, AClearedTowerStopsTheGunAndTheRingsThenMovesTheCourseOnOrEndsTheLevel) {
  struct Case {
    // The number left includes the platform just cleared: with 2 or 3 the course steps on, with 1
    // it was the last.
    int platformsLeft;
    bool step, level;
  } cases[] = {{2, true, false}, {3, true, false}, {1, false, true}};
  for (const Case& c : cases) {
    Scene fresh("cleared");
    LvlData::CrntLvl = Level(1);
    GameObject* p = fresh.Instantiate(ArcadePrefabs::Platform());
    auto* b = p->GetComponentInChildren<TowerBuilder>();
    auto* t = p->GetComponentInChildren<Tower>();
    auto* slider = fresh.CreateObject("Slider")->AddComponent<::Slider>();
    t->Slider = slider;
    b->TowerSize = 1;
    b->StartCoroutine(b->Build());
    for (int i = 0; i < 30; ++i) fresh.Step(kFrame);
    int stops = 0, steps = 0, ends = 0, menus = 0;
    // The callbacks go by position: platforms left, stop the rings, step on, end the level, show
    // the menu. They capture this pass's locals by reference, so they must not be called after the
    // pass ends.
    Tower::course = {[&] { return c.platformsLeft; }, [&] { ++stops; }, [&] { ++steps; }, [&] { ++ends; },
                     [&] { ++menus; }};
    b->blocks().at(0)->Break();
    EXPECT_FALSE(Tank::BulletGun);
    EXPECT_EQ(stops, 1);
    for (int i = 0; i < 84; ++i) fresh.Step(kFrame);  // 1.4 s
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);           // one hit of one block fills it
    EXPECT_EQ(steps + ends + menus, 0) << "not before 1.5 s";
    // 84 and 12 frames make 1.6 s, just past the 1.5 s pause.
    for (int i = 0; i < 12; ++i) fresh.Step(kFrame);
    EXPECT_EQ(steps, c.step ? 1 : 0) << c.platformsLeft;
    EXPECT_EQ(ends, c.level ? 1 : 0) << c.platformsLeft;
    EXPECT_EQ(menus, c.level ? 1 : 0) << c.platformsLeft;
  }
}

}  // namespace
