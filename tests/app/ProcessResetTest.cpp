/*
 * Changes process-wide values of the game, runs the one reset and checks that the changes are
 * gone. The first test dirties dialog, save, location and input state by hand and checks it field
 * by field. The second drives a table of rows, each pairing a step that changes a value with a
 * test for its default. In both, the order is change, StaticReset::All, then check. IdleAdverts
 * lets the table raise a banner without a real network.
 */
#include <functional>
#include <memory>

#include "app/Scenes.h"
#include "dialogs/runtime/DialogFixture.h"
#include "economy/Coins.h"
#include "economy/EdMob.h"
#include "economy/LocalAdvert.h"
#include "economy/Inventory.h"
#include "economy/LvlUpPrefabs.h"
#include "economy/lvlUpPanel.h"
#include "engine/StaticReset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "fights/BloodBoom.h"
#include "fights/Clicker.h"
#include "fights/ClikerIconEnemy.h"
#include "fights/FightPrefabs.h"
#include "fights/MoveEnemy.h"
#include "fights/ClickerIconPlayer.h"
#include "fights/LvlManager.h"
#include "locations/Build.h"
#include "locations/Map.h"
#include "locations/Show.h"
#include "missions/MissionManager.h"
#include "shell/FadeObject.h"
#include "shell/LaungeSystem.h"
#include "state/ST.h"

namespace {

// One reset brings every process-wide value of the game back to what a new
// process holds: a value left out of the list leaks from one test, or one
// game start, into the next.
TEST_F(DialogFixture, OneResetBringsEveryProcessWideValueBack) {
  Compose({rec::Make("a", {rec::Say("раз", 1), rec::Last("два")})});
  Dialog::Build("a");  // fills the dialog tables and the close callbacks
  // Proves the build filled the table; otherwise the emptiness check after the reset would pass
  // without a reset.
  ASSERT_FALSE(Dialog::DictDialog.empty());
  // The value must differ from the default of Gem, or the comparison with a fresh Save below could
  // not see a missing reset.
  SS::sv->Gem = 7;
  SS::path = "elsewhere";
  // With a null record the reset has to make a new one; a reset that only cleared fields could not
  // pass.
  ST::sv = nullptr;
  // Changes an entry of the live variable list; the reset swaps in a whole new default list, where
  // Location has an empty text.
  Vrbl::Set(Value::Location, "cave");
  LocMngr::NoJump = true;
  LocMngr::LocUpdate.Add([] {});
  Interface::ButtonHide = [] {};
  NameLocPanel::Close = [] {};
  Show::Loc = scene.CreateObject("loc")->AddComponent<LocMngr>();
  DialogTablo::BuferLocation = Location::Bar;
  // One entry under the enum's zero value is enough, since only the emptiness of the table is
  // checked.
  Clicker::DictEnemy[EnemyEnum{}] = {};
  Screen::SetSize({640, 480});
  Input::Press({3, 4});

  // Runs the callbacks that source files registered at start-up, such as the one in ST.cpp that
  // makes a new record and clears the path.
  StaticReset::All();

  EXPECT_TRUE(Dialog::DictDialog.empty());
  EXPECT_TRUE(Dialog::DialogNotReplay.empty());
  EXPECT_FALSE(Dialog::Build);
  EXPECT_FALSE(Dialog::Notification);
  EXPECT_TRUE(DialogTablo::Close.empty());
  EXPECT_TRUE(DialogTablo::StopButtonJumpFade.empty());
  EXPECT_EQ(DialogTablo::BuferLocation, Location::Start);
  EXPECT_TRUE(CharacterManeger::CharDict.empty());
  EXPECT_TRUE(Clicker::DictEnemy.empty());
  // Compared with a fresh record rather than a number, so a changed default needs no new number
  // here.
  EXPECT_EQ(SS::sv->Gem, SS::Save{}.Gem);
  EXPECT_TRUE(SS::path.empty());
  ASSERT_NE(ST::sv, nullptr);
  EXPECT_NE(Vrbl::Get(Value::Location), "cave");
  EXPECT_FALSE(LocMngr::NoJump);
  EXPECT_FALSE(LocMngr::JumpLoc);
  EXPECT_EQ(LocMngr::LocUpdate.Count(), 0u);
  EXPECT_FALSE(Interface::AllHide);
  EXPECT_FALSE(Interface::ButtonHide);
  EXPECT_FALSE(NameLocPanel::Close);
  EXPECT_FALSE(Show::Loc);
  EXPECT_FALSE(Show::Dialog);
  EXPECT_EQ(Screen::size(), glm::ivec2(1280, 720));
  EXPECT_FALSE(Input::PointerHeld());
}

// An advert network whose adverts never load and whose banner only
// remembers whether it is up.
class IdleAdverts : public AdvertNetwork {
  // One class serves both advert kinds, as only the format differs. IsLoaded stays false even
  // after LoadAd, so code that waits for a loaded advert never gets one from here.
  class Unit : public AdvertUnit {
   public:
    explicit Unit(AdvertFormat format) : format_(format) {}
    AdvertFormat Format() const override { return format_; }
    void LoadAd(const AdRequest&) override {}
    bool IsLoaded() const override { return false; }
    void Show() override {}
    bool IsShowing() const override { return false; }

