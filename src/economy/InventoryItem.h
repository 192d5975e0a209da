#pragma once
#include <string>

#include "engine/JsonFields.h"

// One kind of carried item: the item asset's name and how many.
struct InventoryItem {
  std::string Name;
  int Cound = 0;

  bool operator==(const InventoryItem&) const = default;

  JSON_FIELDS(InventoryItem, Name, Cound)
};
