#pragma once
#include <string>

// What a key (or a gamepad button, which the window names like a key) means
// to the game. One table for the keyboard and the gamepad, so the rest of the
// game sees one input whatever the player holds.
class KeyMap {
 public:
  struct Command {
    enum class Kind {
      None,       // not the game's: the window's own keys (F11) and the rest
      FocusNext,  // move the focus frame forward (wraps)
      FocusPrev,
      Press,      // the focused button, or the dialog's "next" when nothing has focus
      Advance,    // the dialog's "next"
      Escape,     // the top panel's close, or skip the dialog, or the game menu
      Action,     // a named comfort (ComfortActions)
      FireOn,     // the arcade's gun, held
      FireOff,
    };
    Kind kind = Kind::None;
    std::string action;  // Action only
  };

  // KEY as InputEvent names it; DOWN false for its release. Releases mean
  // nothing except for the keys that are held (Ctrl, the right shoulder,
  // the right trigger).
  static Command For(const std::string& key, bool down);
};
