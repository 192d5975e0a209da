#pragma once
#include "lint/AssetTree.h"
#include "lint/Report.h"

// data/enemies.json: one record for every clicker opponent (the fight has
// nothing to show for a missing one), a class the fight's table knows, the
// name in the three languages and pictures that exist.
void CheckEnemies(const AssetTree& tree, Report& report);
