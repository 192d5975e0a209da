/*
 * Keeps the active hero's items and runs the panel that shows them. Awake publishes the item
 * operations as static delegates, so callers need no Inventory pointer; these change the hero's
 * records directly, and the two removing ones also rebuild the cells while the panel is shown.
 * Open builds the panel and lets one coroutine bring in the rest step by step; Close takes it down
 * through another. OpenBool keeps a repeated Open or Close from doing anything.
 */
#include "economy/Inventory.h"

#include <algorithm>
#include <array>

#include "economy/Coins.h"
#include "economy/InventoryPrefabs.h"
#include "economy/ShopItem.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "shell/LaungeSystem.h"
#include "fights/ClickerIconPlayer.h"
#include "state/SS.h"

namespace {

// Looked up at each call, so that an operation reaches the hero who is active now.
std::vector<InventoryItem>& Held() { return ClickerIconPlayer::ActiveHero().ItemsInventory; }

}  // namespace

bool Inventory::IsUpgrade(const std::string& name) {
  static const std::array<std::string, 4> kUpgrades{"РукиДомашнихЗабот", "Сенсор", "Ускорители", "Ядро"};
  return std::find(kUpgrades.begin(), kUpgrades.end(), name) != kUpgrades.end();
}

Inventory::Item* Inventory::SearchItem(const std::string& name) {
  // The result points into the hero's vector: use it before any record is added or erased there.
  for (Item& item : Held()) {
    if (item.Name == name) return &item;
  }
  return nullptr;
}

// --- publishing --------------------------------------------------------------

void Inventory::Awake() {
  // The flag lives in the save, so an item not yet looked at is still marked when the scene is
  // built again.
  if (_nofifi) _nofifi->SetActive(SS::sv->NofifyInventory);
  _buttonOpen = gameObject().GetComponent<Button>();
  Publish();
}

void Inventory::Publish() {
  // The delegates are static and outlive this inventory: they hold a weak
  // handle, and without a live inventory they still change the records.
  Ref<Inventory> self = this;
  auto rebuildIfOpen = [self] {
    if (self && self->ListShown()) self->AddItem();
  };
  Add = [self](const std::string& name) {
    if (self) {
      self->AddVoid(name);
    } else if (Item* item = SearchItem(name)) {
      ++item->Cound;
    } else {
      SS::sv->NofifyInventory = true;
      Held().push_back({name, 1});
    }
  };
  Remove = [rebuildIfOpen](const std::string& name) {
    auto& held = Held();
    auto it = std::find_if(held.begin(), held.end(), [&](const Item& i) { return i.Name == name; });
    if (it == held.end()) return;
    // The last one takes its record along, because Contains tests only that a record exists.
    if (it->Cound == 1) {
      held.erase(it);
    } else {
      --it->Cound;
    }
    rebuildIfOpen();
  };
  RemoveCound = [rebuildIfOpen](const std::string& name, int count) {
    auto& held = Held();
    auto it = std::find_if(held.begin(), held.end(), [&](const Item& i) { return i.Name == name; });
    if (it == held.end()) return;
    // Holding 5, a call for 5 erases the record and a call for 2 leaves 3.
    if (it->Cound == count) {
      held.erase(it);
    } else {
      it->Cound -= count;
    }
    rebuildIfOpen();
  };
  Contains = [](const std::string& name) { return SearchItem(name) != nullptr; };
  ContainsCound = [](const std::string& name, int count) {
    // Without a record the answer is false, even for a count of 0.
    const Item* item = SearchItem(name);
    return item && item->Cound >= count;
  };
  // The copied list shares its ItemData records and lives as long as the delegate, so names
  // resolve after this inventory is gone. Fill Items before Awake: later additions do not reach
  // the copy.
  auto catalogue = std::make_shared<std::vector<std::shared_ptr<ItemData>>>(Items);
  NameLang = [catalogue](const std::string& name) -> std::string {
    for (const auto& data : *catalogue) {
      if (data->Name == name) return data->NameInLang();
    }
    return "";
  };
  LaungeSystem::NameLang = NameLang;
}

void Inventory::AddVoid(const std::string& name) {
  // One more of a kind already held plays the sound but leaves the new-item marker alone.
  if (Item* item = SearchItem(name)) {
    ++item->Cound;
    if (_addSound) _addSound->Play();
    return;
  }
  if (_addSound) _addSound->Play();
  SS::sv->NofifyInventory = true;
  if (_nofifi) _nofifi->SetActive(true);
  Held().push_back({name, 1});
}

