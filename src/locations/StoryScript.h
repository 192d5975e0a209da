#pragma once
#include <functional>
#include <initializer_list>
#include <string>

#include "dialogs/DelegateVoid.h"
#include "engine/Ref.h"
#include "fights/Clicker.h"
#include "fights/ClickerIconPlayer.h"
#include "locations/LocationScript.h"
#include "state/EnemyEnum.h"
#include "state/Location.h"
#include "state/Mission.h"
#include "state/Player.h"

// The base of every story script: the small vocabulary its decision tables
// are written in. A handler reads like its table:
//
//   FirstOf({
//       {Step(Kep_3lvl_DarkHero, 0), [] { Say("НУжноУйтиОтВеска"); }},
//       {Step(Kep_4lvl_ВирусШтаб, 2), [] { Note("CloseDoor"); }},
//       {Always(), [] { Go(Location::HomeHallway); }},
//   });
//
// Conditions are values that combine with &&, || and !; effects are plain
// calls into the operations of the dialogs, missions, inventory, rewards and
// mini-games. A condition or effect whose service is missing (a scene being
// torn down, a test without it) reads as false and does nothing, never a crash.
//
// Callbacks that touch the layout must be made with Bound(), so they do
// nothing once the layout is gone; everything else is a capture-less lambda,
// which keeps working after the layout has been destroyed.
//
// Every name a script passes as a text literal to Say, Ask, Ask5, Seen,
// Note, Has, Give, Take, RewardWord, RewardItem and Slider is checked
// against the data by a test, so keep those literals in the call itself.
class StoryScript : public LocationScript {
 public:
  using Hero = ClickerIconPlayer::Specifications;
  using enum Mission;
  using enum EnemyEnum;

  // A condition of a table row, evaluated when the row is tried.
  struct Cond {
    std::function<bool()> test;
    bool operator()() const { return test && test(); }
  };
  struct Row {
    Cond when;
    DelegateVoid then;
  };

  // Tries the rows in order; the first whose condition holds runs its
  // effect and the rest are skipped. False when no row held.
  static bool FirstOf(std::initializer_list<Row> rows);

  // --- conditions ---
  static Cond Always();
  static Cond T();  // the active hero is Tarvik
  static Cond V();  // the active hero is Voviz
  static Cond Step(Mission mission, int step);
  static Cond Done(Mission mission);
  static Cond Added(Mission mission);  // active or completed
  static Cond Seen(const std::string& dialog);
  static Cond Has(const std::string& item, int count = 1);
  static Cond KeplerAtLeast(int level);
  static Cond Beaten(EnemyEnum enemy);  // in the save's ComliteEnemy
  static int Kepler();  // ST.sv.LvlKepler, 0 without an arcade record

  // --- effects: dialogs and notes ---
  static void Say(const std::string& dialog);
  static void Say(const std::string& dialog, DelegateVoid after);
  static void Ask(const std::string& dialog, DelegateVoid yes, DelegateVoid no);
  static void Ask5(const std::string& dialog, DelegateVoid none, DelegateVoid yes, DelegateVoid no, DelegateVoid fourth,
                   DelegateVoid fifth);
  static void Note(const std::string& wordKey);  // LaungeSystem.Word(key) as a notification
  static void Note(const std::string& wordKey, DelegateVoid after);
  static void NoteText(const std::string& text);  // the same text in every language

  // --- effects: missions and heroes ---
  static void Add(Mission mission);
  static void Next(Mission mission);
  static void SetStep(Mission mission, int step);
  static void Complete(Mission mission);
  static void SwitchHero(Player hero);
  static Hero* ActiveHero();  // SS.sv.Player, null without a record
  static void Stat(float Hero::*stat, float delta);

  // --- effects: inventory, coins, experience, health ---
  static void Give(const std::string& item);
  static void Take(const std::string& item);
  static void Coins(int amount);
  static void Exp(float amount);
  static void Hp(float delta);

  // --- effects: rewards (a line of the reward panel; `after` runs when it closes) ---
  static void RewardWord(const std::string& wordKey, DelegateVoid after = nullptr);
  static void RewardCoins(int coins, DelegateVoid after = nullptr);
  static void RewardExp(int exp, DelegateVoid after = nullptr);
  static void RewardItem(const std::string& item, DelegateVoid after = nullptr);

  // --- effects: mini-games, panels and travel ---
  static void Fight(EnemyEnum enemy);
  static void Fight(EnemyEnum enemy, DelegateVoid win);
  static void Fight(EnemyEnum enemy, DelegateVoid win, DelegateVoid lose);
  static void UpgradeNotice();
  static void Slider(const std::string& item, int complexity);
  static void Shop();  // without the inventory, as every script opens it
  static void Go(Location location);
  static void Picture(const std::string& sprite);  // a full-screen picture over the layout (FadeJump)

  // The level check: below `level` it shows the level message and is false,
  // so the handler stops there.
  static bool LevelCheck(int level);

 protected:
  // --- the layout (objects are named after the script's fields) ---
  void ShowObj(const std::string& name) const { SetShown(name, true); }
  void HideObj(const std::string& name) const { SetShown(name, false); }
  void SetShown(const std::string& name, bool shown) const;
  bool IsShown(const std::string& name) const;

  // A callback bound to this live script: it runs `effect` on the script
  // while the layout exists, and does nothing after it has been destroyed.
  // Written Bound<LocPortal>([](LocPortal& portal) { portal.StartBlink(); }).
  template <typename Self, typename F>
  DelegateVoid Bound(F effect) {
    Ref<Self> self(static_cast<Self*>(this));
    return [self, effect = std::move(effect)] {
      if (Self* live = self.get()) effect(*live);
    };
  }
};

StoryScript::Cond operator&&(StoryScript::Cond a, StoryScript::Cond b);
StoryScript::Cond operator||(StoryScript::Cond a, StoryScript::Cond b);
StoryScript::Cond operator!(StoryScript::Cond a);
