/*
 * Plays whole courses frame by frame and checks where the platforms, drone, particles and progress
 * bars end up. Start puts a small level into LvlData::CrntLvl, adds the PlatformGame and runs
 * until the first tower stands; ClearTower then breaks that tower's blocks, and RunStepMove lets
 * the course bring the next platform forward. The front of PlatformGame::PlatformBalls is the
 * platform in play throughout. The level, that list, the drone and the menu hooks are static, so
 * StaticReset::All runs before and after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "arcade/Block.h"
#include "arcade/FonParticles.h"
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
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Every step is the same: a tower of two blocks and the given number of equal rings. The two
// blocks are why the bar test below counts 2, 1, 0 and fills by halves.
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
  // A Ref and not a plain pointer, because tests ask after the course is destroyed whether it is
  // still there.
  Ref<GameObject> course;

  void SetUp() override {
    StaticReset::All();
    Debug::SetEcho(false);
  }
  void TearDown() override {
    StaticReset::All();
    Debug::SetEcho(true);
  }
  // The level has to be in place before the game's first frame. `before` runs after the component
  // is added but ahead of any frame, which is the moment to set fields the game uses while it
  // builds.
  void Start(int steps, int patterns = 1, const std::function<void(PlatformGame&)>& before = {}) {
    LvlData::CrntLvl = Level(steps, patterns);
    GameObject* made = scene.CreateObject("PlatformGame");
    course = made;
    game = made->AddComponent<PlatformGame>();
    if (before) before(*game);
    Run(2.5f);  // every platform has risen, the first tower stands
  }
  void Run(float seconds) {
    // Time is rounded to whole frames: 0.2 s is 12 steps and 2.5 s is 150.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) scene.Step(kFrame);
  }
  // Breaks every block of the current tower as shots would.
  void ClearTower() {
    // A failed ASSERT here returns from the helper only, so the calling test carries on with the
    // tower still standing.
    ASSERT_FALSE(PlatformGame::PlatformBalls.empty());
    auto* builder = PlatformGame::PlatformBalls.front()->gameObject().GetComponentInChildren<TowerBuilder>();
    ASSERT_NE(builder, nullptr);
    // A copy of the list, since frames run between the breaks. Each Ref is tested again before
    // use, as its block may be gone by then.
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
  // The zigzag repeats: the fourth platform takes the second one's x, 36 further along z, and the
  // fifth takes the third one's x at z 72.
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
  // Summed up, the swings give headings of 36, -36, 36, -36: a half swing first, then full ones of
  // 72 from side to side.
  const std::vector<std::pair<int, float>> cases = {{1, 36.0f}, {2, -72.0f}, {3, 72.0f}, {4, -72.0f}, {7, 72.0f}};
  for (auto [step, angle] : cases) EXPECT_FLOAT_EQ(PlatformGame::SwingOf(step), angle) << "step " << step;
}

TEST_F(PlatformGameTest, OnlyTheFirstTwoPatternsGetRings) {
  for (int patterns : {1, 3}) {
    SCOPED_TRACE(patterns);
    // The fixture resets only around the whole test, so the second pass has to clear the first
    // course and its statics itself, before Start sets a new level.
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
  // Four platforms give three moves, leaving 3, 2 and then 1 in the list. The last tower stays up,
  // because clearing it ends the course instead.
  for (int played = 1; played < 4; ++played) {
    SCOPED_TRACE(played);
    // Taken before the tower falls, as the front of the list is another platform afterwards.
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
    // Steps count from 1, so after the first cleared tower the game is at step 2.
    EXPECT_EQ(game->_crntStep, played + 1);
    // After each move the course must be back at the root of the scene, not left hanging under
    // another object.
    EXPECT_EQ(course->parent(), nullptr);
  }
}

TEST_F(PlatformGameTest, TheLastClearedTowerSinksTheCourseAway) {
  Start(1);
  bool next = false;
  Tower::course.MenuBuildNext = [&] { next = true; };
  ClearTower();
  // The hook is due once the cleared wait is over; the course itself needs the further 1.2 s below
  // before it is gone.
  Run(Tower::kClearedWait + 0.1f);
  EXPECT_TRUE(next);
  Run(1.2f);
  EXPECT_FALSE(course);
  EXPECT_FALSE(PlatformGame::Kepler);
}

TEST_F(PlatformGameTest, TheDeveloperRestartTakesTheCourseAndTheGunAwayAndPlaysAgain) {
  Start(2);
  int plays = 0;
  PlatformGame::MenuPlay = [&] { ++plays; };
  game->UpdateLvl();
  // A single frame is enough here: the restart does not wait for the course to sink.
  Run(kFrame);
  EXPECT_EQ(plays, 1);
  EXPECT_FALSE(course);
  EXPECT_FALSE(PlatformGame::Kepler);
}

TEST_F(PlatformGameTest, TheBackgroundParticlesTakeTheLevelsTintAndStayPutThroughTheMoves) {
  const glm::vec3 at{5.0f, 6.0f, 50.0f};
  // Set ahead of Start, because the course makes its particles while it is being built.
  PlatformGame::FonGenerate = [at] {
    return Prefab{"Fon", [at](GameObject& root) {
                    root.transform().localPosition = at;
                    root.AddComponent<FonParticles>()->startColor = {0.5f, 0.5f, 0.5f, 0.7f};
                  }};
  };
  Start(3);
  auto fons = scene.FindObjectsOfType<FonParticles>();
  ASSERT_EQ(fons.size(), 1u);
  FonParticles& fon = *fons[0];
  EXPECT_EQ(fon.gameObject().parent(), course.get());
  // The level's first colour is pure red: a little greener, less blue, alpha kept.
  EXPECT_FLOAT_EQ(fon.color().r, 1.06f);
  EXPECT_FLOAT_EQ(fon.color().g, 0.086f);
  EXPECT_FLOAT_EQ(fon.color().b, -0.2f);
  EXPECT_FLOAT_EQ(fon.color().a, 0.7f);
  EXPECT_GT(fon.moteCount(), 0);
  for (int move = 0; move < 2; ++move) {
    SCOPED_TRACE(move);
    ClearTower();
    RunStepMove();
    // Put back where they were made before the last slide, which they
    // share with the course: neither the swings nor the slides pile up.
    const glm::vec3 now = fon.transform().position();
    EXPECT_NEAR(now.x, at.x, 1e-3f);
    EXPECT_NEAR(now.y, at.y, 1e-3f);
    // The offset is the same after both moves: z is 40.5 each time, where slides that added up
    // would give 31 after the second.
    EXPECT_NEAR(now.z, at.z - 9.5f, 1e-3f);
    // glm::quat takes w first, so this is the identity, and a dot product of 1 with it means no
    // turn is left.
    EXPECT_NEAR(glm::dot(fon.transform().rotation(), glm::quat(1, 0, 0, 0)), 1.0f, 1e-4f);
  }
}

TEST_F(PlatformGameTest, WithoutABackgroundTheCourseBringsItsOwnParticles) {
  // FonGenerate is not set in this test, yet exactly one set of particles is expected.
  Start(1);
  EXPECT_EQ(scene.FindObjectsOfType<FonParticles>().size(), 1u);
}

// Each platform has its bar in the row; the bar's label counts the blocks
// stacked and then the blocks left, and the bar fills as they go.
TEST_F(PlatformGameTest, EveryPlatformHasABarThatFillsAsItsTowerIsShotDown) {
  Ref<GameObject> row = scene.CreateObject("Row");
  // The row is handed over before the first frame, so the bars are there when the towers begin to
  // count.
  Start(3, 1, [&](PlatformGame& g) { g._sliderGroup = row; });
  ASSERT_EQ(row->childCount(), 3);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(PlatformGame::PlatformBalls[static_cast<size_t>(k)]->Slider.get(),
              row->GetChild(k)->GetComponentInChildren<Slider>());
  }
  Label* count = row->GetChild(0)->FindChild("Count")->GetComponent<Label>();
  Slider* bar = PlatformGame::PlatformBalls[0]->Slider.get();
  EXPECT_EQ(count->text, "2");
  EXPECT_FLOAT_EQ(bar->value(), 0.0f);
  auto* builder = PlatformGame::PlatformBalls.front()->gameObject().GetComponentInChildren<TowerBuilder>();
  builder->blocks()[0]->Break();
  // 21 frames, by which time both the label and the bar must show the new count: 1 of 2 blocks
  // gone is 0.5.
  Run(0.35f);
  EXPECT_EQ(count->text, "1");
  EXPECT_FLOAT_EQ(bar->value(), 0.5f);
  // Index 1 is used after block 0 has broken, so this relies on a broken block keeping its slot in
  // the list.
  builder->blocks()[1]->Break();
  Run(0.35f);
  EXPECT_EQ(count->text, "0");
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);
  RunStepMove();
  EXPECT_EQ(row->childCount(), 3);  // the row is the scene's: the bars stay
  // The second platform's own tower is stacked by now, and its label counts those two blocks apart
  // from the first bar.
  EXPECT_EQ(row->GetChild(1)->FindChild("Count")->GetComponent<Label>()->text, "2");
}

}  // namespace
