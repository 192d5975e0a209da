// The portal's script played through the runner: its arrival rules, the
// blink, the passage that makes the hero Voviz and the two endings.
#include <functional>

#include "PortalFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "locations/LocPortal.h"

namespace {

// Bare fields without braces: each test joins them with its own fields into one record for Begin.
const std::string kHud = "\"ActiveInterface\": true, \"ActiveIconPlayer\": true, \"Lang\": 1";

// The helpers are public because the checks in the tables are lambdas that get the fixture from
// outside.
class PortalScript : public StoryFixture {
 public:
  // Looked up afresh on every call, since each rebuild of the location makes a new component and
  // an old pointer would dangle.
  LocPortal* portal() { return Find<LocPortal>(); }
  Image* portalImage() {
    GameObject* o = Object("_portalBttn");
    // Null when the portal is not on screen, so callers assert on it before reading the colour.
    return o ? o->GetComponent<Image>() : nullptr;
  }
  // Also false when there is no portal at all. A test that expects no blink therefore relies on
  // its script to show that the portal was reached.
  bool Blinking() { return portal() && portal()->animPortal().IsActive(); }
};

// ClickPortal, row by row: the state, then a tap on the portal.
struct ClickCase {
  const char* row;
  std::string save;    // fields of Save.json besides the display's
  std::string setup;   // runner lines before going to the portal
  std::string expect;  // runner lines after the tap
  // Optional: nullptr makes an empty function, which the loop skips.
  std::function<void(PortalScript&)> check;
};

TEST_F(PortalScript, ClickPortalRows) {
  // With the arrival dialogs marked as seen, the portal starts none of its own. The dialog found
  // after the tap then comes from the tap.
  const std::string seen = StoryFixture::Seen({"portalEnemy", "portalVoviz", "portalTarvikOrlen"});
  // Neighbouring rows differ by what decides between them. The ending is good only with both flags
  // and bad with either one alone, and a completed mission counts like step 6. Without 0 in
  // ComliteEnemy the tap starts the fight; with it the hero passes through.
  const ClickCase cases[] = {
      {"1: Kep_6 at step 4 asks for Kepler 6", seen,
       "hero Voviz\nmission add Kep_6lvl_ВирусПриставка\nmission step Kep_6lvl_ВирусПриставка 4\n",
       "expect dialogs.0.name \"To continue syncing, Vozuro 360 must be level 6.\"\nexpect panels []\n", nullptr},
      {"2: the ending with both flags", seen + ", \"BitaVoviz\": true, \"BitaTarvik\": true",
       "mission add Kep_7lvl_ТарвикТобас\nmission step Kep_7lvl_ТарвикТобас 6\n",
       "expect dialogs.0.name \"FinishGood\"\n", nullptr},
      {"2: the ending with BitaVoviz alone", seen + ", \"BitaVoviz\": true",
       "mission add Kep_7lvl_ТарвикТобас\nmission step Kep_7lvl_ТарвикТобас 6\n",
       "expect dialogs.0.name \"FinishBad\"\n", nullptr},
      {"2: the ending with BitaTarvik alone, the mission completed", seen + ", \"BitaTarvik\": true",
       "mission add Kep_7lvl_ТарвикТобас\nmission complete Kep_7lvl_ТарвикТобас\n",
       "expect dialogs.0.name \"FinishBad\"\n", nullptr},
      {"3: EnemyPortal not beaten: the fight, the blink stops", seen, "",
       "expect dialogs []\nexpect panels [\"Clicker\"]\nexpect fight.enemy \"EnemyPortal\"\n",
       [](PortalScript& t) {
         EXPECT_FALSE(t.Blinking());
         ASSERT_NE(t.portalImage(), nullptr);
         // The kill action has turned it white again.
         EXPECT_EQ(t.portalImage()->color, (Color{1.0f, 1.0f, 1.0f, 1.0f}));
       }},
      {"5: the passage", seen + ", \"ComliteEnemy\": [0]", "",
       "expect save.Player.Name 1\nexpect save.ActivePortal false\nexpect location.shown \"Portal\"\n", nullptr},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.row);
    // Begin throws away the running game and its files, so no row inherits missions or flags from
    // the one before.
    Begin("{" + kHud + ", " + c.save + "}");
    // The 1.2 seconds cover the whole arrival, which the empty dialog list then confirms. After
    // the tap 0.6 is enough for the layout swap at half a second, so the passage already shows its
    // rebuilt portal.
    Play(c.setup + "goto Portal\nwait 1.2\nexpect dialogs []\ntap ClickPortal\nwait 0.6\n" + c.expect, c.row);
    if (c.check) c.check(*this);
  }
}

