#include "locations/Build.h"

#include "dialogs/Dialog.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "locations/LocMngr.h"
#include "locations/Show.h"
#include "shell/LaungeSystem.h"
#include "state/SS.h"

#include "economy/Inventory.h"
#include "economy/RewardsTablo.h"
#include "fights/FightDialog.h"
#include "fights/SliderGame.h"
#include "economy/Shop.h"

namespace {

bool HasItem(const std::string& name) { return Inventory::Contains && Inventory::Contains(name); }

}  // namespace

void Build::Awake() { Show::Build = this; }

GameObject* Build::Create(const Prefab& panel) { return scene().Instantiate(panel, &gameObject()); }

void Build::Shop(bool openWithInventory) {
  // The shop reads how it was opened when it is created.
  Prefab shop{_shop.name, [build = _shop.build, openWithInventory](GameObject& root) {
                if (build) build(root);
                if (auto* panel = root.GetComponent<::Shop>()) panel->OpenWithInventory = openWithInventory;
              }};
  Create(shop);
}

void Build::Map() { Create(_map); }

void Build::Missions() {
  if (_nofify) _nofify->SetActive(false);
  SS::sv->NofifyMission = false;
  Create(_missionPanel);
}

void Build::SliderGame(const std::string& nameItem, int complexity) {
  if (nameItem == "Рыба" && !HasItem("Удочка")) {
    if (Dialog::Notification) Dialog::Notification(LaungeSystem::Word("НетУдочки"));
    return;
  }
  GameObject* game = Create(_sliderGame);
  // Beneath the other panels, so a reward opened by the game shows above it;
  // but after the base, which ClearCanvas keeps as the first child.
  game->SetSiblingIndex(1);
  if (auto* slider = game->GetComponent<::SliderGame>()) slider->Build(nameItem, complexity);
}

void Build::Reward(const std::string& reward, DelegateVoid delegateVoid) {
  // The reward panel's own rule: a line for the panel on top, or a new panel.
  RewardsTablo::Post(gameObject(), reward, std::move(delegateVoid));
}

void Build::LvlUp() { Create(_lvlUpPanel); }

void Build::Duel(const std::string& enemyName) {
  FightDialog::EnemyName = enemyName;
  Create(_fightDialog);
}

void Build::clicker(Clicker::EnemyEnum enemy) {
  Clicker::EnemyName = enemy;
  OpenFight();
}

void Build::clicker(Clicker::EnemyEnum enemy, DelegateVoid win) {
  // The fight's callbacks decide what follows; neither the fight nor the
  // dialog that may have led here refreshes the location.
  Clicker::NoJump = true;
  LocMngr::NoJump = true;
  Clicker::WinDel = std::move(win);
  clicker(enemy);
}

void Build::clicker(Clicker::EnemyEnum enemy, DelegateVoid win, DelegateVoid lose) {
  Clicker::LoseDel = std::move(lose);
  clicker(enemy, std::move(win));
}

void Build::OpenFight() {
  ClearCanvas();
  Create(_cliker);
}

void Build::ClearCanvas() {
  GameObject& self = gameObject();
  for (int i = 1; i < self.childCount(); ++i) scene().Destroy(self.GetChild(i));
}
