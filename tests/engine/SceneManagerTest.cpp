/*
 * Checks how SceneManager changes scenes from inside a running frame. SetUp registers two
 * builders: "first" holds a Loader that asks for "second" in its Update, and "second" holds a
 * marker to recognise it by. An asynchronous request is carried out by the end of the step, while
 * a direct LoadScene there trips an assertion in builds that have them.
 */
#include <gtest/gtest.h>

#include "engine/Assert.h"
#include "engine/SceneManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Asks for a scene from inside the frame, as a location's "exit" button would.
class Loader : public Component {
 public:
  std::string target;
  bool async = false;
  void Update() override {
    if (async) {
      SceneManager::LoadSceneAsync(target);
    } else {
      SceneManager::LoadScene(target);
    }
    // Switches itself off so that the request is made once.
    SetEnabled(false);
  }
};

class SceneLoads : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::Reset();
    SceneManager::Register("first", [](Scene& s) { s.CreateObject("loader")->AddComponent<Loader>()->target = "second"; });
    SceneManager::Register("second", [](Scene& s) { s.CreateObject("marker"); });
  }
  void TearDown() override { SceneManager::Reset(); }
};

TEST_F(SceneLoads, AnAsynchronousLoadReplacesTheSceneAfterTheFrame) {
  Scene* first = SceneManager::LoadScene("first");
  // Must be set before the step, since Loader reads it in its first Update.
  first->FindObjectOfType<Loader>()->async = true;
  SceneManager::Step(kFrame);
  ASSERT_NE(SceneManager::ActiveScene(), nullptr);
  EXPECT_EQ(SceneManager::ActiveScene()->name(), "second");
  EXPECT_NE(SceneManager::ActiveScene()->Find("marker"), nullptr);
}

#if defined(VELGRAD_ASSERTS)
TEST_F(SceneLoads, LoadSceneInsideAFrameIsRefusedWithTheCallToUse) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  SceneManager::LoadScene("first");
  EXPECT_DEATH(SceneManager::Step(kFrame), "call LoadSceneAsync");
}

TEST(AssertDeathTest, AFailedCheckStopsWithItsMessage) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const int index = 3;
  // The pattern expects the text of the condition first and the message after it.
  EXPECT_DEATH(VG_ASSERT(index < 2, "the index is outside 0..1"), "index < 2.*the index is outside 0..1");
  VG_ASSERT(index > 2, "never fires: the condition holds");
}
#endif

}  // namespace
