/*
 * Plays the travel map against a small map text instead of the shipped one. The set-up puts a
 * panel built from that text into Build and replaces the two dialog hooks, so a test sees which
 * dialog the map asks for and decides itself when that dialog ends. Each test then goes to a
 * location, opens the map and taps a place, and reads the outcome from the markers, the overlay
 * count, CrntLoc and whether the map is still open.
 */
#include "LocationsFixture.h"

#include "dialogs/Dialog.h"
#include "dialogs/DialogAutomation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "locations/LocationPrefabs.h"
#include "locations/Interface.h"
#include "locations/Map.h"

namespace {

// A small map of its own, so the rules are pinned whatever the shipped map says.
constexpr const char* kMap = R"({"Picture": "map_velgrad", "Places": [
  {"Name": "Velgrad", "_nameLocs": [4, 8, 5, 6], "Rect": [500, 300, 120, 120], "_neighboringLocations": ["Vigiriya", "Waterfall", "Etale"]},
  {"Name": "Vigiriya", "_nameLocs": [9, 13], "Rect": [800, 300, 120, 120], "_neighboringLocations": ["Velgrad"]},
  {"Name": "Waterfall", "_nameLocs": [7], "Rect": [500, 60, 120, 120], "_neighboringLocations": ["Velgrad"]},
  {"Name": "Etale", "_nameLocs": [12], "Rect": [200, 500, 120, 120], "_neighboringLocations": ["Velgrad", "Cave"]},
  {"Name": "Cave", "_nameLocs": [10], "Rect": [60, 300, 120, 120], "_neighboringLocations": ["Etale"]},
  {"Name": "Portal", "_nameLocs": [1], "Rect": [1000, 550, 120, 120], "_neighboringLocations": []}
]})";

class MapTest : public LocationsFixture {
 protected:
  std::vector<std::string> built;  // dialogs the map started
  // What the map wants run after its dialog. No dialog closes here, so the test calls it by hand,
  // and it stays empty until BuildWithDic has been used.
  DelegateVoid flight;
  // The hooks are static and outlive the test, so the originals are kept for TearDown.
  Dialog::BuildDel savedBuild;
  Dialog::BuildVoidDel savedBuildWithDic;

  void SetUp() override {
    LocationsFixture::SetUp();
    // Comes after the base set-up because Show::Build belongs to the running scene.
    Show::Build->_map = LocationPrefabs::MapPanel(std::make_shared<const MapData>(MapData::Parse(kMap, "test map")));
    // The dialogs themselves are the hub's; here only which one the map asks for.
    savedBuild = Dialog::Build;
    savedBuildWithDic = Dialog::BuildWithDic;
    Dialog::Build = [this](const std::string& name) { built.push_back(name); };
    Dialog::BuildWithDic = [this](const std::string& name, DelegateVoid after) {
      built.push_back(name);
      flight = std::move(after);
    };
  }
  void TearDown() override {
    // The replaced hooks hold this fixture's pointer, so they must be put back before the fixture
    // goes away.
    Dialog::Build = savedBuild;
    Dialog::BuildWithDic = savedBuildWithDic;
    LocationsFixture::TearDown();
  }
  void OpenMap() {
    Show::Build->Map();
    Until(Now(), 0.6);  // the lit buttons have faded in
  }
  GameObject* Place(const std::string& name) { return scene().Find(std::string(Build::kObjectName) + "/Map/Picture/" + name); }
  // Needs full alpha and an enabled button together. During a fade a place is neither Lit nor
  // Unlit, which is why OpenMap waits first.
  bool Lit(const std::string& name) {
    GameObject* p = Place(name);
    return p->GetComponent<CanvasGroup>()->alpha == 1.0f && p->GetComponent<Button>()->enabled();
  }
  bool Unlit(const std::string& name) {
    GameObject* p = Place(name);
    return p->GetComponent<CanvasGroup>()->alpha == 0.0f && !p->GetComponent<Button>()->enabled();
  }
  bool Has(const std::string& place, const std::string& marker) { return Place(place)->FindChild(marker) != nullptr; }
  void Tap(const std::string& place) {
    // A failed assertion here leaves only Tap, not the test that called it.
    ASSERT_EQ(Run("tap " + std::string(Build::kObjectName) + "/Map/Picture/" + place + "\n"), ScriptRunner::kOk) << err.str();
  }
  // A map marked for destruction already counts as closed, though it is still found until the
  // frame ends.
  bool MapOpen() { return scene().FindObjectOfType<Map>() && !scene().FindObjectOfType<Map>()->gameObject().destroyPending(); }
};

TEST_F(MapTest, FromTheKitchenTheHomesPlaceIsLitWithItsNeighboursAndTravelGoesToItsFirstLocation) {
  // The kitchen is 6, the last entry in Velgrad's _nameLocs of 4, 8, 5, 6. Being in any of those
  // rooms makes Velgrad the focus, while travel goes to the first entry, 4.
  Goto(Location::HomeKitchen);
  SS::sv->CrntGoal = Location::Portal;
  OpenMap();
  EXPECT_TRUE(Lit("Velgrad"));
  EXPECT_TRUE(Has("Velgrad", "Focus"));
  for (const char* n : {"Vigiriya", "Waterfall", "Etale"}) EXPECT_TRUE(Lit(n)) << n;
  for (const char* n : {"Cave", "Portal"}) EXPECT_TRUE(Unlit(n)) << n;
  EXPECT_FALSE(Has("Vigiriya", "Focus"));
  // The goal marker sits on its place even while that place is unlit (and unseen).
  EXPECT_TRUE(Has("Portal", "Goal"));
  // An unlit place does not answer a tap.
  Tap("Portal");
  EXPECT_TRUE(MapOpen());
  EXPECT_EQ(Overlays(), 0);

  Tap("Velgrad");
  EXPECT_EQ(Overlays(), 1) << "a forced jump: the kitchen is part of the place, but travel goes to the street";
  Until(Now(), 0.6);
  EXPECT_FALSE(MapOpen());
  EXPECT_EQ(Crnt(), 4);
}

