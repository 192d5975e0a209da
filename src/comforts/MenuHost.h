#pragma once
#include <functional>
#include <string>
#include <vector>

#include "dialogs/DelegateVoid.h"
#include "engine/Component.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"
#include "engine/ui/Label.h"

class GameObject;
class SlotsPanel;

// The menus' canvas in both scenes: it opens the title, the game menu, the
// save slots and the questions over them, one above the other, and
// publishes the comforts they stand for ("game-menu", "save", "load",
// "quick-save", "quick-load", "title", "quit").
class MenuHost : public Component {
 public:
  enum class Kind { Title, Game, Slots, Confirm };

  // --- configured by the scene composition ---
  Prefab _title, _gameMenu, _slots, _confirm;
  Ref<GameObject> _toastBox;  // a short line over the game (the quick save's)
  Ref<Label> _toast;

  static inline Ref<MenuHost> Live;
  // Ends the game the way closing the window does (set by the game).
  static inline std::function<void()> QuitGame;
  // The next scene to settle shows the title (a start with a save).
  static inline bool TitlePending = false;
  static inline const bool resetRegistered_ = StaticReset::Register([] {
    QuitGame = nullptr;
    TitlePending = false;
  });

  void OpenTitle();
  void OpenGameMenu();
  void OpenSlots(bool saving);
  void Confirm(const std::string& question, DelegateVoid yes);
  // Closes this menu and every one opened over it.
  void Close(GameObject& menu);
  void CloseTop();
  void CloseAll();
  // The escape of the menus: back one level, or the game menu over the game.
  void ToggleGameMenu();

  // The topmost menu open, or none.
  const char* TopName() const;
  bool Open(Kind kind) const;
  SlotsPanel* Slots() const;

  // Save as a pause does, then the title / the end of the game.
  void ToTitle();
  void Quit();
  // A new story as a first start has it, keeping the language and volumes.
  void NewGame();
  void QuickSave();
  void QuickLoad();
  void Toast(const std::string& text);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  struct Shown {
    Kind kind;
    Ref<GameObject> object;
  };
  GameObject* Push(Kind kind, const Prefab& prefab);
  void Prune();
  Routine HideToast();

  std::vector<Shown> open_;
  Coroutine toastRoutine_;
};
