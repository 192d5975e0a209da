#include "engine/Routine.h"

#include <exception>
#include <string>

#include "engine/Debug.h"
#include "engine/RoutineScheduler.h"

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation) return p.continuation;  // the awaiting routine goes on at once
  if (p.state) p.state->finished = true;
  return std::noop_coroutine();
}

bool Routine::promise_type::ChainAlive() const {
  for (const promise_type* p = this; p; p = p->continuation ? &p->continuation.promise() : nullptr) {
    if (p->owned && !p->owner) return false;
  }
  return true;
}

void Routine::promise_type::unhandled_exception() {
  // Game code reports bad data through the log, never by throwing; a throw
  // that reaches here is logged and ends this routine only.
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Debug::LogError(std::string("routine stopped by an exception: ") + e.what());
  } catch (...) {
    Debug::LogError("routine stopped by an unknown exception");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> caller) noexcept {
  promise_type& child = handle_.promise();
  child.state = caller.promise().state;
  child.continuation = caller;
  return handle_;  // run the awaited routine now, inside the caller's turn
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
  RoutineState* state = h.promise().state;
  if (!state) return;  // a routine resumed by hand outside a scheduler
  const Clock& clock = state->scheduler->clock();
  state->leaf = h;
  state->resumeAt = clock.time + (seconds > 0.0f ? seconds : 0.0f);
  state->suspendFrame = clock.frameCount;
}
