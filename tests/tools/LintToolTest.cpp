#include <gtest/gtest.h>

#include <algorithm>

#include "ToolProcess.h"

namespace {

const std::string kLint = VELGRAD_LINT_TOOL;

// A copy of the clean fixture tree that a case may spoil.
class LintTree : public ::testing::Test {
 protected:
  TempDir scratch;
  TempDir assets;

  void SetUp() override {
    std::filesystem::copy(Fixture("lint/clean"), assets.path(), std::filesystem::copy_options::recursive);
  }

  ToolRun Lint() { return RunTool(kLint, {"--assets", assets.path().string()}, scratch); }
};

TEST_F(LintTree, PassesACleanTreeWithASummary) {
  const ToolRun run = Lint();
  EXPECT_EQ(run.code, 0) << run.out;
  EXPECT_EQ(run.out, "checked 2 dialogs, 3 characters\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(LintTree, AMissingAssetsFolderIsAUsageError) {
  const ToolRun run = RunTool(kLint, {"--assets", (assets / "nothing").string()}, scratch);
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("no such folder"), std::string::npos) << run.err;
}

TEST_F(LintTree, EveryProblemIsOneLineAndTheCountGoesToStderr) {
  std::filesystem::copy_file(Fixture("lint/broken/jump_phrase.json"), assets / "data/dialogs/A.json");
  std::filesystem::copy_file(Fixture("lint/broken/fon_missing.json"), assets / "data/dialogs/B.json");
  const ToolRun run = Lint();
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(Lines(run.out),
            (std::vector<std::string>{
                "data/dialogs/A.json: phrase 1: JumpNextIndex 5 is not a phrase (the dialog has 2 phrases)",
                "data/dialogs/B.json: phrase 0: Fon \"bg_nowhere\" names no picture (no pictures/bg_nowhere.svg or "
                ".png)"}));
  EXPECT_EQ(run.err, "2 problems; checked 4 dialogs, 3 characters\n");
}

struct Fault {
  const char* name;
  const char* fixture;  // under lint/broken/; null: `place` is removed instead
  const char* place;    // where it goes in the tree
  const char* line;     // the line the lint must print, or its beginning when it ends in "..."
  const char* absent = nullptr;  // a part that no line may contain
};
void PrintTo(const Fault& c, std::ostream* os) { *os << c.name; }

class LintFault : public LintTree, public ::testing::WithParamInterface<Fault> {};

// Each fixture spoils one thing of the clean tree; the lint reports it, and
// only under the spoilt file.
TEST_P(LintFault, IsReported) {
  const Fault& f = GetParam();
  const auto place = assets / f.place;
  if (f.fixture) {
    std::filesystem::create_directories(place.parent_path());
    std::filesystem::copy_file(Fixture(std::string("lint/broken/") + f.fixture), place,
                               std::filesystem::copy_options::overwrite_existing);
  } else {
    std::filesystem::remove_all(place);
  }
  const ToolRun run = Lint();
  EXPECT_EQ(run.code, 1) << run.out;
  const std::vector<std::string> lines = Lines(run.out);
  std::string expected = f.line;
  const bool prefix = expected.ends_with("...");
  if (prefix) expected.resize(expected.size() - 3);
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [&](const std::string& l) { return prefix ? l.starts_with(expected) : l == expected; }))
      << "expected: " << f.line << "\ngot:\n"
      << run.out;
  for (const std::string& l : lines) {
    EXPECT_TRUE(l.starts_with(std::string(f.place) + ": ")) << l;
    if (f.absent) {
      EXPECT_EQ(l.find(f.absent), std::string::npos) << l;
    }
  }
}

constexpr const char* kBroken = "data/dialogs/Broken.json";

