// The laboratory's script and the T360 robot, played through the runner.
#include <cmath>
#include <functional>

#include "PortalFixture.h"
#include "engine/Debug.h"
#include "engine/ui/CanvasGroup.h"
#include "arcade/LoadingPrefabs.h"
#include "locations/LocLaboratory.h"
#include "locations/PanelInfoNovella.h"
#include "locations/T360Click.h"

namespace {

// The members are public because the rows' checks reach them through a LaboratoryScript&, which
// the derived test classes could not do with protected ones.
class LaboratoryScript : public StoryFixture {
 public:
  LocLaboratory* lab() { return Find<LocLaboratory>(); }
  // Reads the object's own switch, whatever its parents are doing, and counts a missing object as
  // not shown.
  bool Shown(const std::string& name) {
    GameObject* o = Object(name);
    return o && o->activeSelf();
  }
  // Voviz with LostIdentity at `step` (-1: completed), the display unlocked.
  static std::string VovizAt(int step) {
    // Adding the mission already puts it at step 0, so VovizAt(0) needs no further line;
    // VovizAt(2) adds "mission step LostIdentity 2" and VovizAt(-1) adds the completion.
    std::string lines = "hero Voviz\nmission add LostIdentity\n";
    if (step > 0) lines += "mission step LostIdentity " + std::to_string(step) + "\n";
    if (step < 0) lines += "mission complete LostIdentity\n";
    return lines;
  }
};

// The inside of a JSON object without its braces; the tests put the braces around it and may
// append more fields after a comma.
const std::string kHud = "\"ActiveInterface\": true, \"ActiveIconPlayer\": true, \"Lang\": 1";

// Click (the scientist), row by row.
struct ClickCase {
  const char* row;
  // Either empty or further save fields with their own leading comma, since it is joined straight
  // onto kHud.
  std::string seen;
  std::string setup;
  const char* dialog;
  std::function<void(LaboratoryScript&)> after;  // once the dialog has been played
};

// All rows run inside one test, so each begins again from its own save, and the trace names the
// row that failed.
TEST_F(LaboratoryScript, ClickRows) {
  const ClickCase cases[] = {
      {"1: Voviz meets the scientist", "", VovizAt(0), "drobekVovizOrlen1",
       [](LaboratoryScript& t) { EXPECT_TRUE(t.AtStep(Mission::LostIdentity, 1)); }},
      {"2: Voviz at step 1 is not ready, and nothing else happens", ",\n" + StoryFixture::Seen({"drobekVovizOrlen1"}),
       VovizAt(1), "ЕщёНеГотовДробек",
       [](LaboratoryScript& t) {
         EXPECT_TRUE(t.AtStep(Mission::LostIdentity, 1));
         // No reward here, unlike the first talk, which costs 0.3 of this stat.
         EXPECT_FLOAT_EQ(t.Hero().StatOrlen, 0.0f);
       }},
      {"3: Voviz at step 2 is shown the robot", ",\n" + StoryFixture::Seen({"drobekVovizOrlen1"}), VovizAt(2),
       "ПрезинтацияТ360",
       [](LaboratoryScript& t) {
         EXPECT_TRUE(t.Completed(Mission::LostIdentity));
         EXPECT_TRUE(t.Added(Mission::Kepler_2lvl));
       }},
      {"4: Tarvik shows the compass", "", "mission add КомпасПирата\n", "ПоказатьКомпас",
       [](LaboratoryScript& t) { EXPECT_TRUE(t.AtStep(Mission::КомпасПирата, 1)); }},
      {"5: Tarvik otherwise has no time", "", "", "НекогдаХалвекс", nullptr},
      {"5: Tarvik past the compass has no time", "", "mission add КомпасПирата\nmission step КомпасПирата 1\n",
       "НекогдаХалвекс", [](LaboratoryScript& t) { EXPECT_TRUE(t.AtStep(Mission::КомпасПирата, 1)); }},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.row);
    Begin("{" + kHud + c.seen + "}");
    // No dialog may be open before the tap, so the one found after it is the scientist's answer to
    // this row and not something played on arrival.
    Play(c.setup + "goto Laboratory\nwait 1.2\nexpect dialogs []\ntap _bttnDrobek\nwait 0.6\nexpect dialogs.0.name \"" +
             c.dialog + "\"\nfinish-dialog\nwait 1.2\n",
         c.row);
    if (c.after) c.after(*this);
  }
}

