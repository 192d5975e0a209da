#include "dialogs/runtime/DialogFixture.h"
#include "engine/StaticReset.h"
#include "fights/Clicker.h"
#include "locations/Show.h"
#include "state/ST.h"

namespace {

// One reset brings every process-wide value of the game back to what a new
// process holds: a value left out of the list leaks from one test, or one
// game start, into the next.
TEST_F(DialogFixture, OneResetBringsEveryProcessWideValueBack) {
  Compose({rec::Make("a", {rec::Say("раз", 1), rec::Last("два")})});
  Dialog::Build("a");  // fills the dialog tables and the close callbacks
  ASSERT_FALSE(Dialog::DictDialog.empty());
  SS::sv->Gem = 7;
  SS::path = "elsewhere";
  ST::sv = nullptr;
  Vrbl::Set(Value::Location, "cave");
  LocMngr::NoJump = true;
  LocMngr::LocUpdate.Add([] {});
  Interface::ButtonHide = [] {};
  NameLocPanel::Close = [] {};
  Show::Loc = scene.CreateObject("loc")->AddComponent<LocMngr>();
  DialogTablo::BuferLocation = Location::Bar;
  Clicker::DictEnemy[EnemyEnum{}] = {};
  Screen::SetSize({640, 480});
  Input::Press({3, 4});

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

}  // namespace
