#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "dialogs/CharactersList.h"
#include "dialogs/DialogData.h"
#include "support/TempDir.h"

namespace {

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

void Write(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// Two phrases with a bit of everything: what authors and the tool write.
DialogData Sample() {
  DialogData d;
  d.Characters = {Character::TarvikGood, Character::Кельвар};
  PhraseList first;
  first.ActiveChars = std::vector<PhraseList::ActiveChar>{{0, true}, {1, false}};
  first.TextRus = "Где я?/ Тихо.";
  first.TextEng = "Where am I?/ \"Quiet\".";
  first.TextPor = "Onde estou?";
  first.Fon = "bg_portal";
  first.JumpNextIndex = 1;
  first.VrblEdit = std::vector<PhraseList::VrblEditList>{{"yes(2)", Value::YesNo}};
  PhraseList second;
  second.TextRus = "Да?";
  second.TextEng = "Yes?";
  second.TextPor = "Sim?";
  second.CloseDialog = true;
  second.CompliteDialog = true;
  second.VrblIf = std::vector<PhraseList::VrblIfList>{{std::vector<PhraseList::VrblEditList>{{"portal", Value::Location}}, 0}};
  second.Menu = std::vector<PhraseList::MenuList>{{"Да", "Yes", "Sim", 0}, {"GEM", "", "", 1}};
  d.Phrases = {first, second};
  return d;
}

TEST(DialogFile, WritesTwoSpaceIndentedFieldsInOrderWithNullForNone) {
  DialogData d;
  d.Characters = {Character::TarvikGood, Character::Drobek};
  PhraseList p;
  p.ActiveChars = std::vector<PhraseList::ActiveChar>{{1, true}};
  p.TextRus = "Где я?";
  p.TextEng = "Where am I?";
  p.TextPor = "Onde estou?";
  p.Fon = "bg_portal";
  p.CloseDialog = true;
  p.Menu = std::vector<PhraseList::MenuList>{{"Да", "Yes", "Sim", 0}, {"GEM", "", "", 0}};
  d.Phrases = {p};
  d.crntIndex = 5;  // editing scratch: not part of the file
  d.name = "Intro";
  EXPECT_EQ(d.ToText(), R"({
  "Characters": [
    0,
    4
  ],
  "Phrases": [
    {
      "ActiveChars": [
        {
          "IndexChar": 1,
          "SpeekChar": true
        }
      ],
      "TextRus": "Где я?",
      "TextEng": "Where am I?",
      "TextPor": "Onde estou?",
      "Fon": "bg_portal",
      "JumpNextIndex": 0,
      "CloseDialog": true,
      "CompliteDialog": false,
      "SkipPhrase": false,
      "VrblEdit": null,
      "VrblIf": null,
      "Menu": [
        {
          "ChoiceRus": "Да",
          "ChoiceEng": "Yes",
          "ChoicePor": "Sim",
          "JumpNextIndex": 0
        },
        {
          "ChoiceRus": "GEM",
          "ChoiceEng": "",
          "ChoicePor": "",
          "JumpNextIndex": 0
        }
      ]
    }
  ]
}
)");
}

TEST(DialogFile, AnEmptyDialogIsTwoEmptyLists) {
  EXPECT_EQ(DialogData{}.ToText(), "{\n  \"Characters\": [],\n  \"Phrases\": []\n}\n");
}

TEST(DialogFile, SaveThenLoadGivesTheSameRecordAndTheSameBytes) {
  TempDir dir;
  const auto file = dir / "Встреча.json";
  const DialogData d = Sample();
  ASSERT_EQ(d.Save(file), std::nullopt);
  const std::string written = Read(file);
  EXPECT_EQ(written, d.ToText());

  auto loaded = DialogData::Load(file);
  ASSERT_TRUE(loaded) << loaded.error;
  EXPECT_EQ(loaded.record->name, "Встреча");
  EXPECT_EQ(loaded.record->Characters, d.Characters);
  EXPECT_EQ(loaded.record->Phrases, d.Phrases);
  ASSERT_EQ(loaded.record->Save(file), std::nullopt);
  EXPECT_EQ(Read(file), written);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file left";
}

TEST(DialogFile, ReadingKeepsDefaultsForMissingKeysAndNoneForNull) {
  auto loaded = DialogData::FromText(R"({"Phrases": [{"TextRus": "А", "Menu": null, "Fon": null, "Extra": 1},
                                                    {"ActiveChars": [], "VrblIf": [{"JumpNextIndex": 2}]}]})",
                                     "dir/Short.json");
  ASSERT_TRUE(loaded) << loaded.error;
  const DialogData& d = *loaded.record;
  EXPECT_EQ(d.name, "Short");
  EXPECT_TRUE(d.Characters.empty());
  ASSERT_EQ(d.Phrases.size(), 2u);
  PhraseList expected;
  expected.TextRus = "А";
  EXPECT_EQ(d.Phrases[0], expected);
  ASSERT_TRUE(d.Phrases[1].ActiveChars);
  EXPECT_TRUE(d.Phrases[1].ActiveChars->empty());
  ASSERT_TRUE(d.Phrases[1].VrblIf);
  EXPECT_FALSE((*d.Phrases[1].VrblIf)[0].VrblEdit);
  EXPECT_EQ((*d.Phrases[1].VrblIf)[0].JumpNextIndex, 2);
}