// Jump's rules on arrival.
struct JumpCase {
  const char* rule;
  // The whole inside of the save, where ClickCase::seen holds only the part after kHud.
  std::string save;
  std::string setup;
  std::function<void(LaboratoryScript&)> check;
};

// Nothing is tapped here: the save lists dialogs as seen while the mission has not yet moved, and
// the arrival alone has to bring the mission, the stats and the buttons into line.
TEST_F(LaboratoryScript, JumpRules) {
  const JumpCase cases[] = {
      {"1: the presentation seen completes LostIdentity and pays",
       kHud + ", " + StoryFixture::Seen({"drobekVovizOrlen1", "ПрезинтацияТ360"}), VovizAt(2),
       [](LaboratoryScript& t) {
         EXPECT_TRUE(t.Completed(Mission::LostIdentity));
         EXPECT_TRUE(t.Added(Mission::Kepler_2lvl));
         // Only the presentation's change: the 0.3 of the first talk is not taken as well, though
         // that talk is also in the seen list, because the mission is past step 0.
         EXPECT_NEAR(t.Hero().StatOrlen, -0.35f, 1e-5);
         EXPECT_FALSE(t.Shown("_bttnDrobek"));
         EXPECT_TRUE(t.Shown("_buttonT360"));
       }},
      {"2: LostIdentity done, Tarvik with the display", kHud, VovizAt(-1) + "hero Tarvik\n",
       [](LaboratoryScript& t) {
         EXPECT_TRUE(t.Shown("_bttnDrobek"));
         EXPECT_TRUE(t.Shown("_buttonT360"));
       }},
      {"2: LostIdentity done, Voviz", kHud, VovizAt(-1),
       [](LaboratoryScript& t) {
         EXPECT_FALSE(t.Shown("_bttnDrobek"));
         EXPECT_TRUE(t.Shown("_buttonT360"));
       }},
      {"2: LostIdentity under way shows the scientist", kHud + ", " + StoryFixture::Seen({"drobekVovizOrlen1"}),
       VovizAt(1),
       [](LaboratoryScript& t) {
         EXPECT_TRUE(t.Shown("_bttnDrobek"));
         EXPECT_FALSE(t.Shown("_buttonT360"));
       }},
      {"3: the first talk seen moves LostIdentity on", kHud + ", " + StoryFixture::Seen({"drobekVovizOrlen1"}),
       VovizAt(0),
       [](LaboratoryScript& t) {
         // The seen talk moves the mission from 0 to 1 and applies its two stat changes without
         // being played again.
         EXPECT_TRUE(t.AtStep(Mission::LostIdentity, 1));
         EXPECT_NEAR(t.Hero().StatOrlen, -0.3f, 1e-5);
         EXPECT_NEAR(t.Hero().StatResident, -0.1f, 1e-5);
       }},
  };
  for (const JumpCase& c : cases) {
    SCOPED_TRACE(c.rule);
    Begin("{" + c.save + "}");
    // The wait reaches past the first Jump, which comes 1 s after the goto.
    Play(c.setup + "goto Laboratory\nwait 1.2\n", c.rule);
    if (c.check) c.check(*this);
  }
}

