// The way between the novel and the arcade, played as the game plays it:
// the loading panels' waits, what they save and when, and what the novel
// finds when the player comes back.
#include <algorithm>

#include "arcade/LoadingPrefabs.h"
#include "arcade/LoadingScreen.h"
#include "engine/SceneManager.h"
#include "engine/ui/Screen.h"
#include "missions/MissionManager.h"
#include "state/SS.h"
#include "state/ST.h"
#include "support/GameFixture.h"

namespace {

constexpr long kArcadeFrames = 603;  // the bar's 10 s at 1/60 s, and the frames that let the scene in
constexpr long kNovelFrames = 302;   // the 5 s wait, and the frame after it

class SceneSwitch : public GameFixture {
 protected:
  std::string Running() const { return game->scene().name(); }

  // Frames played until `scene` runs; -1 when it did not come within `most`.
  long FramesUntil(const std::string& scene, long most) {
    for (long n = 0; n <= most; ++n) {
      if (Running() == scene) return n;
      game->Step();
    }
    return -1;
  }
  // A field of a record as it stands on disk; null when the file or the field is missing.
  Json Saved(const std::string& file, const std::string& field) const {
    if (!std::filesystem::exists(data / file)) return nullptr;
    return ReadJson(file).value(field, Json());
  }
  Json Loading() const { return game->Snapshot().value("loading", Json()); }
  // Runner lines without the quit that ends a whole script: its save would
  // hide what the panels wrote themselves.
  void Lines(const std::string& script) {
    ScriptRunner runner(*game, "test.vgs", out, err);
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) ASSERT_TRUE(runner.RunLine(line)) << line << ": " << err.str();
  }

  // A game under way in the novel, past the start screen.
  void StartInTheNovel(const std::string& save = R"({"CrntLoc":3,"Lang":1})") {
    WriteFile("Save.json", save);
    Start();
    game->Step();
  }
  // A game left in the arcade: the novel sends it there as it starts.
  void StartInTheArcade(const std::string& save = R"({"CrntScene":1,"CrntLoc":3,"Lang":1})",
                        const std::string& arcade = R"({"LvlKepler":1})") {
    WriteFile("Save.json", save);
    WriteFile("SaveT.json", arcade);
    Start();
    ASSERT_EQ(FramesUntil("FireBalls", 2), 1);
    game->Step();
  }
};

TEST_F(SceneSwitch, IntoTheArcadeSavesBothRecordsAtOnceAndTurnsToPortrait) {
  StartInTheNovel();
  SS::sv->Gem = 42;  // changed in play, not saved yet
  ST::sv->LvlKepler = 3;
  Lines("load-scene arcade\n");
  EXPECT_EQ(Running(), "Novella") << "the arcade comes only after the bar";
  EXPECT_EQ(Saved("Save.json", "Gem"), 42);
  EXPECT_EQ(Saved("Save.json", "CrntScene"), 1);
  EXPECT_EQ(Saved("SaveT.json", "LvlKepler"), 3);
  EXPECT_EQ(game->device().Orientation(), ScreenOrientation::Portrait);
  game->Step();
  EXPECT_EQ(Screen::size(), Screen::kPortrait);
  EXPECT_EQ(Loading()["title"], "VOZURO_360 LEVEL 3");
  EXPECT_EQ(Loading()["loads"], "FireBalls");
}

TEST_F(SceneSwitch, TheArcadeBarFillsForTenSecondsThenReadsFullUntilTheArcadeComes) {
  StartInTheNovel();
  Lines("load-scene arcade\n");
  struct Mark {
    double seconds;  // since the panel started
    const char* progress;
    bool released;
  };
  const Mark marks[] = {{0.5, "5%", false}, {2.5, "25%", false}, {5.0, "50%", false}, {9.0, "90%", false}};
  long played = 1;
  for (const Mark& m : marks) {
    const long frame = static_cast<long>(m.seconds * 60.0 + 0.5);
    for (; played < frame; ++played) game->Step();
    EXPECT_EQ(Loading()["progress"], m.progress) << m.seconds << " s";
    EXPECT_EQ(Loading()["released"], m.released) << m.seconds << " s";
    EXPECT_NEAR(Loading()["bar"].get<float>(), m.seconds * 0.1, 0.002) << m.seconds << " s";
  }
  // The bar passes 1 in its 601st frame and shows 99%; the next one lets the scene in.
  for (; played < 601; ++played) game->Step();
  EXPECT_EQ(Loading()["progress"], "99%");
  EXPECT_EQ(Loading()["released"], false);
  game->Step();
  EXPECT_EQ(Running(), "FireBalls");
  EXPECT_EQ(Loading(), Json()) << "the panel went with its scene";
}

