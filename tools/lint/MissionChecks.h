#pragma once
#include "lint/AssetTree.h"
#include "lint/Report.h"

// data/missions.json: one record per mission of the story, each for the hero
// who plays it, with a title and steps in three languages, a known goal
// location per step and at least as many steps as the story walks through.
void CheckMissions(const AssetTree& tree, Report& report);
