#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/TweenManager.h"

namespace {

// A tween of one value type through a getter and a setter.
template <typename T>
class ValueTween final : public TweenNode {
 public:
  ValueTween(const TweenTarget& target, std::function<T()> getter, std::function<void(T)> setter, T endValue,
             double duration, bool shortestAngles)
      : TweenNode(target, duration),
        getter_(std::move(getter)),
        setter_(std::move(setter)),
        endValue_(endValue),
        shortestAngles_(shortestAngles) {}

 private:
  void Begin() override {
    start_ = getter_();
    if (rebased()) return;  // carries on by the same distance
    T end = relative() ? start_ + endValue_ : endValue_;
    if (shortestAngles_) end = start_ + ShortestTurn(end - start_);
    change_ = end - start_;
  }

  void Apply(int loop, double eased, bool /*rewinding*/) override {
    const int steps = loopType() == LoopType::Incremental ? loop : 0;
    setter_(start_ + change_ * static_cast<float>(eased + steps));
  }

  // Each component brought into [-180, 180] degrees.
  static T ShortestTurn(T degrees) { return degrees - 360.0f * glm::round(degrees / 360.0f); }

  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T endValue_;
  bool shortestAngles_;
  T start_{};
  T change_{};
};

template <typename T>
Tween Make(const TweenTarget& target, std::function<T()> getter, std::function<void(T)> setter, T endValue,
           float duration, bool shortestAngles = false) {
  auto node = std::make_shared<ValueTween<T>>(target, std::move(getter), std::move(setter), endValue,
                                              std::max(0.0f, duration), shortestAngles);
  if (!TweenManager::Register(node)) return {};
  return Tween(node);
}

}  // namespace

// ---------------------------------------------------------------- TweenNode

TweenNode::TweenNode(const TweenTarget& target, double duration)
    : target_(target.ref), hasTarget_(target.given), duration_(duration) {}

void TweenNode::SetEase(Ease ease, float overshootOrAmplitude, float period) {
  ease_ = ease;
  overshoot_ = overshootOrAmplitude;
  period_ = period;
}

void TweenNode::SetLoops(int count, LoopType type) {
  if (begun_ || nested_) return;  // a running or nested node keeps its timing
  loops_ = count < 0 ? -1 : std::max(1, count);
  loopType_ = type;
}

void TweenNode::SetDelay(double seconds) {
  if (!begun_ && !nested_) delay_ = std::max(0.0, seconds);
}

void TweenNode::SetRelative(bool relative) {
  if (!begun_) relative_ = relative;
}

int TweenNode::completedLoops() const {
  if (completed_ && loops_ > 0) return loops_;
  return loop_;
}

double TweenNode::elapsed(bool includeLoops) const {
  const double played = std::max(0.0, lastTime_ - delay_);
  return includeLoops ? played : std::max(0.0, played - loop_ * duration_);
}

double TweenNode::EndTime() const {
  if (loops_ < 0) return std::numeric_limits<double>::infinity();
  return delay_ + duration_ * loops_;
}

void TweenNode::Fire(const std::function<void()>& callback) {
  // A copy: the callback may replace itself or kill the tween owning it.
  if (auto run = callback) run();
}

void TweenNode::Step(double dt) {
  elapsed_ += dt;
  const double end = EndTime();
  const bool done = elapsed_ + kTimeSlack >= end;
  Seek(done ? end : elapsed_, false);
  if (done && active_) Conclude();
}

bool TweenNode::Seek(double time, bool rewinding) {
  // After a rewind the node counts as not yet started, so what lies at its
  // start (a zero-length tween, a callback) happens again on the way forward.
  const bool fromStart = !touched_ || rewound_;
  if (!fromStart && !rewinding && time == lastTime_) return false;
  const double previous = fromStart ? -1.0 : lastTime_;
  touched_ = true;
  rewound_ = rewinding;
  lastTime_ = time;
  if (time + kTimeSlack < delay_) {
    // Only going back into the delay shows the start again; waiting in it
    // leaves the value to whatever else owns it meanwhile.
    if (begun_ && (rewinding || time < previous)) Render(0, -1.0, rewinding);
    return false;
  }
  if (!begun_) {
    begun_ = true;
    Begin();
  }
  const auto [loop, within] = LoopAt(time - delay_, rewinding);
  if (!rewinding && !CrossLoops(loop)) return false;
  loop_ = loop;
  Render(loop, within, rewinding);
  if (!active_ || rewinding) return false;
  Fire(onUpdate);
  const double end = EndTime();
  return previous + kTimeSlack < end && time + kTimeSlack >= end;
}

