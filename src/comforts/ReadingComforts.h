#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Prefab.h"

class DialogTablo;

// The reader's comforts of one scene: publishes "history", "settings",
// "hide-box" and "skip-scene" for the quick bar, the game menu and the
// keys, and feeds the history from the dialog boxes. The history and the
// settings panels open over everything, the dialog box included.
class ReadingComforts : public Component {
 public:
  // Above the dialog box (100): the quick bar opens these over it.
  static constexpr int kSortOrder = 150;

  // --- configured by the scene composition ---
  Prefab _history, _settings;

  void OpenHistory();
  void OpenSettings();
  // Hides the topmost dialog box, or brings it back.
  void ToggleHideBox();
  // The keyboard's ✕: asks before it skips the scene.
  void AskSkipScene();

  void Awake() override;
  void OnDestroy() override;

 private:
  void Open(const Prefab& panel);

  Event<DialogTablo&>::Token _phraseToken = 0;
  Event<DialogTablo&, int>::Token _choiceToken = 0;
};