TEST_F(PortalScript, ClickPortalDoesNothingWhileThePortalIsShut) {
  // Row 4: with the portal shut its picture is hidden, so only a call reaches the handler.
  Begin("{" + kHud + ", " + Seen({"portalEnemy", "portalVoviz"}) + ", \"ComliteEnemy\": [0], \"ActivePortal\": false}");
  Play("hero Voviz\ngoto Portal\nwait 1.2\nexpect dialogs []\n");
  ASSERT_NE(portal(), nullptr);
  // The picture's own switch is off, so no tap could land on it and the handler is called directly
  // below.
  EXPECT_FALSE(Object("_portalBttn")->activeSelf());
  portal()->ClickPortal();
  // A null pending location shows that no jump was begun, not merely that none has finished.
  Play("wait 1.2\nexpect dialogs []\nexpect panels []\nexpect save.Player.Name 1\nexpect location.pending null\n");
}

TEST_F(PortalScript, ThePassageRebuildsThePortalShutForVoviz) {
  // portalVoviz is left out of the seen dialogs, so the rebuilt portal has it to tell when the
  // hero arrives as Voviz.
  Begin("{" + kHud + ", " + Seen({"portalEnemy"}) + ", \"ComliteEnemy\": [0]}");
  Play("goto Portal\nwait 1.2\ntap ClickPortal\nexpect location.pending \"Portal\"\n");
  // The button goes dead at once, so a second tap cannot pass twice.
  ASSERT_NE(Object("ClickPortal"), nullptr);
  // Checked with no wait after the tap, while the jump is still pending.
  EXPECT_FALSE(Object("ClickPortal")->GetComponent<Button>()->interactable);
  Play("wait 1.2\n"
       "expect location.shown \"Portal\"\nexpect save.ActivePortal false\nexpect dialogs.0.name \"portalVoviz\"\n");
  // The rebuilt portal starts with its picture deactivated.
  ASSERT_NE(Object("_portalBttn"), nullptr);
  EXPECT_FALSE(Object("_portalBttn")->activeSelf());
  // The value Voviz gets on arrival, so the rebuilt portal has run its arrival rules for the new
  // hero.
  EXPECT_FLOAT_EQ(Hero().StatOrlen, 0.8f);
  // LostIdentity is not added by the arrival itself; it comes only when the dialog has been played
  // to its end.
  EXPECT_FALSE(Added(Mission::LostIdentity));
  Play("finish-dialog\nwait 1.2\nexpect save.ActiveInterface true\nexpect hud.buttons.mission.shown true\n");
  EXPECT_TRUE(Added(Mission::LostIdentity));
}

// Jump's rules: what the portal does by itself on arrival.
struct JumpCase {
  const char* rule;
  std::string save;
  std::string setup;
  // Passed to Begin, which writes it as LvlKepler into SaveT.json; it is not part of the save
  // above.
  int kepler;
  std::string expect;
  std::function<void(PortalScript&)> check;
};

