#pragma once

// Display language, stored as the save record's Lang. Any other number
// selects no language (texts read as empty).
enum class lng {
  rus = 0,
  eng = 1,
  por = 2,
};
