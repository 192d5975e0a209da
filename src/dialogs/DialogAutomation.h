#pragma once
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/JsonFields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

class DialogTablo;
class Scene;

// What the headless runner and the tests need of the dialogs: start one,
// find the controls a player would tap, play on, and a snapshot of the
// open boxes. Every function works on the given scene, or on the active
// one when none is given, and does nothing without one.
class DialogAutomation {
 public:
  enum class Finish {
    Done,           // no box is open any more
    ChoiceWaiting,  // the top box offers choices: the script must choose
    Stuck,          // the top box offers neither a next control nor a choice
    TooManyTaps,    // still open after the limit of taps
  };
  static constexpr int kMaxTaps = 500;

  // The published hub operations; false while no hub has published them.
  static bool Build(const std::string& nameDialog);
  static bool Notify(const std::string& text);

  // Every box of the scene in drawing order (topmost last), those fading
  // out included.
  static std::vector<DialogTablo*> Boxes(Scene* scene = nullptr);
  // The topmost box that is not closing; null when none is open.
  static DialogTablo* Topmost(Scene* scene = nullptr);

  // The next control of the topmost open box, to be tapped through normal
  // input routing; null when no box is open.
  static Ref<Button> NextControl(Scene* scene = nullptr);
  // Presses it directly; false when there was nothing that could be pressed.
  static bool Advance(Scene* scene = nullptr);
  // The n-th choice button on screen of the topmost open box, from 1.
  static Ref<GameObject> Choice(int n, Scene* scene = nullptr);
  static bool Choose(int n, Scene* scene = nullptr);

  // Presses next until no box is open, without letting frames pass.
  static Finish FinishDialog(int maxTaps = kMaxTaps, Scene* scene = nullptr);
  static std::string Describe(Finish finish);

  // [{"name", "phrase", "text", "choices", "closing"}, ...], topmost last;
  // the gem choice is listed as "GEM".
  static Json Snapshot(Scene* scene = nullptr);

  // The process-wide dialog state as a new process has it (tests and the
  // runner start many games in one process).
  static void ResetProcessState();
};