TEST_F(PortalScript, JumpRules) {
  // The two rows for rule 5 share the same save and differ only in the Kepler level. At 1 nothing
  // is given and StatOrlen stays 0; at 2 the stats and portalTarvikOrlen come together.
  const JumpCase cases[] = {
      {"2: the first visit starts portalEnemy and stops there", "\"Lang\": 1", "", 1,
       "expect dialogs.0.name \"portalEnemy\"\nexpect save.ActiveIconPlayer true\n",
       [](PortalScript& t) { EXPECT_FALSE(t.Blinking()); }},
      {"3: an open portal blinks", Seen({"portalEnemy", "portalVoviz"}), "", 1, "expect dialogs []\n",
       [](PortalScript& t) { EXPECT_TRUE(t.Blinking()); }},
      {"4: Voviz arriving gets his stats and portalVoviz", Seen({"portalEnemy"}), "hero Voviz\n", 1,
       "expect dialogs.0.name \"portalVoviz\"\n",
       [](PortalScript& t) {
         const auto& h = t.Hero();
         EXPECT_FLOAT_EQ(h.StatHealth, 0.13f);
         EXPECT_FLOAT_EQ(h.StatDamage, 0.18f);
         EXPECT_FLOAT_EQ(h.StatResident, 0.95f);
         EXPECT_FLOAT_EQ(h.StatAgress, 0.98f);
         EXPECT_FLOAT_EQ(h.StatOrlen, 0.8f);
       }},
      {"5: Tarvik at Kepler 1 gets nothing", Seen({"portalEnemy"}), "", 1, "expect dialogs []\n",
       [](PortalScript& t) { EXPECT_FLOAT_EQ(t.Hero().StatOrlen, 0.0f); }},
      {"5: Tarvik at Kepler 2 gets his stats and the question", Seen({"portalEnemy"}), "", 2,
       "expect dialogs.0.name \"portalTarvikOrlen\"\n",
       [](PortalScript& t) {
         const auto& h = t.Hero();
         EXPECT_FLOAT_EQ(h.StatHealth, 0.18f);
         EXPECT_FLOAT_EQ(h.StatDamage, 0.13f);
         EXPECT_FLOAT_EQ(h.StatResident, 0.0f);
         EXPECT_FLOAT_EQ(h.StatAgress, 0.04f);
         EXPECT_FLOAT_EQ(h.StatOrlen, 0.03f);
       }},
  };
  for (const JumpCase& c : cases) {
    SCOPED_TRACE(c.rule);
    // Unlike the ClickPortal rows, the display's fields are left out, so the first visit has to
    // show for itself that ActiveIconPlayer is on.
    Begin("{" + c.save + "}", c.kepler);
    Play(c.setup + "goto Portal\nwait 1.2\n" + c.expect, c.rule);
    if (c.check) c.check(*this);
  }
}

TEST_F(PortalScript, TarviksAnswerToOrlenDecidesTheFight) {
  struct Answer {
    int choice;
    std::string expect;
  };
  // Both answers complete Kepler_2lvl and add the next mission; only the first one also opens the
  // fight with Vesk.
  const Answer answers[] = {{1, "expect panels [\"Clicker\"]\nexpect fight.enemy \"Vesk\"\n"},
                            {2, "expect panels []\n"}};
  for (const Answer& a : answers) {
    SCOPED_TRACE(a.choice);
    // Kepler level 2 is what makes the portal ask its question, as the rule 5 rows above show.
    Begin("{\"Lang\": 1, " + Seen({"portalEnemy"}) + "}", 2);
    // The advances may outnumber the lines, since extra taps stop at the question, and the answer
    // is then given in a separate script.
    Play("mission add Kepler_2lvl\ngoto Portal\nwait 1.2\n" + ToTheChoice());
    Play("choose " + std::to_string(a.choice) + "\nfinish-dialog\nwait 1.2\n" + a.expect);
    EXPECT_TRUE(Completed(Mission::Kepler_2lvl));
    EXPECT_TRUE(Added(Mission::Kep_3lvl_DarkHero));
  }
}

TEST_F(PortalScript, TheReopeningDoesNotStopTheOtherRules) {
  // Voviz comes back at Kep_6 step 3 without having seen portalVoviz: the
  // reopening, the blink and his own arrival all come in the same Jump.
  Begin("{\"Lang\": 1, \"ActivePortal\": false, " + Seen({"portalEnemy"}) + "}");
  Play("hero Voviz\nmission add Kep_6lvl_ВирусПриставка\nmission step Kep_6lvl_ВирусПриставка 3\ngoto Portal\n"
       "wait 1.2\nexpect save.ActivePortal true\nexpect dialogs.0.name \"ПорталСноваОткрыт\"\n"
       "expect dialogs.1.name \"portalVoviz\"\n");
  // The record began with ActivePortal false, so the blink must be decided after the reopening
  // within the same arrival.
  EXPECT_TRUE(Blinking());
  EXPECT_FLOAT_EQ(Hero().StatAgress, 0.98f);
}