std::pair<int, double> TweenNode::LoopAt(double time, bool rewinding) const {
  // Without length a node is at its start when rewound and at its end otherwise.
  if (duration_ <= 0.0) return {rewinding || loops_ < 0 ? 0 : loops_ - 1, 0.0};
  const double index = std::floor((time + kTimeSlack) / duration_);
  if (loops_ > 0 && index >= loops_) return {loops_ - 1, duration_};
  const int loop = static_cast<int>(std::clamp(index, 0.0, 1e9));
  return {loop, std::max(0.0, time - loop * duration_)};
}

bool TweenNode::CrossLoops(int loop) {
  // Every loop passed over is shown at its end first, so that a sequence
  // fires what lies there; a restart then jumps back to the start.
  while (loop_ < loop) {
    Render(loop_, duration_, false);
    if (!active_) return false;
    ++loop_;
    if (loopType_ == LoopType::Yoyo) continue;
    Restart(loop_);
    if (!active_) return false;
  }
  return true;
}

// `within` below 0 means before the start, which a node without length
// must tell from being at its start (where it shows its end).
void TweenNode::Render(int loop, double within, bool rewinding) {
  double t = duration_ > 0.0 ? std::clamp(within / duration_, 0.0, 1.0) : (rewinding || within < 0.0 ? 0.0 : 1.0);
  if (loopType_ == LoopType::Yoyo && loop % 2 == 1) t = 1.0 - t;
  Apply(loop, Eased(t), rewinding);
}

double TweenNode::Eased(double t) const {
  // Linear stays in double: a sequence maps it back to seconds, and float
  // rounding there could move a callback by a frame.
  if (ease_ == Ease::Linear) return t;
  return EaseEvaluate(ease_, static_cast<float>(t), overshoot_, period_);
}

void TweenNode::Conclude() {
  completed_ = true;
  Fire(onComplete);
  Finish(true);
}

void TweenNode::FireComplete() { Fire(onComplete); }

void TweenNode::Kill(bool complete) {
  if (!active_ || nested_) return;
  if (TargetGone()) return Finish(false);
  if (!complete || completed_) return Finish(true);
  if (loops_ < 0) loops_ = loop_ + 1;  // an endless tween completes its current loop
  Seek(EndTime(), false);
  if (active_) Conclude();
}

void TweenNode::Finish(bool notify) {
  if (!active_) return;
  active_ = false;
  OnFinish(notify);
  if (notify && !TargetGone()) Fire(onKill);
}

void TweenNode::Rebase() {
  begun_ = false;
  touched_ = false;
  rewound_ = false;
  rebased_ = true;
  lastTime_ = -1.0;
  loop_ = 0;
}

bool TweenNode::AdoptAsChild() {
  if (!active() || nested_ || touched_) return false;
  nested_ = true;
  if (loops_ < 0) loops_ = 1;  // a sequence must know its length
  return true;
}

// ---------------------------------------------------------------- Tween

template <typename F>
Tween& Tween::Edit(F&& change) {
  if (auto n = node_.lock(); n && n->active()) change(*n);
  return *this;
}

Tween& Tween::SetEase(Ease ease) { return SetEase(ease, kDefaultOvershoot, 0.0f); }

Tween& Tween::SetEase(int easeNumber) {
  if (!IsKnownEase(easeNumber)) {
    Debug::LogWarning("Tween: unknown ease " + std::to_string(easeNumber) + ", using the default");
  }
  return SetEase(EaseFromInt(easeNumber));
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
  return Edit([&](TweenNode& n) { n.SetEase(ease, overshootOrAmplitude, period); });
}

Tween& Tween::SetLoops(int count, LoopType type) {
  return Edit([&](TweenNode& n) { n.SetLoops(count, type); });
}

Tween& Tween::SetDelay(float seconds) {
  return Edit([&](TweenNode& n) { n.SetDelay(seconds); });
}

