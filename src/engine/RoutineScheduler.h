#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Clock.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class Component;
class RoutineScheduler;

// What the scheduler knows of one started routine. Routines awaited inside
// it share this state, so the innermost one is what a wait resumes.
struct RoutineState {
  std::uint64_t id = 0;
  RoutineScheduler* scheduler = nullptr;
  Ref<Component> owner;
  Routine::Handle root;
  Routine::Handle leaf;          // where the next resume continues
  double resumeAt = 0.0;         // scene time the current wait ends
  std::uint64_t suspendFrame = 0;
  bool running = false;
  bool finished = false;
  bool stopped = false;
};

// Runs the routines of one scene. Routines started or stopped while others
// run are handled safely: a stop of a running routine takes effect when it
// next suspends, and new routines are first resumed on a later frame.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  Coroutine Start(Component& owner, Routine routine);
  void Stop(Coroutine handle);
  void StopAllOf(const Component& owner);
  // Resumes every routine whose wait has ended by `now`.
  void RunDue();
  void Clear();

  std::size_t Count() const;
  // The scene time the earliest live routine's wait ends (a routine that
  // waits for the next frame: now); empty when no routine waits. The window
  // sleeps until then.
  std::optional<double> NextResumeAt() const;
  bool IsRunning(Coroutine handle) const;

  const Clock& clock() const { return clock_; }

 private:
  void Resume(RoutineState& state);
  void Dispose(RoutineState& state);
  void Compact();

  const Clock& clock_;
  std::vector<std::unique_ptr<RoutineState>> routines_;
  std::uint64_t nextId_ = 1;
};
