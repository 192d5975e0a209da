#pragma once
#include "lint/AssetTree.h"
#include "lint/Report.h"

// data/arcade/levels.json: every level record reads with the game's own
// reader and can be played (the limits LvlData::Problem names), and there
// are more than nine, so the levels drawn at random have a pool. A tree
// without the file has no arcade content yet and is not checked.
void CheckArcadeLevels(const AssetTree& tree, Report& report);
