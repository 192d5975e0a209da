#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/InventoryItem.h"
#include "economy/ItemData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/StaticReset.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"

// The inventory: the items the active hero carries, kept in the hero record
// (so a hero switch switches inventories). It sits on the inventory button
// of the display and publishes the item operations; the button opens the
// panel of item cells with the coin counter.
class Inventory : public Component {
 public:
  using Item = InventoryItem;
  using AddDel = std::function<void(const std::string& name)>;
  using RemoveCoundDel = std::function<void(const std::string& name, int count)>;
  using ContainsDel = std::function<bool(const std::string& name)>;
  using ContainsCoundDel = std::function<bool(const std::string& name, int count)>;
  using Name = std::function<std::string(const std::string& name)>;

  // Hero upgrades: held and tested like items, never drawn as cells.
  static bool IsUpgrade(const std::string& name);

  // --- configured by the scene composition ---
  std::vector<std::shared_ptr<ItemData>> Items;  // the catalogue
  Ref<AudioSource> _addSound;
  Ref<GameObject> _nofifi;  // the new-item marker
  Prefab _buttonClose;
  Ref<GameObject> _canvas;           // the parent while open (drawn above the display)
  Ref<GameObject> _buttonTransform;  // the parent while closed
  Prefab _scroll;      // the list panel: CanvasGroup; child 0's child 0 is the grid
  Prefab _itemPrefab;  // one cell (ShopItem)
  Prefab _coinsPrefab;  // the coin counter (Coins)
  float _durationAnimate = 0.55f;

  // True while the panel is open: cells read it to know they are not in the shop.
  static inline bool OpenBool = false;

  // --- published when created ---
  static inline AddDel Add;
  static inline AddDel Remove;
  static inline RemoveCoundDel RemoveCound;
  static inline ContainsDel Contains;
  static inline ContainsCoundDel ContainsCound;
  static inline Name NameLang;
  static inline const bool resetRegistered_ = StaticReset::Register([] {
    OpenBool = false;
    Add = nullptr;
    Remove = nullptr;
    RemoveCound = nullptr;
    Contains = nullptr;
    ContainsCound = nullptr;
    NameLang = nullptr;
  });

  void Open();
  void Close();
  // Builds the cells of the open list again.
  void AddItem();

  // The first held record with that name, or null.
  static Item* SearchItem(const std::string& name);

  void Awake() override;

  // The instances made while open (for tests and the runner).
  GameObject* scrollTemp() const { return _scrollTemp.get(); }
  GameObject* coinsTemp() const { return _coinsTemp.get(); }
  GameObject* buttonCloseTemp() const { return _buttonCloseTemp.get(); }

 private:
  void Publish();
  void AddVoid(const std::string& name);
  // The panel counts as open while the button carries more than its own two children.
  bool ListShown() const { return gameObject().childCount() > 2; }
  GameObject* Grid() const;
  Routine OpenSequence();
  Routine CloseSequence(Ref<GameObject> scroll);

  Ref<Button> _buttonOpen;  // our own button
  Ref<GameObject> _coinsTemp;
  Ref<GameObject> _scrollTemp;
  Ref<GameObject> _buttonCloseTemp;
};