struct BadFile {
  const char* name;
  const char* text;
  const char* problem;  // what the error says after the file's name
};
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

class LoadErrors : public ::testing::TestWithParam<BadFile> {};

TEST_P(LoadErrors, NameTheFileAndWhatIsWrong) {
  TempDir dir;
  const auto file = dir / "Broken.json";
  Write(file, GetParam().text);
  const std::string before = Read(file);
  auto loaded = DialogData::Load(file);
  EXPECT_FALSE(loaded);
  EXPECT_EQ(loaded.problem.rfind(GetParam().problem, 0), 0u) << loaded.problem;
  EXPECT_EQ(loaded.error, file.string() + ": " + loaded.problem);
  EXPECT_EQ(Read(file), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadErrors,
    ::testing::Values(
        BadFile{"Empty", "", "parse error at line 1, column 1"},
        BadFile{"TrailingComma", "{\n  \"Phrases\": [],\n}", "parse error at line 3, column 1"},
        BadFile{"TopLevelList", "[]", "the top level must be an object, not array"},
        BadFile{"PhrasesNotAList", R"({"Phrases": {}})", "Phrases: must be a list, not object"},
        BadFile{"PhraseNotAnObject", R"({"Phrases": [{}, 3]})", "Phrases[1]: must be an object, not number"},
        BadFile{"JumpAsText", R"({"Phrases": [{}, {"JumpNextIndex": "2"}]})",
                "Phrases[1].JumpNextIndex: must be a whole number, not string"},
        BadFile{"ChoiceJumpFraction", R"({"Phrases": [{"Menu": [{}, {"JumpNextIndex": 1.5}]}]})",
                "Phrases[0].Menu[1].JumpNextIndex: must be a whole number, not number"},
        BadFile{"JumpTooLarge", R"({"Phrases": [{"JumpNextIndex": 4294967296}]})",
                "Phrases[0].JumpNextIndex: 4294967296 is too large"},
        BadFile{"FlagAsNumber", R"({"Phrases": [{"CloseDialog": 1}]})",
                "Phrases[0].CloseDialog: must be true or false, not number"},
        BadFile{"TextAsNumber", R"({"Phrases": [{"TextEng": 7}]})", "Phrases[0].TextEng: must be a text, not number"},
        BadFile{"FonAsBool", R"({"Phrases": [{"Fon": false}]})", "Phrases[0].Fon: must be a text, not boolean"},
        BadFile{"CharacterAsName", R"({"Characters": [0, "Drobek"]})",
                "Characters[1]: must be a whole number, not string"},
        BadFile{"ConditionVariable", R"({"Phrases": [{"VrblIf": [{"VrblEdit": [{"Get": "YesNo"}]}]}]})",
                "Phrases[0].VrblIf[0].VrblEdit[0].Get: must be a whole number, not string"},
        BadFile{"SlotAsList", R"({"Phrases": [{"ActiveChars": [[0, true]]}]})",
                "Phrases[0].ActiveChars[0]: must be an object, not array"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DialogFile, LoadSaysWhenThereIsNoFileToRead) {
  TempDir dir;
  for (const auto& [file, problem] : {std::pair{dir / "Missing.json", "no such file"},
                                      std::pair{dir.path(), "is a directory, not a file"}}) {
    auto loaded = DialogData::Load(file);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(loaded.error, file.string() + ": " + problem);
  }
}

TEST(DialogFile, AFailedSaveLeavesTheOldFileAndNoTemporaryFile) {
  TempDir dir;
  const auto file = dir / "Keep.json";
  ASSERT_EQ(Sample().Save(file), std::nullopt);
  const std::string before = Read(file);

  DialogData bad = Sample();
  bad.Phrases[0].TextRus = "\xff\xfe";  // not UTF-8: cannot be written as JSON
  auto error = bad.Save(file);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->rfind(file.string() + ": not written:", 0), 0u) << *error;
  EXPECT_EQ(Read(file), before);

  auto nowhere = Sample().Save(dir / "no-such-folder" / "X.json");
  ASSERT_TRUE(nowhere);
  EXPECT_NE(nowhere->find("cannot write"), std::string::npos) << *nowhere;
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(Roster, ReadsTheCharactersFileAndFindsEntries) {
  auto loaded = dialog_fields::FromText<CharactersRoster>(
      R"({"Characters": [
        {"Character": 0, "NameRus": "Тарвик", "NameEng": "Tarvik", "NamePor": "Tarvik", "Sprite": "char_tarvik"},
        {"Character": 10, "NameRus": "Кельвар", "NameEng": "Kelvar", "NamePor": "Kelvar", "Sprite": null}]})",
      "characters.json");
  ASSERT_TRUE(loaded) << loaded.error;
  const CharactersRoster& roster = *loaded.record;
  ASSERT_EQ(roster.Characters.size(), 2u);
  const CharactersList* kelvar = roster.Find(Character::Кельвар);
  ASSERT_NE(kelvar, nullptr);
  EXPECT_EQ(kelvar->NameEng, "Kelvar");
  EXPECT_FALSE(kelvar->Sprite);
  EXPECT_EQ(roster.Find(Character::TarvikGood)->Sprite, std::optional<std::string>("char_tarvik"));
  EXPECT_EQ(roster.Find(Character::Voviz), nullptr);
}

