#pragma once
#include <memory>
#include <string>

#include "economy/ItemData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class Shop;

// The shop's details panel: the chosen item's picture, name and
// description, and either the buy button with the price or the gray one
// with the reason it cannot be bought.
class ShopItemInfo : public Component {
 public:
  // --- configured by the shop template ---
  Ref<Shop> _shop;
  Prefab _focus;  // the owned marker
  Ref<GameObject> _item;  // the picture area
  Ref<Label> _description, _greenText, _grayText, _name;
  Ref<GameObject> _bttnGreen, _bttnGray;
  Ref<Image> _bgColor, _itemSprite;
  Color _nameColorGray, _nameColorGreen, _nameColorBlue, _nameColorPurple;

  void Click(const std::shared_ptr<ItemData>& item, const std::string& background);
  void UpdateSale();
  // The green button.
  void Buy();

  const std::shared_ptr<ItemData>& selected() const { return _itemData; }

  // The rating gains of the hero upgrades sold here; other items change nothing.
  static void ApplyUpgrade(const std::string& name);

  void Awake() override;

 private:
  void Clear();
  void ShowButtons();

  std::shared_ptr<ItemData> _itemData;
  int _saleBufer = 0;
  int _lvlBufer = 0;
};
