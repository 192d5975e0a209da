// Vigiriya: the laundry, Orlen met on the way to the girl, and the two ways out.
#include <string>

#include "ErrandFixture.h"

namespace {

// Kept as literal text, not as a word key, because the note does not follow the chosen language.
const char* const kWashed = "Грязные вещи отстираны. Получен предмет: чистый плащ Орлены.";

struct LaundryCase {
  const char* what;
  const char* prepare;
  const char* dialog;  // the note: its text, or "word:KEY"
  int dirty, clean, powder;  // held afterwards
};

void PrintTo(const LaundryCase& c, std::ostream* os) { *os << c.what; }

class VigiriyaLaundry : public ErrandFixture, public ::testing::WithParamInterface<LaundryCase> {};

// A wash takes one cloak and one powder and gives one clean cloak: with two powders, one is left.
// With neither item the note is about the missing cloak, so the cloak is checked before the
// powder.
const LaundryCase kLaundry[] = {
    {"the cloak washed", "give-item ГрязныйПлащ\ngive-item Порошок\n", kWashed, 0, 1, 0},
    {"one powder used of two", "give-item ГрязныйПлащ\ngive-item Порошок 2\n", kWashed, 0, 1, 1},
    {"powder but nothing to wash", "give-item Порошок\n", "word:NoDirtyShmot", 0, 0, 1},
    {"nothing at all", "", "word:NoDirtyShmot", 0, 0, 0},
    {"the cloak but no powder", "give-item ГрязныйПлащ\n", "word:NoPowder", 1, 0, 0},
};

TEST_P(VigiriyaLaundry, WashesOrSaysWhatIsMissing) {
  const LaundryCase& c = GetParam();
  Play(c.prepare);
  Enter("Vigiriya");
  Play("tap ClickLaundry\nwait 0.3\n");
  EXPECT_EQ(OpenDialog(), Expected(c.dialog));
  // The counts are checked in the refused rows too: a wash that cannot happen must not use up the
  // one item the hero does have.
  EXPECT_EQ(Count("ГрязныйПлащ"), c.dirty);
  EXPECT_EQ(Count("ПлащОрлены"), c.clean);
  EXPECT_EQ(Count("Порошок"), c.powder);
}

INSTANTIATE_TEST_SUITE_P(Rows, VigiriyaLaundry, ::testing::ValuesIn(kLaundry));

class VigiriyaStreet : public ErrandFixture {};

TEST_F(VigiriyaStreet, TheLaundrysSignIsRussianInEveryLanguage) {
  // With Russian as the current language the comparison below would hold anyway and prove nothing.
  ASSERT_NE(SS::sv->Lang, lng::rus);
  Play("give-item ГрязныйПлащ\ngive-item Порошок\n");
  Enter("Vigiriya");
  Play("tap ClickLaundry\nwait 0.3\n");
  EXPECT_EQ(OpenDialog(), kWashed);
}

struct ArrivalCase {
  const char* what;
  const char* prepare;
  const char* dialog;
};

void PrintTo(const ArrivalCase& c, std::ostream* os) { *os << c.what; }

class VigiriyaArrival : public ErrandFixture, public ::testing::WithParamInterface<ArrivalCase> {};

// A newly added errand stands at step 0, the only step here that brings the meeting. The second
// row plays the dialog before the arrival, so entering must not open it again; the third is
// already at step 1.
const ArrivalCase kArrivals[] = {
    {"Orlen met on the way", "mission add Kep_5lvl_ТарвикСпасиДев\n", "ОрленаГражданский"},
    {"met once only", "mission add Kep_5lvl_ТарвикСпасиДев\ndialog ОрленаГражданский\nfinish-dialog\n", ""},
    {"past the meeting's step", "mission add Kep_5lvl_ТарвикСпасиДев\nmission step Kep_5lvl_ТарвикСпасиДев 1\n", ""},
    {"no errand", "", ""},
};

TEST_P(VigiriyaArrival, MeetsOrlenOnTheWayToTheGirl) {
  const ArrivalCase& c = GetParam();
  Play(c.prepare);
  Enter("Vigiriya");
  EXPECT_EQ(OpenDialog(), c.dialog);
}

INSTANTIATE_TEST_SUITE_P(Rows, VigiriyaArrival, ::testing::ValuesIn(kArrivals));

struct WayCase {
  const char* tap;
  const char* crnt;
};

// The tapped object's name doubles as the row's name, so this struct needs no separate
// description.
void PrintTo(const WayCase& c, std::ostream* os) { *os << c.tap; }

class VigiriyaWay : public ErrandFixture, public ::testing::WithParamInterface<WayCase> {};

const WayCase kWays[] = {{"ClickShop", "SuperMarket"}, {"JumpVelgrad", "Velgrad"}};

TEST_P(VigiriyaWay, Leads) {
  Enter("Vigiriya");
  // The explicit std::string is needed because two C strings cannot be joined with a plus.
  Play(std::string("tap ") + GetParam().tap + "\nwait 1.6\n");
  EXPECT_EQ(Crnt(), GetParam().crnt);
}

INSTANTIATE_TEST_SUITE_P(Rows, VigiriyaWay, ::testing::ValuesIn(kWays));

}  // namespace
