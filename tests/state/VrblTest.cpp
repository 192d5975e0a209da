/*
 * Tests the story variables, which live in a static list, Vrbl::Vrbls, with a static dictionary,
 * VrblsDic, over the same entries for lookup by name. A load replaces the list, so the dictionary
 * has to follow it. The tests cover when it is rebuilt, and what reading and setting do with
 * duplicate and missing names.
 */
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "state/Vrbl.h"

namespace {

class Vrbls : public ::testing::Test {
 protected:
  void SetUp() override {
    Vrbl::Vrbls = Vrbl::DefaultList();
    // The dictionary is static, so one built by the previous test would otherwise still be there.
    Vrbl::VrblsDic.reset();
    Debug::SetEcho(false);
    Debug::ClearLines();
  }
  void TearDown() override { Debug::SetEcho(true); }
};

TEST_F(Vrbls, NewGameHasLocationThenYesNoBothEmpty) {
  ASSERT_EQ(Vrbl::Vrbls->size(), 2u);
  EXPECT_EQ((*Vrbl::Vrbls)[0]->Name, Value::Location);
  EXPECT_EQ((*Vrbl::Vrbls)[0]->Set, (std::vector<std::string>{"start", "portal", "cityLaboratory", "laboratory"}));
  EXPECT_EQ((*Vrbl::Vrbls)[1]->Name, Value::YesNo);
  EXPECT_EQ((*Vrbl::Vrbls)[1]->Set, (std::vector<std::string>{"null(1)", "yes(2)", "no(3)", "(4)", "(5)"}));
  EXPECT_EQ(Vrbl::Get(Value::YesNo), "");
}

TEST_F(Vrbls, SetIsSeenThroughListAndDictionary) {
  Vrbl::UpdateVrbls();
  Vrbl::Set(Value::YesNo, "yes(2)");
  EXPECT_EQ(Vrbl::Get(Value::YesNo), "yes(2)");
  EXPECT_EQ((*Vrbl::Vrbls)[1]->crnt, "yes(2)");
  EXPECT_EQ(Vrbl::VrblsDic->at(Value::YesNo)->crnt, "yes(2)");
  EXPECT_EQ(Vrbl::VrblsDic->at(Value::YesNo), (*Vrbl::Vrbls)[1]) << "the dictionary holds the entries, not copies";
}

TEST_F(Vrbls, UpdateRebuildsOnlyWhenTheListWasReplaced) {
  Vrbl::UpdateVrbls();
  auto first = Vrbl::VrblsDic;
  Vrbl::UpdateVrbls();
  EXPECT_EQ(Vrbl::VrblsDic, first);

  auto loaded = std::make_shared<Vrbl::List>();
  loaded->push_back(std::make_shared<Vrbl::VrblList>(Vrbl::VrblList{Value::YesNo, {}, "no(3)"}));
  Vrbl::Vrbls = loaded;  // what a load does
  Vrbl::UpdateVrbls();
  EXPECT_NE(Vrbl::VrblsDic, first);
  // The variable first keeps the old dictionary alive, so its emptied state can still be looked
  // at.
  EXPECT_TRUE(first->empty()) << "the old dictionary is emptied";
  EXPECT_EQ(Vrbl::VrblsDic->size(), 1u);
  EXPECT_EQ(Vrbl::VrblsDic->at(Value::YesNo)->crnt, "no(3)");
}

TEST_F(Vrbls, TestBuildsAFreshDictionaryEachTime) {
  Vrbl::Test();
  auto a = Vrbl::VrblsDic;
  Vrbl::Test();
  // The variable a still owns the earlier dictionary, so a new one cannot turn up at the same
  // address.
  EXPECT_NE(a, Vrbl::VrblsDic);
  EXPECT_EQ(Vrbl::VrblsDic->size(), 2u);
  EXPECT_EQ(Vrbl::VrblsDic->count(Value::Location), 1u);
}

TEST_F(Vrbls, DuplicateNamesKeepTheFirstAndWarn) {
  // This lands at index 2, behind the YesNo entry already at index 1, which therefore counts as
  // the first.
  Vrbl::Vrbls->push_back(std::make_shared<Vrbl::VrblList>(Vrbl::VrblList{Value::YesNo, {}, "second"}));
  (*Vrbl::Vrbls)[1]->crnt = "first";
  Vrbl::Test();
  EXPECT_EQ(Vrbl::VrblsDic->at(Value::YesNo)->crnt, "first");
  EXPECT_EQ(Vrbl::Get(Value::YesNo), "first");
  EXPECT_TRUE(Debug::Contains("appears twice"));
}

TEST_F(Vrbls, MissingVariableReadsEmptyAndSetAddsIt) {
  Vrbl::Vrbls = std::make_shared<Vrbl::List>();  // an older save without variables
  Vrbl::UpdateVrbls();
  EXPECT_EQ(Vrbl::Get(Value::YesNo), "");
  Vrbl::Set(Value::YesNo, "null(1)");
  EXPECT_TRUE(Debug::Contains("missing"));
  // Set has to add the entry to both places: the list is checked here, the dictionary below.
  ASSERT_EQ(Vrbl::Vrbls->size(), 1u);
  EXPECT_EQ(Vrbl::Get(Value::YesNo), "null(1)");
  EXPECT_EQ(Vrbl::VrblsDic->at(Value::YesNo)->crnt, "null(1)");
}

}  // namespace
