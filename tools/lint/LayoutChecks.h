#pragma once
#include "lint/AssetTree.h"
#include "lint/Report.h"

// data/locations/NAME.json: one layout per location, named after it ...
void CheckLayoutFiles(const AssetTree& tree, Report& report);
// ... each object as written: unique name, a rect with an area, a picture
// that exists, a handler the location's script has, labels in three
// languages, and the location-name panel's entries pointing at buttons ...
void CheckLayoutObjects(const AssetTree& tree, Report& report);
// ... and the layout against its script: every field the script reaches is an
// object, and every handler of the script is bound to an object.
void CheckLayoutScript(const AssetTree& tree, Report& report);
