/*
 * Checks how layout text becomes objects on screen and how their buttons reach a location's
 * script. The set-up registers CountingStreet for Velgrad, so a tap on the door can be followed
 * from the button, through the handler's name, to one static counter. The window test compares the
 * door's pixels at several window sizes. The last tests open the list of places from the name
 * plate and check what closes it: an entry, the door, or a jump.
 */
#include "LocationsFixture.h"

#include "engine/ui/Button.h"
#include "locations/LocationLayout.h"
#include "locations/LocationScript.h"
#include "engine/ui/Label.h"
#include "locations/Interface.h"
#include "locations/NameLocPanel.h"

namespace {

// A street whose home door counts its taps, as a story script's handler would.
class CountingStreet : public LocationScript {
 public:
  // Static, because the handler's lambda captures nothing and the count must not depend on which
  // street component is alive. SetUp zeroes it, or taps from an earlier test would still be
  // counted.
  static inline int homes = 0;
  void Awake() override {
    AddHandler("ClickHome", [](const std::string&) { ++homes; });
  }
};

class LayoutTest : public LocationsFixture {
 protected:
  void SetUp() override {
    CountingStreet::homes = 0;
    LocationScript::Register(Location::Velgrad, [](GameObject& root) { return root.AddComponent<CountingStreet>(); });
    LocationsFixture::SetUp();
    SS::sv->ActiveInterface = true;
  }
  void TearDown() override {
    // The registration is made through a static call, so it is withdrawn here rather than left for
    // the tests that follow.
    LocationScript::Register(Location::Velgrad, nullptr);
    LocationsFixture::TearDown();
  }
  // Compares full paths, so an object of the same name elsewhere does not match. A missing object
  // fails the test but does not stop it: the caller goes on with an empty rectangle.
  PixelRect Pixels(const std::string& path) {
    for (const UiSystem::Entry& e : game->ui().Layout(scene())) {
      if (UiSystem::PathOf(*e.object) == path) return e.pixels;
    }
    ADD_FAILURE() << "not on screen: " << path;
    return {};
  }
  NameLocPanel& plate() { return *Interface::_nameLocStatic->GetComponent<NameLocPanel>(); }
};

TEST_F(LayoutTest, DamagedObjectsAreLeftOutAndTheRestShows) {
  // Dropped here are b (a width that is text), the object without a name, and d (two numbers
  // instead of four). c and e have no Rect at all and stay, so a missing Rect is allowed while a
  // malformed one is not.
  const LocationLayout layout = LocationLayout::Parse(R"({"Background": "bg_portal", "Objects": [
      {"Name": "a", "Rect": [0, 0, 10, 10]},
      {"Name": "b", "Rect": [0, 0, "wide", 10]},
      {"Rect": [0, 0, 10, 10]},
      {"Name": "c", "Children": [{"Name": "d", "Rect": [1, 2]}, {"Name": "e"}]}]})",
                                                      "test.json");
  EXPECT_EQ(layout.Background, "bg_portal");
  ASSERT_EQ(layout.Objects.size(), 2u);
  EXPECT_EQ(layout.Objects[0].Name, "a");
  EXPECT_EQ(layout.Objects[1].Name, "c");
  ASSERT_EQ(layout.Objects[1].Children.size(), 1u);
  EXPECT_EQ(layout.Objects[1].Children[0].Name, "e");
  EXPECT_TRUE(Debug::Contains("test.json: b: Rect must be"));
  EXPECT_TRUE(LocationLayout::Parse("{ not json", "broken.json").Objects.empty());
  EXPECT_TRUE(Debug::Contains("broken.json is not JSON"));
}

