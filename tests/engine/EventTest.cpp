#include <gtest/gtest.h>

#include "engine/Event.h"

#include <memory>
#include <type_traits>

namespace {

TEST(Event, HandlersRunInOrderAndRemoveByToken) {
  Event<int> e;
  std::vector<std::string> calls;
  e.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
  auto b = e.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
  e.Add([&](int v) { calls.push_back("c" + std::to_string(v)); });
  e.Invoke(1);
  e.Remove(b);
  e.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2"}));
}

TEST(Event, ChangesDuringARaise) {
  Event<> e;
  std::vector<std::string> calls;
  Event<>::Token b = 0, d = 0;
  e.Add([&] {
    calls.push_back("a");
    e.Remove(b);  // not neighbours: b and d
    e.Remove(d);
    e.Add([&] { calls.push_back("new"); });  // first called on the next raise
  });
  b = e.Add([&] { calls.push_back("b"); });
  e.Add([&] { calls.push_back("c"); });
  d = e.Add([&] { calls.push_back("d"); });
  e.Add([&] { calls.push_back("e"); });
  e.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "c", "e"}));
  calls.clear();
  e.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "c", "e", "new"}));
}

TEST(Event, NestedRaiseAndSelfRemoval) {
  Event<> e;
  int depth = 0, calls = 0;
  Event<>::Token self = 0;
  self = e.Add([&] {
    ++calls;
    if (depth++ == 0) e.Invoke();  // re-entrant raise
    e.Remove(self);
  });
  e.Invoke();
  e.Invoke();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(e.Count(), 0u);
}

TEST(Event, HandlerMayDestroyTheEvent) {
  auto e = std::make_unique<Event<>>();
  bool after = false;
  e->Add([&] { e.reset(); });
  e->Add([&] { after = true; });  // still called: the raise finishes its snapshot
  e->Invoke();
  EXPECT_EQ(e, nullptr);
  EXPECT_TRUE(after);
}

TEST(Event, ScopedConnectionDisconnects) {
  Event<> e;
  int calls = 0;
  {
    ScopedConnection<> c(e, [&] { ++calls; });
    e.Invoke();
  }
  e.Invoke();
  EXPECT_EQ(calls, 1);
}

// Two copies would share the handlers but count tokens apart, so removing
// a handler through one could remove another's.
static_assert(!std::is_copy_constructible_v<Event<>> && !std::is_copy_assignable_v<Event<int>>,
              "an event is one handler list: share it through a pointer");

TEST(Event, DestroyedInsideANestedRaise) {
  auto e = std::make_unique<Event<>>();
  int depth = 0;
  std::vector<std::string> calls;
  e->Add([&] {
    calls.push_back("outer" + std::to_string(depth));
    if (depth++ == 0) e->Invoke();  // the inner raise destroys the event
  });
  e->Add([&] {
    calls.push_back("closer");
    e.reset();
  });
  e->Add([&] { calls.push_back("last"); });
  e->Invoke();
  EXPECT_EQ(e, nullptr);
  // Both raises finish their own snapshot; nothing writes to the freed event.
  EXPECT_EQ(calls, (std::vector<std::string>{"outer0", "outer1", "closer", "last", "closer", "last"}));
}

TEST(Event, ScopedConnectionOutlivesItsEvent) {
  int calls = 0;
  ScopedConnection<int> outer;
  {
    auto e = std::make_unique<Event<int>>();
    ScopedConnection<int> c(*e, [&](int) { ++calls; });
    outer = ScopedConnection<int>(*e, [&](int v) { calls += v; });
    e->Invoke(10);
    e.reset();
  }  // c disconnects from a gone event
  outer.Disconnect();
  outer.Disconnect();  // twice is harmless
  EXPECT_EQ(calls, 11);
}

TEST(Event, ConnectionsRemoveOnlyTheirOwnHandler) {
  Event<> e;
  std::vector<std::string> calls;
  auto a = std::make_unique<ScopedConnection<>>(e, [&] { calls.push_back("a"); });
  ScopedConnection<> b(e, [&] { calls.push_back("b"); });
  auto c = std::make_unique<ScopedConnection<>>(e, [&] { calls.push_back("c"); });
  ScopedConnection<> d(e, [&] { calls.push_back("d"); });
  a.reset();
  c.reset();  // not neighbours
  e.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"b", "d"}));
}

}  // namespace
