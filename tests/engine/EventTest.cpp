#include <gtest/gtest.h>

#include "engine/Event.h"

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

}  // namespace
