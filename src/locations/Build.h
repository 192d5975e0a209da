#pragma once
#include <string>

#include "dialogs/DelegateVoid.h"
#include "engine/Component.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "fights/Clicker.h"

class GameObject;

// The panel canvas: every full-screen panel (shop, map, missions, slider
// game, rewards, level-up, clicker fight) is created here from its
// template. Its first child is a permanent part of the screen that
// ClearCanvas keeps. Reached as Show::Build.
class Build : public Component {
 public:
  static constexpr const char* kObjectName = "PanelCanvas";

  // --- configured by the scene composition ---
  Ref<GameObject> _nofify;  // the mission badge of the display
  Prefab _cliker, _map, _missionPanel, _shop, _sliderGame, _rewardTablo, _lvlUpPanel;
  Prefab _fightDialog;  // the roulette duel

  void Awake() override;

  void Shop(bool openWithInventory);
  void Map();
  void Missions();
  void SliderGame(const std::string& nameItem, int complexity);
  void Reward(const std::string& reward, DelegateVoid delegateVoid);
  void LvlUp();
  // A sparring duel against the opponent of that name.
  void Duel(const std::string& enemyName);
  void clicker(Clicker::EnemyEnum enemy);
  void clicker(Clicker::EnemyEnum enemy, DelegateVoid win);
  void clicker(Clicker::EnemyEnum enemy, DelegateVoid win, DelegateVoid lose);
  void ClearCanvas();

 private:
  GameObject* Create(const Prefab& panel);
  void OpenFight();
};
