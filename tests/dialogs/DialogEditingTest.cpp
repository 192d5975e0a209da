#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialogs/DialogData.h"

namespace {

using Menu = std::vector<PhraseList::MenuList>;
using Ifs = std::vector<PhraseList::VrblIfList>;

// One phrase per entry: its Russian text (the renumbering's identity) and jump.
DialogData Dialog(const std::vector<std::pair<std::string, std::int32_t>>& phrases) {
  DialogData d;
  for (const auto& [text, jump] : phrases) {
    PhraseList p;
    p.TextRus = text;
    p.JumpNextIndex = jump;
    d.Phrases.push_back(p);
  }
  return d;
}

Menu Choices(std::vector<std::int32_t> jumps) {
  Menu menu;
  for (auto j : jumps) menu.push_back({"да", "yes", "sim", j});
  return menu;
}

Ifs Conditions(std::vector<std::int32_t> jumps) {
  Ifs ifs;
  for (auto j : jumps) ifs.push_back({std::vector<PhraseList::VrblEditList>{{"yes(2)", Value::YesNo}}, j});
  return ifs;
}

std::vector<std::string> Texts(const DialogData& d) {
  std::vector<std::string> out;
  for (const auto& p : d.Phrases) out.push_back(p.TextRus);
  return out;
}

std::vector<std::int32_t> Jumps(const DialogData& d) {
  std::vector<std::int32_t> out;
  for (const auto& p : d.Phrases) out.push_back(p.JumpNextIndex);
  return out;
}

std::vector<std::int32_t> MenuJumps(const PhraseList& p) {
  std::vector<std::int32_t> out;
  for (const auto& c : *p.Menu) out.push_back(c.JumpNextIndex);
  return out;
}

std::vector<std::int32_t> IfJumps(const PhraseList& p) {
  std::vector<std::int32_t> out;
  for (const auto& c : *p.VrblIf) out.push_back(c.JumpNextIndex);
  return out;
}

struct SwapCase {
  const char* direction;
  std::int32_t from;
  std::int32_t to;
};
void PrintTo(const SwapCase& c, std::ostream* os) { *os << c.from << " " << c.direction; }

class SwapTwoAndThree : public ::testing::TestWithParam<SwapCase> {};

// Swapping 2 and 3 (from either side) exchanges every jump 2 with 3 —
// phrase jumps, choices and conditional jumps — and leaves the rest.
TEST_P(SwapTwoAndThree, ExchangesEveryJumpToThem) {
  DialogData d = Dialog({{"A", 2}, {"B", 3}, {"C", 4}, {"D", 2}, {"E", 1}});
  d.Phrases[0].Menu = Choices({3, 2, 4});
  d.Phrases[1].VrblIf = Conditions({2, 0});
  d.crntIndex = GetParam().from;

  d.SwapPhrase(GetParam().direction);

  EXPECT_EQ(Texts(d), (std::vector<std::string>{"A", "B", "D", "C", "E"}));
  EXPECT_EQ(Jumps(d), (std::vector<std::int32_t>{3, 2, 3, 4, 1}));
  EXPECT_EQ(MenuJumps(d.Phrases[0]), (std::vector<std::int32_t>{2, 3, 4}));
  EXPECT_EQ(IfJumps(d.Phrases[1]), (std::vector<std::int32_t>{3, 0}));
  EXPECT_EQ(d.crntIndex, GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(BothDirections, SwapTwoAndThree,
                         ::testing::Values(SwapCase{"=>", 2, 3}, SwapCase{"<=", 3, 2}));

TEST(DialogEditing, RemovingAPhraseSendsItsJumpsToPhraseZeroAndShiftsTheRest) {
  DialogData d = Dialog({{"A", 1}, {"B", 2}, {"C", 3}, {"D", 0}});
  d.crntIndex = 1;
  d.RemovePhrase();
  EXPECT_EQ(Texts(d), (std::vector<std::string>{"A", "C", "D"}));
  EXPECT_EQ(Jumps(d), (std::vector<std::int32_t>{0, 2, 0}));
  EXPECT_EQ(d.crntIndex, 0);
}

TEST(DialogEditing, RemovingPhraseZeroKeepsTheIndexAtZero) {
  DialogData d = Dialog({{"A", 1}, {"B", 2}, {"C", 0}});
  d.crntIndex = 0;
  d.RemovePhrase();
  EXPECT_EQ(Texts(d), (std::vector<std::string>{"B", "C"}));
  EXPECT_EQ(Jumps(d), (std::vector<std::int32_t>{1, 0}));
  EXPECT_EQ(d.crntIndex, 0);
}

TEST(DialogEditing, ATwoChoiceMenuIsRenumberedAndTheConditionsBesideItAreNot) {
  DialogData d = Dialog({{"A", 0}, {"B", 0}, {"C", 0}, {"D", 0}});
  d.Phrases[0].Menu = Choices({2, 3});
  d.Phrases[0].VrblIf = Conditions({2, 3});
  d.crntIndex = 2;
  d.SwapPhrase("=>");
  EXPECT_EQ(MenuJumps(d.Phrases[0]), (std::vector<std::int32_t>{3, 2}));
  EXPECT_EQ(IfJumps(d.Phrases[0]), (std::vector<std::int32_t>{2, 3}));
}

TEST(DialogEditing, AOneChoiceMenuKeepsItsJumpAndTheConditionsAreRenumbered) {
  DialogData d = Dialog({{"A", 0}, {"B", 0}, {"C", 0}, {"D", 0}});
  d.Phrases[0].Menu = Choices({2});
  d.Phrases[0].VrblIf = Conditions({2, 3});
  d.crntIndex = 2;
  d.SwapPhrase("=>");
  EXPECT_EQ(MenuJumps(d.Phrases[0]), (std::vector<std::int32_t>{2}));
  EXPECT_EQ(IfJumps(d.Phrases[0]), (std::vector<std::int32_t>{3, 2}));
}

// An unknown direction moves nothing but still renumbers: jumps to a
// repeated Russian text land on its first phrase, jumps off the list on 0.
TEST(DialogEditing, UnknownDirectionOnlyRenumbers) {
  DialogData d = Dialog({{"X", 2}, {"Y", 9}, {"X", 1}, {"Z", 2}, {"W", -1}});
  d.crntIndex = 1;
  d.SwapPhrase("->");
  EXPECT_EQ(Texts(d), (std::vector<std::string>{"X", "Y", "X", "Z", "W"}));
  EXPECT_EQ(Jumps(d), (std::vector<std::int32_t>{0, 0, 1, 0, 0}));
  EXPECT_EQ(d.crntIndex, 1);
}

TEST(DialogEditing, DuplicateRussianTextsLandOnTheFirstAfterASwap) {
  DialogData d = Dialog({{"Y", 3}, {"X", 0}, {"Z", 0}, {"X", 0}});
  d.crntIndex = 0;
  d.SwapPhrase("=>");  // X Y Z X: the jump to the second X ends on the first
  EXPECT_EQ(Texts(d), (std::vector<std::string>{"X", "Y", "Z", "X"}));
  EXPECT_EQ(d.Phrases[1].JumpNextIndex, 0);
}

struct EndCase {
  const char* direction;
  std::int32_t index;
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.index << " " << c.direction; }

class SwapPastTheEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(SwapPastTheEnds, MovesNothing) {
  DialogData d = Dialog({{"A", 1}, {"B", 2}, {"C", 0}});
  d.crntIndex = GetParam().index;
  d.SwapPhrase(GetParam().direction);
  EXPECT_EQ(Texts(d), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(Jumps(d), (std::vector<std::int32_t>{1, 2, 0}));
  EXPECT_EQ(d.crntIndex, GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Ends, SwapPastTheEnds,
                         ::testing::Values(EndCase{"<=", 0}, EndCase{"=>", 2}, EndCase{"=>", 7}, EndCase{"<=", -1}));

TEST(DialogEditing, RemovingOutsideTheListRemovesNothing) {
  for (std::int32_t index : {-1, 3, 100}) {
    DialogData d = Dialog({{"A", 1}, {"B", 2}, {"C", 0}});
    d.crntIndex = index;
    d.RemovePhrase();
    EXPECT_EQ(Texts(d), (std::vector<std::string>{"A", "B", "C"})) << index;
    EXPECT_EQ(d.crntIndex, index);
  }
}

TEST(DialogEditing, AddPhraseAppendsAnEmptyPhraseAndSelectsIt) {
  DialogData d = Dialog({{"A", 0}, {"B", 0}});
  d.crntIndex = 0;
  d.AddPhrase();
  ASSERT_EQ(d.Phrases.size(), 3u);
  EXPECT_EQ(d.crntIndex, 2);
  EXPECT_EQ(d.Phrases[2], PhraseList{});
  const PhraseList& p = d.Phrases[2];
  EXPECT_FALSE(p.ActiveChars || p.Fon || p.VrblEdit || p.VrblIf || p.Menu);
  EXPECT_FALSE(p.CloseDialog || p.CompliteDialog || p.SkipPhrase);
  EXPECT_EQ(p.JumpNextIndex, 0);
  EXPECT_EQ(Jumps(d), (std::vector<std::int32_t>{0, 0, 0}));
}

TEST(PhraseEditing, ActiveCharsAreAppendedSilent) {
  PhraseList p;
  p.AddActiveChar();
  ASSERT_TRUE(p.ActiveChars);
  EXPECT_EQ(*p.ActiveChars, (std::vector<PhraseList::ActiveChar>{{0, false}}));
  (*p.ActiveChars)[0] = {1, true};
  p.AddActiveCharDefould({Character::Voviz, Character::Кельвар, Character::DrHalvex});
  EXPECT_EQ(*p.ActiveChars, (std::vector<PhraseList::ActiveChar>{{1, true}, {0, false}, {1, false}, {2, false}}));

  PhraseList none;
  none.AddActiveCharDefould({});
  ASSERT_TRUE(none.ActiveChars);  // created, if empty
  EXPECT_TRUE(none.ActiveChars->empty());
}

// The list operations of a phrase and of a conditional jump, run through the
// same steps: add creates the list, removing the last entry makes it none.
struct ListOps {
  const char* name;
  std::function<void(PhraseList&)> prepare;
  std::function<void(PhraseList&)> add;
  std::function<bool(PhraseList&, std::size_t)> remove;
  std::function<int(const PhraseList&)> size;  // -1 for none
};
void PrintTo(const ListOps& c, std::ostream* os) { *os << c.name; }

template <typename T>
int SizeOf(const std::optional<std::vector<T>>& list) {
  return list ? static_cast<int>(list->size()) : -1;
}

class EmptiedListsBecomeNone : public ::testing::TestWithParam<ListOps> {};

TEST_P(EmptiedListsBecomeNone, AddThenRemove) {
  const ListOps& ops = GetParam();
  PhraseList p;
  ops.prepare(p);
  EXPECT_FALSE(ops.remove(p, 0)) << "nothing to remove yet";
  ops.add(p);
  ops.add(p);
  EXPECT_EQ(ops.size(p), 2);
  EXPECT_FALSE(ops.remove(p, 2));
  EXPECT_EQ(ops.size(p), 2);
  EXPECT_TRUE(ops.remove(p, 1));
  EXPECT_EQ(ops.size(p), 1);
  EXPECT_TRUE(ops.remove(p, 0));
  EXPECT_EQ(ops.size(p), -1);
}

INSTANTIATE_TEST_SUITE_P(
    AllLists, EmptiedListsBecomeNone,
    ::testing::Values(
        ListOps{"VrblEdit", [](PhraseList&) {}, [](PhraseList& p) { p.AddVrblEdit(); },
                [](PhraseList& p, std::size_t i) { return p.RemoveEdit(i); },
                [](const PhraseList& p) { return SizeOf(p.VrblEdit); }},
        ListOps{"VrblIf", [](PhraseList&) {}, [](PhraseList& p) { p.AddVrblIf(); },
                [](PhraseList& p, std::size_t i) { return p.RemoveIf(i); },
                [](const PhraseList& p) { return SizeOf(p.VrblIf); }},
        ListOps{"ConditionsOfAJump", [](PhraseList& p) { p.VrblIf = Ifs{{std::nullopt, 0}}; },
                [](PhraseList& p) { (*p.VrblIf)[0].AddVrblEdit(); },
                [](PhraseList& p, std::size_t i) { return (*p.VrblIf)[0].RemoveEdit(i); },
                [](const PhraseList& p) { return SizeOf((*p.VrblIf)[0].VrblEdit); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhraseEditing, VrblIfAddsAfterTheEntriesThereAndRemovesTheChosenOne) {
  PhraseList p;
  p.AddVrblIf();
  p.AddVrblIf();
  (*p.VrblIf)[0].JumpNextIndex = 4;
  (*p.VrblIf)[1].JumpNextIndex = 5;
  p.AddVrblIf();
  EXPECT_EQ(IfJumps(p), (std::vector<std::int32_t>{4, 5, 0}));
  EXPECT_TRUE(p.RemoveIf(0));
  EXPECT_EQ(IfJumps(p), (std::vector<std::int32_t>{5, 0}));
}

struct MenuCase {
  int choices;
  std::size_t remove;
  std::vector<std::int32_t> left;  // empty: the menu is none
};
void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.choices << " choices, remove " << c.remove; }

class RemoveMenu : public ::testing::TestWithParam<MenuCase> {};

TEST_P(RemoveMenu, OneChoiceLeftRemovesTheMenu) {
  PhraseList p;
  for (int i = 0; i < GetParam().choices; ++i) {
    p.AddMenu();
    p.Menu->back().JumpNextIndex = 10 + i;
  }
  EXPECT_TRUE(p.RemoveMenu(GetParam().remove));
  if (GetParam().left.empty()) {
    EXPECT_FALSE(p.Menu);
  } else {
    ASSERT_TRUE(p.Menu);
    EXPECT_EQ(MenuJumps(p), GetParam().left);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoveMenu,
                         ::testing::Values(MenuCase{3, 0, {11, 12}}, MenuCase{3, 2, {10, 11}}, MenuCase{2, 0, {}},
                                           MenuCase{2, 1, {}}, MenuCase{1, 0, {}}));

TEST(PhraseEditing, RemoveMenuOutsideTheMenuChangesNothing) {
  PhraseList p;
  EXPECT_FALSE(p.RemoveMenu(0));
  EXPECT_FALSE(p.Menu);
  p.AddMenu();
  p.AddMenu();
  EXPECT_FALSE(p.RemoveMenu(2));
  EXPECT_EQ(p.Menu->size(), 2u);
  EXPECT_TRUE(p.HasMenu());
}

}  // namespace
