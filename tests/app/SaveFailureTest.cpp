#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "state/SS.h"
#include "support/GameFixture.h"

namespace {

// A full disk for this process: files stop growing past a few hundred
// bytes (Save.json is larger), and the write fails instead of killing us.
class FullDisk {
 public:
  FullDisk() {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{512, saved_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

class SaveFailure : public GameFixture {};

TEST_F(SaveFailure, ThePlayerIsToldTheOldFileStaysAndTheNextSaveTriesAgain) {
  struct Case {
    const char* locale;
    const char* text;
  };
  const Case cases[] = {
      {"ru_RU.UTF-8", "Не удалось сохранить прогресс: File too large."},
      {"en_US.UTF-8", "Progress could not be saved: File too large."},
      {"pt_BR.UTF-8", "Não foi possível salvar o progresso: File too large."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    std::filesystem::remove(data / "Save.json");
    Start(c.locale);
    // Saved before the start screen is up: once it is, it asks in English.
    ASSERT_EQ(Run("save\n"), ScriptRunner::kOk) << err.str();
    {
      // The game goes on in the street, where the device's language stays.
      Json save = ReadJson("Save.json");
      save["CrntLoc"] = 4;
      std::ofstream(data / "Save.json") << save.dump();
    }
    const std::string good = ReadFile("Save.json");
    Start(c.locale, false);
    game->Step();
    {
      FullDisk full;
      SS::sv->Gem = 77;
      Game::SaveAll();
      EXPECT_TRUE(game->LastSaveFailed());
      game->Step();
    }
    EXPECT_EQ(ReadFile("Save.json"), good) << "the last good file is kept";
    for (int frame = 0; frame < 300; ++frame) game->Step();  // the line types out
    const Json dialogs = game->Snapshot()["dialogs"];
    ASSERT_EQ(dialogs.size(), 1u) << "a notification is open";
    EXPECT_EQ(dialogs[0]["text"].get<std::string>(), c.text);
    Game::SaveAll();  // room again
    EXPECT_FALSE(game->LastSaveFailed());
    EXPECT_EQ(ReadJson("Save.json")["Gem"], 77);
  }
}

TEST_F(SaveFailure, ScriptEndingOnAFailedSaveExitsNonZero) {
  Start();
  ASSERT_EQ(Run("frames 1\n"), ScriptRunner::kOk);
  Start("en_US.UTF-8", false);
  FullDisk full;
  EXPECT_EQ(Run("frames 1\n"), ScriptRunner::kExpectFailed);  // the quit at the end saves
  EXPECT_NE(err.str().find("could not be saved"), std::string::npos) << err.str();
}

TEST_F(SaveFailure, SavedLanguageOutsideTheTablesTakesTheDevicesLanguage) {
  for (const char* text : {R"({"Lang":7,"Gem":9})", R"({"Lang":-1,"Gem":9})"}) {
    WriteFile("Save.json", text);
    Start("pt_BR.UTF-8");
    EXPECT_EQ(Run("expect save.Lang 2\nexpect save.Gem 9\n"), ScriptRunner::kOk) << text << err.str();
    EXPECT_TRUE(Debug::Contains("is not one of the game's; the device language is used")) << text;
  }
}

TEST_F(SaveFailure, TemporariesLeftByAKilledSaveAreRemovedAtStart) {
  WriteFile(".Save.json.Ab12Cd", "partial");
  WriteFile(".SaveT.json.xY98zW", "partial");
  WriteFile("keep.txt", "mine");
  Start();
  EXPECT_FALSE(std::filesystem::exists(data / ".Save.json.Ab12Cd"));
  EXPECT_FALSE(std::filesystem::exists(data / ".SaveT.json.xY98zW"));
  EXPECT_TRUE(std::filesystem::exists(data / "keep.txt"));
}

}  // namespace
