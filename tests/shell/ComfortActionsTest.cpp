/*
 * Publishes callbacks under string names and runs them, with Run reporting whether the name was
 * present. StaticReset::All comes first because the registry is static.
 */
#include "shell/ComfortActions.h"

#include <gtest/gtest.h>

#include "engine/StaticReset.h"

TEST(ComfortActions, RunsWhatWasPublishedAndNothingElse) {
  StaticReset::All();
  int runs = 0;
  EXPECT_FALSE(ComfortActions::Run("back"));
  ComfortActions::Set("back", [&] { ++runs; });
  EXPECT_TRUE(ComfortActions::Has("back"));
  EXPECT_TRUE(ComfortActions::Run("back"));
  EXPECT_EQ(runs, 1);
  ComfortActions::Clear("back");
  EXPECT_FALSE(ComfortActions::Run("back"));
  EXPECT_EQ(runs, 1);
}

TEST(ComfortActions, AnActionMayWithdrawItselfWhileItRuns) {
  StaticReset::All();
  int runs = 0;
  ComfortActions::Set("title", [&] {
    // The callback still uses its captured counter after clearing its own entry.
    ComfortActions::Clear("title");
    ++runs;
  });
  EXPECT_TRUE(ComfortActions::Run("title"));
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(ComfortActions::Has("title"));
}
