#include "support/GameFixture.h"

#include "engine/SceneManager.h"
#include "state/SS.h"
#include "state/ST.h"

namespace {

class StartSequence : public GameFixture {};

TEST_F(StartSequence, FirstStartWritesDefaultsAndTheDeviceLanguage) {
  struct Case {
    const char* locale;
    int lang;
  };
  const Case cases[] = {{"uk_UA.UTF-8", 0}, {"be_BY", 0}, {"ru_RU.UTF-8", 0}, {"es_ES.UTF-8", 2},
                        {"pt_BR.UTF-8", 2}, {"de_DE.UTF-8", 1}, {"C", 1}};
  for (const Case& k : cases) {
    std::filesystem::remove(data / "Save.json");
    Start(k.locale);
    // Saved before the start screen is up: once it is, it asks in English.
    ASSERT_EQ(Run("save\n"), ScriptRunner::kOk) << err.str();
    const Json save = ReadJson("Save.json");
    EXPECT_EQ(save["Lang"], k.lang) << k.locale;
    EXPECT_EQ(save.size(), 26u);
    EXPECT_EQ(save["Gem"], 5);
    EXPECT_EQ(save["ActivePortal"], true);
    EXPECT_EQ(save["MusicFill"].dump(), "0.92");
    EXPECT_EQ(save["SoundFill"], 1);
    EXPECT_EQ(save["Player"], save["Tarvik"]);
    EXPECT_TRUE(Debug::Contains("device language"));
  }
  EXPECT_EQ(ReadJson("SaveT.json").dump(),
            R"({"LvlTowerView":1,"ReservLvl":[],"ExpT360":0.0,"LvlKepler":1,"FillProgress":0.0,"NewCharacter":false})");
}

TEST_F(StartSequence, PlayerIsTheTarvikSlotUntilTheFileIsReadBack) {
  Start();
  game->Step();
  EXPECT_EQ(SS::sv->Player, SS::sv->Tarvik);
  game->Quit();
  Start("en_US", false);  // a scene reload in the same process reads the file
  game->Step();
  EXPECT_NE(SS::sv->Player, SS::sv->Tarvik);
  EXPECT_EQ(*SS::sv->Player, *SS::sv->Tarvik);
}

TEST_F(StartSequence, ASecondStartKeepsTheSavedLanguage) {
  Start("ru_RU.UTF-8");
  // Past the start screen (which asks in English every time it is shown).
  ASSERT_EQ(Run("goto Velgrad\nwait 1.2\n"), ScriptRunner::kOk);  // the quit hooks save
  Start("de_DE.UTF-8");
  ASSERT_EQ(Run("expect save.Lang 0\n"), ScriptRunner::kOk) << err.str();
  EXPECT_FALSE(Debug::Contains("device language: de"));
}

TEST_F(StartSequence, PauseWritesResumeDoesNot) {
  Start();
  game->Step();
  EXPECT_FALSE(std::filesystem::exists(data / "Save.json"));
  game->Pause();
  ASSERT_TRUE(std::filesystem::exists(data / "Save.json"));
  ASSERT_TRUE(std::filesystem::exists(data / "SaveT.json"));
  SS::sv->Gem = 9;
  ST::sv->LvlKepler = 3;
  game->Resume();
  EXPECT_EQ(ReadJson("Save.json")["Gem"], 5);
  EXPECT_EQ(ReadJson("SaveT.json")["LvlKepler"], 1);
  game->Pause();
  EXPECT_EQ(ReadJson("Save.json")["Gem"], 9);
  EXPECT_EQ(ReadJson("SaveT.json")["LvlKepler"], 3);
}

TEST_F(StartSequence, StoryVariablesLiveInTheSavedList) {
  Start();
  game->Step();
  Vrbl::Set(Value::YesNo, "yes(2)");
  Game::SaveAll();
  const Json save = ReadJson("Save.json");
  EXPECT_EQ(save["SaveVrbls"][1]["Name"], 0);
  EXPECT_EQ(save["SaveVrbls"][1]["crnt"], "yes(2)");

  Start("en_US", false);  // scene change: the save component loads the file again
  game->Step();
  EXPECT_EQ(Vrbl::Vrbls, SS::sv->SaveVrbls) << "the live list is the record's own list";
  Vrbl::Set(Value::YesNo, "no(3)");
  Game::SaveAll();
  EXPECT_EQ(ReadJson("Save.json")["SaveVrbls"][1]["crnt"], "no(3)");
}

TEST_F(StartSequence, ArcadeSavesOpenTheArcadeScene) {
  WriteFile("Save.json", R"({"CrntScene":1,"Gem":7})");
  Start();
  EXPECT_EQ(game->device().Orientation(), ScreenOrientation::Portrait);
  ASSERT_EQ(SceneManager::LoadRequests(), (std::vector<std::string>{"FireBalls"}));
  game->Step();  // the load completes after the frame
  EXPECT_EQ(game->scene().name(), "FireBalls");
  EXPECT_EQ(SceneManager::LoadRequests().size(), 1u) << "the arcade scene must not load itself again";
  EXPECT_EQ(SS::sv->Gem, 7);
  EXPECT_EQ(game->device().Orientation(), ScreenOrientation::Portrait);
}

TEST_F(StartSequence, NovelSavesAreLandscape) {
  WriteFile("Save.json", R"({"CrntScene":0})");
  Start();
  EXPECT_EQ(game->device().requests(), (std::vector<ScreenOrientation>{ScreenOrientation::Landscape}));
  EXPECT_TRUE(SceneManager::LoadRequests().empty());
}

TEST_F(StartSequence, DamagedFilesAreKeptAndTheGameStarts) {
  // A file that is not a JSON object starts the game from the defaults. A
  // file with a wrong value keeps its other values, the field its default;
  // either way the original is kept aside as it was.
  enum Fate { Intact, Mended, Damaged };
  struct Case {
    const char* text;
    Fate save;
    Fate arcade;  // the same text in SaveT.json
  };
  const Case cases[] = {
      {"{\"Gem\": 5,", Damaged, Damaged},                     // cut off by a crash
      {"[1, 2]", Damaged, Damaged},                           // not an object at the top
      {"{\"Gem\": \"five\"}", Mended, Intact},                 // a text where a number belongs
      {"{\"Tarvik\": [1]}", Mended, Intact},                   // a list where a record belongs
      {"{\"SaveVrbls\": [{\"Name\": \"YesNo\"}]}", Mended, Intact},  // an enumeration as a text
      {"\xff\xfe garbage", Damaged, Damaged},
      {"{\"LvlKepler\": \"high\", \"Gem\": [5]}", Mended, Mended},
  };
  for (const auto& [text, save, arcade] : cases) {
    for (const auto& entry : std::filesystem::directory_iterator(data.path())) std::filesystem::remove(entry);
    WriteFile("Save.json", text);
    WriteFile("SaveT.json", text);
    Debug::ClearLines();
    Start("pt_BR");
    // Only a first start takes the device's language; a mended file without Lang has the record's default.
    const std::string lang = save == Damaged ? "2" : "0";
    ASSERT_EQ(Run("expect save.Gem 5\nexpect save.Lang " + lang + "\nexpect arcade.LvlKepler 1\n"), ScriptRunner::kOk)
        << text << "\n" << err.str();
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
      const std::string name = entry.path().filename().string();
      if (name.find(".damaged-") == std::string::npos) continue;
      ++kept;
      std::ifstream in(entry.path());
      std::stringstream s;
      s << in.rdbuf();
      EXPECT_EQ(s.str(), text) << "the damaged file is kept as it was";
    }
    EXPECT_EQ(kept, (save != Intact) + (arcade != Intact)) << text;
    EXPECT_EQ(Debug::Contains("Save.json is damaged"), save == Damaged) << text;
    EXPECT_EQ(Debug::Contains("SaveT.json is damaged"), arcade == Damaged) << text;
    EXPECT_EQ(Debug::Contains("the original of " + (data.path() / "Save.json").string()), save == Mended) << text;
    EXPECT_EQ(ReadJson("Save.json")["Gem"], 5) << "the new save is whole";
  }
}

TEST_F(StartSequence, MissingKeysKeepDefaultsAndOldSavesWithoutVariablesStillSave) {
  WriteFile("Save.json", R"({"Gem":12,"Unknown":{"x":1}})");
  Start();
  game->Step();
  EXPECT_EQ(SS::sv->Gem, 12);
  EXPECT_TRUE(SS::sv->ActivePortal);
  EXPECT_EQ(Vrbl::Get(Value::YesNo), "");
  Vrbl::Set(Value::YesNo, "null(1)");
  Game::SaveAll();
  const Json save = ReadJson("Save.json");
  ASSERT_EQ(save["SaveVrbls"].size(), 1u);
  EXPECT_EQ(save["SaveVrbls"][0]["crnt"], "null(1)");
  EXPECT_FALSE(save.contains("Unknown"));
}

}  // namespace
