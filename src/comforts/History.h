#pragma once
#include <array>
#include <cstddef>
#include <deque>
#include <string>

#include "engine/StaticReset.h"

class DialogTablo;

// What the player has read since the game was started: every phrase with
// its speaker, and every choice taken. Each text is kept in the three
// languages, so the history reads in whatever language the player picks
// later. Process-wide: it outlives a trip to the arcade and back.
class History {
 public:
  using Texts = std::array<std::string, 3>;  // Russian, English, Portuguese

  struct Entry {
    Texts speaker;  // empty for a notification and for a choice
    Texts text;
    bool choice = false;
  };

  // The oldest entries go first beyond this many.
  static constexpr std::size_t kLimit = 1000;

  // The phrase the box shows now (nothing for a choice phrase that keeps
  // the text before it).
  static void RecordPhrase(const DialogTablo& box);
  // The choice at this position of the box's phrase menu.
  static void RecordChoice(const DialogTablo& box, int menuIndex);
  static const std::deque<Entry>& Entries() { return entries_; }
  static void Clear() { entries_.clear(); }

  // The text in the player's language now ("/" pauses read as spaces).
  static std::string Shown(const Texts& texts);

 private:
  static void Push(Entry entry);

  static inline std::deque<Entry> entries_;
  static inline const bool resetRegistered_ = StaticReset::Register([] { entries_.clear(); });
};