TEST_F(LaboratoryScript, TarvikWithTheDisplayOffNeverSeesTheScientist) {
  // The save leaves out the display flags that kHud carries; with them Tarvik would be shown the
  // scientist at this point of the story.
  Begin("{\"Lang\": 1}");
  // From the layout's start (0.5 s after the jump) to its first Jump (1 s) and after.
  Play(VovizAt(-1) + "hero Tarvik\ngoto Laboratory\nwait 0.7\nexpect location.shown \"Laboratory\"\n");
  EXPECT_FALSE(Shown("_bttnDrobek"));
  // 0.7 s and 0.5 s make 1.2 s, past the first Jump, so the button is checked both before and
  // after the rule has run.
  Play("wait 0.5\n");
  EXPECT_FALSE(Shown("_bttnDrobek"));
  EXPECT_TRUE(Shown("_buttonT360"));
}

TEST_F(LaboratoryScript, TheRobotStandsUnderTheCameraFromStep2AndGoesWithTheLayout) {
  Begin("{" + kHud + "}");
  Play(VovizAt(1) + "goto Laboratory\nwait 1.2\n");
  EXPECT_EQ(Find<T360Click>(), nullptr);
  EXPECT_FALSE(Shown("_shadowT360"));
  // The laboratory is left and entered again after the step changes, since it is the arrival at
  // step 2 that is checked for the robot.
  Play("mission step LostIdentity 2\ngoto Velgrad\nwait 1.2\ngoto Laboratory\nwait 1.2\n");
  T360Click* robot = Find<T360Click>();
  ASSERT_NE(robot, nullptr);
  // The parent is used on the next line, so the test must stop if there is none.
  ASSERT_NE(robot->gameObject().parent(), nullptr);
  EXPECT_EQ(robot->gameObject().parent()->name, "Main Camera");
  EXPECT_TRUE(Shown("_shadowT360"));
  // The robot hangs from the camera and not from the layout, so it would stay on screen in other
  // places if leaving did not remove it too.
  Play("goto Velgrad\nwait 1.2\n");
  EXPECT_EQ(Find<T360Click>(), nullptr);
}

// One turn takes 5 s, so the checks fall halfway through it, at its end, back at the start after
// 10 s and at the far end again after 15 s.
TEST_F(LaboratoryScript, TheRobotTurnsToAndFroForEver) {
  Begin("{" + kHud + "}");
  Play(VovizAt(-1) + "goto Laboratory\nwait 1.2\n");
  T360Click* robot = Find<T360Click>();
  ASSERT_NE(robot, nullptr);
  GameObject* picture = robot->_robot.get();
  ASSERT_NE(picture, nullptr);
  // Sine in and out: halfway through the first turn it is halfway round.
  // Times are counted from the turn's own start (the robot came with the layout).
  const double start = scene().clock().time - robot->turnTween().Elapsed();
  // Steps frame by frame up to a moment measured from the start of the turn; the small margin
  // keeps rounding from costing one frame more.
  auto waitUntil = [&](double t) {
    while (scene().clock().time < start + t - 1e-6) game->Step();
  };
  waitUntil(2.5);
  EXPECT_NEAR(robot->turn(), T360Click::kTurnDegrees / 2, 1.0);
  // The turn is drawn by narrowing the picture to |cos| of the angle: at 60 degrees it is half as
  // wide, and at 120 degrees again half, since the absolute value keeps the width from going
  // negative.
  EXPECT_NEAR(picture->transform().localScale.x, std::fabs(std::cos(glm::radians(robot->turn()))), 1e-4);
  waitUntil(5.0);
  EXPECT_NEAR(robot->turn(), T360Click::kTurnDegrees, 0.5);
  EXPECT_NEAR(picture->transform().localScale.x, std::fabs(std::cos(glm::radians(T360Click::kTurnDegrees))), 0.01);
  // Back the other way, and on again: it never stops.
  waitUntil(10.0);
  // After 10 s the angle is back at 0, so the way back takes as long as the way out.
  EXPECT_NEAR(robot->turn(), 0.0f, 0.5);
  waitUntil(15.0);
  EXPECT_NEAR(robot->turn(), T360Click::kTurnDegrees, 0.5);
  EXPECT_TRUE(robot->turnTween().IsActive());
}

