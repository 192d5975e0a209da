/*
 * Checks how a camera turns world points into pixels, and how MeshDrawer::Build turns a scene's
 * mesh renderers into a frame of pieces, vertices and indices. The fixture supplies a camera with
 * no pose set, which looks along +z from the origin; tests place cubes ahead of it and read back
 * triangle counts, culled faces, piece order and colours. Poses, meshes and active states have to
 * be set before Build is called, since each frame is compared with the scene as it stood then.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "arcade/Camera.h"
#include "arcade/Euler.h"
#include "arcade/MeshDrawer.h"
#include "arcade/MeshRenderer.h"
#include "arcade/MeshShapes.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace {

// The centre of this picture is pixel (360, 640), which the projection tests measure from.
const PixelRect kPortrait{0, 0, 720, 1280};

class MeshDrawerTest : public ::testing::Test {
 protected:
  Scene scene{"arcade-test"};
  Camera* camera = nullptr;

  void SetUp() override {
    GameObject* o = scene.CreateObject(Camera::kMainCamera);
    camera = o->AddComponent<Camera>();
  }
  // Hands back the renderer, not the object, so a test can still clear its mesh or reach its
  // object to switch it off before Build.
  MeshRenderer* Cube(const std::string& name, glm::vec3 at, Color color = {}) {
    GameObject* o = scene.CreateObject(name);
    o->transform().localPosition = at;
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = MeshShapes::Cube();
    r->color = color;
    return r;
  }
};

TEST_F(MeshDrawerTest, ProjectsThroughTheCentreUpAndRightAndNotBehind) {
  // Half the picture height over tan 30, so a vertical view of 60 degrees: about 1108.5 pixels.
  // The point (1, 2, 10) then lands 110.9 right of the centre and 221.7 above it, near (470.9,
  // 418.3).
  const float focal = 640.0f / std::tan(glm::radians(30.0f));
  struct Case {
    glm::vec3 world;
    bool seen;
    glm::vec2 pixel;
  } cases[] = {
      {{0, 0, 10}, true, {360, 640}},
      {{1, 2, 10}, true, {360 + focal * 0.1f, 640 - focal * 0.2f}},  // +x right, +y up the picture
      {{0, 0, 0.1f}, false, {}},                                    // before the near plane
      {{0, 0, -5}, false, {}},                                      // behind the camera
  };
  for (const Case& c : cases) {
    const auto p = camera->WorldToViewport(c.world, kPortrait);
    ASSERT_EQ(p.has_value(), c.seen) << c.world.z;
    if (!c.seen) continue;
    EXPECT_NEAR(p->x, c.pixel.x, 0.01f);
    EXPECT_NEAR(p->y, c.pixel.y, 0.01f);
    // The third value is the depth ahead of the camera; it equals world z only because this camera
    // is neither moved nor turned.
    EXPECT_NEAR(p->z, c.world.z, 1e-4f);
  }
}

TEST_F(MeshDrawerTest, FollowsTheCameraPose) {
  // Turned to look along +x from the origin: a point ahead on x is centred.
  camera->transform().localRotation = EulerZxy({0, 90, 0});
  camera->transform().localPosition = {0, 5, 0};
  const auto p = camera->WorldToViewport({10, 5, 0}, kPortrait);
  ASSERT_TRUE(p.has_value());
  EXPECT_NEAR(p->x, 360.0f, 0.01f);
  EXPECT_NEAR(p->y, 640.0f, 0.01f);
}

TEST_F(MeshDrawerTest, FacesTurnedAwayAreNotDrawn) {
  // Straight ahead, a cube shows its near face only: two triangles.
  Cube("ahead", {0, 0, 6});
  MeshDrawer::Frame frame = MeshDrawer::Build(scene, *camera, kPortrait);
  EXPECT_EQ(frame.triangles(), 2);
  // The eye is level with the cube's middle, so the four side faces look away as well as the back
  // one.
  EXPECT_EQ(frame.facesCulled, 5);
  // Seen from above and to the side, three faces turn to the camera.
  camera->transform().localPosition = {-4, 4, 0};
  camera->transform().localRotation = EulerZxy({30, 30, 0});
  frame = MeshDrawer::Build(scene, *camera, kPortrait);
  // The left, top and near faces turn to the eye: 3 faces of 2 triangles.
  EXPECT_EQ(frame.triangles(), 6);
  EXPECT_EQ(frame.facesCulled, 3);
}

TEST_F(MeshDrawerTest, TheNearerObjectIsDrawnAfterTheFartherOneWhicheverCameFirst) {
  for (bool nearFirst : {true, false}) {
    // A new scene for each pass leaves creation order as the only difference between the two.
    Scene fresh("order");
    auto* cam = fresh.CreateObject(Camera::kMainCamera)->AddComponent<Camera>();
    std::vector<MeshRenderer*> made;
    for (float z : nearFirst ? std::vector<float>{4, 9} : std::vector<float>{9, 4}) {
      GameObject* o = fresh.CreateObject(z < 5 ? "near" : "far");
      o->transform().localPosition = {0.5f, 0, z};  // overlapping on screen
      auto* r = o->AddComponent<MeshRenderer>();
      r->mesh = MeshShapes::Cube();
      made.push_back(r);
    }
    const MeshDrawer::Frame frame = MeshDrawer::Build(fresh, *cam, kPortrait);
    ASSERT_EQ(frame.pieces.size(), 2u);
    EXPECT_EQ(frame.pieces[0].renderer->gameObject().name, "far") << nearFirst;
    EXPECT_EQ(frame.pieces[1].renderer->gameObject().name, "near") << nearFirst;
    // The triangles follow the pieces: the near cube's come last.
    EXPECT_EQ(frame.pieces[1].firstIndex + frame.pieces[1].indexCount, static_cast<int>(frame.indices.size()));
  }
}

TEST_F(MeshDrawerTest, ShadesFromTheUpperLeftAndFadesWithTheView) {
  // The eye stays centred on x, so both x sides are culled.
  camera->transform().localPosition = {0, 4, -4};
  camera->transform().localRotation = EulerZxy({35, 0, 0});
  Cube("lit", {0, 0, 3}, {0.8f, 0.8f, 0.8f, 1.0f});
  const MeshDrawer::Frame frame = MeshDrawer::Build(scene, *camera, kPortrait, 0.5f);
  // Top (facing the light) and front are drawn; the top is brighter.
  ASSERT_EQ(frame.triangles(), 4);
  float brightest = 0.0f, darkest = 1.0f;
  for (const Vertex& v : frame.vertices) {
    brightest = std::max(brightest, v.color.r);
    darkest = std::min(darkest, v.color.r);
    EXPECT_FLOAT_EQ(v.color.a, 0.5f);
  }
  EXPECT_GT(brightest, darkest + 0.1f);
  // Shading may darken the cube's own 0.8 but not lift it higher.
  EXPECT_LE(brightest, 0.8f);
}

TEST_F(MeshDrawerTest, InactiveAndMeshlessRenderersAndPiecesAtTheCameraAreLeftOut) {
  Cube("off", {0, 0, 6})->gameObject().SetActive(false);
  Cube("empty", {0, 1, 6})->mesh = nullptr;
  // A cube one unit deep spans z from -0.3 to 0.7 here, so the camera stands inside it.
  Cube("at the camera", {0, 0, 0.2f});
  EXPECT_EQ(MeshDrawer::Build(scene, *camera, kPortrait).triangles(), 0);
}

}  // namespace
