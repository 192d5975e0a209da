/*
 * Checks the rule for asset names with a table of good and bad ones. Problem gives no value for a
 * good name and a reason for a bad one, and Valid must agree with it.
 */
#include "platform/AssetName.h"

#include <gtest/gtest.h>

namespace {

TEST(AssetName, PlainRelativeNamesOnly) {
  struct Case {
    std::string name;
    const char* problem;  // a part of the reason; null: a good name
  };
  // Dots are refused only when they make up a whole part, so "..hidden.." passes. The length 11
  // keeps the NUL inside the string: 6 + 1 + 4 characters.
  const Case cases[] = {
      {"bg_bar", nullptr},
      {"icons/gem", nullptr},
      {"Ёлка 2", nullptr},
      {"..hidden..", nullptr},
      {"", "empty"},
      {"../pictures/bg_bar", "\"..\" part"},
      {"icons/../../etc/passwd", "\"..\" part"},
      {"./bg_bar", "\".\" part"},
      {"/etc/passwd", "absolute"},
      {"icons//gem", "empty folder part"},
      {"icons/", "empty folder part"},
      {std::string("bg_bar\0.png", 11), "NUL"},
      {"bg\nbar", "control character"},
      {"..\\..\\secret", "backslash"},
  };
  for (const Case& c : cases) {
    const auto problem = AssetName::Problem(c.name);
    if (!c.problem) {
      EXPECT_FALSE(problem) << c.name << ": " << *problem;
      EXPECT_TRUE(AssetName::Valid(c.name));
    } else {
      ASSERT_TRUE(problem) << c.name;
      EXPECT_NE(problem->find(c.problem), std::string::npos) << c.name << ": " << *problem;
      EXPECT_FALSE(AssetName::Valid(c.name));
    }
  }
}

}  // namespace
