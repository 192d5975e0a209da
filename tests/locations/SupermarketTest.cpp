// The supermarket: which counter is offered, the juice asked for once, and the three buttons.
#include <string>

#include "ErrandFixture.h"

namespace {

// Each runner line ends in its own newline, so further commands can be appended directly. The hero
// is switched before the errand is added, so the errand starts with Voviz in play.
const char* const kVirus = "hero Voviz\nmission add Kep_4lvl_ВирусШтаб\n";

// Builds three runner lines: the hero, the errand, then its step. AtStep(3) therefore ends in
// "mission step Kep_4lvl_ВирусШтаб 3" and a newline, ready for more commands after it.
std::string AtStep(int step) { return std::string(kVirus) + "mission step Kep_4lvl_ВирусШтаб " + std::to_string(step) + "\n"; }

struct ShelfCase {
  const char* what;
  std::string prepare;
  bool juice;  // the juice shelf instead of the grocery counter
  // What the game's own check for step 3 must have logged, "True" or "False".
  const char* log;
};

// GoogleTest finds this overload through the type's namespace and names a failing row by its text
// instead of dumping the struct's bytes.
void PrintTo(const ShelfCase& c, std::ostream* os) { *os << c.what; }

class SupermarketShelves : public ErrandFixture, public ::testing::WithParamInterface<ShelfCase> {};

// Step 2 has no row because entering at that step opens the question, while every row here expects
// no dialog. The SupermarketJuice tests cover it.
const ShelfCase kShelves[] = {
    {"no errand", "", false, "False"},
    {"the juice wanted", AtStep(3), true, "True"},
    {"the juice brought", AtStep(4), false, "False"},
    {"before the juice", AtStep(1), false, "False"},
};

TEST_P(SupermarketShelves, OfferTheJuiceOnlyWhileItIsWanted) {
  const ShelfCase& c = GetParam();
  Play(c.prepare);
  Enter("SuperMarket");
  // One flag drives both checks, so exactly one of the two shelves may be visible in every row.
  EXPECT_EQ(Shown("_bttnJuice"), c.juice);
  EXPECT_EQ(Shown("_bttnGrocery"), !c.juice);
  EXPECT_EQ(OpenDialog(), "");
  Play(std::string("expect-log MissionManager.CrntStep(Mission.Kep_4lvl_ВирусШтаб,3 = ") + c.log + "\n");
}

INSTANTIATE_TEST_SUITE_P(Rows, SupermarketShelves, ::testing::ValuesIn(kShelves));

class SupermarketJuice : public ErrandFixture {
 protected:
  // Reads the question through to its choices and answers; yes comes first.
  void Answer(int choice) {
    // The cap of 100 taps ends the loop even if the dialog never reaches its choices.
    for (int taps = 0; taps < 100; ++taps) {
      const Json dialogs = game->Snapshot()["dialogs"];
      // A failed ASSERT returns from this helper only; the calling test goes on to its own checks.
      ASSERT_FALSE(dialogs.empty());
      if (!dialogs.back()["choices"].empty()) break;
      Play("advance\nwait 0.1\n");
    }
    Play("choose " + std::to_string(choice) + "\nfinish-dialog\n");
  }
};

TEST_F(SupermarketJuice, YesStartsTheJuiceGame) {
  Play(AtStep(2));
  Enter("SuperMarket");
  ASSERT_EQ(OpenDialog(), "ДостатьСок");
  Answer(1);
  Play("wait 1\n");
  EXPECT_EQ(StepOf(Mission::Kep_4lvl_ВирусШтаб), 3);
  EXPECT_EQ(SliderItem(), "Сок");
  EXPECT_EQ(SliderDifficulty(), 1);
}

TEST_F(SupermarketJuice, NoStillMovesTheErrandAndSwitchesTheShelvesAtOnce) {
  Play(AtStep(2));
  Enter("SuperMarket");
  ASSERT_EQ(OpenDialog(), "ДостатьСок");
  // The shelf must be hidden before the answer, otherwise seeing it afterwards would not prove
  // that the answer switched it.
  ASSERT_FALSE(Shown("_bttnJuice"));
  // No refresh follows the answer: only the answer itself can switch them.
  Answer(2);
  Play("wait 0.3\n");
  EXPECT_EQ(StepOf(Mission::Kep_4lvl_ВирусШтаб), 3);
  // Refusing starts no shelf game, yet the step has already moved from 2 to 3, as it does after a
  // yes.
  EXPECT_EQ(SliderItem(), "");
  EXPECT_TRUE(Shown("_bttnJuice"));
  EXPECT_FALSE(Shown("_bttnGrocery"));
}

TEST_F(SupermarketJuice, IsAskedForOnce) {
  Play(AtStep(2));
  Enter("SuperMarket");
  Answer(2);
  // The answer moved the errand to step 3. Putting it back to 2 restores the step at which the
  // question opened, so only the memory of having asked can keep it closed.
  Play("wait 1\nmission step Kep_4lvl_ВирусШтаб 2\n");
  // Going out to Vigiriya and back makes the second visit a real arrival, the moment at which the
  // question would open.
  Enter("Vigiriya");
  Enter("SuperMarket");
  EXPECT_EQ(OpenDialog(), "");
}

TEST_F(SupermarketJuice, TheShelfGameBringsTheJuice) {
  Play(AtStep(3));
  Enter("SuperMarket");
  Play("tap _bttnJuice\nwait 0.2\n");
  ASSERT_EQ(SliderItem(), "Сок");
  EXPECT_EQ(SliderDifficulty(), 1);
  // Eight hits finish the game at difficulty 1; the dialog about the juice is expected shortly
  // after the last one.
  for (int hit = 0; hit < 8; ++hit) Play("slider-tap hit\n");
  Play("wait 0.4\n");
  EXPECT_EQ(OpenDialog(), "СокДостал");
  Play("finish-dialog\nwait 1\nkey escape\nwait 0.6\nwait 1.2\n");
  EXPECT_EQ(StepOf(Mission::Kep_4lvl_ВирусШтаб), 4);
  EXPECT_EQ(Crnt(), "SuperMarket");
  EXPECT_FALSE(Shown("_bttnJuice")) << "the shelf goes with the errand's step";
  EXPECT_TRUE(Shown("_bttnGrocery"));
}

class SupermarketCounter : public ErrandFixture {};

TEST_F(SupermarketCounter, GroceryOpensTheShopOverTheRefreshedPlace) {
  Enter("SuperMarket");
  // The juice wanted from this moment: only a refresh of the place can show its shelf.
  Play("tap _bttnGrocery\n" + AtStep(3) + "wait 1.2\n");
  EXPECT_TRUE(Shown("_bttnJuice")) << "the place is refreshed under the shop";
  const Json snap = game->Snapshot();
  EXPECT_EQ(snap["location"]["crnt"], "SuperMarket");
  EXPECT_EQ(snap["shop"]["page"], "goods");
  // Comparing the whole array also proves that no other panel is open beside the shop.
  EXPECT_EQ(snap["panels"], Json::array({"Shop"}));
}

TEST_F(SupermarketCounter, ExitLeadsToVigiriya) {
  Enter("SuperMarket");
  Play("tap Exit\nwait 1.6\n");
  EXPECT_EQ(Crnt(), "Vigiriya");
}

}  // namespace
