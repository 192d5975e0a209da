/*
 * Tests how save files are read from disk and written back. Load has three results here: Loaded
 * for a file that fits, Mended when single values were clamped or dropped, and Damaged when the
 * file cannot be used, in which case the record passed in stays as it was. After a mend the
 * original is found beside the save under its own name plus .damaged- and a suffix, and the log
 * tells what was wrong. Each test has a temporary directory of its own.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <cfloat>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/Debug.h"
#include "platform/FileStorage.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessDevice.h"
#include "state/SS.h"
#include "state/ST.h"
#include "state/SaveFile.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Resolved through __FILE__, so the source tree must be present when the tests run.
const fs::path kFixtures = fs::path(__FILE__).parent_path() / "fixtures";

// Binary mode keeps the bytes as they are for exact comparison; a file that cannot be opened reads
// as an empty string.
std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class SaveFiles : public ::testing::Test {
 protected:
  TempDir dir;
  FileStorage storage{dir.path()};
  HeadlessDevice device{"pt_BR.UTF-8"};
  fs::path save = dir / "Save.json";

  void SetUp() override {
    Platform::Install(&storage, &device);
    Debug::SetEcho(false);
    Debug::ClearLines();
  }
  void TearDown() override {
    Platform::Install(nullptr, nullptr);
    Debug::SetEcho(true);
  }
  void Put(const fs::path& file, const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }
  // The files kept aside beside `file`, by their text.
  std::vector<std::string> KeptAside(const fs::path& file) const {
    std::vector<std::string> kept;
    // Directory order is unspecified, so the result can be compared as a whole only while there is
    // at most one copy.
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(file.filename().string() + ".damaged-")) kept.push_back(Slurp(entry.path()));
    }
    return kept;
  }
};

TEST_F(SaveFiles, ASaveOfTheEarlierBuildLoadsAndIsWrittenBackByteForByte) {
  const std::string landed = Slurp(kFixtures / "landed-Save.json");
  Put(save, landed);
  SS::Save record;
  ASSERT_EQ(SaveFile::Load(save, record), SaveFile::Result::Loaded);
  EXPECT_EQ(record.Lang, lng::por);
  ASSERT_EQ(record.Dialogs.size(), 14u);
  EXPECT_EQ(record.Dialogs[7].Name, "start");
  EXPECT_TRUE(record.Dialogs[7].Remove);
  ASSERT_TRUE(record.SaveVrbls && record.SaveVrbls->size() == 2);
  EXPECT_EQ((*record.SaveVrbls)[1]->crnt, "null(1)");
  EXPECT_FLOAT_EQ(record.MusicFill, 0.92f);
  // Field order, number formatting and text all have to survive reading and dumping for these
  // bytes to match.
  EXPECT_EQ(SaveFile::Dump(Json(record)), landed) << "the format of the file is unchanged";
  EXPECT_TRUE(KeptAside(save).empty());

  const std::string arcade = Slurp(kFixtures / "landed-SaveT.json");
  Put(dir / "SaveT.json", arcade);
  ST::Save arcadeRecord;
  ASSERT_EQ(SaveFile::Load(dir / "SaveT.json", arcadeRecord), SaveFile::Result::Loaded);
  EXPECT_EQ(SaveFile::Dump(Json(arcadeRecord)), arcade);
}

TEST_F(SaveFiles, FirstSaveMatchesTheGoldenFile) {
  // A new game's record, saved as the game saves it: compact, keys in order, short floats.
  SS::sv = std::make_shared<SS::Save>();
  SS::sv->Player = SS::sv->Tarvik;
  SS::sv->Lang = lng::eng;
  Vrbl::Vrbls = Vrbl::DefaultList();
  SS::path = save.string();
  // Quit takes no arguments: the record and the path come from the static SS members set above.
  ASSERT_TRUE(SS::Quit());
  EXPECT_EQ(Slurp(save), Slurp(kFixtures / "first-Save.json"));
}

// One table of values a save may hold that do not fit their fields. Each
// file also holds a good value, which must survive the mending.
struct OutOfRange {
  const char* name;
  const char* text;
  std::function<void(const SS::Save&)> check;
  const char* logged;
};

TEST_F(SaveFiles, OutOfRangeValuesAreClampedOrKeepTheirDefaultAndTheOriginalIsKept) {
  // Whole numbers outside int are clamped, also when written as floats: 1e10 becomes INT_MAX, and
  // -2147483649, one below INT_MIN, becomes INT_MIN. 18446744073709551615 would turn into -1 if
  // taken as a signed 64-bit number, so it matters that it is called too large. Values that are
  // not whole numbers, such as true or 1.5, are not converted and leave Gem at its default of 5.
  // In a list the bad element is dropped and named by its place: [1,"two",3] gives 1 and 3, with
  // ComliteEnemy[1] in the log.
  const OutOfRange cases[] = {
      {"FloatTooLargeForInt", R"({"Gem":1e10,"SecondsReward":7})", [](const SS::Save& s) { EXPECT_EQ(s.Gem, INT_MAX); },
       "Gem: 10000000000.0 is too large; clamped"},
      {"FloatTooSmallForInt", R"({"Gem":-8E15,"SecondsReward":7})", [](const SS::Save& s) { EXPECT_EQ(s.Gem, INT_MIN); },
       "Gem: -8e+15 is too small; clamped"},
      {"UnsignedPastTheRange", R"({"Gem":18446744073709551615,"SecondsReward":7})",
       [](const SS::Save& s) { EXPECT_EQ(s.Gem, INT_MAX); }, "Gem: 18446744073709551615 is too large"},
      {"IntegerPastTheRange", R"({"Gem":-2147483649,"SecondsReward":7})",
       [](const SS::Save& s) { EXPECT_EQ(s.Gem, INT_MIN); }, "Gem: -2147483649 is too small"},
      {"BooleanForInt", R"({"Gem":true,"SecondsReward":7})", [](const SS::Save& s) { EXPECT_EQ(s.Gem, 5); },
       "Gem: must be a whole number, not boolean; the default is kept"},
      {"FractionForInt", R"({"Gem":1.5,"SecondsReward":7})", [](const SS::Save& s) { EXPECT_EQ(s.Gem, 5); },
       "Gem: must be a whole number, not number; the default is kept"},
      {"HugeCoinsInAHero", R"({"Tarvik":{"Coins":1e300,"LVL":3},"SecondsReward":7})",
       [](const SS::Save& s) {
         EXPECT_EQ(s.Tarvik->Coins, INT_MAX);
         EXPECT_EQ(s.Tarvik->LVL, 3);
       },
       "Tarvik.Coins: 1e+300 is too large; clamped"},
      {"FloatPastFloat", R"({"MusicFill":-1e300,"SecondsReward":7})",
       [](const SS::Save& s) { EXPECT_EQ(s.MusicFill, -FLT_MAX); }, "MusicFill: -1e+300 is too small"},
      {"BadListElementIsLeftOut", R"({"ComliteEnemy":[1,"two",3],"SecondsReward":7})",
       [](const SS::Save& s) { EXPECT_EQ(s.ComliteEnemy, (std::vector<EnemyEnum>{EnemyEnum(1), EnemyEnum(3)})); },
       "ComliteEnemy[1]: must be a whole number, not string"},
  };
  for (const OutOfRange& c : cases) {
    SCOPED_TRACE(c.name);
    // Copies from earlier cases would otherwise turn up in KeptAside below.
    for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove(entry);
    Debug::ClearLines();
    Put(save, c.text);
    SS::Save record;
    ASSERT_EQ(SaveFile::Load(save, record), SaveFile::Result::Mended);
    EXPECT_EQ(record.SecondsReward, 7);
    c.check(record);
    EXPECT_TRUE(Debug::Contains(c.logged)) << (Debug::Lines().empty() ? "" : Debug::Lines().front().text);
    // The copy holds the text as it was before mending, so the value behind a clamp can still be
    // looked up.
    EXPECT_EQ(KeptAside(save), std::vector<std::string>{c.text});
  }
  // The arcade record reads the same way.
  Put(dir / "SaveT.json", R"({"LvlKepler":8E15,"LvlTowerView":4})");
  ST::Save arcade;
  ASSERT_EQ(SaveFile::Load(dir / "SaveT.json", arcade), SaveFile::Result::Mended);
  EXPECT_EQ(arcade.LvlKepler, INT_MAX);
  EXPECT_EQ(arcade.LvlTowerView, 4);
}

TEST_F(SaveFiles, WhatIsNotASaveFileIsKeptAsideAndTheGameStartsFresh) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* logged;
  };
  // Reading these in the usual way would go wrong: opening a fifo without a writer blocks,
  // /dev/zero has no end, and 100000 nested brackets can exhaust the stack of a recursive parser.
  const Case cases[] = {
      // Sparse: as large as the limit plus one, without filling the disk.
      {"TooLarge", [](const fs::path& f) { std::ofstream(f) << "{}"; fs::resize_file(f, FileIO::kMaxFileSize + 1); },
       "it is larger than 16 MB"},
      {"Fifo", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, "it is not a regular file"},
      {"Device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, "it is not a regular file"},
      {"Directory", [](const fs::path& f) { fs::create_directory(f); }, "it is a directory"},
      {"NestedTooDeep", [](const fs::path& f) { std::ofstream(f) << "{\"x\":" << std::string(100000, '[') << "}"; },
       "nested more than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove_all(entry);
    Debug::ClearLines();
    c.make(save);
    SS::Save record;
    // Not the default of 5, so a record replaced by a fresh one would be noticed.
    record.Gem = 9;
    ASSERT_EQ(SaveFile::Load(save, record), SaveFile::Result::Damaged);
    EXPECT_EQ(record.Gem, 9) << "the caller's record is untouched";
    EXPECT_TRUE(Debug::Contains(c.logged));
    EXPECT_FALSE(fs::exists(fs::symlink_status(save))) << "moved aside, so the next save can write the file";
    // KeptAside is of no use here: it reads what it finds, and would hang on the fifo or on
    // /dev/zero.
    EXPECT_TRUE(Debug::Contains("it was kept as"));
  }
}

}  // namespace
