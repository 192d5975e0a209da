#pragma once
#include "lint/AssetTree.h"
#include "lint/Report.h"

// data/characters.json: every entry a real character, each character once
// (the game's lookup cannot hold two), and every portrait a picture.
void CheckRosterFields(const AssetTree& tree, Report& report);
void CheckRosterEntries(const AssetTree& tree, Report& report);
void CheckRosterSprites(const AssetTree& tree, Report& report);
