#pragma once
#include <string>

#include "engine/JsonFields.h"
#include "lint/Report.h"

// Keys the record does not know are dropped when the file is read, so a
// misspelt "JumpNextIndx" would quietly leave the jump at 0. `canonical` is
// the record written back out: every key it lacks is one the game ignores.
void CheckUnknownFields(const std::string& file, const Json& raw, const Json& canonical, Report& report);