TEST_F(LayoutTest, ObjectsKeepTheirSpotOnTheBackgroundWhateverTheWindow) {
  Goto(Location::Velgrad);
  const std::string home = "LocMngr/Velgrad/ClickHome";
  const PixelRect at720 = Pixels(home);
  game->SetWindowSize({1920, 1080});
  const PixelRect at1080 = Pixels(home);
  EXPECT_NEAR(at1080.x, at720.x * 1.5f, 1.0f);
  EXPECT_NEAR(at1080.w, at720.w * 1.5f, 1.0f);
  // A squarer window crops the background's sides: the door moves with it.
  game->SetWindowSize({960, 720});
  const PixelRect at4x3 = Pixels(home);
  // At 960x720 the background keeps its height and its width of 1280. The 320 pixels too many are
  // cut equally, 160 from each side, so x falls by 160 and the size stays.
  EXPECT_NEAR(at4x3.x, at720.x - 160.0f, 1.0f);
  EXPECT_NEAR(at4x3.w, at720.w, 1.0f);
  // A wider window scales the background beyond the canvas: the door grows with it.
  game->SetWindowSize({2520, 1080});
  const PixelRect wide = Pixels(home);
  const float scale = 2520.0f / 1280.0f;
  EXPECT_NEAR(wide.x, at720.x * scale, 1.0f);
  EXPECT_NEAR(wide.w, at720.w * scale, 1.0f);
  // The scale is 1.96875, which makes the background 1417.5 pixels high in a window of 1080. Half
  // of the extra 337.5, so 168.75, is lost at the top and comes off y.
  EXPECT_NEAR(wide.y, at720.y * scale - (720.0f * scale - 1080.0f) / 2, 1.0f);
}

TEST_F(LayoutTest, AButtonCallsItsHandlerByNameAndAMissingOneLogsOnce) {
  Goto(Location::Velgrad);
  ASSERT_EQ(Run("tap LocMngr/Velgrad/ClickHome\n"), ScriptRunner::kOk) << err.str();
  EXPECT_EQ(CountingStreet::homes, 1);
  ASSERT_EQ(Run("tap LocMngr/Velgrad/ClickShop\ntap LocMngr/Velgrad/ClickShop\n"), ScriptRunner::kOk) << err.str();
  int logged = 0;
  // The comparison adds 0 or 1 per line, so two taps that each logged would give 2.
  for (const auto& line : Debug::Lines()) logged += line.text.find("handler ClickShop is not written yet") != std::string::npos;
  EXPECT_EQ(logged, 1);
}

TEST_F(LayoutTest, TheListOfPlacesDoesWhatTheirObjectsDoAndClosesOnce) {
  Goto(Location::Velgrad);
  for (int i = 0; i < 2; ++i) {  // each opening adds one more close to the shared click
    plate().Click();
    Until(Now(), 0.4);
    ASSERT_TRUE(plate().open());
    plate().Click();
    Frames(1);
  }
  plate().Click();
  Until(Now(), 0.4);
  GameObject* list = Interface::_nameLocStatic->FindChild("Content");
  ASSERT_NE(list, nullptr);
  ASSERT_GE(list->childCount(), 1);
  EXPECT_EQ(list->GetChild(0)->FindChild("Text")->GetComponent<Label>()->text, "Home");
  // The entry raises the very event of the door: the door's handler runs once and the list closes.
  list->GetChild(0)->GetChild(0)->GetComponent<Button>()->Click();
  EXPECT_EQ(CountingStreet::homes, 1);
  EXPECT_FALSE(plate().open());
  // From now on the door itself closes an open list too.
  plate().Click();
  Until(Now(), 0.4);
  scene().Find("LocMngr/Velgrad/ClickHome")->GetComponent<Button>()->Click();
  EXPECT_EQ(CountingStreet::homes, 2);
  EXPECT_FALSE(plate().open());
}

TEST_F(LayoutTest, AJumpClosesTheListOfPlaces) {
  Goto(Location::Velgrad);
  plate().Click();
  Until(Now(), 0.4);
  LocMngr::JumpLoc(Location::Portal);
  // No frame is stepped after the jump: the list must close within the call, not when the new
  // layout appears.
  EXPECT_FALSE(plate().open());
}

}  // namespace
