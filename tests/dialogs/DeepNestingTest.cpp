#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "dialogs/CharactersList.h"
#include "dialogs/DialogData.h"
#include "support/TempDir.h"

namespace {

// A file nested far deeper than any stack holds, under a key no reader
// looks at, before the keys it does read: a data error for the game, the
// lint and the tool alike, never a crash.
TEST(DeepNesting, DialogAndRosterFilesNestedTooDeepAreDataErrors) {
  const std::string deep = "{\"x\":" + std::string(100000, '[') + std::string(100000, ']') + ",\"Phrases\":[]}";
  TempDir tmp;
  std::ofstream(tmp / "deep.json") << deep;
  const auto dialog = DialogData::Load(tmp / "deep.json");
  EXPECT_FALSE(dialog);
  EXPECT_EQ(dialog.problem, "nested more than 128 levels deep");
  const auto roster = CharactersRoster::Load(tmp / "deep.json");
  EXPECT_FALSE(roster);
  EXPECT_EQ(roster.problem, "nested more than 128 levels deep");
  // A file of ordinary depth with the same shape is read.
  EXPECT_TRUE(DialogData::FromText("{\"x\":[[[]]],\"Phrases\":[]}", "shallow.json"));
}

}  // namespace
