#pragma once
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/StaticReset.h"

// What the story does, told to whoever keeps track of it for the player:
// the history, the self-voicing and the going-back memory listen here, and
// the dialog box and the location manager raise these as they go. Raising
// costs nothing when nobody listens (the tests of the story scripts).
struct ComfortEvents {
  // A phrase appears in the dialog box: the speaker's name (empty for a
  // notification) and the text, both in the current language.
  static inline Event<const std::string&, const std::string&> PhraseShown;
  // The dialog box offers these choices, in their order on screen.
  static inline Event<const std::vector<std::string>&> ChoicesShown;
  // The player took this choice.
  static inline Event<const std::string&> ChoiceTaken;
  // A dialog (by its file name) is about to start; the records are as they
  // were before it.
  static inline Event<const std::string&> DialogStarting;
  // The location manager is about to build the layout of the location with
  // this number; the records are as they were before the move.
  static inline Event<int> LocationJumping;

  static inline const bool resetRegistered_ = StaticReset::Register([] {
    PhraseShown.RemoveAll();
    ChoicesShown.RemoveAll();
    ChoiceTaken.RemoveAll();
    DialogStarting.RemoveAll();
    LocationJumping.RemoveAll();
  });
};
