#pragma once
#include "lint/AssetTree.h"
#include "lint/Report.h"

// data/items.json: each record as written (fields, types, class, price,
// picture, names in three languages) ...
void CheckItemRecords(const AssetTree& tree, Report& report);
// ... and the catalogue against the story: every item a script, the slider
// game or the shop names is in it, and every item that can only be bought
// is on sale.
void CheckItemCatalogue(const AssetTree& tree, Report& report);
// ... and its prices and classes against what the main story pays: each hero
// can afford what the story makes them buy, at the level they have by then.
void CheckItemBudget(const AssetTree& tree, Report& report);