Tween& Tween::SetRelative(bool relative) {
  return Edit([&](TweenNode& n) { n.SetRelative(relative); });
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  return Edit([&](TweenNode& n) { n.onComplete = std::move(callback); });
}

Tween& Tween::OnKill(std::function<void()> callback) {
  return Edit([&](TweenNode& n) { n.onKill = std::move(callback); });
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  return Edit([&](TweenNode& n) { n.onUpdate = std::move(callback); });
}

// A tween inside a sequence plays when the sequence does.
Tween& Tween::Pause() {
  return Edit([](TweenNode& n) { n.SetPaused(!n.nested()); });
}

Tween& Tween::Play() {
  return Edit([](TweenNode& n) { n.SetPaused(false); });
}

void Tween::Kill(bool complete) {
  if (auto n = node_.lock()) n->Kill(complete);
}

bool Tween::IsActive() const {
  auto n = node_.lock();
  return n && n->active();
}

bool Tween::IsPlaying() const {
  auto n = node_.lock();
  return n && n->active() && !n->paused();
}

float Tween::Duration(bool includeLoops) const {
  auto n = node_.lock();
  if (!n) return 0.0f;
  if (!includeLoops) return static_cast<float>(n->duration());
  if (n->loops() < 0) return std::numeric_limits<float>::infinity();
  return static_cast<float>(n->duration() * n->loops());
}

float Tween::Elapsed(bool includeLoops) const {
  auto n = node_.lock();
  return n ? static_cast<float>(n->elapsed(includeLoops)) : 0.0f;
}

int Tween::CompletedLoops() const {
  auto n = node_.lock();
  return n ? n->completedLoops() : 0;
}

// ---------------------------------------------------------------- Tweens

namespace Tweens {

Tween To(TweenTarget target, std::function<float()> getter, std::function<void(float)> setter, float endValue,
         float duration) {
  return Make(target, std::move(getter), std::move(setter), endValue, duration);
}

Tween To(TweenTarget target, std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
         glm::vec2 endValue, float duration) {
  return Make(target, std::move(getter), std::move(setter), endValue, duration);
}

Tween To(TweenTarget target, std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
         glm::vec3 endValue, float duration) {
  return Make(target, std::move(getter), std::move(setter), endValue, duration);
}

Tween To(TweenTarget target, std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
         glm::vec4 endValue, float duration) {
  return Make(target, std::move(getter), std::move(setter), endValue, duration);
}

// The setters below may hold a raw pointer: a tween never calls its setter
// once its target is gone.
Tween LocalMove(GameObject& object, glm::vec3 endValue, float duration) {
  Transform* t = &object.transform();
  return To(
      &object, [t] { return t->localPosition; }, [t](glm::vec3 v) { t->localPosition = v; }, endValue, duration);
}

Tween Move(GameObject& object, glm::vec3 endValue, float duration) {
  Transform* t = &object.transform();
  return To(
      &object, [t] { return t->position(); }, [t](glm::vec3 v) { t->SetPosition(v); }, endValue, duration);
}

Tween LocalScale(GameObject& object, glm::vec3 endValue, float duration) {
  Transform* t = &object.transform();
  return To(
      &object, [t] { return t->localScale; }, [t](glm::vec3 v) { t->localScale = v; }, endValue, duration);
}

Tween LocalScale(GameObject& object, float uniform, float duration) {
  return LocalScale(object, glm::vec3(uniform), duration);
}

Tween LocalRotate(GameObject& object, glm::vec3 endDegrees, float duration, RotateMode mode) {
  // The tween walks the Euler angles itself, so FastBeyond360 can pass a
  // full turn that the stored quaternion cannot tell from none.
  Transform* t = &object.transform();
  return Make<glm::vec3>(
      &object, [t] { return t->localEulerAngles(); }, [t](glm::vec3 v) { t->SetLocalEulerAngles(v); }, endDegrees,
      duration, mode == RotateMode::Fast);
}

int Kill(Ref<Object> target, bool complete) {
  TweenManager* manager = TweenManager::Of(target);
  return manager ? manager->KillTarget(target, complete) : 0;
}

bool IsTweening(Ref<Object> target) {
  TweenManager* manager = TweenManager::Of(target);
  return manager && manager->IsTweening(target);
}

}  // namespace Tweens
