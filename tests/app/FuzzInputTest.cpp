// Inputs the save and script fuzz targets once failed on, byte for byte,
// so each fault stays fixed without a fuzz build.
#include <climits>
#include <filesystem>
#include <functional>

#include "platform/FileStorage.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessDevice.h"
#include "state/SS.h"
#include "state/SaveFile.h"
#include "support/GameFixture.h"

namespace {

namespace fs = std::filesystem;

const fs::path kInputs = fs::path(__FILE__).parent_path() / "fixtures" / "fuzz";

std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A test name from a file name.
std::string Stem(const char* file) { return fs::path(file).stem().string(); }

class FuzzInputs : public GameFixture {
 protected:
  void Put(const std::string& name, const std::string& text) const {
    std::ofstream(data / name, std::ios::binary) << text;
  }
  // The files kept aside beside Save.json, by their text.
  std::vector<std::string> KeptAside() const {
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(data.path())) {
      if (entry.path().filename().string().starts_with("Save.json.damaged-")) kept.push_back(Slurp(entry.path()));
    }
    return kept;
  }
  void Empty() const {
    for (const auto& entry : fs::directory_iterator(data.path())) fs::remove_all(entry);
  }
};

struct SaveInput {
  const char* file;
  const char* path;  // where the field sits in the game's snapshot
  std::function<int(const SS::Save&)> field;
};
void PrintTo(const SaveInput& c, std::ostream* os) { *os << c.file; }

class FuzzSaves : public FuzzInputs, public ::testing::WithParamInterface<SaveInput> {};

// Numbers too large for their field once went through an undefined
// float-to-integer conversion; now they are clamped and the file mended.
TEST_P(FuzzSaves, NumbersTooLargeForTheirFieldAreClamped) {
  const SaveInput& c = GetParam();
  const std::string text = Slurp(kInputs / "save" / c.file);
  ASSERT_FALSE(text.empty());

  // The loader itself, as the game calls it.
  Put("Save.json", text);
  {
    FileStorage storage(data.path());
    HeadlessDevice device("en_US.UTF-8", true);
    Platform::Install(&storage, &device);
    SS::Save record;
    const SaveFile::Result result = SaveFile::Load(data / "Save.json", record);
    Platform::Install(nullptr, nullptr);
    ASSERT_EQ(result, SaveFile::Result::Mended);
    EXPECT_EQ(c.field(record), INT_MAX);
  }
  EXPECT_EQ(KeptAside(), std::vector<std::string>{text});

  // And a game started from the file plays on it.
  Empty();
  Put("Save.json", text);
  Start();
  ASSERT_EQ(Run("frames 3\n"), ScriptRunner::kOk) << err.str();
  const Json snapshot = game->Snapshot();
  ASSERT_TRUE(snapshot.contains(Json::json_pointer(c.path))) << snapshot.dump();
  EXPECT_EQ(snapshot.at(Json::json_pointer(c.path)), INT_MAX);
  EXPECT_TRUE(Debug::Contains("clamped to the field's range"));
  EXPECT_EQ(KeptAside(), std::vector<std::string>{text});
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, FuzzSaves,
    ::testing::Values(SaveInput{"huge_number_in_enum_field.json", "/save/SaveVrbls/0/Name",
                                [](const SS::Save& s) { return static_cast<int>(s.SaveVrbls->at(0)->Name); }},
                      SaveInput{"huge_number_in_int_field.json", "/save/Player/Coins",
                                [](const SS::Save& s) { return s.Player->Coins; }}),
    [](const auto& info) { return Stem(info.param.file); });

struct ScriptInput {
  const char* file;
  ScriptRunner::Exit exit;
  const char* line;  // the message's start after the file name
  const char* said;  // a part of the message
};
void PrintTo(const ScriptInput& c, std::ostream* os) { *os << c.file; }

class FuzzScripts : public FuzzInputs, public ::testing::WithParamInterface<ScriptInput> {};

// Each script ends as its fault's fix says, under the name of its file.
TEST_P(FuzzScripts, EndWithTheirExitAndNameTheLine) {
  const ScriptInput& c = GetParam();
  Start();
  fs::remove(data / "Save.json");
  ScriptRunner runner(*game, c.file, out, err);
  EXPECT_EQ(runner.Run(Slurp(kInputs / "script" / c.file)), c.exit) << err.str();
  EXPECT_EQ(err.str().rfind(std::string(c.file) + c.line, 0), 0u) << err.str();
  EXPECT_NE(err.str().find(c.said), std::string::npos) << err.str();
  if (c.exit == ScriptRunner::kScriptError) {
    EXPECT_EQ(game->Snapshot()["frame"], 0);
  } else {
    EXPECT_TRUE(fs::exists(data / "Save.json"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, FuzzScripts,
    ::testing::Values(
        // Numbers past what the runner's counts hold are refused before a frame plays.
        ScriptInput{"choose_huge_number.vgs", ScriptRunner::kScriptError, ":1: ",
                    "choose takes a number from 1 to 1000, not 1e20"},
        ScriptInput{"frames_huge_number.vgs", ScriptRunner::kScriptError, ":1: ",
                    "frames takes a number from 0 to 36288000"},
        ScriptInput{"wait_huge_number.vgs", ScriptRunner::kScriptError, ":1: ", "seconds is more than one command plays"},
        // A text that is not UTF-8 is shown with a replacement character, and
        // the run still ends with its save.
        ScriptInput{"expect_invalid_utf8.vgs", ScriptRunner::kExpectFailed, ":2: ", "\xEF\xBF\xBD"}),
    [](const auto& info) { return Stem(info.param.file); });

}  // namespace
