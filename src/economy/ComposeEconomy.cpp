#include "economy/ComposeEconomy.h"

#include <array>
#include <string>

#include "economy/BuyGem.h"
#include "economy/Coins.h"
#include "economy/CondatorSeconds.h"
#include "economy/LocalStore.h"
#include "economy/ShopData.h"
#include "economy/Inventory.h"
#include "economy/InventoryPrefabs.h"
#include "economy/LvlUpPrefabs.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "fights/HeroIconPrefabs.h"
#include "missions/MissionManager.h"

namespace {

// Above the display (10), below the panels (20): the open inventory stays
// whole while a dialog hides the display, and panels open over it.
constexpr int kInventorySortOrder = 15;

AudioSource* Sound(GameObject& object, const char* clip) {
  auto* source = object.AddComponent<AudioSource>();
  source->clip = clip;
  return source;
}

void ComposeInventory(Scene& scene, GameObject& hud, const std::vector<std::shared_ptr<ItemData>>& items) {
  GameObject* canvas = scene.CreateObject("InventoryCanvas");
  canvas->rectTransform().Stretch();
  canvas->AddComponent<Canvas>()->sortOrder = kInventorySortOrder;

  GameObject& buttons = hud.childCount() > 1 ? *hud.GetChild(1) : hud;
  GameObject* button = scene.CreateObject("_inventory", &buttons);
  auto* inventory = button->AddComponent<Inventory>();
  InventoryPrefabs::BuildButton(*button, *inventory);
  inventory->Items = items;
  inventory->_addSound = Sound(*canvas, "sfx_item");
  inventory->_buttonClose = InventoryPrefabs::CloseButton();
  inventory->_canvas = canvas;
  inventory->_buttonTransform = &buttons;
  inventory->_scroll = InventoryPrefabs::Scroll();
  inventory->_itemPrefab = InventoryPrefabs::Cell();
  inventory->_coinsPrefab = InventoryPrefabs::CoinsCounter();

  std::array<std::string, 4> upgrades;
  const char* names[] = {"РукиДомашнихЗабот", "Сенсор", "Ускорители", "Ядро"};
  for (int i = 0; i < 4; ++i) {
    for (const auto& item : items) {
      if (item->Name == names[i]) upgrades[i] = item->Sprite;
    }
  }
  LvlUpPrefabs::SetUpgradeSprites(upgrades);
}

// Above every panel and dialog: the question about a purchase must be seen.
void ComposeStore(Scene& scene, const std::filesystem::path& data) {
  ShopData shop = ShopData::Load(data / "shop.json");
  GameObject* canvas = scene.CreateObject("LocalStore");
  canvas->rectTransform().Stretch();
  canvas->AddComponent<Canvas>()->sortOrder = LocalStore::kSortOrder;
  canvas->AddComponent<LocalStore>()->_productIds = shop.ProductIds;
  // Purchases are paid here, not by the shop's packs, which may be long gone.
  BuyGem::PayPurchases(shop.GemPacks, shop.ProductIds);
}

void ComposeMissions(Scene& scene, GameObject& hud, const std::filesystem::path& data) {
  GameObject* object = scene.CreateObject("MissionManager");
  auto* manager = object->AddComponent<MissionManager>();
  manager->_missions = MissionManager::LoadMissions(data / "missions.json");
  manager->_nofify = hud.FindChild("_nofifiMission");
  manager->AddSound = Sound(*object, "sfx_mission");
}

}  // namespace

void ComposeEconomy(Scene& scene, GameObject& hud, const std::filesystem::path& assetsDir) {
  const std::filesystem::path data = assetsDir / "data";
  GameObject& heroArea = hud.childCount() > 0 ? *hud.GetChild(0) : hud;
  HeroIconPrefabs::Build(heroArea);
  // The publisher of both currencies (it shows nothing).
  scene.CreateObject("Currencies")->AddComponent<Coins>();
  ComposeInventory(scene, hud, ItemData::Load(data / "items.json"));
  ComposeMissions(scene, hud, data);
  ComposeStore(scene, data);
  // The free-coins cool-down counts on whenever the story runs.
  scene.CreateObject("CondatorSeconds")->AddComponent<CondatorSeconds>();
}
