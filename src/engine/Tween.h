#pragma once
#include <cstddef>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Ease.h"
#include "engine/Object.h"
#include "engine/Ref.h"

class GameObject;

enum class LoopType {
  Restart,      // every loop plays from the start again
  Yoyo,         // odd loops play backwards
  Incremental,  // every loop carries on from where the last one ended
};

enum class RotateMode {
  Fast,           // the shortest way: each axis turns at most 180 degrees
  FastBeyond360,  // the whole angle: 0 -> 720 turns twice
};

// What a tween is bound to: a game object, a component, or nothing. It
// remembers that a target was given even when that object is already gone
// (a dead Ref<T> converts to a null Ref<Object>), so such a tween does not
// quietly turn into one without a target. Converts implicitly from
// nullptr, an object pointer or a Ref, as call sites pass all three.
struct TweenTarget {
  TweenTarget(std::nullptr_t = nullptr) {}  // NOLINT(google-explicit-constructor)
  template <typename T, typename = std::enable_if_t<std::is_base_of_v<Object, T>>>
  TweenTarget(T* object) : ref(object), given(object != nullptr) {}  // NOLINT(google-explicit-constructor)
  template <typename T, typename = std::enable_if_t<std::is_base_of_v<Object, T>>>
  TweenTarget(const Ref<T>& object) : ref(object), given(!(object == Ref<T>())) {}  // NOLINT

  Ref<Object> ref;
  bool given = false;
};

// The running state of one tween or sequence. The scene's TweenManager owns
// the top-level ones and a sequence owns those put into it; game code never
// touches this type, it holds Tween handles.
//
// Time is counted from the node's own start, delay included. A top-level
// node moves by Step(dt); a node inside a sequence is placed by its parent
// with Seek, which may also move it backwards (yoyo and restart loops).
class TweenNode {
 public:
  // Summed float frame times drift; a tween due "now" must not slip a
  // frame. The routine scheduler allows the same, so both end together.
  static constexpr double kTimeSlack = 1e-6;

  TweenNode(const TweenTarget& target, double duration);
  virtual ~TweenNode() = default;
  TweenNode(const TweenNode&) = delete;
  TweenNode& operator=(const TweenNode&) = delete;

  // --- settings; timing ones only count before the node begins ---
  void SetEase(Ease ease, float overshootOrAmplitude, float period);
  void SetLoops(int count, LoopType type);
  void SetDelay(double seconds);
  void SetRelative(bool relative);
  void SetPaused(bool paused) { paused_ = paused; }
  std::function<void()> onComplete;
  std::function<void()> onKill;
  std::function<void()> onUpdate;

  // --- state ---
  bool active() const { return active_ && !TargetGone(); }
  bool paused() const { return paused_; }
  bool nested() const { return nested_; }
  bool touched() const { return touched_; }
  bool hasTarget() const { return hasTarget_; }
  const Ref<Object>& target() const { return target_; }
  bool TargetGone() const { return hasTarget_ && !target_; }
  double duration() const { return duration_; }
  int loops() const { return loops_; }
  int completedLoops() const;
  double elapsed(bool includeLoops) const;
  // Delay plus every loop; infinite for endless loops.
  double EndTime() const;

  // --- driving ---
  // By the manager, for a live top-level node.
  void Step(double dt);
  // Shows the node at `time`. `rewinding` jumps there without firing
  // anything (a restart loop going back to its start). True when this move
  // reached the end of the node going forward.
  bool Seek(double time, bool rewinding);
  void Kill(bool complete);
  // Ends the node; `notify` runs OnKill (skipped when the target is gone).
  void Finish(bool notify);
  void FireComplete();
  // Called by a sequence taking the node over; false if it cannot.
  bool AdoptAsChild();
  // An incremental sequence starting its next loop: the node reads its
  // start value again when reached and keeps the distance it moves.
  virtual void Rebase();

