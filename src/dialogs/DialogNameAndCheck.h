#pragma once
#include <string>

#include "engine/JsonFields.h"

// A known dialog and whether it has been completed.
struct DialogNameAndCheck {
  std::string Name;
  bool Remove = false;

  JSON_FIELDS(DialogNameAndCheck, Name, Remove)
};
