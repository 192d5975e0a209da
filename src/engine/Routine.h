#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/Object.h"
#include "engine/Ref.h"

// Timed routines: member functions returning Routine, written as
//   co_await Wait(0.5f); ... co_await NextFrame(); ... co_await OtherRoutine();
// and started with Component::StartCoroutine. A routine runs at once up to
// its first wait; the scene resumes it on the first frame whose time has
// reached the end of the wait (a wait of zero or less: the next frame).

struct RoutineState;

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;                     // shared by a routine and the routines it awaits
    std::coroutine_handle<promise_type> continuation;  // the routine awaiting this one, if any
    // The scene object this frame runs on: the component of a member
    // routine. A chain is never resumed once any of its owners is gone,
    // since its frames point into them.
    Ref<Object> owner;
    bool owned = false;

    promise_type() = default;
    // The compiler passes a member routine's object first, then its
    // arguments; a free routine's first argument is taken as its owner
    // when it is a scene object.
    template <typename Self, typename... Rest>
    explicit promise_type(Self& self, Rest&... /*args*/) {
      // g++ 12 deduces Self as a reference for the object argument.
      using Plain = std::remove_cvref_t<Self>;
      if constexpr (std::is_base_of_v<Object, Plain>) {
        owner = const_cast<Plain*>(&self);
        owned = true;
      }
    }
    // False once the object of this frame or of any frame awaiting it is gone.
    bool ChainAlive() const;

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
