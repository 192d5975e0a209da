#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "arcade/Bullet.h"
#include "arcade/ExpAddBall.h"
#include "arcade/Obstacle.h"
#include "arcade/ObstacleRotator.h"
#include "arcade/LvlData.h"
#include "arcade/LvlProgress.h"
#include "arcade/PlatformBall.h"
#include "arcade/PlatformGame.h"
#include "arcade/Tank.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "support/GameFixture.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

int ShippedLevels() {
  return static_cast<int>(
      LvlData::ReadAll(std::filesystem::path(VELGRAD_TEST_ASSETS) / "data" / "arcade" / "levels.json").size());
}

float AngleDiff(float a, float b) {
  float d = std::fmod(a - b, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}

// A player who watches the rings: the finger goes down for a shot only
// when no obstacle of the front tower's rings will be on the shot line by
// the time the shot gets there, reckoned from how fast each ring turns now.
class Marksman {
 public:
  // The shot line crosses the near side of the rings, towards the camera.
  static constexpr float kShotAngle = -90.0f;
  // From the decision to the shot crossing the rings' band: a frame until
  // the gun fires, then the flight from the muzzle through the band.
  static constexpr float kFrom = 0.10f;
  static constexpr float kTo = 0.20f;
  // Half a collider segment, half a bullet and a little room for a ring
  // that speeds up.
  static constexpr float kClearance = 15.0f + 4.0f + 9.0f;

  bool Clear() {
    std::vector<float> now;
    bool clear = true;
    if (PlatformGame::PlatformBalls.empty() || !PlatformGame::PlatformBalls.front()) return false;
    const PlatformBall& front = *PlatformGame::PlatformBalls.front();
    const glm::vec3 centre = front.gameObject().transform().position();
    size_t i = 0;
    for (const Ref<ObstacleRotator>& ring : front.rings()) {
      if (!ring || !ring->shape()) continue;
      for (Obstacle* o : ObstaclesOf(*ring->shape())) {
        const glm::vec3 p = o->transform().position() - centre;
        const float angle = glm::degrees(std::atan2(p.z, p.x));
        const float speed = i < before_.size() ? AngleDiff(angle, before_[i]) / kFrame : 0.0f;
        now.push_back(angle);
        ++i;
        for (float t = kFrom; t <= kTo + 1e-4f; t += 0.02f) {
          if (std::fabs(AngleDiff(angle + speed * t, kShotAngle)) < kClearance) clear = false;
        }
      }
    }
    const bool sameRings = now.size() == before_.size();
    before_ = now;
    // Without a frame to tell the turn from, wait one.
    return clear && sameRings;
  }

 private:
  static std::vector<Obstacle*> ObstaclesOf(GameObject& shape) {
    std::vector<Obstacle*> out;
    Walk(shape, out);
    return out;
  }
  static void Walk(GameObject& o, std::vector<Obstacle*>& out) {
    if (auto* ob = o.GetComponent<Obstacle>()) out.push_back(ob);
    for (int c = 0; c < o.childCount(); ++c) Walk(*o.GetChild(c), out);
  }
  std::vector<float> before_;
};

class LevelsTest : public GameFixture {
 protected:
  int restarts = 0;

  void StartLevel(int number) {
    Start();
    ASSERT_EQ(Run("arcade-level " + std::to_string(number) + "\n"), ScriptRunner::kOk) << err.str();
    // The menu's restart panel, as the running menu binds it.
    Bullet::MenuBuildRestart = [this] { ++restarts; };
  }
};

class EveryLevelTest : public LevelsTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryLevelTest, IsWonByShootingWhileTheRingsLeaveTheShotLineClear) {
  const int number = GetParam();
  StartLevel(number);
  const int platforms = static_cast<int>(LvlData::CrntLvl->LvlStep.size());
  Marksman marksman;
  // Generous: every tower, every step move and the pauses between shots.
  const int limit = 60 * 60 * platforms;
  int frames = 0;
  while (PlatformGame::LastWon != number && restarts == 0 && frames < limit) {
    if (Tank::BulletGun && marksman.Clear()) {
      ASSERT_EQ(Run("fire 0.01\n"), ScriptRunner::kOk) << err.str();
      frames += 2;
    } else {
      ASSERT_EQ(Run("frames 1\n"), ScriptRunner::kOk) << err.str();
      frames += 1;
    }
  }
  EXPECT_EQ(restarts, 0) << "a shot came back from a ring";
  ASSERT_EQ(PlatformGame::LastWon, number) << "not won after " << frames << " frames";
  // The snapshot reports the level won while its course sinks away.
  EXPECT_EQ(Run("expect arcadeLevel.won true\nexpect arcadeLevel.number " + std::to_string(number) +
                "\nexpect arcadeLevel.platform " + std::to_string(platforms) +
                "\nexpect arcadeLevel.lost false\nexpect arcadeLevel.blocksLeft 0\n"),
            ScriptRunner::kOk)
      << err.str();
  EXPECT_GT(ExpAddBall::CrntPoitnExp, 0.0f);
}

TEST_F(LevelsTest, HoldingTheScreenFiresAsAFingerDoes) {
  StartLevel(1);
  ASSERT_EQ(Run("wait 2\nexpect arcadeLevel.blocksLeft 8\nexpect arcadeLevel.bullets 0\n"), ScriptRunner::kOk)
      << err.str();
  Marksman marksman;
  for (int i = 0; i < 600 && !marksman.Clear(); ++i) ASSERT_EQ(Run("frames 1\n"), ScriptRunner::kOk);
  // A short hold fires one shot at once; the block it breaks is worth 2,
  // and letting go rests the streak.
  ASSERT_EQ(Run("hold Canvas 0.1\nexpect arcadeLevel.bullets 1\nexpect arcadeLevel.Bonus 2\nwait 0.5\n"
                "expect arcadeLevel.blocksLeft 7\nexpect arcadeLevel.points 2\nexpect arcadeLevel.lost false\n"),
            ScriptRunner::kOk)
      << err.str();
}

TEST_F(LevelsTest, AStreamHeldThroughARingIsLostWhenTheShotComesBack) {
  // A tall tower behind a quick narrow arc: a finger held down all along
  // sends a shot into the arc before the tower is down.
  StartLevel(12);
  ASSERT_EQ(Run("wait 2.5\nexpect arcadeLevel.gun true\nhold Canvas 4\nwait 1\n"), ScriptRunner::kOk) << err.str();
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(Run("expect arcadeLevel.lost true\nexpect arcadeLevel.won false\nexpect arcadeLevel.gun false\n"
                "expect arcadeLevel.bullets 0\n"),
            ScriptRunner::kOk)
      << err.str();
  ASSERT_TRUE(LvlProgress::UI);
  EXPECT_FALSE(LvlProgress::UI->activeSelf());
  EXPECT_GT(PlatformGame::PlatformBalls.size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryLevelTest, ::testing::Range(1, ShippedLevels() + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
