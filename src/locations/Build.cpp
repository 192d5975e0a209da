#include "locations/Build.h"

#include "dialogs/Dialog.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "locations/LocMngr.h"
#include "locations/Show.h"
#include "locations/TemplatePanel.h"
#include "shell/LaungeSystem.h"
#include "state/SS.h"

#if __has_include("economy/Inventory.h")
#include "economy/Inventory.h"
#define VELGRAD_HAS_INVENTORY 1
#endif
#if __has_include("economy/RewardsTablo.h")
#include "economy/RewardsTablo.h"
#define VELGRAD_HAS_REWARDS 1
#endif

namespace {

bool HasItem(const std::string& name) {
#ifdef VELGRAD_HAS_INVENTORY
  return Inventory::Contains && Inventory::Contains(name);
#else
  (void)name;
  return false;
#endif
}

// The fight reads its opponent and callbacks from its own statics; until
// the fight carries them, the factory's settings are only logged.
template <typename Fight>
void SetFight(Clicker::EnemyEnum enemy, bool noJump, DelegateVoid* win, DelegateVoid* lose) {
  if constexpr (requires { Fight::EnemyName = enemy; Fight::NoJump = true; Fight::WinDel = *win; Fight::LoseDel = *lose; }) {
    Fight::EnemyName = enemy;
    if (noJump) Fight::NoJump = true;
    if (win) Fight::WinDel = std::move(*win);
    if (lose) Fight::LoseDel = std::move(*lose);
  } else {
    (void)noJump, (void)win, (void)lose;
    Debug::Log("Build.clicker: opponent " + std::to_string(static_cast<int>(enemy)));
  }
}

}  // namespace

void Build::Awake() { Show::Build = this; }

GameObject* Build::Create(const Prefab& panel) { return scene().Instantiate(panel, &gameObject()); }

void Build::Shop(bool openWithInventory) {
  GameObject* shop = Create(_shop);
  if (auto* panel = shop->GetComponent<TemplatePanel>()) panel->SetDetail(openWithInventory ? "+ inventory" : "");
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
  if (auto* panel = game->GetComponent<TemplatePanel>()) {
    panel->SetDetail(nameItem + " / " + std::to_string(complexity));
  }
}

void Build::Reward(const std::string& reward, DelegateVoid delegateVoid) {
#ifdef VELGRAD_HAS_REWARDS
  RewardsTablo::Post(gameObject(), reward, std::move(delegateVoid));
#else
  GameObject& self = gameObject();
  TemplatePanel* last = self.childCount() > 0 ? self.GetChild(self.childCount() - 1)->GetComponent<TemplatePanel>() : nullptr;
  if (!last || last->gameObject().name != "RewardsTablo") {
    last = Create(_rewardTablo)->GetComponent<TemplatePanel>();
  }
  if (!last) return;
  last->SetDetail(last->Detail.empty() ? reward : last->Detail + "\n" + reward);
  DelegateVoid before = std::move(last->OnClosed);
  last->OnClosed = [before = std::move(before), after = std::move(delegateVoid)] {
    if (before) before();
    if (after) after();
  };
#endif
}

void Build::LvlUp() { Create(_lvlUpPanel); }

void Build::clicker(Clicker::EnemyEnum enemy) {
  SetFight<Clicker>(enemy, false, nullptr, nullptr);
  ClearCanvas();
  GameObject* fight = Create(_cliker);
  if (auto* panel = fight->GetComponent<TemplatePanel>()) panel->SetDetail(std::to_string(static_cast<int>(enemy)));
}

void Build::clicker(Clicker::EnemyEnum enemy, DelegateVoid win) {
  LocMngr::NoJump = true;
  SetFight<Clicker>(enemy, true, &win, nullptr);
  ClearCanvas();
  GameObject* fight = Create(_cliker);
  if (auto* panel = fight->GetComponent<TemplatePanel>()) panel->SetDetail(std::to_string(static_cast<int>(enemy)));
}

void Build::clicker(Clicker::EnemyEnum enemy, DelegateVoid win, DelegateVoid lose) {
  LocMngr::NoJump = true;
  SetFight<Clicker>(enemy, true, &win, &lose);
  ClearCanvas();
  GameObject* fight = Create(_cliker);
  if (auto* panel = fight->GetComponent<TemplatePanel>()) panel->SetDetail(std::to_string(static_cast<int>(enemy)));
}

void Build::ClearCanvas() {
  GameObject& self = gameObject();
  for (int i = 1; i < self.childCount(); ++i) scene().Destroy(self.GetChild(i));
}
