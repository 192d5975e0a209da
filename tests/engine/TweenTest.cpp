/*
 * Checks tweens and sequences by stepping a Scene with fixed frame times and comparing values and
 * callbacks with exact frame numbers. Most tests share a fixture whose Linear helper animates a
 * float through a getter and a setter, and whose Note helper logs "what@frame" when a callback
 * fires. Table-driven tests either build a new Scene for a case or go on in the fixture's scene,
 * where frames keep counting and expected logs are shifted by the start frame. Together they fix
 * the rules for timing, loops, rotation, kills, lost targets, changes made during a step, and
 * sequence timelines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Tween.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
using Log = std::vector<std::string>;

// Game code in miniature: runs a one-shot function in its update and
// waits the way timed routines do, to compare tweens against them.
class Hook : public Component {
 public:
  std::function<void()> onUpdate;
  int waitedUntil = -1;
  float value = 0.0f;

  void Update() override {
    // The member is emptied before the call, so the function runs once, and it may set a new one
    // for a later frame without destroying itself while it runs.
    if (auto f = std::exchange(onUpdate, nullptr)) f();
  }
  Routine WaitFor(float seconds) {
    co_await Wait(seconds);
    waitedUntil = static_cast<int>(scene().clock().frameCount);
  }
};

class TweenFixture : public ::testing::Test {
 protected:
  // Declared before the scene: the scene's teardown may still see them.
  Log log;
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  Scene scene{"t"};
  GameObject* go = scene.CreateObject("x");

  // Tweens without a target run in the active scene. TearDown comes before the members are
  // destroyed, so the active scene is cleared while this one still exists.
  void SetUp() override { Scene::SetActive(&scene); }
  void TearDown() override { Scene::SetActive(nullptr); }

  int frame() const { return static_cast<int>(scene.clock().frameCount); }
  // Takes an absolute frame number and does nothing if that frame has already been reached. Tests
  // that loop over cases therefore pass start + n.
  void RunTo(int lastFrame) {
    while (frame() < lastFrame) scene.Step(kFrame);
  }
  // A null target is replaced by go, so a tween with no target at all has to be made with
  // Tweens::To directly. The value is captured by reference and must outlive the tween or the last
  // step that moves it.
  Tween Linear(float& value, float end, float duration, Ref<Object> target = nullptr) {
    return Tweens::To(
               target == Ref<Object>() ? Ref<Object>(go) : target, [&value] { return value; },
               [&value](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  // The text is fixed when the callback is made, but the frame is read when it fires.
  std::function<void()> Note(const std::string& what) {
    return [this, what] { log.push_back(what + "@" + std::to_string(frame())); };
  }
};

using TweenTiming = TweenFixture;
using TweenLoops = TweenFixture;
using TweenRotation = TweenFixture;
using TweenShortcuts = TweenFixture;
using TweenCallbacks = TweenFixture;
using TweenTargets = TweenFixture;
using TweenReentrancy = TweenFixture;
using TweenSequence = TweenFixture;
using TweenHandles = TweenFixture;

// Signed z rotation in degrees, in (-180, 180].
float RollDegrees(const GameObject& object) {
  // For a turn about z alone, q.z is sin(a/2) and q.w is cos(a/2), so twice the atan2 is the
  // angle. The opposite quaternion, which is the same rotation, gives a result 360 degrees away;
  // callers pass differences through Wrap180 to remove that.
  const glm::quat q = object.transform().localRotation;
  return glm::degrees(2.0f * std::atan2(q.z, q.w));
}

// Cases write frames counted from their own start; the log has absolute ones.
Log Shifted(const Log& lines, int start) {
  Log out;
  // With start 40, "kill@15" becomes "kill@55". A line needs a number after its '@', or std::stoi
  // throws.
  for (const std::string& line : lines) {
    const auto at = line.find('@');
    out.push_back(line.substr(0, at + 1) + std::to_string(start + std::stoi(line.substr(at + 1))));
  }
  return out;
}

// Takes away the nearest whole number of turns: 350 gives -10 and -340 gives 20.
float Wrap180(float degrees) { return degrees - 360.0f * std::round(degrees / 360.0f); }

}  // namespace

// ---------------------------------------------------------------- timing

TEST_F(TweenTiming, EndsOnTheFrameATimedRoutineWouldResume) {
  struct Case {
    float delay;
    float duration;
    bool duringFrame;  // made in frame 5's update rather than before frame 1
    int expected;
    float frameTime = kFrame;
  };
  const Case cases[] = {
      {0.0f, 0.5f, false, 30},
      {0.0f, 0.5f, true, 35},
      {0.5f, 0.5f, false, 60},
      {0.25f, 0.25f, true, 35},
      {0.0f, 0.0f, false, 1},
      {0.0f, 0.0f, true, 6},
      {0.25f, 0.0f, false, 15},
      {0.0f, 0.01f, false, 1},
      {0.0f, 0.02f, false, 2},
      {0.0f, 1.0f, true, 65},
      // 0.02f is a little under 1/50: summed frames fall short of 0.5 by rounding alone.
      {0.0f, 0.5f, false, 25, 0.02f},
      {0.3f, 0.2f, true, 30, 0.02f},
  };
  for (const Case& k : cases) {
    // A new scene restarts the clock at 0, so the expected frames are absolute here.
    Scene s("t");
    GameObject* o = s.CreateObject("o");
    Hook* hook = o->AddComponent<Hook>();
    float value = 0.0f;
    // Stays at -1 if the tween never completes, which no case expects.
    int completedAt = -1;
    float valueAtComplete = -1.0f;
    auto start = [&] {
      Tweens::To(
          o, [&] { return value; }, [&](float v) { value = v; }, 1.0f, k.duration)
          .SetDelay(k.delay)
          .OnComplete([&] {
            completedAt = static_cast<int>(s.clock().frameCount);
            valueAtComplete = value;
          });
      // The routine waits for delay and duration together and starts at the same moment, so both
      // must end on the same frame.
      hook->StartCoroutine(hook->WaitFor(k.delay + k.duration));
    };
    if (k.duringFrame) {
      // After four steps the hook's function runs in the update of frame 5. A tween of 0.5 s made
      // there ends at 5 + 30 = 35.
      for (int i = 0; i < 4; ++i) s.Step(k.frameTime);
      hook->onUpdate = start;
    } else {
      start();
    }
    for (int i = 0; i < 100; ++i) s.Step(k.frameTime);
    const std::string name = "delay " + std::to_string(k.delay) + " duration " + std::to_string(k.duration) +
                             (k.duringFrame ? " made in a frame" : " made between frames") + " frame " +
                             std::to_string(k.frameTime);
    EXPECT_EQ(completedAt, k.expected) << name;
    EXPECT_EQ(hook->waitedUntil, k.expected) << name;
    // Shows that the last value is written before OnComplete runs, and that it is exactly the end
    // value.
    EXPECT_EQ(valueAtComplete, 1.0f) << name;
  }
}

TEST_F(TweenTiming, TheFirstStepAppliesTheWholeFrame) {
  // With a linear ease from 0 to 1 over one second, the value equals the seconds played.
  Linear(x, 1.0f, 1.0f);
  Hook* hook = go->AddComponent<Hook>();
  hook->onUpdate = [&] { Linear(y, 1.0f, 1.0f); };  // made in frame 1
  RunTo(1);
  EXPECT_NEAR(x, kFrame, 1e-6f);
  // Made during frame 1, y does not move in that frame; its first whole frame is frame 2.
  EXPECT_EQ(y, 0.0f);
  RunTo(2);
  EXPECT_NEAR(x, 2 * kFrame, 1e-6f);
  EXPECT_NEAR(y, kFrame, 1e-6f);
}

TEST_F(TweenTiming, StartValuesAreReadWhenTheTweenBegins) {
  Linear(x, 10.0f, 0.5f).SetDelay(0.5f);
  Linear(y, 2.0f, 0.5f).SetDelay(0.25f).SetRelative();
  RunTo(10);
  EXPECT_EQ(x, 0.0f);  // the delay leaves the value alone
  // Frame 10 lies inside both delays, which end at frames 30 and 15. The values set here are
  // therefore the ones the tweens start from.
  x = 4.0f;
  y = 5.0f;
  RunTo(30);
  EXPECT_NEAR(x, 4.0f, 1e-4f);
  // Halfway through its 30 frames, y has gained half of 2.
  EXPECT_NEAR(y, 5.0f + 2.0f * 15 / 30, 1e-4f);
  RunTo(45);
  // Halfway from 4 to 10. Had the start been read when the tween was made, this would be 5.
  EXPECT_NEAR(x, 7.0f, 1e-4f);
  EXPECT_NEAR(y, 7.0f, 1e-6f);  // relative: start + 2
  RunTo(60);
  EXPECT_EQ(x, 10.0f);
}

// ---------------------------------------------------------------- loops

TEST_F(TweenLoops, CountsAndModes) {
  struct Case {
    LoopType type;
    int count;
    std::vector<std::pair<int, float>> samples;  // frame, value; 30 frames a loop
    int completedAt;
  };
  // At frame 45 the second loop is half done: Restart shows 0.5 on its way up, Yoyo 0.5 on its way
  // down, and Incremental 1.5 because each loop adds onto the end of the one before.
  const Case cases[] = {
      {LoopType::Restart, 3, {{15, 0.5f}, {29, 29 / 30.0f}, {31, 1 / 30.0f}, {45, 0.5f}, {75, 0.5f}, {90, 1.0f}}, 90},
      {LoopType::Yoyo, 2, {{15, 0.5f}, {30, 1.0f}, {45, 0.5f}, {59, 1 / 30.0f}, {60, 0.0f}}, 60},
      {LoopType::Yoyo, 3, {{45, 0.5f}, {60, 0.0f}, {75, 0.5f}, {90, 1.0f}}, 90},
      {LoopType::Incremental, 3, {{15, 0.5f}, {30, 1.0f}, {45, 1.5f}, {75, 2.5f}, {90, 3.0f}}, 90},
      {LoopType::Restart, 1, {{15, 0.5f}, {30, 1.0f}}, 30},
      {LoopType::Yoyo, 0, {{15, 0.5f}, {30, 1.0f}}, 30},  // 0 loops means once
  };
  for (const Case& k : cases) {
    Scene s("t");
    GameObject* o = s.CreateObject("o");
    float value = 0.0f;
    int completedAt = -1;
    Tweens::To(
        o, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(k.count, k.type)
        .OnComplete([&] { completedAt = static_cast<int>(s.clock().frameCount); });
    std::size_t next = 0;
    for (int f = 1; f <= 100; ++f) {
      s.Step(kFrame);
      // Samples must be listed by rising frame, as the next one is not looked at until the current
      // one has matched.
      if (next < k.samples.size() && k.samples[next].first == f) {
        EXPECT_NEAR(value, k.samples[next].second, 1e-4f)
            << "type " << static_cast<int>(k.type) << " x" << k.count << " frame " << f;
        ++next;
      }
    }
    EXPECT_EQ(completedAt, k.completedAt) << "type " << static_cast<int>(k.type) << " x" << k.count;
    // The last sample doubles as the final value and is compared exactly, so it must be the value
    // at the end of the last loop.
    EXPECT_EQ(value, k.samples.back().second) << "type " << static_cast<int>(k.type) << " x" << k.count;
  }
}

TEST_F(TweenLoops, EndlessLoopsRunUntilKilledAndCompleteTheirCurrentLoop) {
  struct Case {
    LoopType type;
    float valueAt645;  // loop 21, half way
    float endOfLoop;   // what Kill(true) there shows
  };
  const Case cases[] = {
      {LoopType::Restart, 0.5f, 1.0f},
      {LoopType::Yoyo, 0.5f, 0.0f},  // an odd loop ends back at the start
      {LoopType::Incremental, 21.5f, 22.0f},
  };
  for (const Case& k : cases) {
    log.clear();
    x = 0.0f;
    Tween t = Linear(x, 1.0f, 0.5f).SetLoops(-1, k.type).OnComplete(Note("complete")).OnKill(Note("kill"));
    const int start = frame();
    // 645 is 21 * 30 + 15: 21 loops are complete and the next, number 21 counted from 0, is half
    // done.
    RunTo(start + 645);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(t.CompletedLoops(), 21);
    EXPECT_EQ(t.Duration(true), std::numeric_limits<float>::infinity());
    EXPECT_NEAR(x, k.valueAt645, 1e-3f) << static_cast<int>(k.type);
    // An endless tween has no last loop, so completing it goes to the end of the current one:
    // Incremental moves from 21.5 to 22, and Yoyo, running backwards in an odd loop, goes to 0.
    t.Kill(true);
    EXPECT_NEAR(x, k.endOfLoop, 1e-4f) << static_cast<int>(k.type);
    EXPECT_EQ(log, (Log{"complete@" + std::to_string(frame()), "kill@" + std::to_string(frame())}));
    EXPECT_FALSE(t.IsActive());
  }
}

// ---------------------------------------------------------------- rotation

TEST_F(TweenRotation, ModesTurnTheRightWay) {
  struct Case {
    float from;
    float to;
    RotateMode mode;
    bool relative;
    float turned;        // summed over the frames, signed
    float quarterAngle;  // at a quarter of the time
  };
  // Fast takes the shortest way, so 350 to 10 is +20 and a quarter of it is 355, the same as -5.
  // FastBeyond360 keeps the numbers as given: 10 to 350 is +340, and a quarter of it is 10 + 85 =
  // 95. A target of 720 is no turn at all in Fast.
  const Case cases[] = {
      {0.0f, 720.0f, RotateMode::FastBeyond360, false, 720.0f, 180.0f},
      {0.0f, 720.0f, RotateMode::Fast, false, 0.0f, 0.0f},
      {350.0f, 10.0f, RotateMode::Fast, false, 20.0f, -5.0f},  // through 0, not through 180
      {10.0f, 350.0f, RotateMode::Fast, false, -20.0f, 5.0f},
      {10.0f, 350.0f, RotateMode::FastBeyond360, false, 340.0f, 95.0f},
      {0.0f, 270.0f, RotateMode::Fast, false, -90.0f, -22.5f},
      {90.0f, 360.0f, RotateMode::FastBeyond360, true, 360.0f, 180.0f},
  };
  for (const Case& k : cases) {
    const std::string name = std::to_string(k.from) + " -> " + std::to_string(k.to) + " mode " +
                             std::to_string(static_cast<int>(k.mode)) + (k.relative ? " relative" : "");
    GameObject* o = scene.CreateObject("spinner");
    o->transform().SetLocalEulerAngles({0.0f, 0.0f, k.from});
    Tween t = Tweens::LocalRotate(*o, {0.0f, 0.0f, k.to}, 1.2f, k.mode).SetEase(Ease::Linear).SetRelative(k.relative);
    float turned = 0.0f;
    float last = RollDegrees(*o);
    for (int f = 1; f <= 72; ++f) {
      scene.Step(kFrame);
      const float now = RollDegrees(*o);
      // Adding up small steps tells two full turns from none, which the end pose alone cannot do.
      // The fastest case moves 720 / 72 = 10 degrees a frame, far below the 180 at which Wrap180
      // would pick the wrong direction.
      turned += Wrap180(now - last);
      last = now;
      if (f == 18) {
        EXPECT_NEAR(Wrap180(now - k.quarterAngle), 0.0f, 0.05f) << name;
      }
    }
    EXPECT_FALSE(t.IsActive()) << name;
    EXPECT_NEAR(turned, k.turned, 0.05f) << name;
    // The end pose is compared without whole turns, because a quaternion does not hold them.
    EXPECT_NEAR(Wrap180(last - (k.from + k.turned)), 0.0f, 0.05f) << name;
    scene.Destroy(o);
  }
}

// ---------------------------------------------------------------- shortcuts

TEST_F(TweenShortcuts, TransformAndValueTypes) {
  GameObject* parent = scene.CreateObject("parent");
  parent->transform().localPosition = {10.0f, 0.0f, 0.0f};
  GameObject* child = scene.CreateObject("child", parent);
  go->transform().localPosition = {5.0f, 0.0f, 0.0f};
  glm::vec2 v2{0.0f};
  glm::vec4 colour{1.0f, 1.0f, 1.0f, 0.0f};

  Tweens::Move(*child, {12.0f, 3.0f, 0.0f}, 0.5f);
  Tweens::LocalMove(*go, {1.0f, 0.0f, 0.0f}, 0.5f).SetRelative();
  // The delay keeps the parent at scale 1 until frame 30. The child's world and local positions
  // are checked there, before the growing parent moves the child.
  Tweens::LocalScale(*parent, 2.0f, 0.5f).SetDelay(0.5f);
  Tweens::To(
      go, [&] { return v2; }, [&](glm::vec2 v) { v2 = v; }, glm::vec2{4.0f, -2.0f}, 0.5f)
      .SetEase(Ease::Linear);
  Tweens::To(
      go, [&] { return colour; }, [&](glm::vec4 c) { colour = c; }, glm::vec4{0.0f, 0.5f, 1.0f, 1.0f}, 0.5f)
      .SetEase(Ease::Linear);
  RunTo(15);
  EXPECT_NEAR(v2.x, 2.0f, 1e-4f);
  EXPECT_NEAR(v2.y, -1.0f, 1e-4f);
  EXPECT_NEAR(colour.r, 0.5f, 1e-4f);
  EXPECT_NEAR(colour.g, 0.75f, 1e-4f);
  EXPECT_NEAR(colour.a, 0.5f, 1e-4f);
  RunTo(30);
  EXPECT_NEAR(glm::distance(child->transform().position(), glm::vec3(12.0f, 3.0f, 0.0f)), 0.0f, 1e-5f);
  // The world target (12, 3, 0) less the parent's (10, 0, 0).
  EXPECT_NEAR(glm::distance(child->transform().localPosition, glm::vec3(2.0f, 3.0f, 0.0f)), 0.0f, 1e-5f);
  EXPECT_EQ(go->transform().localPosition, glm::vec3(6.0f, 0.0f, 0.0f));
  EXPECT_NEAR(parent->transform().localScale.x, 1.0f, 1e-5f);  // its delay just ran out
  RunTo(45);
  // OutQuad at half time is 1 - 0.5^2 = 0.75, so the scale is 1 + 0.75 * (2 - 1).
  EXPECT_NEAR(parent->transform().localScale.x, 1.75f, 1e-4f);  // OutQuad, the default
  RunTo(60);
  EXPECT_EQ(parent->transform().localScale, glm::vec3(2.0f));
  EXPECT_EQ(colour, glm::vec4(0.0f, 0.5f, 1.0f, 1.0f));
}

// ---------------------------------------------------------------- callbacks and kills

TEST_F(TweenCallbacks, CompleteComesBeforeKillAndKillKeepsOrEndsTheValue) {
  struct Case {
    std::string name;
    std::function<void(Tween&)> atFrame15;
    float value;
    Log log;
  };
  const Case cases[] = {
      {"runs out", nullptr, 1.0f, {"complete@30", "kill@30"}},
      {"Kill()", [](Tween& t) { t.Kill(); }, 0.5f, {"kill@15"}},
      {"Kill(true)", [](Tween& t) { t.Kill(true); }, 1.0f, {"complete@15", "kill@15"}},
      {"Complete()", [](Tween& t) { t.Complete(); }, 1.0f, {"complete@15", "kill@15"}},
      {"Tweens::Kill", [this](Tween&) { EXPECT_EQ(Tweens::Kill(go), 1); }, 0.5f, {"kill@15"}},
      {"Tweens::Kill complete",
       [this](Tween&) { EXPECT_EQ(Tweens::Kill(go, true), 1); },
       1.0f,
       {"complete@15", "kill@15"}},
  };
  // The cases share one scene and one clock, so the log and x are reset and the expected frames
  // are shifted by start.
  for (const Case& k : cases) {
    log.clear();
    x = 0.0f;
    Tween t = Linear(x, 1.0f, 0.5f).OnComplete(Note("complete")).OnKill(Note("kill"));
    float other = 0.0f;
    // A second target shows that Tweens::Kill(go) counts and ends go's tween and leaves others
    // alone.
    GameObject* bystander = scene.CreateObject("bystander");
    Tween untouched = Linear(other, 1.0f, 5.0f, bystander);
    EXPECT_TRUE(Tweens::IsTweening(go)) << k.name;
    const int start = frame();
    RunTo(start + 15);
    if (k.atFrame15) k.atFrame15(t);
    // Goes past frame 30, where the tween would have ended, to show that a killed one neither
    // moves nor reports again.
    RunTo(start + 40);
    EXPECT_EQ(x, k.value) << k.name;
    const Log expected = Shifted(k.log, start);
    EXPECT_EQ(log, expected) << k.name;
    EXPECT_FALSE(t.IsActive()) << k.name;
    EXPECT_FALSE(Tweens::IsTweening(go)) << k.name;
    EXPECT_TRUE(untouched.IsActive()) << k.name;
    // Everything on a dead handle is harmless.
    t.Kill(true);
    t.Complete();
    t.SetEase(Ease::InBack).SetLoops(3).SetDelay(1.0f).Pause().Play().OnComplete(Note("late"));
    RunTo(start + 45);
    EXPECT_EQ(log, expected) << k.name;
    EXPECT_FALSE(t.IsPlaying()) << k.name;
    // This tween lasts 5 s and would still be running in the next case, where its setter would
    // write to other, a local of this pass.
    untouched.Kill();
  }
}

TEST_F(TweenCallbacks, ATweenMayEndItselfFromItsOwnCallbacks) {
  // Declared before it is assigned so that the callback can refer to it. The callbacks run in
  // later steps, when the variable already holds the finished handle.
  Tween a;
  a = Linear(x, 1.0f, 0.5f)
          .OnComplete([&] {
            Note("a-complete")();
            a.Kill(true);  // already complete: must not run OnComplete again
            a.Complete();
          })
          .OnKill(Note("a-kill"));
  Tween b;
  b = Linear(y, 1.0f, 0.5f)
          .OnUpdate([&] {
            if (frame() == 10) b.Kill();
          })
          .OnKill(Note("b-kill"));
  RunTo(40);
  EXPECT_EQ(log, (Log{"b-kill@10", "a-complete@30", "a-kill@30"}));
  // OnUpdate comes after the value is written, so frame 10 still counts although the tween is
  // killed in it.
  EXPECT_NEAR(y, 10 / 30.0f, 1e-5f);
  EXPECT_EQ(x, 1.0f);
}

// ---------------------------------------------------------------- targets

TEST_F(TweenTargets, ADestroyedTargetEndsItsTweensSilently) {
  GameObject* doomed = scene.CreateObject("doomed");
  // The raw pointer dangles once the object is destroyed, while the Ref can still be passed on as
  // a target that is gone.
  const Ref<GameObject> doomedRef = doomed;
  Hook* part = doomed->AddComponent<Hook>();
  int updates = 0;
  // The setters write through raw pointers: a call after destruction would trip ASan.
  Tween onObject = Tweens::LocalMove(*doomed, {5.0f, 0.0f, 0.0f}, 1.0f)
                       .OnUpdate([&] { ++updates; })
                       .OnComplete(Note("object-complete"))
                       .OnKill(Note("object-kill"));
  Tween onComponent = Tweens::To(
                          part, [part] { return part->value; }, [part](float v) { part->value = v; }, 1.0f, 1.0f)
                          .OnComplete(Note("component-complete"))
                          .OnKill(Note("component-kill"));
  Tween unbound = Tweens::To(
                      nullptr, [&] { return z; }, [&](float v) { z = v; }, 1.0f, 0.5f)
                      .OnComplete(Note("unbound-complete"));
  // The child's own target is go, which lives on. It must stop because the sequence that drives it
  // is bound to doomed.
  Sequence owned = Tweens::MakeSequence(doomed).Append(Linear(x, 1.0f, 1.0f).OnKill(Note("child-kill")));
  owned.OnKill(Note("sequence-kill"));
  // Two bound tweens, the unbound one and the sequence; the child inside the sequence is not
  // counted on its own.
  EXPECT_EQ(scene.tweens().ActiveCount(), 4u);

  RunTo(10);
  scene.Destroy(doomed);
  scene.Step(kFrame);  // still there during frame 11, gone at its end
  EXPECT_EQ(updates, 11);
  const float xWhenDestroyed = x;
  RunTo(80);
  EXPECT_EQ(updates, 11);
  EXPECT_EQ(x, xWhenDestroyed);  // the sequence's child stopped with it
  // Losing the target runs neither OnComplete nor OnKill, so the unbound tween alone reports.
  EXPECT_EQ(log, (Log{"unbound-complete@30"}));
  EXPECT_FALSE(onObject.IsActive());
  EXPECT_FALSE(onComponent.IsActive());
  EXPECT_FALSE(owned.IsActive());
  EXPECT_EQ(scene.tweens().ActiveCount(), 0u);
  onObject.Kill(true);  // harmless: no callbacks for a dead target
  owned.Complete();
  EXPECT_EQ(log, (Log{"unbound-complete@30"}));

  // Tweening what is already gone makes nothing.
  bool setterCalled = false;
  Tween late = Tweens::To(
                   doomedRef, [] { return 0.0f; }, [&](float) { setterCalled = true; }, 1.0f, 0.1f)
                   .OnComplete(Note("late-complete"));
  RunTo(90);
  EXPECT_FALSE(late.IsActive());
  EXPECT_FALSE(setterCalled);
  EXPECT_EQ(log, (Log{"unbound-complete@30"}));
}

TEST_F(TweenTargets, AChildWhoseTargetDiesDropsOutOfItsSequence) {
  GameObject* doomed = scene.CreateObject("doomed");
  Sequence s = Tweens::MakeSequence()
                   .Append(Linear(x, 1.0f, 0.5f))
                   .Join(Linear(y, 1.0f, 1.0f, doomed).OnComplete(Note("doomed-complete")).OnKill(Note("doomed-kill")))
                   .OnComplete(Note("done"));
  RunTo(15);
  scene.Destroy(doomed);
  RunTo(70);
  EXPECT_EQ(x, 1.0f);
  EXPECT_LT(y, 0.5f);
  // The sequence keeps its full length of 1 s although the child that gave it that length is gone
  // and the other ended at frame 30.
  EXPECT_EQ(log, (Log{"done@60"}));
}

TEST_F(TweenTargets, AnInactiveTargetKeepsTweening) {
  Tween t = Linear(x, 1.0f, 0.5f);
  RunTo(5);
  // Unlike a routine, which stops with its object, a tween goes on while its target is inactive.
  go->SetActive(false);
  RunTo(15);
  EXPECT_NEAR(x, 0.5f, 1e-4f);
  EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenTargets, TweensRunInTheSceneOfTheirTarget) {
  Scene other("other");
  GameObject* elsewhere = other.CreateObject("elsewhere");
  Linear(y, 1.0f, 0.5f, elsewhere);
  Linear(x, 1.0f, 0.5f, nullptr);  // no target: the active scene
  RunTo(15);
  EXPECT_NEAR(x, 0.5f, 1e-4f);
  // Stepping one scene does not move tweens that belong to another.
  EXPECT_EQ(y, 0.0f);
  for (int i = 0; i < 15; ++i) other.Step(kFrame);
  EXPECT_NEAR(y, 0.5f, 1e-4f);
  EXPECT_EQ(other.tweens().ActiveCount(), 1u);
  EXPECT_EQ(scene.tweens().ActiveCount(), 1u);
}

TEST_F(TweenTargets, UnloadingTheSceneKillsEverythingSilently) {
  Linear(x, 1.0f, 0.5f).OnComplete(Note("complete")).OnKill(Note("kill"));
  Tween free = Tweens::To(
                   nullptr, [&] { return y; }, [&](float v) { y = v; }, 1.0f, 0.5f)
                   .OnKill(Note("free-kill"));
  RunTo(5);
  // Unloading also takes the tween that has no target, and no kill callback runs for either.
  scene.DestroyAll();
  RunTo(40);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(free.IsActive());
  EXPECT_EQ(scene.tweens().ActiveCount(), 0u);
}

#if defined(VELGRAD_ASSERTS)
// A plain TEST, because the fixture would set an active scene.
TEST(TweenSceneDeathTest, NeedsASceneToRunIn) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Scene::SetActive(nullptr);
  float v = 0.0f;
  EXPECT_DEATH(Tweens::To(
                   nullptr, [&] { return v; }, [&](float f) { v = f; }, 1.0f, 1.0f),
               "needs an active scene");
}
#endif

// ---------------------------------------------------------------- re-entrancy

TEST_F(TweenReentrancy, CallbacksKillCompleteAndCreateTweensMidStep) {
  float v[6] = {};
  Tween t[6];
  // Tweens are stepped in the order they were made, so the index tells who has already moved when
  // t[2] runs its callback.
  for (int i = 0; i < 6; ++i) {
    const std::string n = std::to_string(i);
    t[i] = Linear(v[i], 1.0f, 1.0f).OnComplete(Note("complete" + n)).OnKill(Note("kill" + n));
  }
  Tween late;
  t[2].OnUpdate([&] {
    if (frame() != 10) return;
    t[0].Kill();      // already moved this frame
    t[4].Kill();      // not yet moved this frame
    t[5].Complete();  // not yet moved either
    late = Linear(z, 1.0f, 1.0f);
  });
  RunTo(10);
  EXPECT_EQ(log, (Log{"kill0@10", "kill4@10", "complete5@10", "kill5@10"}));
  // t[0] moved before it was killed, so it has 10 frames, while t[4] was killed before its turn
  // and has 9.
  EXPECT_NEAR(v[0], 10 * kFrame, 1e-5f);
  EXPECT_NEAR(v[4], 9 * kFrame, 1e-5f);
  EXPECT_EQ(v[5], 1.0f);
  EXPECT_EQ(z, 0.0f);  // made during the step: moves from the next one
  // t[1], t[2], t[3] and late remain; the two killed and the one completed have left the count.
  EXPECT_EQ(scene.tweens().ActiveCount(), 4u);
  RunTo(11);
  EXPECT_NEAR(z, kFrame, 1e-6f);
  EXPECT_NEAR(v[3], 11 * kFrame, 1e-5f);
  EXPECT_NEAR(v[0], 10 * kFrame, 1e-5f);
  RunTo(60);
  EXPECT_EQ(v[1], 1.0f);
  EXPECT_EQ(v[3], 1.0f);
  // late was made in frame 10 and takes 60 frames, so it ends at frame 70, not here.
  EXPECT_TRUE(late.IsActive());
}

TEST_F(TweenReentrancy, ACompletionKillsOthersEndingOnTheSameFrame) {
  float v[5] = {};
  Tween t[5];
  for (int i = 0; i < 5; ++i) {
    const std::string n = std::to_string(i);
    t[i] = Linear(v[i], 1.0f, 0.5f).OnComplete(Note("complete" + n)).OnKill(Note("kill" + n));
  }
  // This takes the place of the callback set in the loop, so it has to log "complete1" itself.
  t[1].OnComplete([&] {
    Note("complete1")();
    t[0].Kill();  // finished just before: harmless
    t[3].Kill();  // due later in this same step: never completes
    // Destruction waits for the end of the frame, so the tweens on go that are due in this step,
    // t[2] and t[4], still complete and report.
    scene.Destroy(go);
  });
  RunTo(31);
  EXPECT_EQ(log, (Log{"complete0@30", "kill0@30", "complete1@30", "kill3@30", "kill1@30", "complete2@30", "kill2@30",
                      "complete4@30", "kill4@30"}));
  // Killed before its turn in frame 30, t[3] keeps the value of frame 29.
  EXPECT_NEAR(v[3], 29 / 30.0f, 1e-5f);
}

TEST_F(TweenReentrancy, UnloadingTheSceneFromACallbackStopsTheStep) {
  Linear(x, 1.0f, 0.5f)
      .OnComplete([&] {
        Note("first-complete")();
        scene.DestroyAll();
      })
      .OnKill(Note("first-kill"));
  Linear(y, 1.0f, 0.5f).OnComplete(Note("second-complete")).OnKill(Note("second-kill"));
  Tweens::To(
      nullptr, [&] { return z; }, [&](float v) { z = v; }, 1.0f, 0.5f)
      .OnComplete(Note("free-complete"));
  RunTo(40);
  // After the unload not even the tween whose callback asked for it reports its kill, and those
  // behind it in the step are not moved any more.
  EXPECT_EQ(log, (Log{"first-complete@30"}));
  EXPECT_NEAR(y, 29 / 30.0f, 1e-5f);
  EXPECT_EQ(scene.tweens().ActiveCount(), 0u);
}

// ---------------------------------------------------------------- sequences

TEST_F(TweenSequence, AppendJoinInsertAndCallbacksLandOnTheirFrames) {
  float u = 0.0f;
  float w = 0.0f;
  Sequence s = Tweens::MakeSequence(go)
                   .Append(Linear(x, 1.0f, 0.5f))          // 0 .. 0.5
                   .Join(Linear(y, 1.0f, 0.5f))            // with it
                   .AppendCallback(Note("after-move"))     // 0.5
                   .AppendInterval(0.25f)                  // .. 0.75
                   .AppendCallback(Note("after-pause"))    // 0.75
                   .Append(Linear(u, 1.0f, 0.25f))         // 0.75 .. 1
                   .Join(Linear(w, 1.0f, 0.25f))           // with the last one appended
                   .Insert(0.25f, Linear(z, 1.0f, 0.25f))  // 0.25 .. 0.5
                   .OnComplete(Note("done"));
  // The appended parts add up to 0.5 + 0.25 + 0.25; the joined and inserted tweens fit inside that
  // and add nothing.
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  for (int f = 1; f <= 70; ++f) {
    scene.Step(kFrame);
    ASSERT_EQ(x, y) << "joined tweens run together, frame " << f;
    ASSERT_EQ(u, w) << "joined tweens run together, frame " << f;
    if (f == 10) z = 7.0f;  // before it is reached: becomes its start value
    if (f == 15) {
      EXPECT_NEAR(z, 7.0f, 1e-4f);
    }
    if (f == 22) {
      // z starts from 7 at frame 15 and needs 15 frames to reach 1, so by frame 22 it has covered
      // 7/15 of the 6 between them.
      EXPECT_NEAR(z, 7.0f - 6.0f * 7 / 15, 1e-4f);
    }
    if (f == 45) {
      EXPECT_NEAR(u, 0.0f, 1e-4f);
    }
  }
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(z, 1.0f);
  EXPECT_EQ(u, 1.0f);
  EXPECT_EQ(log, (Log{"after-move@30", "after-pause@45", "done@60"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence, ALaterTweenStartsWhereTheEarlierLeftOff) {
  // PrependInterval moves what is already in the sequence, so although it is called last, the
  // tweens run in frames 15 to 45 and 45 to 75.
  Tweens::MakeSequence().Append(Linear(x, 1.0f, 0.5f)).Append(Linear(x, 5.0f, 0.5f)).PrependInterval(0.25f);
  RunTo(14);
  EXPECT_EQ(x, 0.0f);
  RunTo(30);
  EXPECT_NEAR(x, 0.5f, 1e-4f);
  RunTo(60);
  // The second tween reads its start when it is reached: halfway from 1 to 5 is 3. A start of 0,
  // as x was when the sequence was built, would give 2.5.
  EXPECT_NEAR(x, 3.0f, 1e-4f);
  RunTo(75);
  EXPECT_EQ(x, 5.0f);
}

TEST_F(TweenSequence, LoopsRewindReplayOrCarryOn) {
  struct Case {
    LoopType type;
    std::vector<std::pair<int, float>> samples;
    Log log;
  };
  // One loop is 60 frames. Restart and Incremental fire "end" and then "start" on frame 60, where
  // one loop meets the next. Yoyo turns there instead, so "end" fires once and "start" comes last,
  // at frame 120. Incremental adds the 2 gained in the first loop: frame 105 is 2 + 1.5 = 3.5.
  const Case cases[] = {
      {LoopType::Restart,
       {{45, 1.5f}, {60, 0.0f}, {61, 1 / 30.0f}, {75, 0.5f}, {120, 2.0f}},
       {"start@1", "mid@30", "end@60", "start@60", "mid@90", "end@120", "done@120"}},
      {LoopType::Yoyo,
       {{45, 1.5f}, {75, 1.5f}, {105, 0.5f}, {120, 0.0f}},
       {"start@1", "mid@30", "end@60", "mid@90", "start@120", "done@120"}},
      {LoopType::Incremental,
       {{45, 1.5f}, {60, 2.0f}, {61, 2.0f + 1 / 30.0f}, {90, 3.0f}, {105, 3.5f}, {120, 4.0f}},
       {"start@1", "mid@30", "end@60", "start@60", "mid@90", "end@120", "done@120"}},
  };
  for (const Case& k : cases) {
    log.clear();
    x = 0.0f;
    const int start = frame();
    Tweens::MakeSequence()
        .AppendCallback(Note("start"))
        .Append(Linear(x, 1.0f, 0.5f))
        .AppendCallback(Note("mid"))
        .Append(Linear(x, 2.0f, 0.5f))
        .AppendCallback(Note("end"))
        .SetLoops(2, k.type)
        .OnComplete(Note("done"));
    std::size_t next = 0;
    // Ten steps past the end of both loops would show a callback that fires late or twice.
    for (int f = 1; f <= 130; ++f) {
      scene.Step(kFrame);
      if (next < k.samples.size() && k.samples[next].first == f) {
        EXPECT_NEAR(x, k.samples[next].second, 1e-4f) << "type " << static_cast<int>(k.type) << " frame " << f;
        ++next;
      }
    }
    const Log expected = Shifted(k.log, start);
    EXPECT_EQ(log, expected) << "type " << static_cast<int>(k.type);
  }
}

TEST_F(TweenSequence, DelayedAndInstantChildrenReplayEachLoop) {
  // Two children write to x: the first in frames 0 to 30, the delayed one in frames 30 to 45. With
  // the instant child at frame 30, one loop is 45 frames.
  Tweens::MakeSequence()
      .Append(Linear(x, 1.0f, 0.5f))
      .Insert(0.0f, Linear(x, 5.0f, 0.25f).SetDelay(0.5f))  // takes x over after its delay
      .Insert(0.5f, Linear(y, 3.0f, 0.0f).OnComplete(Note("instant")))
      .SetLoops(2);
  RunTo(15);
  EXPECT_NEAR(x, 0.5f, 1e-4f);
  RunTo(37);
  // Seven of the 15 frames on the way from 1, where the first child left x, to 5.
  EXPECT_NEAR(x, 1.0f + 4.0f * 7 / 15, 1e-4f);
  EXPECT_EQ(y, 3.0f);
  RunTo(46);  // second loop: waiting out its delay, the late child leaves x to the first
  EXPECT_NEAR(x, 1 / 30.0f, 1e-4f);
  // The new loop has also taken back the instant change to y, so that it can be made again at
  // frame 45 + 30.
  EXPECT_EQ(y, 0.0f);
  RunTo(60);
  EXPECT_NEAR(x, 0.5f, 1e-4f);
  RunTo(82);
  EXPECT_NEAR(x, 1.0f + 4.0f * 7 / 15, 1e-4f);
  EXPECT_EQ(y, 3.0f);
  RunTo(95);
  EXPECT_EQ(x, 5.0f);
  EXPECT_EQ(log, (Log{"instant@30", "instant@75"}));
}

TEST_F(TweenSequence, CallbacksKeepTheirFrameThroughRounding) {
  // 0.02f is a little under 1/50 s: summed frames fall short of each mark.
  Tweens::MakeSequence()
      .Append(Linear(x, 1.0f, 0.5f))
      .AppendCallback(Note("mid"))
      .Append(Linear(x, 2.0f, 0.5f))
      .SetLoops(2, LoopType::Yoyo)
      .OnComplete(Note("done"));
  for (int i = 0; i < 110; ++i) scene.Step(0.02f);
  // Half a second is 25 of these frames and a loop is 50. The yoyo passes "mid" on the way out and
  // back, and finishes at 100.
  EXPECT_EQ(log, (Log{"mid@25", "mid@75", "done@100"}));

  // 1/64 s sums exactly, but 70/100 does not survive a float: the timeline
  // time must not be rebuilt through one.
  log.clear();
  const int start = frame();
  Tweens::MakeSequence().AppendInterval(70.0f).AppendCallback(Note("at70")).AppendInterval(30.0f);
  // The mark is at 70 * 64 = 4480 steps, so 4500 pass it, while the whole timeline would need
  // 6400.
  for (int i = 0; i < 4500; ++i) scene.Step(1.0f / 64.0f);
  EXPECT_EQ(log, (Log{"at70@" + std::to_string(start + 70 * 64)}));
}

TEST_F(TweenSequence, EaseShapesTheWholeTimeline) {
  Tweens::MakeSequence().Append(Linear(x, 1.0f, 0.5f)).Append(Linear(y, 1.0f, 0.5f)).SetEase(Ease::InQuad);
  RunTo(30);  // half the time, a quarter of the timeline
  // 0.5^2 is 0.25 s into the one-second timeline, which is halfway through the first child.
  EXPECT_NEAR(x, 0.5f, 1e-3f);
  EXPECT_EQ(y, 0.0f);
  RunTo(45);  // 0.75^2 = 0.5625 of the timeline
  EXPECT_EQ(x, 1.0f);
  // The second child starts at 0.5, so it has done 0.0625 of its 0.5.
  EXPECT_NEAR(y, 0.125f, 1e-3f);
}

TEST_F(TweenSequence, KillOrCompleteTheWholeSequence) {
  struct Case {
    std::string name;
    std::function<void(Sequence&)> atFrame15;
    float x, y;
    Log log;
  };
  // Completions and inner callbacks come in timeline order, then the sequence's own OnComplete,
  // then the kills of the children and last that of the sequence. Kill(true) at frame 15 fires
  // everything it jumps over in that same order; Kill() leaves out all completions and the inner
  // callback.
  const Case cases[] = {
      {"runs out",
       nullptr,
       1.0f,
       1.0f,
       {"a-complete@30", "cb@30", "b-complete@60", "done@60", "a-kill@60", "b-kill@60", "killed@60"}},
      {"Kill()", [](Sequence& s) { s.Kill(); }, 0.5f, 0.0f, {"a-kill@15", "b-kill@15", "killed@15"}},
      {"Kill(true)",
       [](Sequence& s) { s.Kill(true); },
       1.0f,
       1.0f,
       {"a-complete@15", "cb@15", "b-complete@15", "done@15", "a-kill@15", "b-kill@15", "killed@15"}},
  };
  for (const Case& k : cases) {
    log.clear();
    x = y = 0.0f;
    const int start = frame();
    Tween a = Linear(x, 1.0f, 0.5f).OnComplete(Note("a-complete")).OnKill(Note("a-kill"));
    Tween b = Linear(y, 1.0f, 0.5f).OnComplete(Note("b-complete")).OnKill(Note("b-kill"));
    Sequence s = Tweens::MakeSequence().Append(a).AppendCallback(Note("cb")).Append(b);
    s.OnComplete(Note("done")).OnKill(Note("killed"));
    RunTo(start + 5);
    // Once a tween is in a sequence, its own handle can no longer stop or pause it, as the checks
    // below show.
    a.Kill();  // the sequence drives it: ignored
    a.Pause();
    EXPECT_TRUE(a.IsActive()) << k.name;
    EXPECT_TRUE(a.IsPlaying()) << k.name;
    RunTo(start + 15);
    if (k.atFrame15) k.atFrame15(s);
    RunTo(start + 70);
    EXPECT_EQ(x, k.x) << k.name;
    EXPECT_EQ(y, k.y) << k.name;
    const Log expected = Shifted(k.log, start);
    EXPECT_EQ(log, expected) << k.name;
    EXPECT_FALSE(a.IsActive()) << k.name;
    EXPECT_FALSE(s.IsActive()) << k.name;
  }
}

TEST_F(TweenSequence, NestedSequencesPlayAsOneChild) {
  Sequence inner = Tweens::MakeSequence()
                       .AppendCallback(Note("inner-start"))
                       .Append(Linear(x, 1.0f, 0.5f))
                       .AppendCallback(Note("inner-end"));
  Sequence outer = Tweens::MakeSequence().Append(Linear(y, 1.0f, 0.5f)).Append(inner).PrependInterval(0.25f);
  outer.SetLoops(2, LoopType::Yoyo).OnComplete(Note("done"));
  // One loop is the 0.25 s interval, y for 0.5 s and inner for 0.5 s; asking with true counts both
  // loops.
  EXPECT_FLOAT_EQ(outer.Duration(false), 1.25f);
  EXPECT_FLOAT_EQ(outer.Duration(true), 2.5f);
  RunTo(30);
  // y runs from frame 15 to frame 45, and inner follows it from 45 to 75.
  EXPECT_NEAR(y, 0.5f, 1e-4f);
  EXPECT_EQ(x, 0.0f);
  RunTo(60);
  EXPECT_NEAR(x, 0.5f, 1e-4f);
  RunTo(75);
  EXPECT_EQ(log, (Log{"inner-start@45", "inner-end@75"}));
  RunTo(90);  // on the way back
  // The way back begins at frame 75, so 15 frames later inner is halfway again; its start is
  // passed at 75 + 30 = 105.
  EXPECT_NEAR(x, 0.5f, 1e-4f);
  RunTo(150);
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(y, 0.0f);
  // The end sits on the turning point, so it fires once; the start is passed twice.
  EXPECT_EQ(log, (Log{"inner-start@45", "inner-end@75", "inner-start@105", "done@150"}));
}

TEST_F(TweenSequence, OnlyAFreshSequenceTakesFreshTweens) {
  // The checks below search the debug lines for text, so lines from before would make them pass
  // for the wrong reason.
  Debug::ClearLines();
  Tween running = Linear(x, 1.0f, 1.0f);
  Tween taken = Linear(y, 1.0f, 0.5f);
  Sequence first = Tweens::MakeSequence().Append(taken);
  // The second Append(taken) is refused, but first is still new and is accepted, so second is 0.5
  // s long and drives taken through first.
  Sequence second = Tweens::MakeSequence().Append(taken).Append(first);  // taken is already in first
  EXPECT_TRUE(Debug::Contains("Sequence: a tween can join one sequence"));
  EXPECT_FLOAT_EQ(second.Duration(), 0.5f);
  Debug::ClearLines();
  RunTo(1);
  second.Append(Linear(z, 1.0f, 0.5f));                    // second has begun
  Sequence late = Tweens::MakeSequence().Append(running);  // running has begun
  EXPECT_TRUE(Debug::Contains("Sequence: it can only be filled before it begins"));
  EXPECT_TRUE(Debug::Contains("Sequence: a tween can join one sequence"));
  EXPECT_FLOAT_EQ(second.Duration(), 0.5f);
  RunTo(30);
  EXPECT_EQ(y, 1.0f);
  // Refused tweens still play on their own.
  EXPECT_NEAR(z, 29 / 30.0f, 1e-4f);
  EXPECT_NEAR(x, 0.5f, 1e-4f);
}

// ---------------------------------------------------------------- handles

TEST_F(TweenHandles, PausePlayAndQueries) {
  Tween t = Linear(x, 1.0f, 0.5f).SetLoops(3).SetDelay(0.25f);
  EXPECT_FLOAT_EQ(t.Duration(false), 0.5f);
  // By default all three loops count, but the delay of 0.25 s is left out.
  EXPECT_FLOAT_EQ(t.Duration(), 1.5f);
  RunTo(30);
  // The delay ends at frame 15, so 15 of the 30 frames have been played.
  EXPECT_NEAR(t.Elapsed(), 0.25f, 1e-4f);
  EXPECT_NEAR(x, 0.5f, 1e-4f);
  t.Pause();
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  RunTo(60);
  EXPECT_NEAR(x, 0.5f, 1e-4f);
  t.Play();
  RunTo(75);
  // The 30 paused frames do not count: 15 frames before the pause and 15 after it make exactly one
  // loop, so the time within the current loop is back at 0.
  EXPECT_NEAR(t.Elapsed(true), 0.5f + 1e-4f, 1e-3f);
  EXPECT_NEAR(t.Elapsed(false), 0.0f, 1e-3f);
  EXPECT_EQ(t.CompletedLoops(), 1);
  EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenHandles, EasesFromGameDataNumbers) {
  Debug::ClearLines();
  struct Case {
    int number;
    float half;  // value at half time
    bool warns;
  };
  // The half-time value tells the curves apart. 0.75 is what the default, OutQuad, gives: number 0
  // yields it quietly, while 99 and -3 fall back to it with a warning.
  const Case cases[] = {{1, 0.5f, false}, {5, 0.25f, false}, {0, 0.75f, false}, {99, 0.75f, true}, {-3, 0.75f, true}};
  for (const Case& k : cases) {
    float v = 0.0f;
    Tweens::To(
        go, [&] { return v; }, [&](float f) { v = f; }, 1.0f, 0.5f)
        .SetEase(k.number);
    RunTo(frame() + 15);
    EXPECT_NEAR(v, k.half, 1e-4f) << k.number;
    // The warning names its number, so lines left from an earlier case do not answer for this one.
    EXPECT_EQ(Debug::Contains("unknown ease " + std::to_string(k.number)), k.warns) << k.number;
    // The tween is only half done here, and its setter refers to v, which ends with this pass of
    // the loop.
    Tweens::Kill(go);
  }
}
