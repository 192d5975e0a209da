#include "engine/RoutineScheduler.h"

#include <algorithm>

#include "engine/Component.h"

namespace {
// Frame times are sums of float steps; a wait that should end on a frame
// must not slip to the next one by rounding.
constexpr double kTimeSlack = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() { Clear(); }

Coroutine RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!routine.valid()) return {};
  auto state = std::make_unique<RoutineState>();
  state->id = nextId_++;
  state->scheduler = this;
  state->owner = &owner;
  state->root = routine.release();
  state->root.promise().state = state.get();
  state->leaf = state->root;
  RoutineState& s = *state;
  routines_.push_back(std::move(state));
  Resume(s);  // runs up to the first wait, as a routine starts at once
  Coroutine handle{s.id};
  if (s.finished || s.stopped) {
    Dispose(s);
    Compact();
  }
  return handle;
}

void RoutineScheduler::Resume(RoutineState& state) {
  state.running = true;
  state.leaf.resume();
  state.running = false;
}

void RoutineScheduler::Dispose(RoutineState& state) {
  if (state.root) {
    state.root.destroy();  // frames of awaited routines go with it
    state.root = {};
  }
  state.finished = true;
}

void RoutineScheduler::Stop(Coroutine handle) {
  for (auto& s : routines_) {
    if (s->id != handle.id || s->finished) continue;
    s->stopped = true;
    if (!s->running) Dispose(*s);
  }
}

void RoutineScheduler::StopAllOf(const Component& owner) {
  for (auto& s : routines_) {
    if (s->finished || s->owner.get() != &owner) continue;
    s->stopped = true;
    if (!s->running) Dispose(*s);
  }
}

void RoutineScheduler::RunDue() {
  // Routines started during this pass wait for a later frame; index loop
  // because resumed code may start new ones (appended past `count`).
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineState& s = *routines_[i];
    if (s.finished || s.stopped) continue;
    if (!s.owner) {  // owner destroyed without a stop: never resume
      Dispose(s);
      continue;
    }
    if (clock_.frameCount <= s.suspendFrame) continue;
    if (clock_.time + kTimeSlack < s.resumeAt) continue;
    // The object of a routine it awaits (another component's) is gone:
    // never resume. Checked only when due, as the chain is walked.
    if (!s.leaf.promise().ChainAlive()) {
      Dispose(s);
      continue;
    }
    Resume(s);
    if (s.finished || s.stopped) Dispose(s);
  }
  Compact();
}

void RoutineScheduler::Compact() {
  // Only drop entries when no routine is on the stack: a running routine's
  // state must stay where its frame points.
  for (const auto& s : routines_) {
    if (s->running) return;
  }
  std::erase_if(routines_, [](const std::unique_ptr<RoutineState>& s) { return s->finished && !s->root; });
}

void RoutineScheduler::Clear() {
  for (auto& s : routines_) {
    if (!s->running) Dispose(*s);
  }
  Compact();
}

std::size_t RoutineScheduler::Count() const {
  return std::count_if(routines_.begin(), routines_.end(),
                       [](const std::unique_ptr<RoutineState>& s) { return !s->finished && !s->stopped; });
}

bool RoutineScheduler::IsRunning(Coroutine handle) const {
  return std::any_of(routines_.begin(), routines_.end(), [&](const std::unique_ptr<RoutineState>& s) {
    return s->id == handle.id && !s->finished && !s->stopped;
  });
}

std::optional<double> RoutineScheduler::NextResumeAt() const {
  std::optional<double> next;
  for (const auto& s : routines_) {
    if (s->finished || s->stopped) continue;
    next = next ? std::min(*next, s->resumeAt) : s->resumeAt;
  }
  return next;
}
