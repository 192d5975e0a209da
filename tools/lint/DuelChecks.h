#pragma once
#include "lint/AssetTree.h"
#include "lint/Report.h"

// data/duels.json: the wheel has its eight slices, every opponent the hero
// sheet's duel button can pick is there, health and speed are positive.
void CheckDuels(const AssetTree& tree, Report& report);