TEST_F(LaboratoryScript, TheRobotsDialogEndsWithANoteWithoutALoadingScreen) {
  Begin("{" + kHud + "}");
  Play(VovizAt(-1) + "goto Laboratory\nwait 1.2\n");
  T360Click* robot = Find<T360Click>();
  ASSERT_NE(robot, nullptr);
  EXPECT_EQ(robot->_loadScene.name, LoadingPrefabs::ToArcade().name) << "the game composes the robot with its loading screen";
  // With the prefab emptied, choosing to go has nothing to load and ends in the note.
  robot->_loadScene = {};  // a game without the arcade
  Play("tap _buttonT360\nwait 0.6\nexpect dialogs.0.name \"ПрыжокНаТ360\"\n" + ToTheChoice() +
       "choose 1\nadvance\nadvance\nwait 0.6\n"
       "expect dialogs.0.name \"The link to «Vozuro 360» is not built yet. Come back to the robot later.\"\n");
  // "Not now" closes without the note.
  Play("advance\nadvance\nwait 0.6\ntap _buttonT360\nwait 0.6\n" + ToTheChoice() +
       "choose 2\nadvance\nadvance\nwait 0.6\nexpect dialogs []\n");
}

TEST_F(LaboratoryScript, TheRobotsDialogClonesTheLoadingScreenWhenThereIsOne) {
  Begin("{" + kHud + "}");
  Play(VovizAt(-1) + "goto Laboratory\nwait 1.2\n");
  T360Click* robot = Find<T360Click>();
  ASSERT_NE(robot, nullptr);
  // A name and an empty builder are enough: the clone only has to be found in the scene.
  robot->_loadScene = Prefab{"LoadingStandIn", [](GameObject&) {}};
  // The same choice as above, but now no note may follow it.
  Play("tap _buttonT360\nwait 0.6\n" + ToTheChoice() + "choose 1\nadvance\nadvance\nwait 0.6\nexpect dialogs []\n");
  GameObject* loading = Object("LoadingStandIn");
  ASSERT_NE(loading, nullptr);
  // The clone stands at the root of the scene, so it is not tied to the laboratory's layout.
  EXPECT_EQ(loading->parent(), nullptr);
}

TEST_F(LaboratoryScript, TheEndMarkerLogsOnceFinishHasBeenSeen) {
  for (bool seen : {false, true}) {
    SCOPED_TRACE(seen);
    // The log outlives a single game, so it is emptied before each pass to keep lines from earlier
    // play out of the check.
    Debug::ClearLines();
    Begin("{" + kHud + (seen ? ", " + StoryFixture::Seen({"Finish"}) : std::string()) + "}");
    Play("goto Laboratory\nwait 1.2\n");
    EXPECT_EQ(Debug::Contains("ИГРЕ КОНЕЦ"), seen);
  }
}

// Follows both fades by their alpha: near 0 one frame after opening, 1 after a further 0.6 s,
// between the two 0.3 s after the closing tap, and the panel gone 0.4 s later.
TEST_F(LaboratoryScript, TheInfoPanelFadesInAndClosesItself) {
  Begin("{" + kHud + "}");
  Play("wait 1.2\n");
  PanelInfoNovella* info = PanelInfoNovella::Open("A chest hint");
  ASSERT_NE(info, nullptr);
  // One frame is enough for the panel to be listed while its fade has hardly begun.
  Play("frames 1\nexpect panels [\"PanelInfoNovella\"]\n");
  auto* group = info->gameObject().GetComponent<CanvasGroup>();
  EXPECT_LT(group->alpha, 0.1f);
  Play("wait 0.6\n");
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  Play("tap ClickClose\nwait 0.3\n");
  EXPECT_GT(group->alpha, 0.0f);
  EXPECT_LT(group->alpha, 1.0f);
  Play("wait 0.4\nexpect panels []\n");
}

}  // namespace
