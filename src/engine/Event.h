#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A list of handlers called in the order they were added. Handlers may be
// added or removed while the event is being raised: a handler removed
// during a raise is not called afterwards, one added is first called on
// the next raise.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = std::uint64_t;

  Token Add(Handler handler) {
    const Token token = nextToken_++;
    slots_->push_back({token, std::make_shared<Handler>(std::move(handler))});
    return token;
  }

  void Remove(Token token) {
    for (auto& slot : *slots_) {
      if (slot.token == token) slot.handler.reset();
    }
    if (raising_ == 0) Compact();
  }

  void RemoveAll() {
    for (auto& slot : *slots_) slot.handler.reset();
    if (raising_ == 0) Compact();
  }

  void Invoke(Args... args) {
    // Keep the slot list alive even if the event itself is destroyed by a
    // handler (a panel closing itself from its own button).
    auto slots = slots_;
    ++raising_;
    const std::size_t count = slots->size();
    for (std::size_t i = 0; i < count && i < slots->size(); ++i) {
      std::shared_ptr<Handler> handler = (*slots)[i].handler;  // may be cleared meanwhile
      if (handler) (*handler)(args...);
    }
    if (slots.use_count() > 1) {  // the event still exists
      --raising_;
      if (raising_ == 0) Compact();
    }
  }

  std::size_t Count() const {
    std::size_t n = 0;
    for (const auto& slot : *slots_) n += slot.handler ? 1 : 0;
    return n;
  }

 private:
  struct Slot {
    Token token;
    std::shared_ptr<Handler> handler;
  };
  void Compact() {
    std::erase_if(*slots_, [](const Slot& s) { return !s.handler; });
  }

  std::shared_ptr<std::vector<Slot>> slots_ = std::make_shared<std::vector<Slot>>();
  int raising_ = 0;
  Token nextToken_ = 1;
};

// Removes its handler when it goes out of scope.
template <typename... Args>
class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(Event<Args...>& event, typename Event<Args...>::Handler handler)
      : event_(&event), token_(event.Add(std::move(handler))) {}
  ScopedConnection(ScopedConnection&& other) noexcept
      : event_(std::exchange(other.event_, nullptr)), token_(other.token_) {}
  ScopedConnection& operator=(ScopedConnection&& other) noexcept {
    if (this != &other) {
      Disconnect();
      event_ = std::exchange(other.event_, nullptr);
      token_ = other.token_;
    }
    return *this;
  }
  ~ScopedConnection() { Disconnect(); }

  void Disconnect() {
    if (event_) event_->Remove(token_);
    event_ = nullptr;
  }

 private:
  Event<Args...>* event_ = nullptr;
  typename Event<Args...>::Token token_ = 0;
};
