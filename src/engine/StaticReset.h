#pragma once
#include <functional>

// Every process-wide value of the game (a published operation, a look-up
// table, the save records) registers here how to go back to what a new
// process holds. All() does that for each of them in one call: a fresh game
// start inside one process and every test fixture use it, so no value is
// forgotten by a hand-written list.
//
// A value registers next to its definition, so the registration is linked
// in whenever the value is:
//   static inline const bool resetRegistered_ = StaticReset::Register([] { Close = nullptr; });
class StaticReset {
 public:
  // Always true, so that it can initialise a constant.
  static bool Register(std::function<void()> reset);
  // Runs every registered reset, in the order they registered.
  static void All();
  static std::size_t Count();
};
