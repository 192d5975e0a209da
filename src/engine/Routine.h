#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

// Timed routines: member functions returning Routine, written as
//   co_await Wait(0.5f); ... co_await NextFrame(); ... co_await OtherRoutine();
// and started with Component::StartCoroutine. A routine runs at once up to
// its first wait; the scene resumes it on the first frame whose time has
// reached the end of the wait (a wait of zero or less: the next frame).

struct RoutineState;

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;        // shared by a routine and the routines it awaits
    std::coroutine_handle<> continuation;  // the routine awaiting this one, if any

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }
  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it inside the caller until it finishes.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> caller) noexcept;
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

// Suspends the routine for `seconds` of scene time (frame-quantised).
struct WaitAwaiter {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept;
  void await_resume() const noexcept {}
};

inline WaitAwaiter Wait(float seconds) { return WaitAwaiter{seconds}; }
inline WaitAwaiter NextFrame() { return WaitAwaiter{0.0f}; }

// The handle StartCoroutine returns; 0 is "no routine".
struct Coroutine {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};