TEST_F(MapTest, TheGoalMarkerIsDrawnAboveTheFocusMarker) {
  // The goal (the street) comes before the player's room in the place's list,
  // so its marker is made first and must be moved above the focus.
  Goto(Location::HomeBedroom);
  SS::sv->CrntGoal = Location::Velgrad;
  OpenMap();
  GameObject* place = Place("Velgrad");
  ASSERT_TRUE(Has("Velgrad", "Goal"));
  // Later children are drawn over earlier ones, so the goal has to be the last child to be seen.
  EXPECT_EQ(place->GetChild(place->childCount() - 1)->name, "Goal");
}

TEST_F(MapTest, ThePlaceThePlayerIsAtClosesTheMapWithoutAJump) {
  // Here the player stands on the place's first location itself, unlike the kitchen, so there is
  // nowhere to travel and the map just closes.
  Goto(Location::Velgrad);
  OpenMap();
  Tap("Velgrad");
  Frames(1);
  EXPECT_FALSE(MapOpen());
  EXPECT_EQ(Overlays(), 0);
  EXPECT_EQ(Crnt(), 4);
}

TEST_F(MapTest, CroavilsRoadsNeedADriverExceptFromTheCaveAndTheBar) {
  SS::sv->Lang = lng::eng;
  Goto(Location::Velgrad);
  OpenMap();
  Tap("Etale");
  EXPECT_EQ(Overlays(), 0);
  EXPECT_TRUE(MapOpen());
  const std::string shown = DialogAutomation::Snapshot(&scene()).dump();
  EXPECT_NE(shown.find("Город Кроавиль находиться слишком далеко, вам нужен перевозчик"), std::string::npos)
      << "the Russian text in every language: " << shown;
  ASSERT_EQ(Run("finish-dialog\nwait 1\n"), ScriptRunner::kOk) << err.str();

  // The refused trip left the map open, so the canvas is cleared before another map is opened.
  Show::Build->ClearCanvas();
  Goto(Location::Cave);
  OpenMap();
  Tap("Etale");
  Until(Now(), 0.6);
  // Etale's only location is 12, and from the Cave the same tap travels at once.
  EXPECT_EQ(Crnt(), 12);
}

TEST_F(MapTest, TheWaterfallFlightCostsHealthAndNeedsEnoughOfIt) {
  struct Case {
    float hp;
    bool flies;
  };
  // The limit equals the price: 0.29 is refused, 0.3 is just enough and leaves 0, and 1.0 leaves
  // 0.7.
  for (Case c : {Case{0.29f, false}, Case{0.3f, true}, Case{1.0f, true}}) {
    Show::Build->ClearCanvas();
    // Before the jump: the icon's bar, which the health change starts from, re-reads it then.
    SS::sv->Player->HP = c.hp;
    Goto(Location::Velgrad);
    built.clear();
    flight = nullptr;
    OpenMap();
    Tap("Waterfall");
    // An assertion that stops the test, because the lines below call the function that came with
    // this dialog.
    ASSERT_EQ(built, (std::vector<std::string>{"ПерелётНаВодопад"})) << c.hp;
    ASSERT_TRUE(flight);
    EXPECT_EQ(Crnt(), 4) << "nothing happens before the dialog closes";
    flight();
    // Covers a whole jump with its overlay, so a flight that should not happen would have had time
    // to change CrntLoc.
    Until(Now(), 1.6);
    if (c.flies) {
      EXPECT_EQ(Crnt(), 7) << c.hp;
      EXPECT_NEAR(SS::sv->Player->HP, c.hp - 0.3f, 1e-5) << c.hp;
      EXPECT_FALSE(MapOpen());
    } else {
      // The flight's own dialog stays first in the list; the refusal is added behind it, and no
      // health is taken.
      EXPECT_EQ(built.back(), "NotHP");
      EXPECT_EQ(Crnt(), 4);
      EXPECT_FLOAT_EQ(SS::sv->Player->HP, c.hp);
    }
  }
}

TEST_F(MapTest, EscClosesTheMap) {
  SS::sv->ActiveInterface = true;
  scene().FindObjectOfType<Interface>()->StartInterface();
  // Opens the map by tapping _map instead of calling Build directly as OpenMap does, so the
  // button's own wiring is tested too.
  ASSERT_EQ(Run("tap _map\nwait 0.6\n"), ScriptRunner::kOk) << err.str();
  EXPECT_TRUE(MapOpen());
  ASSERT_EQ(Run("key escape\n"), ScriptRunner::kOk) << err.str();
  Frames(1);
  EXPECT_FALSE(MapOpen());
}

}  // namespace