INSTANTIATE_TEST_SUITE_P(
    Faults, LintFault,
    ::testing::Values(
        Fault{"PhraseJump", "jump_phrase.json", kBroken,
              "data/dialogs/Broken.json: phrase 1: JumpNextIndex 5 is not a phrase (the dialog has 2 phrases)"},
        Fault{"ChoiceJump", "jump_choice.json", kBroken,
              "data/dialogs/Broken.json: phrase 0, choice 1: JumpNextIndex 7 is not a phrase (the dialog has 2 "
              "phrases)"},
        Fault{"ConditionalJump", "jump_conditional.json", kBroken,
              "data/dialogs/Broken.json: phrase 0, conditional jump 0: JumpNextIndex -1 is not a phrase (the dialog "
              "has 2 phrases)"},
        Fault{"SlotIndex", "slot_index.json", kBroken,
              "data/dialogs/Broken.json: phrase 0, slot 1: IndexChar 1 is not one of the dialog's 1 characters"},
        Fault{"CharacterNotInRoster", "not_in_roster.json", kBroken,
              "data/dialogs/Broken.json: Characters[1]: Strell is not in the roster (data/characters.json)"},
        Fault{"UnknownCharacter", "unknown_character.json", kBroken,
              "data/dialogs/Broken.json: Characters[1]: 30 is not a character (0 to 23)"},
        Fault{"PhraseText", "text_missing.json", kBroken, "data/dialogs/Broken.json: phrase 0: TextPor is empty",
              "phrase 1"},
        Fault{"ChoiceText", "choice_text_missing.json", kBroken,
              "data/dialogs/Broken.json: phrase 0, choice 0: ChoiceEng is empty", "choice 1"},
        Fault{"OneChoiceMenu", "one_choice_menu.json", kBroken,
              "data/dialogs/Broken.json: phrase 0: the menu has one choice and is never shown (add a second or "
              "remove it)"},
        Fault{"GemOnlyMenu", "gem_only_menu.json", kBroken,
              "data/dialogs/Broken.json: phrase 0: every choice is the gem choice; a player without gems is stuck "
              "(add an ordinary one)"},
        Fault{"YesNoAssignment", "yesno_edit.json", kBroken,
              "data/dialogs/Broken.json: phrase 0, assignment 0: YesNo value \"yes\" is not one of \"null(1)\", "
              "\"yes(2)\", \"no(3)\", \"(4)\", \"(5)\""},
        Fault{"YesNoCondition", "yesno_condition.json", kBroken,
              "data/dialogs/Broken.json: phrase 0, conditional jump 0, condition 0: YesNo value \"да\" is not one "
              "of ...",
              "assignment"},
        Fault{"UnknownVariable", "unknown_variable.json", kBroken,
              "data/dialogs/Broken.json: phrase 0, assignment 0: Get 3 is not a story variable (0 YesNo, 1 "
              "Location)"},
        Fault{"NoClosingPhrase", "no_close.json", kBroken,
              "data/dialogs/Broken.json: no closing phrase (CloseDialog) can be reached from phrase 0"},
        Fault{"NoPhrases", "no_phrases.json", kBroken, "data/dialogs/Broken.json: has no phrases"},
        Fault{"Background", "fon_missing.json", kBroken,
              "data/dialogs/Broken.json: phrase 0: Fon \"bg_nowhere\" names no picture (no pictures/bg_nowhere.svg "
              "or .png)"},
        // The picture exists, but the name reaches it from outside pictures/.
        Fault{"BackgroundOutsidePictures", "fon_outside.json", kBroken,
              "data/dialogs/Broken.json: phrase 0: Fon \"../pictures/bg_portal\" is not a name inside pictures/ (the "
              "name has a \"..\" part); the game skips it"},
        Fault{"BackgroundWithANul", "fon_nul.json", kBroken,
              "data/dialogs/Broken.json: phrase 0: Fon \"bg_portal\\u0000.png\" is not a name inside pictures/ (the "
              "name has a NUL character in it); the game skips it"},
        Fault{"BadJson", "bad_json.json", kBroken, "data/dialogs/Broken.json: parse error at line 4, column 1: ..."},
        Fault{"WrongType", "wrong_type.json", kBroken,
              "data/dialogs/Broken.json: Phrases[0].SkipPhrase: must be true or false, not string"},
        Fault{"UnknownField", "unknown_field.json", kBroken,
              "data/dialogs/Broken.json: Phrases[0].JumpNextIdx: unknown field, the game ignores it"},
        Fault{"SameNameInANestedFolder", "duplicate_name.json", "data/dialogs/more/Intro.json",
              "data/dialogs/more/Intro.json: dialog name \"Intro\" is also the name of data/dialogs/Intro.json"},
        Fault{"NameDiffersOnlyInCase", "duplicate_name.json", "data/dialogs/intro.json",
              "data/dialogs/intro.json: dialog name \"intro\" differs from \"Intro\" (data/dialogs/Intro.json) only "
              "in letter case"},
        Fault{"CyrillicNameDiffersOnlyInCase", "duplicate_name.json", "data/dialogs/бАР.json",
              "data/dialogs/бАР.json: dialog name \"бАР\" differs from \"Бар\" (data/dialogs/bar/Бар.json) only in "
              "letter case"},
        Fault{"RosterDuplicate", "roster_duplicate.json", "data/characters.json",
              "data/characters.json: Characters[3]: TarvikGood is listed again (first at Characters[0])"},
        Fault{"RosterUnknownCharacter", "roster_unknown_character.json", "data/characters.json",
              "data/characters.json: Characters[3]: Character 99 is not a character (0 to 23)"},
        Fault{"RosterSprite", "roster_sprite.json", "data/characters.json",
              "data/characters.json: Characters[3] (Strell): Sprite \"char_nobody\" names no picture (no "
              "pictures/char_nobody.svg or .png)"},
        Fault{"RosterSpriteAbsolute", "roster_sprite_absolute.json", "data/characters.json",
              "data/characters.json: Characters[3] (Strell): Sprite \"/tmp/char_tarvik\" is not a name inside "
              "pictures/ (the name is an absolute path); the game skips it"},
        Fault{"RosterUnknownField", "roster_unknown_field.json", "data/characters.json",
              "data/characters.json: Characters[2].Portrait: unknown field, the game ignores it"},
        Fault{"RosterBadJson", "roster_bad_json.json", "data/characters.json",
              "data/characters.json: parse error at line 2, ..."},
        Fault{"RosterWrongType", "roster_wrong_type.json", "data/characters.json",
              "data/characters.json: Characters[0].NameRus: must be a text, not number"},
        Fault{"NoRoster", nullptr, "data/characters.json", "data/characters.json: no such file"},
        Fault{"NoDialogsFolder", nullptr, "data/dialogs", "data/dialogs: no such folder"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
