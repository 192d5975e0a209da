#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <typename... Args>
class ScopedConnection;

// A list of handlers called in the order they were added. Handlers may be
// added or removed while the event is being raised: a handler removed
// during a raise is not called afterwards, one added is first called on
// the next raise. A handler may even destroy the event it is called from.
//
// An event is one list: it cannot be copied (two copies would share the
// handlers but not the tokens). Share it through a pointer instead, as a
// button's click event is.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = std::uint64_t;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() = default;

  Token Add(Handler handler) { return shared_->Add(std::move(handler)); }
  void Remove(Token token) { shared_->Remove(token); }
  void RemoveAll() { shared_->RemoveAll(); }

  void Invoke(Args... args) {
    // Everything a raise touches lives in the shared block, which this
    // local keeps alive: the event itself may be destroyed by a handler
    // (a panel closing itself from its own button), also in a nested raise.
    std::shared_ptr<Shared> shared = shared_;
    ++shared->raising;
    const std::size_t count = shared->slots.size();
    for (std::size_t i = 0; i < count && i < shared->slots.size(); ++i) {
      std::shared_ptr<Handler> handler = shared->slots[i].handler;  // may be cleared meanwhile
      if (handler) (*handler)(args...);
    }
    if (--shared->raising == 0) shared->Compact();
  }

  std::size_t Count() const {
    std::size_t n = 0;
    for (const auto& slot : shared_->slots) n += slot.handler ? 1 : 0;
    return n;
  }

 private:
  friend class ScopedConnection<Args...>;

  struct Slot {
    Token token;
    std::shared_ptr<Handler> handler;
  };
  // The handlers, the token counter and the raise depth: one block, so a
  // raise in progress and a connection can outlive the event safely.
  struct Shared {
    std::vector<Slot> slots;
    int raising = 0;
    Token nextToken = 1;

    Token Add(Handler handler) {
      const Token token = nextToken++;
      slots.push_back({token, std::make_shared<Handler>(std::move(handler))});
      return token;
    }
    void Remove(Token token) {
      for (auto& slot : slots) {
        if (slot.token == token) slot.handler.reset();
      }
      if (raising == 0) Compact();
    }
    void RemoveAll() {
      for (auto& slot : slots) slot.handler.reset();
      if (raising == 0) Compact();
    }
    void Compact() {
      std::erase_if(slots, [](const Slot& s) { return !s.handler; });
    }
  };

  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

// Removes its handler when it goes out of scope. It may outlive its event:
// it holds the event's handler list weakly and then has nothing to remove.
template <typename... Args>
class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(Event<Args...>& event, typename Event<Args...>::Handler handler)
      : shared_(event.shared_), token_(event.Add(std::move(handler))) {}
  ScopedConnection(ScopedConnection&& other) noexcept
      : shared_(std::exchange(other.shared_, {})), token_(other.token_) {}
  ScopedConnection& operator=(ScopedConnection&& other) noexcept {
    if (this != &other) {
      Disconnect();
      shared_ = std::exchange(other.shared_, {});
      token_ = other.token_;
    }
    return *this;
  }
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;
  ~ScopedConnection() { Disconnect(); }

  void Disconnect() {
    if (auto shared = shared_.lock()) shared->Remove(token_);
    shared_.reset();
  }

 private:
  std::weak_ptr<typename Event<Args...>::Shared> shared_;
  typename Event<Args...>::Token token_ = 0;
};
