/*
 * Shows an item's picture and, on a click, chooses its use by Name; a name without a use of its
 * own gets its description shown.
 */
#include "economy/Item.h"

#include "economy/ShopItem.h"

void Item::Awake() {
  if (_image && ItemData) _image->sprite = ItemData->Sprite;
}

void Item::Click() {
  if (!ItemData) return;
  const std::string& name = ItemData->Name;
  if (name == "Рыба") {
    ShopItem::UseFish("РыбаВопрос", "Рыба", 0.2f);
  } else if (name == "Рак") {
    ShopItem::UseFish("РакВопрос", "Рак", 0.5f);
  } else if (name == "Компас") {
    ShopItem::UseCompass(false);
  } else {
    ShopItem::Describe(*ItemData);
  }
}