// --- the panel ----------------------------------------------------------------

GameObject* Inventory::Grid() const {
  GameObject* scroll = _scrollTemp.get();
  if (!scroll || scroll->childCount() < 1 || scroll->GetChild(0)->childCount() < 1) return nullptr;
  // The panel prefab must keep the viewport as its first child and the grid as the viewport's
  // first.
  return scroll->GetChild(0)->GetChild(0);
}

void Inventory::Open() {
  if (OpenBool) return;  // a second tap while the panel opens
  OpenBool = true;
  SS::sv->NofifyInventory = false;
  if (_nofifi) _nofifi->SetActive(false);
  Scene& s = scene();
  _buttonCloseTemp = s.Instantiate(_buttonClose, _canvas.get());
  if (_buttonOpen) _buttonOpen->interactable = false;
  _scrollTemp = s.Instantiate(_scroll, &gameObject());
  // Starts invisible; OpenSequence fades it in when the cells are already built.
  if (auto* group = _scrollTemp->GetComponent<CanvasGroup>()) group->alpha = 0.0f;
  AddItem();
  StartCoroutine(OpenSequence());
}

Routine Inventory::OpenSequence() {
  // With 0.55 the fade starts and the coin counter appears after 0.275 s; the close button gets
  // its handler after another 0.275 s.
  co_await Wait(_durationAnimate * 0.5f);
  if (_scrollTemp) {
    if (auto* group = _scrollTemp->GetComponent<CanvasGroup>()) UiTweens::GroupFade(*group, 1.0f, 0.5f);
  }
  _coinsTemp = scene().Instantiate(_coinsPrefab, &gameObject());
  co_await Wait(_durationAnimate * 0.5f);
  if (_buttonCloseTemp) {
    if (auto* button = _buttonCloseTemp->GetComponent<Button>()) {
      Ref<Inventory> self = this;
      button->onClick->Add([self] {
        if (self) self->Close();
      });
    }
  }
  // Above the display, so a dialog hiding the display leaves the panel whole.
  if (_canvas) gameObject().SetParent(_canvas.get(), false);
  // Drawn after the panel it closes, or the panel would cover it.
  if (_buttonCloseTemp) _buttonCloseTemp->SetAsLastSibling();
}

void Inventory::Close() {
  if (!OpenBool) return;
  OpenBool = false;
  StopAllCoroutines();  // an open still under way must not move us back up
  if (_buttonCloseTemp) scene().Destroy(_buttonCloseTemp.get());
  if (_buttonTransform) gameObject().SetParent(_buttonTransform.get(), false);
  if (_coinsTemp) {
    if (auto* coins = _coinsTemp->GetComponent<Coins>()) coins->Close();
  }
  // Must come after StopAllCoroutines, which would end this one too. The handle is passed by
  // value, so the sequence keeps to the panel it was started with.
  StartCoroutine(CloseSequence(_scrollTemp));
}

Routine Inventory::CloseSequence(Ref<GameObject> scroll) {
  if (scroll) {
    if (scroll->childCount() > 1) scroll->GetChild(1)->SetActive(false);
    if (auto* group = scroll->GetComponent<CanvasGroup>()) UiTweens::GroupFade(*group, 0.0f, 0.3f);
  }
  co_await Wait(_durationAnimate * 0.5f);
  if (_buttonOpen) _buttonOpen->interactable = true;
  const auto& children = gameObject().children();
  // Children 0 and 1 are the button's own icon and marker; those from index 2 on were made by
  // opening.
  for (std::size_t i = 2; i < children.size(); ++i) scene().Destroy(children[i]);
}

void Inventory::AddItem() {
  GameObject* grid = Grid();
  if (!grid) return;
  for (GameObject* cell : grid->children()) scene().Destroy(cell);
  // Cells follow the order of the held records; a name the catalogue lacks gets no cell.
  for (const Item& held : Held()) {
    if (IsUpgrade(held.Name)) continue;
    for (const auto& data : Items) {
      if (data->Name != held.Name) continue;
      data->Cound = held.Cound;
      // The cell reads its item when it is created.
      Prefab cell{_itemPrefab.name, [build = _itemPrefab.build, data](GameObject& root) {
                    // The prefab's own build runs first, since it adds the ShopItem that then
                    // receives the data.
                    if (build) build(root);
                    if (auto* shopItem = root.GetComponent<ShopItem>()) shopItem->ItemData = data;
                  }};
      scene().Instantiate(cell, grid);
    }
  }
  InventoryPrefabs::FitGrid(*grid);
}
