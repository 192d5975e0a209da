#pragma once
#include <memory>
#include <string>

#include "economy/ItemData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

// One item cell. In the open inventory it shows a held item and its tap uses
// or describes it; the shop lists its goods with the same cell (its shop
// behaviour comes with the shop).
class ShopItem : public Component {
 public:
  // --- configured by the cell template ---
  Ref<Image> _fon;   // the background, coloured by the item's class
  Ref<Image> _icon;  // the item's picture
  Ref<GameObject> CoundFrame;
  Ref<Label> CoudText;
  std::string _gray, _green, _blue, _purple;  // backgrounds by class (sprite names)

  // Given by the inventory before the cell is created.
  std::shared_ptr<::ItemData> ItemData;

  // Bound to the cell's button.
  void Click();

  void Awake() override;

  // What a tap on a held item does in the inventory (shared with Item).
  static void UseFish(const std::string& dialog, const std::string& item, float heal);
  // The compass: `checkMission` asks for the mission step first (the
  // inventory's cell does, the plain cell does not).
  static void UseCompass(bool checkMission);
  static void Describe(const ::ItemData& data);

 private:
  void ClickInInventory();
};