TEST_F(SceneSwitch, ThePercentIsRoundedHalvesToEven) {
  struct Case {
    float fill;
    const char* shown;
  };
  // 0.125 and 0.375 are exact in a float: the halves are real halves.
  const Case cases[] = {{0.0f, "0%"}, {0.125f, "12%"}, {0.375f, "38%"}, {0.994f, "99%"}, {0.996f, "100%"}};
  for (const Case& k : cases) EXPECT_EQ(LoadingScreen::Percent(k.fill), k.shown) << k.fill;
}

TEST_F(SceneSwitch, TheArcadeReadsTheRecordAsItStoodAtTheSwitchNotAsTheBarFoundIt) {
  // The reward timer counts down in the novel while the bar fills: the
  // arcade must not start from the ten-second-old file.
  StartInTheNovel(R"({"CrntLoc":3,"Lang":1,"SecondsReward":100})");
  Lines("load-scene arcade\n");
  const Json saved = Saved("Save.json", "SecondsReward");
  ASSERT_TRUE(saved.is_number()) << "saved as the panel started";
  const int atThePanel = saved.get<int>();
  EXPECT_GE(atThePanel, 98);
  int atTheSwitch = -1;
  for (long n = 0; n < kArcadeFrames && Running() == "Novella"; ++n) {
    atTheSwitch = SS::sv->SecondsReward;
    game->Step();
  }
  ASSERT_EQ(Running(), "FireBalls");
  EXPECT_LE(atTheSwitch, atThePanel - 9) << "ten seconds counted down during the bar";
  EXPECT_EQ(SS::sv->SecondsReward, atTheSwitch) << "the arcade's record is the file written just before it started";
  EXPECT_EQ(Saved("Save.json", "SecondsReward"), atTheSwitch);
}

TEST_F(SceneSwitch, AGameQuitInTheArcadeStartsInTheArcadePortraitAndLosesNothing) {
  StartInTheNovel();
  SS::sv->Gem = 17;
  ST::sv->ExpT360 = 12.5f;
  Lines("load-scene arcade\nwait-scene FireBalls\n");
  game.reset();  // a crash right after the switch: no quit hook saves anything
  Start();
  EXPECT_EQ(game->device().Orientation(), ScreenOrientation::Portrait);
  ASSERT_EQ(FramesUntil("FireBalls", 2), 1);
  EXPECT_EQ(SS::sv->Gem, 17);
  EXPECT_EQ(SS::sv->CrntScene, CrntScene::FireBall);
  EXPECT_FLOAT_EQ(ST::sv->ExpT360, 12.5f);
}

TEST_F(SceneSwitch, BackToTheNovelSavesBothTurnsToLandscapeAndWaitsFiveSeconds) {
  StartInTheArcade();
  ST::sv->ExpT360 = 77.0f;
  SS::sv->Gem = 13;
  Lines("load-scene novel\n");
  EXPECT_EQ(Saved("Save.json", "CrntScene"), 0);
  EXPECT_EQ(Saved("Save.json", "Gem"), 13);
  EXPECT_EQ(Saved("SaveT.json", "ExpT360"), 77.0);
  EXPECT_EQ(Saved("SaveT.json", "NewCharacter"), false);
  EXPECT_EQ(game->device().Orientation(), ScreenOrientation::Landscape);
  const long frames = FramesUntil("Novella", kNovelFrames);
  EXPECT_GE(frames, kNovelFrames - 2) << "not before the five seconds";
  EXPECT_LE(frames, kNovelFrames);
  EXPECT_EQ(SS::sv->Gem, 13);
  EXPECT_EQ(SS::sv->CrntScene, CrntScene::Novella);
  game->Step();
  EXPECT_EQ(Screen::size(), Screen::kLandscape);
  EXPECT_EQ(SceneManager::LoadRequests(), (std::vector<std::string>{"FireBalls", "Novella"}))
      << "the novel must not send the player back to the arcade";
}

