#pragma once

// Names of the story variables.
enum class Value {
  YesNo = 0,
  Location = 1,
};
