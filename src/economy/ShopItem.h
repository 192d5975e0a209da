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

// One item cell. In the open inventory it shows a held item and its tap uses
// or describes it; in the shop (the inventory closed) it is one of the goods
// and its tap selects it for the details panel.
class ShopItem : public Component {
 public:
  // --- configured by the cell template ---
  Ref<Image> _fon;   // the background, coloured by the item's class
  Ref<Image> _icon;  // the item's picture
  Ref<GameObject> CoundFrame;
  Ref<Label> CoudText;
  std::string _gray, _green, _blue, _purple;  // backgrounds by class (sprite names)
  Prefab _focusPrefab;  // the shop's selection marker
  Prefab _focus;        // the shop's "already owned" marker
  Ref<GameObject> _focusTemp;  // our selection marker while selected
  Ref<GameObject> _ownedTemp;  // our owned marker, once placed

  // Given by the inventory before the cell is created.
  std::shared_ptr<::ItemData> ItemData;

  // Bound to the cell's button.
  void Click();

  // Puts the owned marker on the cell (once).
  void MarkOwned(const Prefab& marker);

  void Awake() override;

  // What a tap on a held item does in the inventory (shared with Item).
  static void UseFish(const std::string& dialog, const std::string& item, float heal);
  // The compass: `checkMission` asks for the mission step first (the
  // inventory's cell does, the plain cell does not).
  static void UseCompass(bool checkMission);
  static void Describe(const ::ItemData& data);

 private:
  void ClickInInventory();
  void ClickInShop();
};
