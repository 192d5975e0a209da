/*
 * Checks when coroutines of a component start, resume and stop, by stepping a Scene at 60 frames a
 * second and reading a log of "what@frame" lines. StartCoroutine runs a routine at once up to its
 * first wait, and Scene::Step then resumes it on a later frame. The other half is about endings:
 * by handle, by deactivating or destroying the owner, and through a chain of awaited routines
 * whose inner owner disappears.
 */
#include <gtest/gtest.h>

#include "engine/Scene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Notes the frame at which each step of its routines runs.
class Runner : public Component {
 public:
  std::vector<std::string> log;

  // The text is taken by value, so it lives in the coroutine's own frame and is still there when
  // the wait ends.
  Routine WaitThenNote(float seconds, std::string what) {
    co_await Wait(seconds);
    Note(what);
  }
  Routine Ticks(int n) {
    for (int i = 0; i < n; ++i) {
      Note("tick");
      co_await NextFrame();
    }
  }
  Routine Inner() {
    Note("inner-begin");
    co_await Wait(0.1f);
    Note("inner-end");
  }
  Routine Outer() {
    Note("outer-begin");
    co_await Inner();
    Note("outer-end");
  }
  Routine StopsOwnObject() {
    Note("before");
    gameObject().SetActive(false);  // stops this very routine at its next suspension
    Note("after");
    co_await NextFrame();
    Note("never");
  }

  void Note(const std::string& what) {
    log.push_back(what + "@" + std::to_string(scene().clock().frameCount));
  }
};

class Routines : public ::testing::Test {
 protected:
  Scene scene{"t"};
  // Built after scene, as members are initialised in the order they are declared.
  Runner* runner = scene.CreateObject("r")->AddComponent<Runner>();
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Step(kFrame);
  }
};

TEST_F(Routines, WaitsResumeOnTheFirstFrameThatReachesThem) {
  struct Case {
    float seconds;
    std::string expected;  // started at frame 0
  };
  const Case cases[] = {
      {0.0f, "done@1"},   // zero: next frame
      {-1.0f, "done@1"},  // negative: next frame
      {0.5f, "done@30"},  // 30 frames of 1/60 s, not 31 through rounding
      {0.01f, "done@1"},  // shorter than a frame
      {0.02f, "done@2"},
      {1.0f, "done@60"},
  };
  for (const Case& k : cases) {
    Scene s("t");
    auto* r = s.CreateObject("r")->AddComponent<Runner>();
    r->StartCoroutine(r->WaitThenNote(k.seconds, "done"));
    // 70 steps go past the longest wait, which ends at frame 60.
    for (int i = 0; i < 70; ++i) s.Step(kFrame);
    EXPECT_EQ(r->log, (std::vector<std::string>{k.expected})) << "Wait(" << k.seconds << ")";
  }
}

TEST_F(Routines, RunAtOnceUpToTheFirstWait) {
  runner->StartCoroutine(runner->Ticks(3));
  EXPECT_EQ(runner->log, (std::vector<std::string>{"tick@0"}));
  // The third tick comes at frame 2; the routine then needs one more resume, at frame 3, to leave
  // its loop and be removed.
  Frames(5);
  EXPECT_EQ(runner->log, (std::vector<std::string>{"tick@0", "tick@1", "tick@2"}));
  EXPECT_EQ(scene.routines().Count(), 0u);
}

TEST_F(Routines, AwaitedRoutineRunsInsideTheCaller) {
  runner->StartCoroutine(runner->Outer());
  Frames(10);
  // Wait(0.1f) is 6 frames of 1/60 s, and the caller goes on in the same frame in which the inner
  // routine ends.
  EXPECT_EQ(runner->log, (std::vector<std::string>{"outer-begin@0", "inner-begin@0", "inner-end@6", "outer-end@6"}));
}

TEST_F(Routines, StoppedByHandleOrByTheOwner) {
  Coroutine a = runner->StartCoroutine(runner->WaitThenNote(0.1f, "a"));
  runner->StartCoroutine(runner->WaitThenNote(0.1f, "b"));
  EXPECT_TRUE(scene.routines().IsRunning(a));
  runner->StopCoroutine(a);
  EXPECT_FALSE(scene.routines().IsRunning(a));
  Frames(10);
  EXPECT_EQ(runner->log, (std::vector<std::string>{"b@6"}));

  runner->StartCoroutine(runner->WaitThenNote(0.1f, "destroyed"));
  runner->StartCoroutine(runner->Outer());  // a nested frame goes too
  scene.Destroy(&runner->gameObject());
  // The runner goes with its object, so from here the check asks the scene for its count and
  // leaves the runner's log alone.
  Frames(10);
  EXPECT_EQ(scene.routines().Count(), 0u);
}

TEST_F(Routines, DeactivationStopsAndNeverResumes) {
  runner->StartCoroutine(runner->WaitThenNote(0.1f, "late"));
  Frames(2);
  runner->gameObject().SetActive(false);
  // Switching the object back on does not revive the stopped routine.
  runner->gameObject().SetActive(true);
  Frames(10);
  EXPECT_TRUE(runner->log.empty());
  // An inactive object cannot start one.
  runner->gameObject().SetActive(false);
  // The returned handle tests as false, and not even the part before the first wait has run.
  EXPECT_FALSE(runner->StartCoroutine(runner->Ticks(1)));
  EXPECT_TRUE(runner->log.empty());
}

TEST_F(Routines, RoutineThatDeactivatesItsObjectFinishesItsTurnOnly) {
  runner->StartCoroutine(runner->StopsOwnObject());
  Frames(3);
  EXPECT_EQ(runner->log, (std::vector<std::string>{"before@0", "after@0"}));
}

// A component whose routine reads its own fields after a wait.
class Helper : public Component {
 public:
  std::string word = "helper";
  Routine Slow(std::vector<std::string>& log) {
    co_await Wait(0.1f);
    log.push_back(word);  // a read of this component: it must still exist
  }
};

TEST_F(Routines, AChainStopsWhenTheOwnerOfAnAwaitedRoutineIsGone) {
  struct Case {
    const char* what;
    bool destroyHelper;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"helper lives", false, {"helper", "after"}},
      {"helper destroyed", true, {}},
  };
  for (const Case& k : cases) {
    Scene s("chain");
    auto* caller = s.CreateObject("caller")->AddComponent<Runner>();
    GameObject* helperObject = s.CreateObject("helper");
    auto* helper = helperObject->AddComponent<Helper>();
    std::vector<std::string> log;
    // The lambda captures nothing and takes what it needs as parameters, because parameters are
    // kept in the coroutine frame while captures would belong to the lambda object.
    auto outer = [](Helper* h, std::vector<std::string>& out) -> Routine {
      co_await h->Slow(out);
      out.push_back("after");
    };
    const Coroutine handle = caller->StartCoroutine(outer(helper, log));
    // The helper goes before its wait is due at frame 6. The caller is still alive, yet its
    // routine must end too, without reaching "after".
    if (k.destroyHelper) s.Destroy(helperObject);
    for (int i = 0; i < 12; ++i) s.Step(kFrame);
    EXPECT_EQ(log, k.expected) << k.what;
    EXPECT_FALSE(s.routines().IsRunning(handle)) << k.what;
  }
}

}  // namespace