 protected:
  // Reads start values; runs once, when the delay is over.
  virtual void Begin() {}
  // Shows the node at eased progress `eased` of loop `loop`.
  virtual void Apply(int loop, double eased, bool rewinding) = 0;
  // Shows the start of loop `loop` after the one before it ended (not
  // for yoyo loops, which turn around instead).
  virtual void Restart(int loop) { Render(loop, 0.0, true); }
  virtual void OnFinish(bool /*notify*/) {}

  bool begun() const { return begun_; }
  bool rebased() const { return rebased_; }
  bool relative() const { return relative_; }
  LoopType loopType() const { return loopType_; }
  void SetDuration(double duration) { duration_ = duration; }
  void Render(int loop, double within, bool rewinding);
  static void Fire(const std::function<void()>& callback);

 private:
  std::pair<int, double> LoopAt(double time, bool rewinding) const;
  bool CrossLoops(int loop);
  double Eased(double t) const;
  void Conclude();

  Ref<Object> target_;
  bool hasTarget_;
  double duration_;
  double delay_ = 0.0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::Unset;
  float overshoot_ = kDefaultOvershoot;
  float period_ = 0.0f;
  bool relative_ = false;

  bool active_ = true;
  bool paused_ = false;
  bool nested_ = false;
  bool begun_ = false;
  bool touched_ = false;
  bool rewound_ = false;  // the last Seek was a rewind
  bool completed_ = false;
  bool rebased_ = false;
  double elapsed_ = 0.0;    // top level: time played so far
  double lastTime_ = -1.0;  // where the last Seek left it
  int loop_ = 0;
};

// What game code holds on to a tween. It does not keep the tween alive:
// once the tween has finished or been killed every call is harmless and
// IsActive() is false.
class Tween {
 public:
  Tween() = default;
  explicit Tween(const std::shared_ptr<TweenNode>& node) : node_(node) {}

  Tween& SetEase(Ease ease);
  Tween& SetEase(int easeNumber);  // game data; unknown numbers are logged and read as Unset
  Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = 0.0f);
  // count -1 loops for ever. Inside a sequence, endless loops play once.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  // The end value becomes start + the given value.
  Tween& SetRelative(bool relative = true);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnKill(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& Pause();
  Tween& Play();

  // complete: jump to the end value (of the last loop; for endless loops,
  // of the current one) and run OnComplete before OnKill.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }

  bool IsActive() const;
  bool IsPlaying() const;
  float Duration(bool includeLoops = true) const;  // without the delay
  float Elapsed(bool includeLoops = true) const;   // without the delay
  int CompletedLoops() const;

  std::shared_ptr<TweenNode> node() const { return node_.lock(); }

 private:
  // Runs `change` on a live node that is not inside a sequence.
  template <typename F>
  Tween& Edit(F&& change);

  std::weak_ptr<TweenNode> node_;
};

// Making tweens. A tween runs in the scene of its target (a game object, or
// a component's object), or in the active scene when it has none, and is
// killed silently once its target is destroyed. The start value is read
// when the tween begins (after its delay, or when its sequence reaches it).
// A tween made during a frame first moves on the next frame.
namespace Tweens {

Tween To(TweenTarget target, std::function<float()> getter, std::function<void(float)> setter, float endValue,
         float duration);
Tween To(TweenTarget target, std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
         glm::vec2 endValue, float duration);
Tween To(TweenTarget target, std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
         glm::vec3 endValue, float duration);
Tween To(TweenTarget target, std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
         glm::vec4 endValue, float duration);

Tween LocalMove(GameObject& object, glm::vec3 endValue, float duration);
Tween Move(GameObject& object, glm::vec3 endValue, float duration);  // world position
Tween LocalScale(GameObject& object, glm::vec3 endValue, float duration);
Tween LocalScale(GameObject& object, float uniform, float duration);
// Local Euler angles in degrees.
Tween LocalRotate(GameObject& object, glm::vec3 endDegrees, float duration, RotateMode mode = RotateMode::Fast);

// Kills the tweens and sequences made for `target` (not those inside a
// sequence: the sequence drives them). Returns how many were killed.
int Kill(Ref<Object> target, bool complete = false);
bool IsTweening(Ref<Object> target);

}  // namespace Tweens
