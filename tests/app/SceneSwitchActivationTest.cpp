// A load held back until it is allowed: what the loading panels wait on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace {

// Fixed step for every test here, so 120 steps make two seconds of game time.
constexpr float kFrame = 1.0f / 60.0f;

// Notes when its scene is torn down, so a test sees what ran before that.
class TearDownProbe : public Component {
 public:
  // Static because the scene builder creates the probe and the test has no handle to it; null
  // means nobody is listening.
  static inline std::vector<std::string>* events = nullptr;
  void OnDestroy() override {
    if (events) events->push_back("destroyed " + scene().name());
  }
};

class HeldLoads : public ::testing::Test {
 protected:
  std::vector<std::string> events;

  void SetUp() override {
    SceneManager::Reset();
    TearDownProbe::events = &events;
    SceneManager::Register("first", [](Scene& s) { s.CreateObject("probe")->AddComponent<TearDownProbe>(); });
    SceneManager::Register("second", [this](Scene& s) {
      events.push_back("built second");
      s.CreateObject("marker");
    });
    SceneManager::LoadScene("first");
  }
  void TearDown() override {
    // Reset runs while the pointer is still set, so a probe destroyed by it can write to a live
    // list. The pointer is cleared afterwards because the list dies with the fixture.
    SceneManager::Reset();
    TearDownProbe::events = nullptr;
  }
  std::string Running() const { return SceneManager::ActiveScene()->name(); }
};

TEST_F(HeldLoads, AHeldLoadWaitsForLeaveAndThenReplacesTheSceneAfterThatFrame) {
  // The false holds the load back until allowSceneActivation is set on the returned handle.
  auto load = SceneManager::LoadSceneAsync("second", false);
  for (int i = 0; i < 120; ++i) SceneManager::Step(kFrame);
  EXPECT_EQ(Running(), "first") << "held back, however long";
  EXPECT_TRUE(SceneManager::LoadPending());
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->isDone());
  // An empty list also shows that the first scene was not torn down, as its probe would have
  // written a line.
  EXPECT_TRUE(events.empty()) << "nothing of the new scene is built while it waits";

  load->allowSceneActivation = true;
  SceneManager::Step(kFrame);
  EXPECT_EQ(Running(), "second");
  EXPECT_FALSE(SceneManager::LoadPending());
  EXPECT_TRUE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
}

TEST_F(HeldLoads, TheHookBeforeActivationRunsOnceWhileTheOldSceneStillStands) {
  auto load = SceneManager::LoadSceneAsync("second", false);
  // Running() is evaluated inside the hook, so the line records which scene was active at that
  // moment.
  load->beforeActivation = [this] { events.push_back("before, running " + Running()); };
  SceneManager::Step(kFrame);
  EXPECT_TRUE(events.empty()) << "not while the load is held";
  load->allowSceneActivation = true;
  SceneManager::Step(kFrame);
  // The extra step would add a second line if the hook or the builder ran again.
  SceneManager::Step(kFrame);
  EXPECT_EQ(events, (std::vector<std::string>{"before, running first", "destroyed first", "built second"}));
}

TEST_F(HeldLoads, AnUnknownSceneLeavesTheRunningOneAndIsNeverDone) {
  auto load = SceneManager::LoadSceneAsync("nowhere");
  SceneManager::Step(kFrame);
  EXPECT_EQ(Running(), "first");
  // The request is dropped but its handle stays unfinished, so code that waits on isDone alone
  // would wait forever; LoadPending tells the two cases apart.
  EXPECT_FALSE(load->isDone());
  EXPECT_FALSE(SceneManager::LoadPending());
}

}  // namespace
