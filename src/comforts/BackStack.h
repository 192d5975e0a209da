#pragma once
#include <cstddef>
#include <deque>
#include <memory>
#include <string>

#include "dialogs/DialogTablo.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "state/SS.h"
#include "state/ST.h"

// Going back: the state before each dialog and each location jump of the
// novel scene, the latest kDepth of them, in memory. "back" returns to the
// state before the latest dialog and shows that dialog again, so a choice
// can be made anew.
//
// A dialog's close callbacks are bound to the layout of the location that
// started it and do nothing once that layout is gone. While the layout
// lives, the dialog is started again with its own callbacks. When the
// layout was replaced since (the player moved on to another place), the
// place is built anew from the restored records and the tap that started
// the dialog is played again on the new layout, so the callbacks the
// dialog gets are the new layout's own; a dialog no tap started (the
// script's own on arrival) comes back with the rebuild itself.
//
// Nothing is written while the player stands in a restored state: the
// autosave keeps what the player had until they move on (a choice, a new
// dialog or place, the end of the restored dialog).
class BackStack : public Component {
 public:
  static constexpr std::size_t kDepth = 50;

  struct Step {
    bool dialog = false;  // a dialog start; otherwise a location jump
    std::string name;     // the dialog
    std::shared_ptr<const SS::Save> save;
    std::shared_ptr<const ST::Save> arcade;
    Location location = Location::Start;  // where the player stood
    bool hadCallbacks = false;
    DialogTablo::CloseDel callbacks;
    Ref<GameObject> layout;  // the location's layout shown then
    std::string handler, argument;  // the tap that started the dialog, if one did
  };

  // The one of the running scene, for the runner and the tests.
  static inline Ref<BackStack> Live;

  // Returns to the state before the latest dialog; false when there is none.
  bool Back();
  const std::deque<Step>& steps() const { return steps_; }
  // A restored state stands and the player has not moved on from it.
  bool holding() const { return holding_; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // A copy sharing nothing with `save` (the story changes records in place).
  static std::shared_ptr<SS::Save> CopyOf(const SS::Save& save);

 private:
  void Keep(Step step);
  void OnDialog(const std::string& name);
  void OnJump();
  void MovedOn();
  void Restore(const Step& step);
  void CloseOpenBoxes();
  Routine Replay(Step step);
  Routine Rebuild(const Step& step);
  void StartAgain(const Step& step);

  std::deque<Step> steps_;
  Event<const std::string&>::Token dialogToken_ = 0, choiceToken_ = 0;
  Event<int>::Token jumpToken_ = 0;
  Event<const std::string&, const std::string&>::Token phraseToken_ = 0;
  bool holding_ = false;
  bool replaying_ = false;  // the restore itself starts dialogs and jumps
  std::string restored_;    // the dialog shown again, while it is open
  bool restoredOpened_ = false;
  int phrasesSinceRestore_ = 0;
};
