#pragma once
#include "lint/AssetTree.h"
#include "lint/Report.h"

// data/shop.json: the store's products, the coin packs (one of them the
// free pack the advert pays) and the gem packs, each pack naming a product.
void CheckShop(const AssetTree& tree, Report& report);