TEST_F(SceneSwitch, TheCrestIsTheActiveHeros) {
  struct Case {
    const char* player;
    const char* crest;
  };
  const Case cases[] = {{"0", "CrestBlack"}, {"1", "CrestWhite"}};
  for (const Case& k : cases) {
    StartInTheArcade(std::string(R"({"CrntScene":1,"Lang":1,"Player":{"Name":)") + k.player + "}}");
    Lines("load-scene novel\n");
    EXPECT_EQ(Loading()["crest"], k.crest) << k.player;
  }
}

TEST_F(SceneSwitch, TheNovelResumesAtThePortalWhileItAwaitsKeplerLevelTwo) {
  struct Case {
    int kepler;
    bool keplerTwoDone;
    int expected;  // Location
  };
  const Case cases[] = {{2, false, 1}, {2, true, 4}, {3, false, 4}, {1, false, 4}};
  for (const Case& k : cases) {
    const std::string done = k.keplerTwoDone ? "[1]" : "[]";
    StartInTheArcade(R"({"CrntScene":1,"CrntLoc":4,"Lang":1,"CompliteMissions":)" + done + "}",
                     R"({"LvlKepler":)" + std::to_string(k.kepler) + "}");
    Lines("load-scene novel\n");
    EXPECT_EQ(Saved("Save.json", "CrntLoc"), k.expected) << k.kepler << " " << k.keplerTwoDone;
    ASSERT_GT(FramesUntil("Novella", kNovelFrames), 0);
    EXPECT_EQ(static_cast<int>(SS::sv->CrntLoc), k.expected) << k.kepler << " " << k.keplerTwoDone;
  }
}

TEST_F(SceneSwitch, ASwitchAskedForTwiceHappensOnce) {
  struct Case {
    const char* script;
    const char* panel;
    long frames;
  };
  const Case cases[] = {{"load-scene arcade\nwait 3\nload-scene arcade\n", "LoadingScreen", kArcadeFrames},
                        {"load-scene novel\nwait 2\nload-scene novel\n", "LoadingScreenNovella", kNovelFrames}};
  for (const Case& k : cases) {
    const bool intoTheArcade = std::string(k.panel) == "LoadingScreen";
    if (intoTheArcade) {
      StartInTheNovel();
    } else {
      StartInTheArcade();
    }
    const std::size_t before = SceneManager::LoadRequests().size();
    Debug::ClearLines();
    Lines(k.script);
    EXPECT_TRUE(Debug::Contains("a scene switch is already under way")) << k.panel;
    EXPECT_EQ(SceneManager::LoadRequests().size(), before + 1) << k.panel;
    int panels = 0;
    const Json snap = game->Snapshot();
    for (const Json& o : snap["ui"]) panels += o["name"] == k.panel;
    EXPECT_EQ(panels, 1) << k.panel << ": the second one went at once";
    // The first panel's wait goes on as it was: the scene comes when it would have.
    const long waited = (intoTheArcade ? 3 * 60 : 2 * 60) + 2;
    const long rest = FramesUntil(intoTheArcade ? "FireBalls" : "Novella", k.frames);
    EXPECT_NEAR(waited + rest, k.frames, 3) << k.panel;
  }
}