   private:
    AdvertFormat format_;
  };
  class Banner : public BannerView {
   public:
    // Loading is what raises the banner, so IsShown turns true at once and stays so until Hide is
    // called.
    void LoadAd(const AdRequest&) override { shown_ = true; }
    void Hide() override { shown_ = false; }
    bool IsShown() const override { return shown_; }

   private:
    bool shown_ = false;
  };

 public:
  std::unique_ptr<AdvertUnit> CreateInterstitial(const std::string&) override {
    return std::make_unique<Unit>(AdvertFormat::Interstitial);
  }
  std::unique_ptr<AdvertUnit> CreateRewarded(const std::string&) override {
    return std::make_unique<Unit>(AdvertFormat::Rewarded);
  }
  std::unique_ptr<BannerView> CreateBanner(const std::string&) override { return std::make_unique<Banner>(); }
  AdRequest BuildRequest() override { return {}; }
  void Update() override {}
};

// The values of the locations, missions, economy and fights, each set the
// way a game sets it (a delegate bound, a flag flipped, a marker kept), and
// then the one reset.
class NovelResetTest : public DialogFixture {
 protected:
  // isDefault runs twice: it must be false right after set and true after the reset. It therefore
  // may not change what it looks at. The value field is only the name printed on a failure.
  struct Row {
    const char* value;
    std::function<void()> set;
    std::function<bool()> isDefault;
  };

  // A component whose creation steps do not run: only its handle matters here.
  template <typename T>
  T* Dormant(const char* name) {
    // The object is switched off before the component is added; the other way round the component
    // would join an active object and its creation steps could run. No row destroys the object, so
    // a handle that reads empty later was cleared by the reset.
    GameObject* object = scene.CreateObject(name);
    object->SetActive(false);
    return object->AddComponent<T>();
  }

