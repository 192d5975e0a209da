#include "support/GameFixture.h"

namespace {

// The map's flight to the waterfall, through the real hub and its dialogs:
// the one way there, and the step of Kep_3lvl_DarkHero that arriving makes.
class WaterfallFlight : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // On the street with the display's buttons, as after the opening.
    WriteFile("Save.json", R"({"CrntLoc": 4, "ActiveInterface": true, "ActiveIconPlayer": true, "Lang": 1,
                               "Dialogs": [{"Name": "portalEnemy", "Remove": true}]})");
    Start();
  }
  ScriptRunner::Exit Ask(const std::string& before, int choice) {
    return Run("wait 1.2\n" + before + "tap _map\nwait 0.8\ntap PanelCanvas/Map/Picture/Waterfall\nwait 0.6\n" +
               "expect dialogs.0.name \"ПерелётНаВодопад\"\nwait 4.5\nadvance\nwait 3\nchoose " + std::to_string(choice) +
               "\nfinish-dialog\nwait 1.6\n");
  }
};

TEST_F(WaterfallFlight, TheFlightArrivesAndCostsAThirdOfTheHealth) {
  ASSERT_EQ(Ask("", 1), ScriptRunner::kOk) << err.str();
  ASSERT_EQ(Run("expect location.crnt \"Waterfall\"\nexpect save.Player.HP 0.7\n"), ScriptRunner::kOk) << err.str();
}

TEST_F(WaterfallFlight, NotNowStaysOnTheStreet) {
  ASSERT_EQ(Ask("", 2), ScriptRunner::kOk) << err.str();
  ASSERT_EQ(Run("expect location.crnt \"Velgrad\"\nexpect save.Player.HP 1\n"), ScriptRunner::kOk) << err.str();
}

TEST_F(WaterfallFlight, TooWeakAHeroIsToldWhyAndStays) {
  ASSERT_EQ(Run("wait 1.2\nhp -0.8\ntap _map\nwait 0.8\ntap PanelCanvas/Map/Picture/Waterfall\nwait 4.5\nadvance\n"
                "wait 3\nchoose 1\nwait 3\nadvance\nwait 1.5\nexpect dialogs.0.name \"NotHP\"\nfinish-dialog\nwait 1.6\n"
                "expect location.crnt \"Velgrad\"\n"),
            ScriptRunner::kOk)
      << err.str();
}

}  // namespace