TEST(Roster, LoadErrorsSayWhichEntry) {
  TempDir dir;
  const auto file = dir / "characters.json";
  Write(file, R"({"Characters": [{"Character": 1}, {"Character": "Voviz"}]})");
  auto loaded = CharactersRoster::Load(file);
  EXPECT_FALSE(loaded);
  EXPECT_EQ(loaded.error, file.string() + ": Characters[1].Character: must be a whole number, not string");
  EXPECT_EQ(CharactersRoster::Load(dir / "none.json").problem, "no such file");
}

TEST(CharacterNames, AreTheEnumeratorsAndEmptyOutsideThem) {
  std::set<std::string_view> names;
  for (int i = 0; i < kCharacterCount; ++i) {
    EXPECT_TRUE(IsKnownCharacter(static_cast<Character>(i)));
    names.insert(CharacterName(static_cast<Character>(i)));
  }
  EXPECT_EQ(names.size(), 27u);
  EXPECT_FALSE(names.contains(""));
  EXPECT_EQ(CharacterName(Character::TarvikGood), "TarvikGood");
  EXPECT_EQ(CharacterName(Character::Кельвар), "Кельвар");
  EXPECT_EQ(CharacterName(Character::ОрленаГражданский), "ОрленаГражданский");
  EXPECT_EQ(CharacterName(Character::DrHalvex), "DrHalvex");
  EXPECT_EQ(static_cast<int>(Character::Бандит), 22);
  EXPECT_EQ(CharacterName(static_cast<Character>(24)), "Самурай");
  EXPECT_EQ(CharacterName(static_cast<Character>(25)), "Голодный");
  EXPECT_EQ(CharacterName(Character::ПравительКагияра), "ПравительКагияра");
  EXPECT_EQ(static_cast<int>(Character::ПравительКагияра), 26);
  EXPECT_FALSE(IsKnownCharacter(static_cast<Character>(27)));
  EXPECT_FALSE(IsKnownCharacter(static_cast<Character>(-1)));
  EXPECT_EQ(CharacterName(static_cast<Character>(27)), "");
}

}  // namespace
