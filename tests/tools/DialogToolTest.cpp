/*
 * Runs the dialog tool as a separate process on copies of dialog files and checks its exit code,
 * both output streams and the files it leaves. DialogTool holds the temporary directories and the
 * helpers; the parameterised suites on top of it run one table of edits that succeed and one of
 * calls that fail. An edit is judged by loading the file before and after the run and comparing
 * the records, while a failing call must leave names and contents in the work directory unchanged.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ToolProcess.h"
#include "dialogs/DialogData.h"

namespace {

const std::string kTool = VELGRAD_DIALOG_TOOL;

class DialogTool : public ::testing::Test {
 protected:
  TempDir scratch;  // the tool's captured output
  TempDir work;     // the dialog files; nothing else may appear here
  // Declared after work, because members are initialised in order of declaration.
  std::filesystem::path five = work / "Five.json";

  // The tool writes in place, so it gets a copy and the fixture stays as it is.
  void SetUp() override { std::filesystem::copy_file(Fixture("dialog/Five.json"), five); }

  ToolRun Run(const std::vector<std::string>& args) { return RunTool(kTool, args, scratch); }

  // Sorted, since directory_iterator gives no fixed order and the callers compare whole lists.
  std::vector<std::string> FilesInWork() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(work.path())) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  DialogData LoadFive() const {
    auto loaded = DialogData::Load(five);
    // A fatal ASSERT is not possible in a function that returns a value, so a failed load is
    // recorded and an empty dialog returned.
    EXPECT_TRUE(loaded) << loaded.error;
    return loaded ? *loaded.record : DialogData{};
  }
};

// The Russian texts in phrase order; they identify the phrases after a move or a removal.
std::vector<std::string> Texts(const DialogData& d) {
  std::vector<std::string> out;
  for (const auto& p : d.Phrases) out.push_back(p.TextRus);
  return out;
}

// The plain next jumps in phrase order. Jumps of menu choices and conditions are stored separately
// and are checked on their own.
std::vector<std::int32_t> Jumps(const DialogData& d) {
  std::vector<std::int32_t> out;
  for (const auto& p : d.Phrases) out.push_back(p.JumpNextIndex);
  return out;
}

TEST_F(DialogTool, TheFixtureIsInTheToolsOwnFormat) {
  const std::string text = ReadFile(five);
  // Loading and writing without an edit gives the same bytes, so a later difference in the file
  // comes from the command and not from reformatting.
  EXPECT_EQ(LoadFive().ToText(), text);
}

TEST_F(DialogTool, ShowListsThePhrasesAndLeavesTheFileByteForByte) {
  const std::string before = ReadFile(five);
  const ToolRun run = Run({five.string(), "show"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(ReadFile(five), before);
  EXPECT_EQ(FilesInWork(), std::vector<std::string>{"Five.json"});

  const std::vector<std::string> lines = Lines(run.out);
  // Each line must occur whole, leading spaces included, but its position is not checked.
  for (const std::string expected :
       {"Five: 2 characters, 5 phrases", "characters: 0 TarvikGood, 1 Drobek", "#0 TarvikGood", "   rus: \"Раз\"",
        "   eng: \"One\"", "   por: \"Um\"", "   slots: 0 TarvikGood (speaks), 1 Drobek", "   fon: bg_portal",
        "   next: 1", "#1 Drobek", "   edit 0: YesNo := \"yes(2)\"", "#2 (nobody speaks)",
        "   choice 0: \"Да\" | \"Yes\" | \"Sim\" -> 3", "   choice 1: \"Нет\" | \"No\" | \"Não\" -> 4",
        "   if 0: YesNo == \"yes(2)\" -> 2", "   flags: CloseDialog, CompliteDialog"}) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << "missing: " << expected << "\n"
                                                                            << run.out;
  }
}

struct CommandCase {
  const char* name;
  std::vector<std::string> args;
  const char* message;  // what the tool says on stdout, after "FILE: "
  std::function<void(const DialogData& before, const DialogData& after)> check;
};
// Found by GoogleTest through the parameter's type; without it a failing case would be printed as
// raw bytes.
void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

// GoogleTest does not let TEST_F and TEST_P share a suite, so the parameterised cases need a
// fixture class of their own.
class DialogToolCommand : public DialogTool, public ::testing::WithParamInterface<CommandCase> {};

// Each command changes exactly what it should and writes the file back in
// the format the tool reads it in.
TEST_P(DialogToolCommand, EditsTheFile) {
  // Must be loaded before the run, as the tool overwrites this file.
  const DialogData before = LoadFive();
  std::vector<std::string> args = {five.string()};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const ToolRun run = Run(args);
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, five.string() + ": " + GetParam().message + "\n");
  const DialogData after = LoadFive();
  EXPECT_EQ(ReadFile(five), after.ToText());
  // None of the commands in the table touches the list of characters.
  EXPECT_EQ(after.Characters, before.Characters);
  EXPECT_EQ(FilesInWork(), std::vector<std::string>{"Five.json"});
  GetParam().check(before, after);
}

// Five.json starts with the next jumps 1, 2, 3, 4, 0, and phrase 2 has choices leading to 3 and 4.
// After an edit a jump must still lead to the same phrase, so its number changes when that phrase
// moves.
INSTANTIATE_TEST_SUITE_P(
    Commands, DialogToolCommand,
    ::testing::Values(
        CommandCase{"SwapForward", {"swap-phrase", "2", "=>"}, "moved phrase 2 to 3; jumps renumbered",
                    [](const DialogData& b, const DialogData& a) {
                      EXPECT_EQ(Texts(a), (std::vector<std::string>{"Раз", "Два", "Четыре", "Три", "Пять"}));
                      // Phrases 2 and 3 changed places, so a jump to 2 now reads 3 and the
                      // reverse: 1, 2, 3, 4, 0 becomes 1, 3, 2, 4, 0, and with the two phrases
                      // themselves exchanged 1, 3, 4, 2, 0.
                      EXPECT_EQ(Jumps(a), (std::vector<std::int32_t>{1, 3, 4, 2, 0}));
                      EXPECT_EQ((*a.Phrases[3].Menu)[0].JumpNextIndex, 2);  // Да -> Четыре, now at 2
                      EXPECT_EQ((*a.Phrases[3].Menu)[1].JumpNextIndex, 4);
                      EXPECT_EQ((*a.Phrases[2].VrblIf)[0].JumpNextIndex, 3);  // -> Три, now at 3
                      EXPECT_EQ(a.Phrases[0], b.Phrases[0]);
                    }},
        CommandCase{"SwapBack", {"swap-phrase", "1", "<="}, "moved phrase 1 to 0; jumps renumbered",
                    [](const DialogData&, const DialogData& a) {
                      EXPECT_EQ(Texts(a), (std::vector<std::string>{"Два", "Раз", "Три", "Четыре", "Пять"}));
                      // Index 0 is renumbered like the others: the last phrase led to Раз, which
                      // is now at 1.
                      EXPECT_EQ(Jumps(a), (std::vector<std::int32_t>{2, 0, 3, 4, 1}));
                    }},
        CommandCase{"RemovePhrase", {"remove-phrase", "3"}, "removed phrase 3; jumps renumbered",
                    [](const DialogData&, const DialogData& a) {
                      EXPECT_EQ(Texts(a), (std::vector<std::string>{"Раз", "Два", "Три", "Пять"}));
                      // Jumps to the removed phrase fall back to 0, and those to later ones go
                      // down by one. Три led to 3, so it gets 0; its second choice led to 4 and
                      // now reads 3.
                      EXPECT_EQ(Jumps(a), (std::vector<std::int32_t>{1, 2, 0, 0}));
                      EXPECT_EQ((*a.Phrases[2].Menu)[0].JumpNextIndex, 0);  // Четыре is gone
                      EXPECT_EQ((*a.Phrases[2].Menu)[1].JumpNextIndex, 3);
                    }},
        CommandCase{"AddPhrase", {"add-phrase", "--rus", "Шесть", "--por", "Seis"}, "added phrase 5",
                    [](const DialogData& b, const DialogData& a) {
                      ASSERT_EQ(a.Phrases.size(), 6u);
                      // Options not given leave their fields at the defaults, so the English text
                      // is not filled from the others.
                      PhraseList expected;
                      expected.TextRus = "Шесть";
                      expected.TextPor = "Seis";
                      EXPECT_EQ(a.Phrases[5], expected);
                      EXPECT_EQ(std::vector<PhraseList>(a.Phrases.begin(), a.Phrases.end() - 1), b.Phrases);
                    }},
        CommandCase{"AddMenuToAPhraseWithout", {"add-menu", "0"},
                    "added choice 0 to phrase 0 (a menu is shown only from two choices on)",
                    [](const DialogData&, const DialogData& a) {
                      ASSERT_TRUE(a.Phrases[0].Menu);
                      // A lone choice made by add-menu stays in the file, although the message
                      // says that it is not shown yet.
                      EXPECT_EQ(*a.Phrases[0].Menu, std::vector<PhraseList::MenuList>{{}});
                    }},
        CommandCase{"AddMenuToAMenu", {"add-menu", "2"}, "added choice 2 to phrase 2",
                    [](const DialogData& b, const DialogData& a) {
                      ASSERT_EQ(a.Phrases[2].Menu->size(), 3u);
                      EXPECT_EQ((*a.Phrases[2].Menu)[1], (*b.Phrases[2].Menu)[1]);
                      EXPECT_EQ((*a.Phrases[2].Menu)[2], PhraseList::MenuList{});
                    }},
        CommandCase{"RemoveMenuLeavingOne", {"remove-menu", "2", "0"}, "removed choice 0 of phrase 2; the menu is gone",
                    [](const DialogData& b, const DialogData& a) {
                      // Removing one of two choices takes the other along, since the whole menu is
                      // dropped; the next jumps of the phrases are unchanged.
                      EXPECT_FALSE(a.Phrases[2].Menu);
                      EXPECT_EQ(Jumps(a), Jumps(b));
                    }},
        CommandCase{"AddIf", {"add-if", "3"}, "added conditional jump 1 to phrase 3",
                    [](const DialogData& b, const DialogData& a) {
                      ASSERT_EQ(a.Phrases[3].VrblIf->size(), 2u);
                      EXPECT_EQ((*a.Phrases[3].VrblIf)[0], (*b.Phrases[3].VrblIf)[0]);
                      EXPECT_EQ((*a.Phrases[3].VrblIf)[1], PhraseList::VrblIfList{});
                    }},
        CommandCase{"AddEdit", {"add-edit", "4"}, "added assignment 0 to phrase 4",
                    [](const DialogData&, const DialogData& a) {
                      ASSERT_TRUE(a.Phrases[4].VrblEdit);
                      EXPECT_EQ(*a.Phrases[4].VrblEdit,
                                (std::vector<PhraseList::VrblEditList>{{"", Value::YesNo}}));
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTool, AddPhraseOnAMissingFileStartsANewDialog) {
  const auto file = work / "Новый.json";
  const ToolRun run = Run({file.string(), "add-phrase", "--rus", "Привет"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, file.string() + ": added phrase 0 to a new dialog\n");
  // The full text of a new file: absent parts are written as null rather than left out, Russian
  // text is not escaped, and a line break ends the file.
  EXPECT_EQ(ReadFile(file), R"({
  "Characters": [],
  "Phrases": [
    {
      "ActiveChars": null,
      "TextRus": "Привет",
      "TextEng": "",
      "TextPor": "",
      "Fon": null,
      "JumpNextIndex": 0,
      "CloseDialog": false,
      "CompliteDialog": false,
      "SkipPhrase": false,
      "VrblEdit": null,
      "VrblIf": null,
      "Menu": null
    }
  ]
}
)");
}

TEST_F(DialogTool, HelpExplainsTheCommandsAndNewFiles) {
  const ToolRun run = Run({"--help"});
  EXPECT_EQ(run.code, 0);
  for (const char* word : {"add-phrase", "remove-phrase INDEX", "swap-phrase INDEX =>|<=", "add-menu INDEX",
                           "remove-menu INDEX CHOICE", "add-if INDEX", "add-edit INDEX", "show",
                           "a new dialog is created"}) {
    // Only the words are looked for, so the layout of the help may change freely.
    EXPECT_NE(run.out.find(word), std::string::npos) << word;
  }
}

struct ErrorCase {
  const char* name;
  std::vector<std::string> args;  // "FIVE" stands for the fixture's path
  const char* message;            // a part of the one line on stderr
};
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class DialogToolError : public DialogTool, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(DialogToolError, ExitsWithTwoAndLeavesTheFileAlone) {
  // Present in each case, so even calls on another file are checked to leave these two alone.
  std::filesystem::copy_file(Fixture("lint/broken/bad_json.json"), work / "BadJson.json");
  std::filesystem::copy_file(Fixture("lint/broken/wrong_type.json"), work / "WrongType.json");
  const auto before = FilesInWork();
  std::vector<std::string> contents;
  for (const auto& name : before) contents.push_back(ReadFile(work / name));

  std::vector<std::string> args;
  for (const std::string& a : GetParam().args) {
    // WORK/ marks a path below the work directory, which is known only at run time: substr(5)
    // drops the five characters of the mark, so WORK/Missing.json becomes Missing.json in that
    // directory.
    args.push_back(a == "FIVE" ? five.string() : a.starts_with("WORK/") ? (work / a.substr(5)).string() : a);
  }
  const ToolRun run = Run(args);
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(run.out, "");
  ASSERT_EQ(Lines(run.err).size(), 1u) << run.err;
  EXPECT_TRUE(run.err.starts_with("velgrad-dialog: ")) << run.err;
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;

  // Also shows that a failed call on a missing file did not create it.
  EXPECT_EQ(FilesInWork(), before);
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(ReadFile(work / before[i]), contents[i]) << before[i];
}

// Five.json has phrases 0 to 4, so 5 is the first index out of range, and moving 0 back or 4
// forward finds no neighbour to swap with. A malformed number is told apart from a wrong index: -1
// and two are both answered with a demand for a number. add-phrase may create a file but not the
// folder around it, and the byte 0xff, which cannot occur in UTF-8, is refused with Five.json left
// as it was.
INSTANTIATE_TEST_SUITE_P(
    Errors, DialogToolError,
    ::testing::Values(
        ErrorCase{"NoCommand", {"FIVE"}, "usage: velgrad-dialog FILE COMMAND"},
        ErrorCase{"UnknownCommand", {"FIVE", "frobnicate", "1"}, "unknown command \"frobnicate\""},
        ErrorCase{"NoSuchFile", {"WORK/Missing.json", "show"}, "Missing.json: no such file"},
        ErrorCase{"NoSuchFileToEdit", {"WORK/Missing.json", "add-menu", "0"}, "Missing.json: no such file"},
        ErrorCase{"BadJson", {"WORK/BadJson.json", "add-phrase"}, "BadJson.json: parse error at line 4"},
        ErrorCase{"WrongType", {"WORK/WrongType.json", "show"},
                  "WrongType.json: Phrases[0].SkipPhrase: must be true or false, not string"},
        ErrorCase{"ShowWithArguments", {"FIVE", "show", "0"}, "show takes no arguments"},
        ErrorCase{"RemoveOutOfRange", {"FIVE", "remove-phrase", "5"}, "there is no phrase 5 (the dialog has 5 phrases)"},
        ErrorCase{"RemoveNotANumber", {"FIVE", "remove-phrase", "two"}, "INDEX must be a number (0, 1, 2, ...), not \"two\""},
        ErrorCase{"RemoveNegative", {"FIVE", "remove-phrase", "-1"}, "INDEX must be a number"},
        ErrorCase{"RemoveMissingIndex", {"FIVE", "remove-phrase"}, "remove-phrase takes INDEX"},
        ErrorCase{"SwapBadDirection", {"FIVE", "swap-phrase", "1", "->"}, "the direction must be => or <=, not \"->\""},
        ErrorCase{"SwapBeforeTheFirst", {"FIVE", "swap-phrase", "0", "<="}, "phrase 0 is the first"},
        ErrorCase{"SwapPastTheLast", {"FIVE", "swap-phrase", "4", "=>"}, "phrase 4 is the last"},
        ErrorCase{"SwapOutOfRange", {"FIVE", "swap-phrase", "9", "<="}, "there is no phrase 9"},
        ErrorCase{"AddMenuOutOfRange", {"FIVE", "add-menu", "5"}, "there is no phrase 5"},
        ErrorCase{"RemoveMenuWithoutMenu", {"FIVE", "remove-menu", "0", "0"}, "phrase 0 has no menu"},
        ErrorCase{"RemoveMenuOutOfRange", {"FIVE", "remove-menu", "2", "2"}, "phrase 2 has no choice 2 (its menu has 2)"},
        ErrorCase{"AddIfOutOfRange", {"FIVE", "add-if", "17"}, "there is no phrase 17"},
        ErrorCase{"AddEditOutOfRange", {"FIVE", "add-edit", "5"}, "there is no phrase 5"},
        ErrorCase{"AddPhraseUnknownOption", {"FIVE", "add-phrase", "--text", "x"},
                  "add-phrase takes --rus, --eng or --por TEXT, not \"--text\""},
        ErrorCase{"AddPhraseStrayWord", {"FIVE", "add-phrase", "--rus", "Шесть", "x"},
                  "add-phrase takes --rus, --eng or --por TEXT, not \"x\""},
        ErrorCase{"RemoveMenuNegativeChoice", {"FIVE", "remove-menu", "2", "-1"}, "CHOICE must be a number"},
        ErrorCase{"UnknownOptionInPlaceOfANumber", {"FIVE", "remove-menu", "2", "--frob"},
                  "CHOICE must be a number (0, 1, 2, ...), not \"--frob\""},
        ErrorCase{"AddPhraseOptionWithoutText", {"FIVE", "add-phrase", "--rus"}, "--rus needs a text"},
        ErrorCase{"AddPhraseNotUtf8", {"FIVE", "add-phrase", "--rus", "\xff"}, "Five.json: not written:"},
        ErrorCase{"NewFileInAMissingFolder", {"WORK/nowhere/New.json", "add-phrase"}, "New.json: cannot write"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
