#pragma once
#include <functional>

#include "engine/Tween.h"

// A handle to a timeline of tweens and callbacks that plays as one tween:
// it loops, eases (Linear unless set) and is killed as a whole. A tween
// put into a sequence is driven by the sequence only; its own Kill, Pause
// and timing setters are then ignored. A sequence is filled before it
// begins and before it is put into another sequence.
//
// Callbacks fire when the playhead passes them, in either direction (a
// yoyo loop passes them again on the way back); a restart loop's jump back
// fires nothing.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const std::shared_ptr<TweenNode>& node) : Tween(node) {}

  Sequence& Append(const Tween& tween);              // after everything so far
  Sequence& Join(const Tween& tween);                // together with the last one added
  Sequence& Insert(float time, const Tween& tween);  // at a time of its own
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float time, std::function<void()> callback);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);  // moves everything so far later

  // The tween setters, so that chains keep their type.
  Sequence& SetEase(Ease ease) { return Same(Tween::SetEase(ease)); }
  Sequence& SetEase(int easeNumber) { return Same(Tween::SetEase(easeNumber)); }
  Sequence& SetEase(Ease ease, float overshootOrAmplitude, float period = 0.0f) {
    return Same(Tween::SetEase(ease, overshootOrAmplitude, period));
  }
  Sequence& SetLoops(int count, LoopType type = LoopType::Restart) { return Same(Tween::SetLoops(count, type)); }
  Sequence& SetDelay(float seconds) { return Same(Tween::SetDelay(seconds)); }
  Sequence& OnComplete(std::function<void()> callback) { return Same(Tween::OnComplete(std::move(callback))); }
  Sequence& OnKill(std::function<void()> callback) { return Same(Tween::OnKill(std::move(callback))); }
  Sequence& OnUpdate(std::function<void()> callback) { return Same(Tween::OnUpdate(std::move(callback))); }
  Sequence& Pause() { return Same(Tween::Pause()); }
  Sequence& Play() { return Same(Tween::Play()); }

 private:
  Sequence& Same(Tween&) { return *this; }
  template <typename F>
  Sequence& Build(F&& change);
};

namespace Tweens {
// With a target the sequence belongs to that object's scene and dies with
// it; without one it runs in the active scene.
Sequence MakeSequence(TweenTarget target = nullptr);
}  // namespace Tweens
