/*
 * Drives the arcade scene with script commands and then inspects the live objects and the static
 * level state. Tower and ring counts are compared with the current LvlData record instead of fixed
 * numbers, so they follow the level data. The waits are part of each check, because a tower takes
 * time to build and a cleared one takes time to give way to the next.
 */
#include <gtest/gtest.h>

#include "arcade/ArcadeView.h"
#include "arcade/Block.h"
#include "arcade/BoxCollider.h"
#include "arcade/Camera.h"
#include "arcade/CameraBall.h"
#include "arcade/LvlData.h"
#include "arcade/MeshDrawer.h"
#include "arcade/Obstacle.h"
#include "arcade/ObstacleRotator.h"
#include "arcade/PlatformGame.h"
#include "arcade/Tower.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Screen.h"
#include "support/GameFixture.h"

namespace {

class ArcadeSceneTest : public GameFixture {};

TEST_F(ArcadeSceneTest, ArcadeLevelShowsTheLevelsFirstTowerWithItsRingsInPortrait) {
  Start();
  ASSERT_EQ(Run("arcade-level 15\nwait 2\n"), ScriptRunner::kOk) << err.str();
  Scene& scene = game->scene();
  EXPECT_EQ(scene.name(), "FireBalls");
  EXPECT_TRUE(Screen::portrait());
  GameObject* camera = scene.Find(Camera::kMainCamera);
  ASSERT_NE(camera, nullptr);
  EXPECT_NE(camera->GetComponent<Camera>(), nullptr);
  EXPECT_TRUE(camera->GetComponent<BoxCollider>() && camera->GetComponent<CameraBall>());
  // CrntLvl is set by the arcade-level command, so it can be read only after the script has run.
  const LvlData::Step& first = LvlData::CrntLvl->LvlStep.at(0);
  EXPECT_EQ(static_cast<int>(scene.FindObjectsOfType<Block>().size()), first.TowerSize);
  EXPECT_EQ(scene.FindObjectOfType<Tower>()->blocksLeft(), first.TowerSize);
  // Two patterns, two rings, each ring of shapes carrying obstacle colliders.
  EXPECT_EQ(scene.FindObjectsOfType<Obstacle>().empty(), first.Obstecles.empty());
  const int rings = static_cast<int>(scene.FindObjectsOfType<ObstacleRotator>().size());
  // A tower shows at most two rings however many patterns its step lists: three patterns still
  // give two rotators, one pattern gives one.
  EXPECT_EQ(rings, std::min<int>(2, static_cast<int>(first.Obstecles.size())));
  EXPECT_NE(scene.FindObjectOfType<ArcadeView>(), nullptr);
  // The whole stage is in the picture, in front of the camera.
  EXPECT_GT(MeshDrawer::Build(scene, *camera->GetComponent<Camera>(), {0, 0, 720, 1280}).triangles(), 200);
}

TEST_F(ArcadeSceneTest, ShowingAnotherLevelReplacesTheTower) {
  Start();
  ASSERT_EQ(Run("arcade-level 15\nwait 2\narcade-level 1\nwait 2\n"), ScriptRunner::kOk) << err.str();
  EXPECT_EQ(static_cast<int>(game->scene().FindObjectsOfType<Block>().size()), LvlData::CrntLvl->LvlStep[0].TowerSize);
  // The block count alone could match by chance, so the tower count shows that the first course is
  // really gone.
  EXPECT_EQ(game->scene().FindObjectsOfType<Tower>().size(), 1u);
}

TEST_F(ArcadeSceneTest, AGameLeftInTheArcadeKeepsTheLevelShownAfterItsSceneHasLoaded) {
  // Such a save loads the arcade after the first frame, replacing whatever
  // the scene before it held.
  WriteFile("Save.json", R"({"CrntScene": 1})");
  Start();
  ASSERT_EQ(Run("arcade-level 2\nwait 2\n"), ScriptRunner::kOk) << err.str();
  EXPECT_EQ(game->scene().name(), "FireBalls");
  EXPECT_EQ(static_cast<int>(game->scene().FindObjectsOfType<Block>().size()), LvlData::CrntLvl->LvlStep[0].TowerSize);
}

TEST_F(ArcadeSceneTest, AnUnknownLevelIsAScriptError) {
  Start();
  // One number below the first level, one past the last record, one word, and one number with a
  // trailing letter, which must not be read as 3.
  for (const char* line : {"arcade-level 0", "arcade-level 99", "arcade-level two", "arcade-level 3x"}) {
    err.str("");
    EXPECT_EQ(Run(std::string(line) + "\n"), ScriptRunner::kScriptError) << line;
    EXPECT_NE(err.str().find("arcade"), std::string::npos) << err.str();
  }
}

TEST_F(ArcadeSceneTest, ArcadeClearMovesTheCourseToTheNextTowerAndRefusesOneStillBuilding) {
  Start();
  // After 0.55 s the tower is still going up, so clearing is refused with a script error.
  EXPECT_EQ(Run("arcade-level 2\nwait 0.55\narcade-clear\n"), ScriptRunner::kScriptError);
  EXPECT_NE(err.str().find("built"), std::string::npos) << err.str();
  err.str("");
  // Showing the level again starts a fresh course; 2 s is enough for it to be built, and 6 s for
  // the cleared tower to make way for the next.
  ASSERT_EQ(Run("arcade-level 2\nwait 2\narcade-clear\nwait 6\n"), ScriptRunner::kOk) << err.str();
  // One clear leaves a single platform in the list, and its tower must have the size given by
  // LvlStep[1].
  ASSERT_EQ(PlatformGame::PlatformBalls.size(), 1u);
  EXPECT_EQ(game->scene().FindObjectOfType<Tower>()->blocksLeft(), LvlData::CrntLvl->LvlStep[1].TowerSize);
}

}  // namespace

namespace {

TEST_F(ArcadeSceneTest, TheCoursesBarsLieBeneathTheMenuThatOpensOverALevel) {
  Start();
  ASSERT_EQ(Run("arcade-level 2\nwait 2\n"), ScriptRunner::kOk) << err.str();
  Scene& scene = game->scene();
  GameObject* bars = scene.Find("Canvas/PlatformSliders");
  GameObject* menu = scene.Find("Canvas/MenuBall");
  ASSERT_TRUE(bars && menu);
  // Drawn in sibling order: the lost level's panel must cover the bars.
  EXPECT_LT(bars->GetSiblingIndex(), menu->GetSiblingIndex());
}

}  // namespace
