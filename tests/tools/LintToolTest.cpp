/*
 * Runs the lint tool on a copy of a known good asset tree and checks its exit code, standard
 * output and standard error. Plain tests pin the basic contract: 0 for a clean tree, 1 when
 * problems are found, 2 when the assets folder does not exist. Everything else is table driven: a
 * row spoils one path in the copy, the lint runs, and the printed lines are compared with the
 * row's text. Expected messages are spelled out literally, with array indexes and counts taken
 * from the fixtures, so a change to the tool's wording or to a fixture has to be matched here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "ToolProcess.h"

namespace {

// The macro has to be defined as a string when this is compiled, or the file does not build.
const std::string kLint = VELGRAD_LINT_TOOL;

// A copy of the clean fixture tree that a case may spoil.
class LintTree : public ::testing::Test {
 protected:
  // RunTool is handed this folder rather than the assets one, so whatever a run leaves in it stays
  // out of the tree being linted.
  TempDir scratch;
  TempDir assets;

  // GoogleTest builds a new fixture object for each test and calls this before the body, so a case
  // may overwrite or delete anything in its tree without affecting the next one.
  void SetUp() override {
    // The recursive option matters: without it std::filesystem::copy takes only the files directly
    // in the source folder, and the tree keeps its files under data/ and deeper.
    std::filesystem::copy(Fixture("lint/clean"), assets.path(), std::filesystem::copy_options::recursive);
  }

  // Lints the tree as it is at the moment of the call, so a test has to finish spoiling it first.
  ToolRun Lint() { return RunTool(kLint, {"--assets", assets.path().string()}, scratch); }
};

// This is the baseline for the whole file. If the untouched tree already produced a problem, the
// fault cases below could no longer tell their own damage from it. The counts belong to the clean
// fixture: adding a dialog or a roster character there changes this line and the summary in the
// two-fault test.
TEST_F(LintTree, PassesACleanTreeWithASummary) {
  const ToolRun run = Lint();
  EXPECT_EQ(run.code, 0) << run.out;
  EXPECT_EQ(run.out, "checked 2 dialogs, 3 characters\n");
  EXPECT_EQ(run.err, "");
}

// Calls RunTool directly because Lint() passes the copied tree, which exists. A wrong argument has
// its own code, 2, so that a caller can tell it from a tree with problems, and standard output
// stays empty because no checking took place.
TEST_F(LintTree, AMissingAssetsFolderIsAUsageError) {
  const ToolRun run = RunTool(kLint, {"--assets", (assets / "nothing").string()}, scratch);
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(run.out, "");
  // Only a fragment is matched, which leaves the rest of the message free to vary.
  EXPECT_NE(run.err.find("no such folder"), std::string::npos) << run.err;
}

// Pins how output is divided between the streams. With problems, standard output holds nothing but
// the problem lines, and the summary moves to standard error with the problem count in front; for
// a clean tree the summary is on standard output instead.
TEST_F(LintTree, EveryProblemIsOneLineAndTheCountGoesToStderr) {
  // No overwrite option is given, so copy_file throws if the clean tree ever gains a dialog called
  // A.json or B.json.
  std::filesystem::copy_file(Fixture("lint/broken/jump_phrase.json"), assets / "data/dialogs/A.json");
  std::filesystem::copy_file(Fixture("lint/broken/fon_missing.json"), assets / "data/dialogs/B.json");
  const ToolRun run = Lint();
  EXPECT_EQ(run.code, 1);
  // Comparing the whole vector fixes the order as well, A before B, and shows that each fault
  // gives exactly one line.
  EXPECT_EQ(Lines(run.out),
            (std::vector<std::string>{
                "data/dialogs/A.json: phrase 1: JumpNextIndex 5 is not a phrase (the dialog has 2 phrases)",
                "data/dialogs/B.json: phrase 0: Fon \"bg_nowhere\" names no picture (no pictures/bg_nowhere.svg or "
                ".png)"}));
  // The two dialogs of the clean tree plus A and B make 4; spoilt dialogs are counted as checked
  // too.
  EXPECT_EQ(run.err, "2 problems; checked 4 dialogs, 3 characters\n");
}

// One row of the tables below. It is an aggregate filled in place from string literals, so the
// bare pointers stay valid for the whole run.
struct Fault {
  const char* name;
  const char* fixture;  // under lint/broken/ unless it names its folder; null: `place` is removed instead
  const char* place;    // where it goes in the tree
  const char* line;     // the line the lint must print, or its beginning when it ends in "..."
  // Rows that leave this out get null and skip the check. It is used where a neighbour of the
  // fault must stay silent: PhraseText expects a complaint about phrase 0 and forbids "phrase 1"
  // in every line.
  const char* absent = nullptr;  // a part that no line may contain
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Fault. Without it a failing parameter would be printed as raw bytes instead of its name.
void PrintTo(const Fault& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only GetParam(). TestWithParam would bring in a second ::testing::Test
// base beside the one that LintTree already has.
class LintFault : public LintTree, public ::testing::WithParamInterface<Fault> {};

// Each fixture spoils one thing of the clean tree; the lint reports it, and
// only under the spoilt file.
TEST_P(LintFault, IsReported) {
  const Fault& f = GetParam();
  const auto place = assets / f.place;
  if (f.fixture) {
    // copy_file does not create folders, and some rows use a new one, such as
    // data/dialogs/more/Intro.json. For a folder that already exists this does nothing.
    std::filesystem::create_directories(place.parent_path());
    // A slash in the fixture name decides the folder: "arcade_level.json" becomes
    // "lint/broken/arcade_level.json", while "fuzz/fon_outside_assets.json" is passed on
    // unchanged.
    const std::string fixture = std::strchr(f.fixture, '/') ? f.fixture : std::string("lint/broken/") + f.fixture;
    // Many rows replace a file of the clean tree, such as data/characters.json, and copy_file
    // would throw on those without the overwrite option.
    std::filesystem::copy_file(Fixture(fixture), place,
                               std::filesystem::copy_options::overwrite_existing);
  } else {
    // Removes a single file or a whole folder, as the rows need both. A path that does not exist
    // is no error here, so a mistyped place shows up only through the checks on the lint's output.
    std::filesystem::remove_all(place);
  }
  const ToolRun run = Lint();
  EXPECT_EQ(run.code, 1) << run.out;
  const std::vector<std::string> lines = Lines(run.out);
  std::string expected = f.line;
  const bool prefix = expected.ends_with("...");
  if (prefix) expected.resize(expected.size() - 3);
  // One matching line is enough, so a fixture may cause further complaints. The duel rows depend
  // on this, since they share one fixture and each looks for its own line.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [&](const std::string& l) { return prefix ? l.starts_with(expected) : l == expected; }))
      << "expected: " << f.line << "\ngot:\n"
      << run.out;
  // Damage must not spread to other files. With the roster removed, for example, a line about a
  // dialog whose characters can no longer be looked up would fail here. The colon and space belong
  // to the check: for the place "data/dialogs" they reject a line about a file inside that folder.
  for (const std::string& l : lines) {
    EXPECT_TRUE(l.starts_with(std::string(f.place) + ": ")) << l;
    if (f.absent) {
      EXPECT_EQ(l.find(f.absent), std::string::npos) << l;
    }
  }
}

// The two dialogs of the clean tree are Intro and Бар, as the name clash rows show, so a fixture
// put here is an additional dialog and leaves those two intact.
constexpr const char* kBroken = "data/dialogs/Broken.json";

// The lambda turns each row's name into the test's name, so names must be unique within a table
// and use only letters, digits and underscores. In the three rows with duplicate_name.json the
// place makes the fault, not the content. Placing intro.json beside Intro.json needs a
// case-sensitive file system; elsewhere the copy would overwrite the original. Indexes count from
// 0, so in a dialog with 2 phrases a jump to 5 or to -1 is out of range, and with 1 character the
// only valid IndexChar is 0.
INSTANTIATE_TEST_SUITE_P(
    Faults, LintFault,
    ::testing::Values(
        Fault{"ArcadeLevel", "arcade_level.json", "data/arcade/levels.json",
              "data/arcade/levels.json: Levels[0]: LvlStep[0].TowerSize must be 1 or more"},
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
              "data/dialogs/Broken.json: Characters[1]: 30 is not a character (0 to 26)"},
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
        // The same fault, byte for byte as the dialog_data fuzz target was shown it.
        Fault{"BackgroundOutsidePicturesFuzzInput", "fuzz/fon_outside_assets.json", kBroken,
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
              "data/characters.json: Characters[3]: Character 99 is not a character (0 to 26)"},
        Fault{"RosterSprite", "roster_sprite.json", "data/characters.json",
              "data/characters.json: Characters[3] (Strell): Sprite \"char_nobody\" names no picture (no "
              "pictures/char_nobody.svg or .png)"},
        Fault{"EnemyMissing", "enemies_missing.json", "data/enemies.json",
              "data/enemies.json: no record for the opponent ДухПирата (10)"},
        Fault{"EnemyTwice", "enemies_twice.json", "data/enemies.json",
              "data/enemies.json: Enemies[2] (Vesk): is listed again (first at Enemies[1])"},
        Fault{"EnemyClass", "enemies_class.json", "data/enemies.json",
              "data/enemies.json: Enemies[3] (Богомол): Lvl 5 is not a class (1 C to 4 S)"},
        Fault{"EnemyPicture", "enemies_picture.json", "data/enemies.json",
              "data/enemies.json: Enemies[2] (Flower): Sprite \"enemy_nowhere\" names no picture (no "
              "pictures/enemy_nowhere.svg or .png)"},
        Fault{"EnemyName", "enemies_name.json", "data/enemies.json",
              "data/enemies.json: Enemies[0] (EnemyPortal): NamePor..."},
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

// Two kinds of check meet in the item rows. A complaint about a record as written carries its
// position, such as Items[3], so reordering a fixture changes the expected text. A complaint from
// the story's side names the item alone, because it concerns what the scripts need: purchases of
// 110 coins against the 100 a hero starts with, or a class 3 item that must be bought at level 2.
constexpr const char* kItems = "data/items.json";
// Mission names run from 0 to 13, so 14 is the first invalid one, and a goal may be 0 to 24, where
// 0 means no goal. Steps also count from 0: a story that walks a mission to step 2 uses steps 0, 1
// and 2, so the fixture's 2 steps fall short of the 3 needed. The rows keep an absent text ("is
// missing") apart from a present but blank one ("is empty").
constexpr const char* kMissions = "data/missions.json";
// Neighbours are checked both ways: a listed name must be a place, and each place must be listed
// by some other one. Locations here start at 1, unlike mission goals, where 0 is allowed. The shop
// rows stand among the map rows but carry their own path; with 3 products the valid indexes are 0
// to 2, so Index 3 is rejected.
constexpr const char* kMap = "data/map.json";
// Handlers are checked in both directions too: an object may name only a handler its script has,
// and each handler of the script needs an object that calls it. One misspelling can break both
// rules, which the test accepts because both lines start with this path. The file stem selects the
// script, so the fixture used here for a bad handler, when placed at Nowhere.json, is reported for
// its name. A deleted layout is reported under the path it should have had.
constexpr const char* kVelgrad = "data/locations/Velgrad.json";

// The novel's records: items, missions, the map and the location layouts,
// each checked as written and against what the story's scripts expect.
INSTANTIATE_TEST_SUITE_P(
    NovelFaults, LintFault,
    ::testing::Values(
        Fault{"ItemTheStoryNeedsIsMissing", "items_story_item_missing.json", kItems,
              "data/items.json: no item \"Рак\" (the story gives, tests or sells it; without a record it has no "
              "cell and no name)"},
        Fault{"ItemOnlyBoughtIsNotOnSale", "items_not_for_sale.json", kItems,
              "data/items.json: \"Удочка\" is on sale nowhere (not a grocery, Sale 0) and nothing in the story "
              "gives it"},
        Fault{"ItemClass", "items_class.json", kItems,
              "data/items.json: Items[3] (\"Порошок\"): Lvl 5 is not a class (1 C, 2 B, 3 A, 4 S)"},
        Fault{"ItemPicture", "items_sprite.json", kItems,
              "data/items.json: Items[4] (\"Кремний\"): Sprite \"item_nothing\" names no picture (no "
              "pictures/item_nothing.svg or .png)"},
        Fault{"ItemNameText", "items_name_text.json", kItems,
              "data/items.json: Items[5] (\"Текстолит\"): NamePor is empty", "NameEng"},
        Fault{"ItemDuplicate", "items_duplicate.json", kItems,
              "data/items.json: Items[25] (\"Лапша\"): Name is used again (first at Items[0]); the item would be "
              "drawn twice"},
        Fault{"ItemDescriptionInTwoLanguages", "items_description_half.json", kItems,
              "data/items.json: Items[6] (\"Конденсатор\"): DescroptionPor is empty while another language has "
              "a description",
              "DescroptionEng"},
        Fault{"ItemWrongType", "items_wrong_type.json", kItems,
              "data/items.json: Items[7] (\"РукиДомашнихЗабот\"): Sale: must be a whole number, not text"},
        Fault{"ItemUnknownField", "items_unknown_field.json", kItems,
              "data/items.json: Items[8] (\"ПропускКарта\"): Price: unknown field, the game ignores it"},
        Fault{"MainStoryCostsMoreThanAHeroHas", "items_over_budget.json", kItems,
              "data/items.json: Tarvik's main story buys Порошок, Лапша x2, РукиДомашнихЗабот for 110 coins, more "
              "than the 100 a hero starts with (it pays none on the way)"},
        Fault{"ItemClassAboveTheStorysLevel", "items_class_too_high.json", kItems,
              "data/items.json: \"Лапша\" is class 3, but Tarvik must buy it at level 2 (the shop refuses a higher "
              "class)"},
        Fault{"NoItems", nullptr, kItems,
              "data/items.json: missing (the game reads it at the start of the novel scene)"},
        Fault{"MissionStepWithoutALanguage", "missions_step_text.json", kMissions,
              "data/missions.json: Missions[2] (Kep_3lvl_DarkHero), step 1: DescriptionEng is missing"},
        Fault{"MissionStepBlank", "missions_step_blank.json", kMissions,
              "data/missions.json: Missions[4] (ЛютыйГолод), step 2: DescriptionRus is empty"},
        Fault{"UnknownMission", "missions_unknown.json", kMissions,
              "data/missions.json: Missions[14]: Name 14 is not a mission (0 to 13)"},
        Fault{"MissionWithoutRecord", "missions_missing.json", kMissions,
              "data/missions.json: no record for КоролеваПауков (13) (adding it would do nothing)"},
        Fault{"MissionOfTheWrongHero", "missions_hero.json", kMissions,
              "data/missions.json: Missions[9] (КулычныеБои): Player must be Voviz (1): the story plays it as that "
              "hero, and the panel lists it only for its hero"},
        Fault{"MissionWithTooFewSteps", "missions_few_steps.json", kMissions,
              "data/missions.json: Missions[0] (LostIdentity): has 2 steps; the story walks it to step 2, so it "
              "needs at least 3 (with fewer, NextStep completes it early)"},
        Fault{"MissionGoalNotALocation", "missions_goal.json", kMissions,
              "data/missions.json: Missions[5] (Kep_4lvl_ВирусШтаб), step 0: NameLoc 25 is not a location (0 Start "
              "= no goal, to 24)"},
        Fault{"MissionIcon", "missions_icon.json", kMissions,
              "data/missions.json: Missions[6] (Kep_5lvl_ТарвикСпасиДев): Icon \"mission_nothing\" names no "
              "picture (no pictures/mission_nothing.svg or .png)"},
        Fault{"MissionTitle", "missions_title.json", kMissions,
              "data/missions.json: Missions[7] (Kep_6lvl_ВирусПриставка): TitlePor is missing"},
        Fault{"NoMissions", nullptr, kMissions,
              "data/missions.json: missing (the game reads it at the start of the novel scene)"},
        Fault{"MapPlaceNothingReaches", "map_unreached.json", kMap,
              "data/map.json: Places[0] (\"Hub\"): no other place lists it as a neighbour, so the map never "
              "lights it"},
        Fault{"MapUnknownNeighbour", "map_unknown_place.json", kMap,
              "data/map.json: Places[1] (\"Waterfall\"): neighbour \"Atlantis\" is not a place"},
        Fault{"GemPackWithoutProduct", "shop_index.json", "data/shop.json",
              "data/shop.json: GemPacks[2]: Index 3 names no product (there are 3)"},
        Fault{"ShopFileMissing", nullptr, "data/shop.json",
              "data/shop.json: missing (the shop has no packs without it)"},
        Fault{"MapRuledPlaceMissing", "map_ruled_place.json", kMap,
              "data/map.json: no place named \"Waterfall\" (the map's own rule for it then never applies)"},
        Fault{"MapLocationOnNoPlace", "map_location_lost.json", kMap,
              "data/map.json: Vigiriya (9) belongs to no place (the map lights nothing there, and a goal there has "
              "no marker)"},
        Fault{"MapUnknownLocation", "map_unknown_location.json", kMap,
              "data/map.json: Places[2] (\"HighwayB\"): _nameLocs[2] 30 is not a location of the map (1 Portal to "
              "24 Kagiyar)"},
        Fault{"MapPicture", "map_sprite.json", kMap,
              "data/map.json: Places[2] (\"HighwayB\"): Sprite \"map_nothing\" names no picture (no "
              "pictures/map_nothing.svg or .png)"},
        Fault{"MapPlaceWithoutLocations", "map_empty_place.json", kMap,
              "data/map.json: Places[1] (\"Waterfall\"): _nameLocs is empty (a click travels to its first "
              "location)"},
        Fault{"LayoutUnknownHandler", "layout_unknown_handler.json", kVelgrad,
              "data/locations/Velgrad.json: Objects[0] (\"ClickHome\"): Handler \"ClickHom\" is not a handler of "
              "the Velgrad script (ClickHome, ClickShop, ClickVigiriya)"},
        Fault{"LayoutHandlerNobodyCalls", "layout_unbound_handler.json", kVelgrad,
              "data/locations/Velgrad.json: no object calls ClickShop: that part of the Velgrad script can never be "
              "reached"},
        Fault{"LayoutPicture", "layout_sprite.json", kVelgrad,
              "data/locations/Velgrad.json: Objects[1] (\"ClickShop\"): Sprite \"obj_nothing\" names no picture "
              "(no pictures/obj_nothing.svg or .png)"},
        Fault{"LayoutBackground", "layout_background.json", kVelgrad,
              "data/locations/Velgrad.json: Background \"bg_nothing\" names no picture (no pictures/bg_nothing.svg "
              "or .png)"},
        Fault{"LayoutDuplicateName", "layout_duplicate_name.json", kVelgrad,
              "data/locations/Velgrad.json: Objects[2] (\"ClickHome\"): Name is used again (first at Objects[0] "
              "(\"ClickHome\"))"},
        Fault{"LayoutRectWithoutArea", "layout_rect.json", kVelgrad,
              "data/locations/Velgrad.json: Objects[1] (\"ClickShop\"): Rect has no area (width and height must be "
              "above 0)"},
        Fault{"LayoutPlaceListEntry", "layout_locbttn.json", kVelgrad,
              "data/locations/Velgrad.json: LocBttn[1]: Obj \"ClickPark\" is not an object of this layout"},
        Fault{"LayoutLabelInTwoLanguages", "layout_text.json", kVelgrad,
              "data/locations/Velgrad.json: Objects[1] (\"ClickShop\"): TextPor is missing"},
        Fault{"LayoutUnknownField", "layout_unknown_field.json", kVelgrad,
              "data/locations/Velgrad.json: Objects[0] (\"ClickHome\"): OnClick: unknown field, the game ignores "
              "it"},
        Fault{"LayoutFieldTheScriptNeeds", "layout_missing_field.json", "data/locations/Dump.json",
              "data/locations/Dump.json: no object \"_don\": the Dump script shows, hides or taps it by that name"},
        Fault{"LayoutHandlerOfAChild", "layout_nested_handler.json", "data/locations/HomeKitchen.json",
              "data/locations/HomeKitchen.json: Objects[1] (\"_orlen\").Children[0] (\"_white\"): Handler \"Sleep\" is not a "
              "handler of the HomeKitchen script (ClickOrlen, ClickKitchen, JumpBedroom, JumpHallway, Exit)"},
        Fault{"LayoutOfNoLocation", "layout_unknown_handler.json", "data/locations/Nowhere.json",
              "data/locations/Nowhere.json: \"Nowhere\" is not a location (the file stem is the Location's name, "
              "such as Portal)"},
        Fault{"LocationWithoutLayout", nullptr, "data/locations/Bar.json",
              "data/locations/Bar.json: missing: the location Bar has no layout"},
        Fault{"NoLayoutsFolder", nullptr, "data/locations",
              "data/locations: no such folder (every location needs its layout)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// These rows share one fixture that holds several faults, so each run prints more than the line
// its row looks for. The instantiation below passes no naming lambda, so GoogleTest numbers the
// tests 0 to 2 and a row's name appears only through PrintTo; inserting a row shifts the numbers
// after it. LintFault can still be used here because members of an unnamed namespace are visible
// in the rest of the same source file. The prefix DuelFaults has to differ from those of the other
// two tables, since all three instantiate the same suite.
constexpr const char* kDuels = "data/duels.json";

// The duel's opponents and wheel: what the hero sheet's button can open.
INSTANTIATE_TEST_SUITE_P(
    DuelFaults, LintFault,
    ::testing::Values(Fault{"DuelWheelWithoutEightSlices", "duels_spoilt.json", kDuels,
                            "data/duels.json: Segments has 7 slices; the wheel has 8"},
                      Fault{"DuelOpponentTheButtonCanPickIsMissing", "duels_spoilt.json", kDuels,
                            "data/duels.json: no opponent named \"Паучиха\" (the hero sheet's duel button can pick "
                            "it)"},
                      Fault{"DuelOpponentWithoutHealth", "duels_spoilt.json", kDuels,
                            "data/duels.json: Enemes[0]: HP 0 must be above 0"}));