TEST_F(SceneSwitch, ArcadeProgressIsSeenInTheNovelAfterComingBack) {
  // What the arcade's Kepler rise does to the story, then the way back.
  struct Case {
    const char* save;
    int kepler;
    int player;
    int location;
    std::vector<int> active;  // missions under way, by number
    std::vector<int> done;
  };
  const Case cases[] = {
      // Kepler level 2: Tarvik takes over at the portal.
      {R"({"CrntScene":1,"CrntLoc":3,"Lang":1,"Player":{"Name":1},"ActiveMissions":[{"Name":1,"CrntStep":0}]})", 2,
       0, 1, {1}, {}},
      // Kepler level 3 with the dark hero's mission at its step 3: Voviz and the next mission.
      {R"({"CrntScene":1,"CrntLoc":4,"Lang":1,"Player":{"Name":0},"CompliteMissions":[1],)"
       R"("ActiveMissions":[{"Name":2,"CrntStep":3}]})",
       3, 1, 4, {5}, {1, 2}},
  };
  for (const Case& k : cases) {
    StartInTheArcade(k.save);
    ST::sv->LvlKepler = k.kepler;
    MissionManager::UpdateMissions();  // as the arcade runs it after the rise
    EXPECT_TRUE(ST::sv->NewCharacter) << k.kepler;
    Lines("load-scene novel\nwait-scene Novella\nwait 1.2\n");
    EXPECT_EQ(static_cast<int>(SS::sv->Player->Name), k.player) << k.kepler;
    EXPECT_EQ(static_cast<int>(SS::sv->CrntLoc), k.location) << k.kepler;
    std::vector<int> active;
    for (const MissionsSS& m : SS::sv->ActiveMissions) active.push_back(static_cast<int>(m.Name));
    std::vector<int> done;
    for (Mission m : SS::sv->CompliteMissions) done.push_back(static_cast<int>(m));
    EXPECT_EQ(active, k.active) << k.kepler;
    EXPECT_EQ(done, k.done) << k.kepler;
    EXPECT_FALSE(ST::sv->NewCharacter);
    EXPECT_EQ(game->Snapshot()["location"]["shown"], k.location == 1 ? "Portal" : "Velgrad") << k.kepler;
  }
}

TEST_F(SceneSwitch, APanelWithoutItsSceneIsLoggedAndRemoved) {
  StartInTheNovel();
  Prefab broken = LoadingPrefabs::ToArcade();
  const auto build = broken.build;
  broken.build = [build](GameObject& root) {
    build(root);
    root.GetComponent<LoadingScreen>()->_loadScene = "Nowhere";
  };
  game->scene().Instantiate(broken);
  game->Step();
  game->Step();
  EXPECT_TRUE(Debug::Contains("no scene \"Nowhere\""));
  EXPECT_EQ(Loading(), Json());
  EXPECT_FALSE(SceneManager::LoadPending());
  EXPECT_EQ(game->device().Orientation(), ScreenOrientation::Landscape) << "nothing of the switch was started";
}

}  // namespace

namespace {

TEST_F(SceneSwitch, ThePanelAloneLeadsBackToTheNovelForGood) {
  // Cloned without the hero choice before it: the novel must not find the
  // record still saying "arcade" and send the player straight back.
  StartInTheArcade();
  game->scene().Instantiate(LoadingPrefabs::ToNovel());
  game->Step();
  EXPECT_EQ(Saved("Save.json", "CrntScene"), 0);
  ASSERT_GT(FramesUntil("Novella", kNovelFrames), 0);
  for (int i = 0; i < 3; ++i) game->Step();
  EXPECT_EQ(Running(), "Novella");
  EXPECT_EQ(SceneManager::LoadRequests(), (std::vector<std::string>{"FireBalls", "Novella"}));
}

}  // namespace

namespace {

TEST_F(SceneSwitch, TheRunnerRefusesAWayThatDoesNotStartHere) {
  struct Case {
    const char* script;
    ScriptRunner::Exit exit;
    const char* says;
  };
  const Case cases[] = {
      {"load-scene novel\n", ScriptRunner::kScriptError, "load-scene novel starts from the arcade scene"},
      {"load-scene portal\n", ScriptRunner::kScriptError, "load-scene takes arcade or novel"},
      {"wait-scene Arcade\n", ScriptRunner::kScriptError, "wait-scene takes Novella or FireBalls"},
      {"wait-scene FireBalls  never\n", ScriptRunner::kScriptError, "wait-scene takes a number of seconds"},
      {"load-scene arcade\nwait-scene FireBalls  2\n", ScriptRunner::kExpectFailed, "did not start in time"},
      {"load-scene arcade\nwait-scene FireBalls 11\nexpect scene \"FireBalls\"\n", ScriptRunner::kOk, ""},
  };
  for (const Case& k : cases) {
    StartInTheNovel();
    err.str("");
    EXPECT_EQ(Run(k.script), k.exit) << k.script << err.str();
    EXPECT_NE(err.str().find(k.says), std::string::npos) << k.script << err.str();
  }
}

}  // namespace
