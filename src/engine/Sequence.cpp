#include "engine/Sequence.h"

#include <algorithm>
#include <vector>

#include "engine/Debug.h"
#include "engine/TweenManager.h"

namespace {

constexpr double kTimeSlack = TweenNode::kTimeSlack;

bool Passed(double at, double time) { return time + kTimeSlack >= at; }

// Whether moving the playhead from `from` to `to` passes `at`. The slack
// leans the way of the move, so a callback due on this frame is not put off
// by rounding, and one sitting on a turning point fires only once.
bool Crosses(double at, double from, double to) {
  if (to >= from) return from + kTimeSlack < at && at <= to + kTimeSlack;
  return to - kTimeSlack <= at && at < from - kTimeSlack;
}

// A timeline of child tweens and callbacks, each placed at a start time.
// Its eased progress maps to a time on the timeline; children are moved
// there in time order going forward and in reverse going back, so the
// earliest child owns a shared value at the start and the latest at the end.
class SequenceNode final : public TweenNode {
 public:
  explicit SequenceNode(const TweenTarget& target) : TweenNode(target, 0.0) {
    SetEase(Ease::Linear, kDefaultOvershoot, 0.0f);
  }

  bool Open() const { return active() && !begun() && !touched() && !nested(); }

  bool Add(double at, const std::shared_ptr<TweenNode>& child) {
    if (!child || child.get() == this || !child->AdoptAsChild()) {
      Debug::LogWarning("Sequence: a tween can join one sequence, before it has begun");
      return false;
    }
    at = std::max(0.0, at);
    Place({at, child, {}});
    SetDuration(std::max(duration(), at + child->EndTime()));
    return true;
  }
  void AddCallback(double at, std::function<void()> callback) {
    Place({std::max(0.0, at), nullptr, std::move(callback)});
    SetDuration(std::max(duration(), std::max(0.0, at)));
  }
  void Extend(double seconds) { SetDuration(duration() + seconds); }
  void Prepend(double seconds) {
    for (Item& item : items_) item.start += seconds;
    lastStart_ += seconds;
    Extend(seconds);
  }
  double end() const { return duration(); }
  double lastStart() const { return lastStart_; }

 private:
  struct Item {
    double start;
    std::shared_ptr<TweenNode> tween;  // or else a callback
    std::function<void()> callback;
  };

  void Place(Item item) {
    lastStart_ = item.start;
    auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                               [](double start, const Item& other) { return start < other.start; });
    items_.insert(at, std::move(item));
  }

  void Apply(int /*loop*/, double eased, bool rewinding) override {
    const double now = eased * duration();
    const double before = playhead_;
    const bool backward = rewinding || now < before;
    playhead_ = rewinding ? -1.0 : now;   // callbacks at 0 fire again after a restart
    const std::size_t n = items_.size();  // fixed once begun
    for (std::size_t k = 0; k < n && active(); ++k) {
      Item& item = items_[backward ? n - 1 - k : k];
      if (item.tween) {
        Move(item, now, backward, rewinding);
      } else if (!rewinding && Crosses(item.start, before, now)) {
        Fire(item.callback);
      }
    }
  }

  void Move(Item& item, double now, bool backward, bool rewinding) {
    TweenNode& child = *item.tween;
    if (!child.active()) return;  // ended, or its target is gone
    if (!Passed(item.start, now)) {
      // Not reached: left alone, so its start value is read when it is.
      // Going back past its start shows that start again.
      if (child.touched() && backward) child.Seek(now - item.start, rewinding);
      return;
    }
    const double end = child.EndTime();
    double local = std::clamp(now - item.start, 0.0, end);
    if (end - local <= kTimeSlack) local = end;
    if (child.Seek(local, rewinding)) child.FireComplete();
  }

  // An incremental loop does not rewind: it goes on from where the last
  // one ended, each child re-reading its start value when reached.
  void Restart(int loop) override {
    if (loopType() != LoopType::Incremental) return TweenNode::Restart(loop);
    RebaseChildren();
  }

  void Rebase() override {
    TweenNode::Rebase();
    RebaseChildren();
  }

  void RebaseChildren() {
    playhead_ = -1.0;
    for (Item& item : items_) {
      if (item.tween) item.tween->Rebase();
    }
  }

  void OnFinish(bool notify) override {
    for (Item& item : items_) {
      if (item.tween) item.tween->Finish(notify);
    }
  }

  std::vector<Item> items_;  // by start time; equal starts keep the order they were added in
  double lastStart_ = 0.0;
  double playhead_ = -1.0;  // timeline time last shown; -1 = before the start
};

}  // namespace

template <typename F>
Sequence& Sequence::Build(F&& change) {
  auto n = std::static_pointer_cast<SequenceNode>(node());
  if (!n) return *this;
  if (n->Open()) {
    change(*n);
  } else {
    Debug::LogWarning("Sequence: it can only be filled before it begins and while it is not nested");
  }
  return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
  return Build([&](SequenceNode& s) { s.Add(s.end(), tween.node()); });
}

Sequence& Sequence::Join(const Tween& tween) {
  return Build([&](SequenceNode& s) { s.Add(s.lastStart(), tween.node()); });
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
  return Build([&](SequenceNode& s) { s.Add(time, tween.node()); });
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  return Build([&](SequenceNode& s) { s.AddCallback(s.end(), std::move(callback)); });
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
  return Build([&](SequenceNode& s) { s.AddCallback(time, std::move(callback)); });
}

Sequence& Sequence::AppendInterval(float seconds) {
  return Build([&](SequenceNode& s) { s.Extend(std::max(0.0f, seconds)); });
}

Sequence& Sequence::PrependInterval(float seconds) {
  return Build([&](SequenceNode& s) { s.Prepend(std::max(0.0f, seconds)); });
}

namespace Tweens {

Sequence MakeSequence(TweenTarget target) {
  auto node = std::make_shared<SequenceNode>(target);
  if (!TweenManager::Register(node)) return {};
  return Sequence(node);
}

}  // namespace Tweens