  // The picture of the first upgrade part on a level panel made now (under
  // an inactive parent: the panel itself would open and read the hero).
  std::string FirstUpgradeSprite() {
    // A panel made before the reset could still carry the old pictures, so each call builds its
    // own.
    GameObject* shelf = scene.CreateObject("shelf");
    shelf->SetActive(false);
    GameObject* panel = scene.Instantiate(LvlUpPrefabs::Panel(), shelf);
    const GameObject* picture = panel;
    // Goes down one named child per step. Once a step is missing, picture stays null and the
    // remaining steps do nothing, so a renamed part ends in "<no picture>". That text is not
    // empty, so the row fails after the reset instead of taking a missing picture for the default.
    for (const char* step : {"Window", "Stats", "Upgrade1", "Picture"}) picture = picture ? picture->FindChild(step) : nullptr;
    const Image* image = picture ? picture->GetComponent<Image>() : nullptr;
    const std::string sprite = image ? image->sprite : "<no picture>";
    scene.Destroy(shelf);
    return sprite;
  }

};

TEST_F(NovelResetTest, EveryNovelValueGoesBackToWhatANewProcessHolds) {
  // A new row needs a set step that moves the value off its default, which need not be zero:
  // CrntHP goes to -0.5 and must return to 1.0, SecondStap goes to 0.4 and must return to 1.5. The
  // delegates only have to be bound, so their bodies do nothing or return something trivial. The
  // Map rows look only at build, as a template without a builder counts as unset. Rows that need
  // the scene capture this.
  const std::vector<Row> rows{
      {"Map::PrefabFocus", [] { Map::PrefabFocus = {"Focus", [](GameObject&) {}}; }, [] { return !Map::PrefabFocus.build; }},
      {"Map::PrefabGoal", [] { Map::PrefabGoal = {"Goal", [](GameObject&) {}}; }, [] { return !Map::PrefabGoal.build; }},
      {"LocMngr::BuferLoc", [] { LocMngr::BuferLoc = 7; }, [] { return LocMngr::BuferLoc == 0; }},
      {"LocMngr::FadeJump", [] { LocMngr::FadeJump = [](const std::string&) {}; }, [] { return !LocMngr::FadeJump; }},
      {"LocMngr::RemoveLoc", [] { LocMngr::RemoveLoc = [] {}; }, [] { return !LocMngr::RemoveLoc; }},
      {"Interface::AllShow", [] { Interface::AllShow = [] {}; }, [] { return !Interface::AllShow; }},
      {"Interface::_allGroup", [this] { Interface::_allGroup = Dormant<CanvasGroup>("group"); },
       [] { return !Interface::_allGroup; }},
      {"Show::Build", [this] { Show::Build = Dormant<::Build>("build"); }, [] { return !Show::Build; }},
      {"Show::Mission", [this] { Show::Mission = Dormant<MissionManager>("missions"); }, [] { return !Show::Mission; }},
      {"MissionManager::Add", [] { MissionManager::Add = [](Mission) {}; }, [] { return !MissionManager::Add; }},
      {"MissionManager::CrntStep", [] { MissionManager::CrntStep = [](Mission, int) { return true; }; },
       [] { return !MissionManager::CrntStep; }},
      {"MissionManager::SetStep", [] { MissionManager::SetStep = [](Mission, int) {}; },
       [] { return !MissionManager::SetStep; }},
      {"MissionManager::NextStep", [] { MissionManager::NextStep = [](Mission) {}; },
       [] { return !MissionManager::NextStep; }},
      {"MissionManager::Complite", [] { MissionManager::Complite = [](Mission) {}; },
       [] { return !MissionManager::Complite; }},
      {"MissionManager::IsComplite", [] { MissionManager::IsComplite = [](Mission) { return true; }; },
       [] { return !MissionManager::IsComplite; }},
      {"MissionManager::Cointains", [] { MissionManager::Cointains = [](Mission) { return true; }; },
       [] { return !MissionManager::Cointains; }},
      {"Coins::MoveCoins", [] { Coins::MoveCoins = [](int) {}; }, [] { return !Coins::MoveCoins; }},
      {"Coins::MoveGem", [] { Coins::MoveGem = [](int) {}; }, [] { return !Coins::MoveGem; }},
      {"Inventory::OpenBool", [] { Inventory::OpenBool = true; }, [] { return !Inventory::OpenBool; }},
      {"Inventory::Add", [] { Inventory::Add = [](const std::string&) {}; }, [] { return !Inventory::Add; }},
      {"Inventory::Remove", [] { Inventory::Remove = [](const std::string&) {}; }, [] { return !Inventory::Remove; }},
      {"Inventory::RemoveCound", [] { Inventory::RemoveCound = [](const std::string&, int) {}; },
       [] { return !Inventory::RemoveCound; }},
      {"Inventory::Contains", [] { Inventory::Contains = [](const std::string&) { return true; }; },
       [] { return !Inventory::Contains; }},
      {"Inventory::ContainsCound", [] { Inventory::ContainsCound = [](const std::string&, int) { return true; }; },
       [] { return !Inventory::ContainsCound; }},
      {"Inventory::NameLang", [] { Inventory::NameLang = [](const std::string& n) { return n; }; },
       [] { return !Inventory::NameLang; }},
      {"LaungeSystem::NameLang", [] { LaungeSystem::NameLang = [](const std::string& n) { return n; }; },
       [] { return !LaungeSystem::NameLang; }},
      {"lvlUpPanel::LvlUp", [] { lvlUpPanel::LvlUp = true; }, [] { return !lvlUpPanel::LvlUp; }},
      {"the level panel's upgrade pictures",
       [] { LvlUpPrefabs::SetUpgradeSprites({"part_hands", "part_sensor", "part_boosters", "part_core"}); },
       [this] { return FirstUpgradeSprite().empty(); }},
      {"EdMob's banner and network",
       [] {
         // The network goes in first, so that ShowBanner gets its banner from IdleAdverts.
         EdMob::SetNetwork(std::make_shared<IdleAdverts>());
         EdMob::ShowBanner();
       },
       [] { return !EdMob::BannerShown(); }},
      {"LocalAdvert::Automate", [] { LocalAdvert::Automate = LocalAdvert::Automation::Accept; },
       [] { return LocalAdvert::Automate == LocalAdvert::Automation::Manual; }},
      {"Clicker::EnemyName", [] { Clicker::EnemyName = EnemyEnum::Vesk; },
       [] { return Clicker::EnemyName == EnemyEnum::EnemyPortal; }},
      {"Clicker::NoJump", [] { Clicker::NoJump = true; }, [] { return !Clicker::NoJump; }},
      {"Clicker::WinDel", [] { Clicker::WinDel = [] {}; }, [] { return !Clicker::WinDel; }},
      {"Clicker::LoseDel", [] { Clicker::LoseDel = [] {}; }, [] { return !Clicker::LoseDel; }},
      {"Clicker::Active", [] { Clicker::Active = true; }, [] { return !Clicker::Active; }},
      {"Clicker::ImpossibleWin", [] { Clicker::ImpossibleWin = true; }, [] { return !Clicker::ImpossibleWin; }},
      {"Clicker::_crntItamLvl", [] { Clicker::_crntItamLvl = 4; }, [] { return Clicker::_crntItamLvl == 1; }},
      {"ClikerIconEnemy::CrntHP", [] { ClikerIconEnemy::CrntHP = -0.5f; }, [] { return ClikerIconEnemy::CrntHP == 1.0f; }},
      {"MoveEnemy::SecondStap", [] { MoveEnemy::SecondStap = 0.4f; }, [] { return MoveEnemy::SecondStap == 1.5f; }},
      {"BloodBoom's splash template", [] { BloodBoom::_staticPrefabBlood = FightPrefabs::Blood(); },
       [] { return !BloodBoom::_staticPrefabBlood.build; }},
      {"BloodBoom::_staticTransform", [this] { BloodBoom::_staticTransform = scene.CreateObject("splashes"); },
       [] { return !BloodBoom::_staticTransform; }},
      {"ClickerIconPlayer::StaticHP", [this] { ClickerIconPlayer::StaticHP = Dormant<::Slider>("hp"); },
       [] { return !ClickerIconPlayer::StaticHP; }},
      {"ClickerIconPlayer::_fillImg", [this] { ClickerIconPlayer::_fillImg = Dormant<Image>("fill"); },
       [] { return !ClickerIconPlayer::_fillImg; }},
      {"LvlManager::Static", [this] { LvlManager::Static = Dormant<LvlManager>("exp"); },
       [] { return !LvlManager::Static; }},
      {"FadeObject::_green", [] { FadeObject::_green = Color{1.0f, 0.0f, 0.0f, 1.0f}; },
       [] { return FadeObject::_green == FadeObject::kGreen; }},
      {"Scenes::AssetsDir", [] { Scenes::SetAssetsDir("/elsewhere/assets"); },
       [] { return Scenes::AssetsDir().empty(); }},
  };

  // Each row is checked before the next is set, so a failure points at its own set step. The
  // values then stay changed together until the single reset.
  for (const Row& row : rows) {
    row.set();
    // Fatal, because the check after the reset proves nothing for a row whose set had no effect.
    ASSERT_FALSE(row.isDefault()) << row.value << " did not change: the row could not see a missing reset";
  }

  StaticReset::All();

  // Not fatal, so one run names every value that survived.
  for (const Row& row : rows) EXPECT_TRUE(row.isDefault()) << row.value << " survived the reset";
}

}  // namespace
