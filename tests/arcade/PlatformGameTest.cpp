#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "arcade/Block.h"
#include "arcade/LvlData.h"
#include "arcade/ObstacleRotator.h"
#include "arcade/PlatformBall.h"
#include "arcade/PlatformGame.h"
#include "arcade/Tower.h"
#include "arcade/TowerBuilder.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/StaticReset.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::shared_ptr<LvlData> Level(int steps, int patterns = 1) {
  auto l = std::make_shared<LvlData>();
  LvlData::PatternObst ring;
  ring.PatternObj = "Arc90";
  ring.Degrees = 90.0f;
  LvlData::Step step;
  step.TowerSize = 2;
  step.Obstecles.assign(static_cast<size_t>(patterns), ring);
  l->LvlStep.assign(static_cast<size_t>(steps), step);
  l->Tower.Blocks = {"Cube"};
  l->Tower.Scale = {1.0f};
  l->Colors = {{1, 0, 0, 1}};
  return l;
}

class PlatformGameTest : public ::testing::Test {
 protected:
  Scene scene{"course-test"};
  PlatformGame* game = nullptr;
  Ref<GameObject> course;

  void SetUp() override {
    StaticReset::All();
    Debug::SetEcho(false);
  }
  void TearDown() override {
    StaticReset::All();
    Debug::SetEcho(true);
  }
  void Start(int steps, int patterns = 1) {
    LvlData::CrntLvl = Level(steps, patterns);
    GameObject* made = scene.CreateObject("PlatformGame");
    course = made;
    game = made->AddComponent<PlatformGame>();
    Run(2.5f);  // every platform has risen, the first tower stands
  }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) scene.Step(kFrame);
  }
  // Breaks every block of the current tower as shots would.
  void ClearTower() {
    ASSERT_FALSE(PlatformGame::PlatformBalls.empty());
    auto* builder = PlatformGame::PlatformBalls.front()->gameObject().GetComponentInChildren<TowerBuilder>();
    ASSERT_NE(builder, nullptr);
    std::vector<Ref<Block>> blocks = builder->blocks();
    ASSERT_FALSE(blocks.empty());
    for (Ref<Block>& b : blocks) {
      if (b) b->Break();
      Run(0.2f);
    }
  }
  // Tower wait + slide + swing + slide, and a little more.
  void RunStepMove() { Run(Tower::kClearedWait + 2.5f + 0.5f); }
};

TEST_F(PlatformGameTest, FivePlatformsStandInTheirZigzag) {
  Start(5);
  ASSERT_EQ(PlatformGame::PlatformBalls.size(), 5u);
  const glm::vec3 p2 = PlatformGame::kPosition2.position;
  const glm::vec3 p3 = PlatformGame::kPosition3.position;
  const std::vector<glm::vec3> want = {
      {0, 0, 0}, p2, p3, {p2.x, 0, p2.z + 36.0f}, {p3.x, 0, 72.0f}};
  for (size_t k = 0; k < want.size(); ++k) {
    SCOPED_TRACE(k);
    const glm::vec3 at = PlatformGame::PlatformBalls[k]->gameObject().transform().position();
    EXPECT_NEAR(at.x, want[k].x, 1e-3f);
    EXPECT_NEAR(at.y, 0.0f, 1e-3f);
    EXPECT_NEAR(at.z, want[k].z, 1e-3f);
  }
  // Only the platform in front builds, and the drone waits before it.
  EXPECT_TRUE(PlatformGame::PlatformBalls[0]->built());
  EXPECT_FALSE(PlatformGame::PlatformBalls[1]->built());
  ASSERT_TRUE(PlatformGame::Kepler);
  EXPECT_NEAR(PlatformGame::Kepler->transform().position().y, PlatformBall::kKeplerY, 1e-3f);
}

TEST_F(PlatformGameTest, SwingsAlternateAfterTheFirstHalfTurn) {
  const std::vector<std::pair<int, float>> cases = {{1, 36.0f}, {2, -72.0f}, {3, 72.0f}, {4, -72.0f}, {7, 72.0f}};
  for (auto [step, angle] : cases) EXPECT_FLOAT_EQ(PlatformGame::SwingOf(step), angle) << "step " << step;
}

TEST_F(PlatformGameTest, OnlyTheFirstTwoPatternsGetRings) {
  for (int patterns : {1, 3}) {
    SCOPED_TRACE(patterns);
    scene.DestroyAll();
    StaticReset::All();
    Start(1, patterns);
    EXPECT_EQ(PlatformGame::PlatformBalls.front()->rings().size(), static_cast<size_t>(std::min(patterns, 2)));
  }
}

// Each cleared tower brings the next platform to the first one's place,
// facing the camera, and builds its tower; the cleared one is gone.
TEST_F(PlatformGameTest, ClearedTowersWalkTheCourse) {
  Start(4);
  for (int played = 1; played < 4; ++played) {
    SCOPED_TRACE(played);
    Ref<PlatformBall> cleared = PlatformGame::PlatformBalls.front();
    ClearTower();
    RunStepMove();
    EXPECT_FALSE(cleared);
    ASSERT_EQ(PlatformGame::PlatformBalls.size(), static_cast<size_t>(4 - played));
    PlatformBall& now = *PlatformGame::PlatformBalls.front();
    const glm::vec3 at = now.gameObject().transform().position();
    EXPECT_NEAR(at.x, 0.0f, 0.5f);
    EXPECT_NEAR(at.z, 0.0f, 0.5f);
    const glm::vec3 forward = now.gameObject().transform().rotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.z, 1.0f, 1e-3f);
    EXPECT_TRUE(now.built());
    EXPECT_EQ(game->_crntStep, played + 1);
    EXPECT_EQ(course->parent(), nullptr);
  }
}

TEST_F(PlatformGameTest, TheLastClearedTowerSinksTheCourseAway) {
  Start(1);
  bool next = false;
  Tower::course.MenuBuildNext = [&] { next = true; };
  ClearTower();
  Run(Tower::kClearedWait + 0.1f);
  EXPECT_TRUE(next);
  Run(1.2f);
  EXPECT_FALSE(course);
  EXPECT_FALSE(PlatformGame::Kepler);
}

}  // namespace