TEST_F(PortalScript, TheReopeningAdvancesKep6AndPays) {
  Begin("{\"Lang\": 1, " + Seen({"portalEnemy", "portalVoviz"}) + "}");
  Play("hero Voviz\nmission add Kep_6lvl_ВирусПриставка\nmission step Kep_6lvl_ВирусПриставка 3\ngoto Portal\n"
       "wait 1.2\nexpect dialogs.0.name \"ПорталСноваОткрыт\"\n");
  // Read after the arrival and before the dialog ends, so the difference below is the reopening's
  // alone.
  const float agress = Hero().StatAgress;
  const float exp = Hero().EXP;
  Play("finish-dialog\nwait 1.2\nexpect panels [\"RewardsTablo\"]\n");
  EXPECT_TRUE(AtStep(Mission::Kep_6lvl_ВирусПриставка, 4));
  // Closing the dialog moves the mission from step 3 to 4 and takes 0.1 from StatAgress at once,
  // while the experience still waits.
  EXPECT_NEAR(Hero().StatAgress, agress - 0.1f, 1e-5);
  // The experience is paid when the reward panel closes.
  EXPECT_FLOAT_EQ(Hero().EXP, exp);
  // Once told, the reopening is not told again.
  Play("goto Portal\nwait 1.2\nexpect dialogs []\n");
}

TEST_F(PortalScript, AShutPortalFadesAwayOnTheNextRefresh) {
  Begin("{\"Lang\": 1, " + Seen({"portalEnemy", "portalVoviz"}) + "}");
  // The flag is cleared after the arrival, so the portal is shut while its picture is on screen
  // and nothing has reacted yet.
  Play("hero Voviz\ngoto Portal\nwait 1.2\nflag ActivePortal false\n");
  ASSERT_TRUE(Object("_portalBttn")->activeSelf());
  // The hero is already at the portal, so this goto only refreshes, and the update comes after
  // half a second.
  Play("goto Portal\nwait 0.7\n");
  // The shutting has two stages: by 0.7 seconds the image is off but its object is still active,
  // and by 1.1 the object is off too.
  EXPECT_FALSE(portalImage()->enabled());
  EXPECT_TRUE(Object("_portalBttn")->activeSelf());
  Play("wait 0.4\n");
  EXPECT_FALSE(Object("_portalBttn")->activeSelf());
}

TEST_F(PortalScript, TheEndingLeavesThePlayerInTheLaboratoryWithTheDisplayOff) {
  // The display starts switched on, so finding it off at the end is the ending's doing.
  Begin("{" + kHud + ", " + Seen({"portalEnemy", "portalVoviz"}) + ", \"BitaVoviz\": true, \"BitaTarvik\": true}");
  Play("mission add Kep_7lvl_ТарвикТобас\nmission step Kep_7lvl_ТарвикТобас 6\ngoto Portal\nwait 1.2\n"
       "tap ClickPortal\nwait 0.6\nfinish-dialog\nwait 1.2\nexpect location.shown \"Laboratory\"\n"
       "expect save.ActiveInterface false\nexpect save.ActiveIconPlayer false\nexpect hud.alpha 0\n");
}

TEST_F(PortalScript, TheFlagCommandSetsOnlyTheSwitchesItNames) {
  Begin("{\"Lang\": 1}");
  Play("flag BitaVoviz true\nexpect save.BitaVoviz true\nflag BitaVoviz false\nexpect save.BitaVoviz false\n");
  // One line for each way to be wrong: a name that is not a switch, a value other than true or
  // false, and no value.
  for (const char* bad : {"flag Gem true\n", "flag BitaTarvik yes\n", "flag BitaTarvik\n"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(Run(bad), ScriptRunner::kScriptError);
  }
  // The refused lines must not have touched the switch they named.
  EXPECT_FALSE(SS::sv->BitaTarvik);
}

}  // namespace
