#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/StaticReset.h"

// The player's comforts (the game menu, save slots, going back, skip, auto,
// history, settings) are reached from several places: the dialog box's quick
// bar, the game menu, the keyboard and the gamepad. None of those places owns
// the comfort it calls, and most of them sit in libraries below it. So each
// comfort publishes itself here under a name when its owner is built, and a
// caller runs it by name; a name nobody published does nothing.
//
// Names in use: "back", "history", "skip", "auto", "save", "load",
// "quick-save", "quick-load", "settings", "game-menu", "title", "quit",
// "hide-box", "skip-scene" (the ✕ of the dialog box, with its confirmation
// when it comes from a key), "voice", "skip-hold" and "skip-release" (Ctrl
// held and let go).
class ComfortActions {
 public:
  using Action = std::function<void()>;

  // Publishes ACTION under NAME, replacing what was there.
  static void Set(const std::string& name, Action action);
  // Withdraws NAME (its owner is going away).
  static void Clear(const std::string& name);
  static bool Has(const std::string& name);
  // Runs NAME; false when nobody published it.
  static bool Run(const std::string& name);

 private:
  static inline std::map<std::string, Action> actions_;
  static inline const bool resetRegistered_ = StaticReset::Register([] { actions_.clear(); });
};
