#pragma once
#include "lint/AssetTree.h"
#include "lint/Report.h"

// data/map.json: the places (names, pictures, labels, locations) and how
// they connect: every neighbour is a place, every place is reached from
// another, every location belongs to a place, and the three places with rules
// of their own exist.
void CheckMapPlaces(const AssetTree& tree, Report& report);
void CheckMapReach(const AssetTree& tree, Report& report);
