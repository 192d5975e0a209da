/*
 * Turns the short calls of the story scripts into calls on the game's services. Conditions are
 * closures that keep their arguments and read missions, dialogs, inventory or saves only when
 * FirstOf or a script tests them. Effects run at once: many go through a static hook that is
 * checked for being set first, while rewards, fights, the slider and the shop go through
 * Show::Build. Callbacks are moved on to the service, which decides when they run. The layout
 * helpers at the end find objects by name.
 */
#include "locations/StoryScript.h"

#include <algorithm>

#include "dialogs/Dialog.h"
#include "economy/Coins.h"
#include "economy/Inventory.h"
#include "engine/GameObject.h"
#include "fights/LvlManager.h"
#include "locations/Build.h"
#include "locations/LocMngr.h"
#include "locations/Show.h"
#include "missions/MissionManager.h"
#include "shell/LaungeSystem.h"
#include "state/SS.h"
#include "state/ST.h"

// Stops at the first row that holds, so a state change made by its effect cannot set off a later
// row in the same call. A row with an empty effect still counts as a match: nothing runs, the
// later rows are skipped and the result is true.
bool StoryScript::FirstOf(std::initializer_list<Row> rows) {
  for (const Row& row : rows) {
    if (!row.when()) continue;
    if (row.then) row.then();
    return true;
  }
  return false;
}

// ---------------------------------------------------------------- conditions

StoryScript::Cond operator&&(StoryScript::Cond a, StoryScript::Cond b) {
  // Overloading && loses the built-in short circuit, but building both operands only makes
  // closures. The && inside the lambda is the built-in one, so b is not tested when a is false.
  return {[a = std::move(a), b = std::move(b)] { return a() && b(); }};
}
StoryScript::Cond operator||(StoryScript::Cond a, StoryScript::Cond b) {
  return {[a = std::move(a), b = std::move(b)] { return a() || b(); }};
}
StoryScript::Cond operator!(StoryScript::Cond a) {
  // A missing service makes the inner condition false, so its negation holds: !Seen("x") is true
  // while Dialog::IsComplite is unset.
  return {[a = std::move(a)] { return !a(); }};
}

StoryScript::Cond StoryScript::Always() {
  return {[] { return true; }};
}

StoryScript::Cond StoryScript::T() {
  // The hero is looked up at each test, so a condition built earlier still follows the current
  // record.
  return {[] { return ActiveHero() && ActiveHero()->Name == Player::Tarvik; }};
}

StoryScript::Cond StoryScript::V() {
  return {[] { return ActiveHero() && ActiveHero()->Name == Player::Voviz; }};
}

StoryScript::Cond StoryScript::Step(Mission mission, int step) {
  return {[mission, step] { return MissionManager::CrntStep && MissionManager::CrntStep(mission, step); }};
}

StoryScript::Cond StoryScript::Done(Mission mission) {
  return {[mission] { return MissionManager::IsComplite && MissionManager::IsComplite(mission); }};
}

StoryScript::Cond StoryScript::Added(Mission mission) {
  return {[mission] { return MissionManager::Cointains && MissionManager::Cointains(mission); }};
}

StoryScript::Cond StoryScript::Seen(const std::string& dialog) {
  // The name is captured by value, so the condition may outlive the caller's string.
  return {[dialog] { return Dialog::IsComplite && Dialog::IsComplite(dialog); }};
}

StoryScript::Cond StoryScript::Has(const std::string& item, int count) {
  return {[item, count] {
    // A count of 1 or less takes the plain presence check, so Has(item, 0) still asks whether the
    // item is there; Has(item, 3) passes the 3 on to ContainsCound.
    if (count <= 1) return Inventory::Contains && Inventory::Contains(item);
    return Inventory::ContainsCound && Inventory::ContainsCound(item, count);
  }};
}

StoryScript::Cond StoryScript::KeplerAtLeast(int level) {
  return {[level] { return Kepler() >= level; }};
}

StoryScript::Cond StoryScript::Beaten(EnemyEnum enemy) {
  return {[enemy] {
    if (!SS::sv) return false;
    const auto& beaten = SS::sv->ComliteEnemy;
    return std::find(beaten.begin(), beaten.end(), enemy) != beaten.end();
  }};
}

// With no arcade record the level is 0, so KeplerAtLeast(0) holds and KeplerAtLeast(1) does not.
int StoryScript::Kepler() { return ST::sv ? ST::sv->LvlKepler : 0; }

// ---------------------------------------------------------------- dialogs and notes

void StoryScript::Say(const std::string& dialog) {
  if (Dialog::Build) Dialog::Build(dialog);
}

void StoryScript::Say(const std::string& dialog, DelegateVoid after) {
  // With the hook unset, `after` is dropped rather than run, so a mission step placed in it does
  // not happen either.
  if (Dialog::BuildWithDic) Dialog::BuildWithDic(dialog, std::move(after));
}

void StoryScript::Ask(const std::string& dialog, DelegateVoid yes, DelegateVoid no) {
  if (Dialog::BuildYesNo) Dialog::BuildYesNo(dialog, std::move(yes), std::move(no));
}

