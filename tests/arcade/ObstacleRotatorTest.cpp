#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "arcade/Obstacle.h"
#include "arcade/ObstacleRotator.h"
#include "engine/Debug.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/StaticReset.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLinear = static_cast<int>(Ease::Linear);

// Headings compared on the circle: 359 and 1 are two degrees apart.
float AngleGap(float a, float b) {
  float d = std::fmod(std::fabs(a - b), 360.0f);
  return d > 180.0f ? 360.0f - d : d;
}

LvlData::PatternObst Pattern(float degrees, float duration, int loop, int ease, float delay = 0.0f) {
  LvlData::PatternObst p;
  p.PatternObj = "Arc90";
  p.Degrees = degrees;
  p.Duration = duration;
  p.LoopType = loop;
  p.Ease = ease;
  p.Delay = delay;
  return p;
}

class ObstacleRotatorTest : public ::testing::Test {
 protected:
  Scene scene{"rotator-test"};
  ObstacleRotator* ring = nullptr;

  void SetUp() override {
    StaticReset::All();
    Debug::SetEcho(false);
  }
  void TearDown() override {
    StaticReset::All();
    Debug::SetEcho(true);
  }
  void Make(const LvlData::PatternObst& pattern) {
    GameObject* obj = scene.Instantiate({"Ring", [](GameObject&) {}});
    ring = obj->AddComponent<ObstacleRotator>();
    ring->Pattern = pattern;
    scene.Step(kFrame);  // Start: the shape is made and its first move begins
  }
  // Plays until the running move has been going `seconds` by its own clock.
  void PlayTo(float seconds) {
    for (int guard = 0; guard < 100000 && ring->rotation().Elapsed(true) + kFrame / 2 < seconds; ++guard)
      scene.Step(kFrame);
  }
  void Play(float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) scene.Step(kFrame);
  }
};

TEST_F(ObstacleRotatorTest, ShapeStartsAtItsDelayAngleAndRisesOutOfThePlatform) {
  Make(Pattern(90, 1, 0, kLinear, 30));
  ASSERT_TRUE(ring->shape());
  EXPECT_NEAR(AngleGap(ring->heading(), 150.0f), 0.0f, 2.0f);
  EXPECT_NE(ring->shape()->GetComponentInChildren<Obstacle>(), nullptr);
  Play(1.2f);
  EXPECT_NEAR(ring->shape()->transform().position().y, ObstacleRotator::kRiseY, 1e-3f);
}

// One endless move of -90 degrees a second from heading 180, read a
// quarter into its second loop: each mode has its own answer there.
TEST_F(ObstacleRotatorTest, EndlessMoveFollowsItsLoopMode) {
  struct Case {
    const char* name;
    int loop;
    float at;
    float heading;
  };
  const std::vector<Case> cases = {
      {"restart, first loop", 0, 0.5f, 135.0f},  {"restart, second loop", 0, 1.25f, 157.5f},
      {"yoyo, second loop", 1, 1.25f, 112.5f},   {"yoyo, third loop", 1, 2.25f, 157.5f},
      {"incremental, second loop", 2, 1.25f, 67.5f}, {"incremental, fifth loop", 2, 4.5f, 135.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene.DestroyAll();
    Make(Pattern(90, 1, c.loop, kLinear));
    PlayTo(c.at);
    EXPECT_NEAR(AngleGap(ring->heading(), c.heading), 0.0f, 0.6f);
  }
}

// Every ease number of the records turns the ring along its own curve.
TEST_F(ObstacleRotatorTest, EveryEaseNumberShapesTheTurn) {
  for (int ease = 0; ease < kEaseCount; ++ease) {
    SCOPED_TRACE("ease " + std::to_string(ease));
    scene.DestroyAll();
    Make(Pattern(90, 1, 0, ease));
    PlayTo(0.3f);
    const float t = ring->rotation().Elapsed(false) / 1.0f;
    const float want = 180.0f - 90.0f * EaseEvaluate(EaseFromInt(ease), t);
    EXPECT_NEAR(AngleGap(ring->heading(), want), 0.0f, 0.05f);
  }
}

// The pattern's own move, then each further move in order, then again.
TEST_F(ObstacleRotatorTest, SequenceCyclesThroughItsMoves) {
  LvlData::PatternObst p = Pattern(90, 1, 0, kLinear);
  p.MoveMulty = {{45, 0.5f, kLinear}, {-30, 1.0f, kLinear}};
  Make(p);
  struct Mark {
    float at;
    float heading;
  };
  // From 180: -90 over 1 s, -45 over 0.5 s, +30 over 1 s, then -90 again.
  const std::vector<Mark> marks = {{0.5f, 135.0f}, {1.25f, 67.5f}, {2.0f, 60.0f},
                                   {2.5f, 75.0f},  {3.0f, 30.0f},  {3.75f, 322.5f}};
  float clock = 0.0f;
  for (const Mark& m : marks) {
    SCOPED_TRACE(m.at);
    Play(m.at - clock);
    clock = m.at;
    EXPECT_NEAR(AngleGap(ring->heading(), m.heading), 0.0f, 2.0f);
  }
}

TEST_F(ObstacleRotatorTest, StopHoldsTheAngleAndSinksTheShape) {
  Make(Pattern(90, 1, 0, kLinear));
  Play(1.1f);
  ring->StopRotate();
  const float held = ring->heading();
  Play(1.2f);
  EXPECT_FLOAT_EQ(ring->heading(), held);
  EXPECT_FALSE(ring->rotation().IsActive());
  EXPECT_NEAR(ring->shape()->transform().position().y, 0.0f, 1e-3f);
}

}  // namespace
