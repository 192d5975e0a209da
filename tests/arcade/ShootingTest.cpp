/*
 * Fires the arcade gun in a small scene and checks what its shots do to blocks, obstacles, the
 * score, the level and the sound. A shot puts out a bullet with a wider sphere around it: the
 * bullet breaks a block or bounces off an obstacle, while the sphere notes obstacles it grazes and
 * pays a bonus at a block. Gun state, streak, points and callbacks are static, so the fixture
 * resets them around each case. Time moves only when a case steps the scene, which makes results
 * depend on whole frames. The last case tests the ball-against-box contact by itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "arcade/Block.h"
#include "arcade/BonusPopup.h"
#include "arcade/BoxCollider.h"
#include "arcade/Bullet.h"
#include "arcade/BulletSphere.h"
#include "arcade/Camera.h"
#include "arcade/CameraBall.h"
#include "arcade/ExpAddBall.h"
#include "arcade/LvlProgress.h"
#include "arcade/Obstacle.h"
#include "arcade/ShootingPrefabs.h"
#include "arcade/Tank.h"
#include "arcade/TriggerProbe.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/StaticReset.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/FakeAudioDevice.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A gun at the origin firing along +z, the camera behind it, and whatever
// blocks and obstacles a case puts in front.
class ShootingTest : public ::testing::Test {
 protected:
  Scene scene{"shooting-test"};
  Tank* tank = nullptr;
  LvlProgress* progress = nullptr;
  int lost = 0;

  // The reset comes first because the lines below fill statics again. The camera gets a collider
  // and a CameraBall so that a bullet flying back has something to hit. The gun is switched on by
  // hand, since no tower is built here to do it.
  void SetUp() override {
    StaticReset::All();
    Debug::SetEcho(false);
    GameObject* camera = scene.CreateObject(Camera::kMainCamera);
    camera->transform().localPosition = {0.0f, 0.0f, -10.0f};
    camera->AddComponent<BoxCollider>()->size = glm::vec3(1.5f);
    camera->AddComponent<CameraBall>();
    GameObject* drone = scene.CreateObject("Kepler");
    ShootingPrefabs::AddGun(*drone, {0.0f, 0.0f, 0.0f});
    tank = drone->GetComponent<Tank>();
    progress = scene.Instantiate(ShootingPrefabs::LvlProgress())->GetComponent<LvlProgress>();
    // Counts lost levels instead of building a menu. The lambda captures the fixture, so it must
    // not be called once the fixture is gone.
    Bullet::MenuBuildRestart = [this] { ++lost; };
    Tank::BulletGun = true;
  }
  void TearDown() override {
    StaticReset::All();
    Debug::SetEcho(true);
  }
  // Puts a block on the shot line with its centre at z. It is 0.5 deep, so one at 3.0 spans 2.75
  // to 3.25.
  Block* AddBlock(float z) {
    GameObject* b = scene.CreateObject("Block");
    b->transform().localPosition = {0.0f, 0.0f, z};
    b->transform().localScale = {1.8f, 1.8f, 0.5f};
    b->AddComponent<BoxCollider>();
    auto* block = b->AddComponent<Block>();
    // Scores as a standing tower does: one point update per broken block.
    block->BulletHit.Add([](Block*) {
      // PointUpdate may be empty, and calling an empty std::function throws.
      if (LvlProgress::PointUpdate) LvlProgress::PointUpdate();
    });
    return block;
  }
  GameObject* AddObstacle(glm::vec3 at, glm::vec3 size) {
    GameObject* o = scene.CreateObject("Collider");
    o->transform().localPosition = at;
    o->AddComponent<BoxCollider>()->size = size;
    o->AddComponent<Obstacle>();
    return o;
  }
  // Rounds to the nearest whole frame. Truncating could lose a frame where the float quotient
  // lands just under a whole number, such as 5.9999 for 0.1 s instead of 6.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) scene.Step(kFrame);
  }
  size_t Bullets() const { return scene.FindObjectsOfType<Bullet>().size(); }
  size_t Spheres() const { return scene.FindObjectsOfType<BulletSphere>().size(); }
};

TEST_F(ShootingTest, HoldingFiresOneShotPerDelayAndTheFirstAtOnce) {
  tank->_delayBetweemShoots = 0.105f;  // just over six frames
  Run(0.2f);  // time since the last shot runs on before the hold
  EXPECT_EQ(Bullets(), 0u);
  Input::Press({0, 0});
  // The 12 idle frames already exceed the delay, so the first held frame fires without waiting.
  scene.Step(kFrame);
  EXPECT_EQ(Bullets(), 1u);
  EXPECT_EQ(Spheres(), 1u);
  // Only the seventh frame after the shot is past the delay.
  Run(6 * kFrame);
  EXPECT_EQ(Bullets(), 1u);
  // Six frames are 0.1 s, still under 0.105; the seventh makes 0.117 and lets the second shot go.
  scene.Step(kFrame);
  EXPECT_EQ(Bullets(), 2u);
  Input::Release({0, 0});
  Run(0.5f);
  EXPECT_EQ(Bullets(), 2u);
}

TEST_F(ShootingTest, TheStreakClimbsPerShotAndRestsWhenReleasedOrTheGunIsOff) {
  // With no delay each held frame fires once, so three frames give three steps: bonus 2.6 and
  // pitch 1.11.
  tank->_delayBetweemShoots = 0.0f;
  Input::Press({0, 0});
  Run(3 * kFrame);
  EXPECT_FLOAT_EQ(Tank::Bonus, 2.0f + 3 * 0.2f);
  EXPECT_FLOAT_EQ(Tank::Pitch, 0.9f + 3 * 0.07f);
  Input::Release({0, 0});
  // One frame without the hold is enough to put both values back to rest.
  scene.Step(kFrame);
  EXPECT_EQ(Tank::Bonus, 2.0f);
  EXPECT_EQ(Tank::Pitch, 0.9f);

  Input::Press({0, 0});
  Run(2 * kFrame);
  Tank::BulletGun = false;  // held, but the gun is off
  scene.Step(kFrame);
  EXPECT_EQ(Tank::Bonus, 2.0f);
  EXPECT_EQ(Tank::Pitch, 0.9f);
}

TEST_F(ShootingTest, ABulletBreaksOnlyTheFirstBlockItTouches) {
  Block* near = AddBlock(3.0f);
  // The blocks lie 0.1 apart, from 2.75 to 3.25 and from 3.35 to 3.85, so a bullet that did not
  // stop at its first hit would go on into the second. Ref is used because a raw pointer could not
  // tell that its block was destroyed.
  Ref<Block> far = AddBlock(3.6f);
  Ref<Block> nearRef = near;
  tank->Shoot();
  Run(0.5f);
  EXPECT_FALSE(nearRef);
  EXPECT_TRUE(far);
  EXPECT_EQ(Bullets(), 0u);
}

TEST_F(ShootingTest, ABlockIsWorthTheIntegerPartOfTheStreakWhenItBreaks) {
  // Shots already fired in the stream -> what the next broken block earns.
  const struct {
    // Fifteen shots earn 4, not 5: adding 0.2 in floats again and again ends just below 5, and the
    // fraction is cut off. The sixteenth brings about 5.2 and so 5 points.
    int shots;
    float points;
  } cases[] = {{0, 2}, {4, 2}, {5, 3}, {9, 3}, {10, 4}, {15, 4}, {16, 5}, {21, 6}, {26, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shots);
    Tank::Bonus = Tank::kRestBonus;
    // The steps are added one by one because a single multiplication would round differently and
    // could change the case of 15.
    for (int i = 0; i < c.shots; ++i) Tank::Bonus += Tank::kBonusStep;
    ExpAddBall::CrntPoitnExp = 0.0f;
    LvlProgress::PointUpdate();
    EXPECT_EQ(ExpAddBall::CrntPoitnExp, c.points);
  }
}

TEST_F(ShootingTest, TheCounterShowsThePointsOfBrokenBlocks) {
  AddBlock(3.0f);
  AddBlock(6.0f);
  // Nobody holds the gun, so the streak is back at rest when they land.
  tank->Shoot();
  // The first block must be gone before the second shot, or that shot would not reach the block at
  // 6. Each earns the resting 2, which makes 4.
  Run(0.4f);
  tank->Shoot();
  Run(0.4f);
  EXPECT_EQ(ExpAddBall::CrntPoitnExp, 4.0f);
  EXPECT_EQ(progress->_pointCounter->text, "4");
}

TEST_F(ShootingTest, AnObstacleStopsTheGunAndTheBulletComesBackToLoseTheLevel) {
  AddObstacle({0.0f, 0.0f, 3.0f}, {1.0f, 1.0f, 0.5f});
  tank->_delayBetweemShoots = 0.05f;
  tank->Shoot();
  Run(4 * kFrame);  // a second shot in flight behind the first
  tank->Shoot();
  // Long enough for the first bullet to reach the obstacle, but too short for it to return to the
  // camera, hence no loss yet.
  Run(0.1f);
  EXPECT_FALSE(Tank::BulletGun);
  auto bullets = scene.FindObjectsOfType<Bullet>();
  ASSERT_EQ(bullets.size(), 1u);  // the other vanished with the gun
  EXPECT_TRUE(bullets[0]->_bounce);
  // A bounced bullet is no longer kinematic, so physics carries it from here on.
  EXPECT_FALSE(bullets[0]->kinematic());
  EXPECT_EQ(Spheres(), 0u);
  EXPECT_EQ(lost, 0);
  Run(1.0f);
  // Exactly one call: the loss must not be reported again on later frames.
  EXPECT_EQ(lost, 1);
  EXPECT_EQ(Bullets(), 0u);
  EXPECT_FALSE(LvlProgress::UI->activeSelf());
  EXPECT_TRUE(Debug::Contains("level is lost"));
}

TEST_F(ShootingTest, ABouncingBulletThatCannotReachTheCameraInItsLifeLosesNothing) {
  // Moves the camera from 10 to 200 units behind the gun, so the bullet's life ends on the way.
  // The gun stays off all the same, because the hit on the obstacle switched it off.
  scene.Find(Camera::kMainCamera)->transform().localPosition = {0.0f, 0.0f, -200.0f};
  AddObstacle({0.0f, 0.0f, 3.0f}, {1.0f, 1.0f, 0.5f});
  tank->Shoot();
  Run(3.5f);
  EXPECT_EQ(Bullets(), 0u);
  EXPECT_EQ(lost, 0);
  EXPECT_FALSE(Tank::BulletGun);
}

TEST_F(ShootingTest, ASphereThatPassedAnObstacleAndReachedABlockPaysTheBonus) {
  // The ring segment is off the shot line: the wide sphere grazes it, the
  // bullet passes by.
  AddObstacle({0.6f, 0.0f, 2.0f}, {0.5f, 0.5f, 0.5f});
  AddBlock(4.0f);
  tank->Shoot();
  Run(0.5f);
  EXPECT_TRUE(Tank::BulletGun);
  // 10 for the sphere's bonus and 2 for the block at the resting streak.
  EXPECT_EQ(ExpAddBall::CrntPoitnExp, 10.0f + 2.0f);
  EXPECT_EQ(Spheres(), 0u);
  // The popup under the counter: "+10" and its caption.
  auto popups = scene.FindObjectsOfType<BonusPopup>();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0]->Cound->text, "+10");
  // The popup hangs under the progress object, so it belongs to that part of the scene tree.
  EXPECT_EQ(popups[0]->gameObject().parent(), &progress->gameObject());
  Run(2.1f);
  EXPECT_TRUE(scene.FindObjectsOfType<BonusPopup>().empty());
}

TEST_F(ShootingTest, ASphereThatTouchedNoObstacleGivesNothing) {
  AddBlock(4.0f);
  tank->Shoot();
  Run(0.5f);
  EXPECT_EQ(ExpAddBall::CrntPoitnExp, 2.0f);
  EXPECT_EQ(Spheres(), 0u);
  EXPECT_TRUE(scene.FindObjectsOfType<BonusPopup>().empty());
}

TEST_F(ShootingTest, ABulletOnAnObstacleRemovesSpheresThatHadEarnedTheBonus) {
  AddObstacle({0.6f, 0.0f, 2.0f}, {0.5f, 0.5f, 0.5f});  // only the first sphere's reach
  AddObstacle({0.0f, 0.0f, 8.0f}, {1.0f, 1.0f, 0.5f});  // on the line, further on
  tank->Shoot();
  Run(0.15f);
  ASSERT_EQ(Spheres(), 1u);
  // The sphere has already earned its bonus but not been paid, as payment waits for a block. The
  // bullet then meets the obstacle at 8 and the sphere goes with nothing added.
  EXPECT_TRUE(scene.FindObjectsOfType<BulletSphere>()[0]->_bonus);
  Run(0.3f);
  EXPECT_FALSE(Tank::BulletGun);
  EXPECT_EQ(Spheres(), 0u);
  EXPECT_EQ(ExpAddBall::CrntPoitnExp, 0.0f);
}

// The sounds through a recording device: which clips played, and when.
class ShootingSoundTest : public ShootingTest {
 protected:
  FakeAudioDevice device;
  // The device goes in after the base set-up, whose static reset would otherwise come after it.
  void SetUp() override {
    ShootingTest::SetUp();
    device.lengths = {{"sfx_block_break", 0.4f}, {"sfx_bounce", 0.3f}};
    AudioSource::SetDevice(&device);
  }
  void TearDown() override {
    // Taken out before the device member is destroyed, since AudioSource was given only its
    // address.
    AudioSource::SetDevice(nullptr);
    ShootingTest::TearDown();
  }
  // Turns the recorded "sound" calls into clip names, in the order they were recorded.
  std::vector<std::string> Played() const {
    std::vector<std::string> out;
    for (const auto& c : device.Of("sound")) out.push_back(device.Clip(c.clipOrChannel));
    return out;
  }
};

TEST_F(ShootingSoundTest, EachBulletKeepsThePitchTheGunHadWhenItWasFired) {
  tank->Shoot();
  tank->Shoot();
  auto bullets = scene.FindObjectsOfType<Bullet>();
  ASSERT_EQ(bullets.size(), 2u);
  // A shot hands the current pitch to its bullet and raises it afterwards, so the first has the
  // resting pitch and the second is one step up. The indices rely on bullets being found in firing
  // order.
  EXPECT_FLOAT_EQ(bullets[0]->_soundBreakPitch, Tank::kRestPitch);
  EXPECT_FLOAT_EQ(bullets[1]->_soundBreakPitch, Tank::kRestPitch + Tank::kPitchStep);
}

TEST_F(ShootingSoundTest, TheBreakSoundIsHeardAtTheBulletsPitch) {
  AddBlock(3.0f);
  tank->Shoot();
  tank->Shoot();  // the second shot of the streak, a step higher
  Run(0.3f);
  ASSERT_FALSE(device.pitches.empty());
  // The first bullet breaks the only block. The gun's pitch has moved on by then, so reading it at
  // the moment of the break would not be the same as the bullet's own.
  EXPECT_FLOAT_EQ(device.pitches.front(), Tank::kRestPitch);
}

TEST_F(ShootingSoundTest, ABrokenBlockSoundsFromACopyThatOutlivesTheBullet) {
  AddBlock(3.0f);
  tank->Shoot();
  Run(0.3f);
  EXPECT_EQ(Played(), std::vector<std::string>{"sfx_block_break"});
  EXPECT_EQ(Bullets(), 0u);
  GameObject* copy = scene.Find("SoundBreak");
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->GetComponent<AudioSource>()->isPlaying());
  // The copy has its own lifetime and must leave the scene when that is over.
  Run(ShootingPrefabs::kBreakSoundLife);
  EXPECT_EQ(scene.Find("SoundBreak"), nullptr);
}

TEST_F(ShootingSoundTest, ABounceSoundsOnceAndBreaksNothing) {
  AddObstacle({0.0f, 0.0f, 3.0f}, {1.0f, 1.0f, 0.5f});
  tank->Shoot();
  Run(0.3f);
  EXPECT_EQ(Played(), std::vector<std::string>{"sfx_bounce"});
}

TEST(TriggerProbeTest, ABallTouchesATurnedBoxExactlyAtItsSurface) {
  Scene scene{"probe-test"};
  GameObject* box = scene.CreateObject("Box");
  box->transform().localRotation = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1));
  auto* boxCollider = box->AddComponent<BoxCollider>();
  boxCollider->size = {2.0f, 2.0f, 2.0f};
  GameObject* ball = scene.CreateObject("Ball");
  ball->transform().localScale = glm::vec3(0.5f);  // radius 0.25
  auto* ballCollider = ball->AddComponent<BoxCollider>();
  // Along the turned box's x axis its face is 1 away; along world x its
  // corner reaches sqrt(2).
  const struct {
    glm::vec3 at;
    bool touches;
  } cases[] = {{glm::vec3(1.2f, 1.2f, 0.0f) * 0.7071f, true}, {glm::vec3(1.3f, 1.3f, 0.0f) * 0.7071f, false},
               {{1.6f, 0.0f, 0.0f}, true},            {{1.7f, 0.0f, 0.0f}, false},
               {{0.0f, 0.0f, 1.2f}, true},            {{0.0f, 0.0f, 1.3f}, false}};
  for (const auto& c : cases) {
    // With a radius of 0.25 the ball reaches the turned face up to 1.25 and the corner up to about
    // 1.66. So 1.2 and 1.6 touch while 1.3 and 1.7 do not; along z the face is again 1 away.
    ball->transform().localPosition = c.at;
    EXPECT_EQ(TriggerProbe::Touches(*ballCollider, *boxCollider), c.touches) << c.at.x << " " << c.at.z;
  }
}

}  // namespace