void StoryScript::Ask5(const std::string& dialog, DelegateVoid none, DelegateVoid yes, DelegateVoid no,
                       DelegateVoid fourth, DelegateVoid fifth) {
  if (Dialog::Build_5) {
    Dialog::Build_5(dialog, std::move(none), std::move(yes), std::move(no), std::move(fourth), std::move(fifth));
  }
}

// The key is turned into text at the time of the call; NoteText then shows it as it stands.
void StoryScript::Note(const std::string& wordKey) { NoteText(LaungeSystem::Word(wordKey)); }

void StoryScript::Note(const std::string& wordKey, DelegateVoid after) {
  if (Dialog::NotificationWithDic) Dialog::NotificationWithDic(LaungeSystem::Word(wordKey), std::move(after));
}

void StoryScript::NoteText(const std::string& text) {
  if (Dialog::Notification) Dialog::Notification(text);
}

// ---------------------------------------------------------------- missions and heroes

void StoryScript::Add(Mission mission) {
  if (MissionManager::Add) MissionManager::Add(mission);
}

void StoryScript::Next(Mission mission) {
  if (MissionManager::NextStep) MissionManager::NextStep(mission);
}

void StoryScript::SetStep(Mission mission, int step) {
  if (MissionManager::SetStep) MissionManager::SetStep(mission, step);
}

void StoryScript::Complete(Mission mission) {
  if (MissionManager::Complite) MissionManager::Complite(mission);
}

void StoryScript::SwitchHero(Player hero) { MissionManager::GetPlayer(hero); }

StoryScript::Hero* StoryScript::ActiveHero() { return SS::sv ? SS::sv->Player.get() : nullptr; }

void StoryScript::Stat(float Hero::*stat, float delta) {
  // The field is chosen by a member pointer: Stat(&Hero::StatResident, 0.15f) raises that field
  // from 0.5 to 0.65. The sum is not clamped here, and a negative delta lowers it.
  if (Hero* hero = ActiveHero()) hero->*stat += delta;
}

// ---------------------------------------------------------------- inventory, coins, experience, health

void StoryScript::Give(const std::string& item) {
  if (Inventory::Add) Inventory::Add(item);
}

void StoryScript::Take(const std::string& item) {
  if (Inventory::Remove) Inventory::Remove(item);
}

void StoryScript::Coins(int amount) {
  // The leading :: is needed because inside this class Coins names this method, which hides the
  // global type.
  if (::Coins::MoveCoins) ::Coins::MoveCoins(amount);
}

void StoryScript::Exp(float amount) {
  if (LvlManager::Static) LvlManager::Static->GetExp(amount);
}

void StoryScript::Hp(float delta) { ClickerIconPlayer::GetHP(delta); }

// ---------------------------------------------------------------- rewards

void StoryScript::RewardWord(const std::string& wordKey, DelegateVoid after) {
  if (Show::Build) Show::Build->Reward(LaungeSystem::Word(wordKey), std::move(after));
}

void StoryScript::RewardCoins(int coins, DelegateVoid after) {
  // The number only makes the text of the line. The coins themselves are paid by whatever `after`
  // does, so a script passes the same amount to Coins there.
  if (Show::Build) Show::Build->Reward(LaungeSystem::RewardCoins(coins), std::move(after));
}

void StoryScript::RewardExp(int exp, DelegateVoid after) {
  if (Show::Build) Show::Build->Reward(LaungeSystem::RewardExp(exp), std::move(after));
}

void StoryScript::RewardItem(const std::string& item, DelegateVoid after) {
  if (Show::Build) Show::Build->Reward(LaungeSystem::RewardItem(item), std::move(after));
}

// ---------------------------------------------------------------- mini-games, panels, travel

void StoryScript::Fight(EnemyEnum enemy) {
  if (Show::Build) Show::Build->clicker(enemy);
}

void StoryScript::Fight(EnemyEnum enemy, DelegateVoid win) {
  if (Show::Build) Show::Build->clicker(enemy, std::move(win));
}

void StoryScript::Fight(EnemyEnum enemy, DelegateVoid win, DelegateVoid lose) {
  if (Show::Build) Show::Build->clicker(enemy, std::move(win), std::move(lose));
}

void StoryScript::UpgradeNotice() { Clicker::NeedApgrateClass(); }

void StoryScript::Slider(const std::string& item, int complexity) {
  if (Show::Build) Show::Build->SliderGame(item, complexity);
}

void StoryScript::Shop() {
  if (Show::Build) Show::Build->Shop(false);
}

void StoryScript::Go(Location location) { LocMngr::JumpLoc(location); }

void StoryScript::Picture(const std::string& sprite) {
  if (LocMngr::FadeJump) LocMngr::FadeJump(sprite);
}

bool StoryScript::LevelCheck(int level) {
  // Having no hero counts as being below the level. For level 5 a hero at 5 passes silently, while
  // one at 4 gets the message and false.
  const Hero* hero = ActiveHero();
  if (hero && hero->LVL >= level) return true;
  NoteText(LaungeSystem::NeedCharacterLvl(level));
  return false;
}

// ---------------------------------------------------------------- the layout

void StoryScript::SetShown(const std::string& name, bool shown) const {
  if (GameObject* object = Obj(name)) object->SetActive(shown);
}

bool StoryScript::IsShown(const std::string& name) const {
  const GameObject* object = Obj(name);
  // A name with no object in the layout reads as not shown.
  return object && object->activeSelf();
}
