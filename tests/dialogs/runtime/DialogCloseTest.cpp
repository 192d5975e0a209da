/*
 * Checks what happens when a dialog box closes: which callback runs, what is applied and recorded
 * before it, and how the box then disappears. The parameterised tests play the same short dialog
 * or notification to its end and compare the callbacks that ran with a table keyed by the value of
 * YesNo. The others follow a close through the hooks that the fixture logs in calls, the variables
 * and the saved dialog entries. Callbacks run at the close itself, while the box lingers for its
 * fade, so tests that open another box usually let 0.6 seconds pass first.
 */
#include "DialogFixture.h"
#include "locations/Show.h"

namespace {

// ---------------------------------------------------------------- which callback runs

// What YesNo says when the box closes, and which callback each way of
// starting a dialog runs then ("" for none).
struct YesNoRow {
  // The whole string is matched: "yes(2)" selects the yes callback and the second of five, whereas
  // a bare "yes" selects none at all.
  std::string yesNo;
  std::string withDic;  // BuildWithDic and NotificationWithDic: their one callback
  std::string yesNoPair;  // BuildYesNo: "yes" / "no"
  std::string five;       // Build_5: "1".."5"
};

// Googletest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// YesNoRow. Failures then name the row by its YesNo value.
void PrintTo(const YesNoRow& row, std::ostream* out) { *out << row.yesNo; }

class CloseCallback : public DialogFixture, public ::testing::WithParamInterface<YesNoRow> {
 protected:
  // Kept as a list, not a flag, so that a callback run twice or a wrong one run as well also fails
  // the comparison.
  std::vector<std::string> ran;
  // The text is captured by value because the argument is gone by the time the box closes; the
  // fixture is captured by pointer and must outlive the box.
  DelegateVoid Note(const std::string& what) {
    return [this, what] { ran.push_back(what); };
  }
  std::vector<std::string> Expect(const std::string& what) {
    // An empty name means an empty list, not a list holding one empty string.
    return what.empty() ? std::vector<std::string>{} : std::vector<std::string>{what};
  }
  // Plays the open box to its close.
  void Finish() {
    ASSERT_EQ(DialogAutomation::FinishDialog(), DialogAutomation::Finish::Done);
    // Outlasts the fade, so the next part of a test starts without the old box.
    Run(0.6f);
  }
};

TEST_P(CloseCallback, DialogsRunTheCallbackThatYesNoSelects) {
  const YesNoRow& row = GetParam();
  // The dialog itself leaves the answer, as an edit applied at the close.
  const std::string edit = row.yesNo == "null(1)" ? "" : row.yesNo;
  Compose({rec::Answer("d", edit)});

  Dialog::BuildWithDic("d", Note("cb"));
  Finish();
  EXPECT_EQ(ran, Expect(row.withDic)) << "BuildWithDic";

  ran.clear();
  Dialog::BuildYesNo("d", Note("yes"), Note("no"));
  Finish();
  EXPECT_EQ(ran, Expect(row.yesNoPair)) << "BuildYesNo";

  ran.clear();
  Dialog::Build_5("d", Note("1"), Note("2"), Note("3"), Note("4"), Note("5"));
  Finish();
  EXPECT_EQ(ran, Expect(row.five)) << "Build_5";
}

TEST_P(CloseCallback, NotificationsRunTheCallbackThatYesNoSelects) {
  const YesNoRow& row = GetParam();
  Compose({});
  Dialog::NotificationWithDic("Заметка", Note("cb"));
  // A notification has no edits of its own; whatever set YesNo meanwhile counts.
  Vrbl::Set(Value::YesNo, row.yesNo);
  Finish();
  EXPECT_EQ(ran, Expect(row.withDic)) << "NotificationWithDic";

  ran.clear();
  Dialog::NotificationYesNo("Заметка", Note("yes"), Note("no"));
  Vrbl::Set(Value::YesNo, row.yesNo);
  Finish();
  EXPECT_EQ(ran, Expect(row.yesNoPair)) << "NotificationYesNo";
}

// As an example, "(4)" has a number but no word: only Build_5 has a callback for it, its fourth.
INSTANTIATE_TEST_SUITE_P(YesNo, CloseCallback,
                         ::testing::Values(YesNoRow{"null(1)", "cb", "", "1"}, YesNoRow{"yes(2)", "cb", "yes", "2"},
                                           YesNoRow{"no(3)", "", "no", "3"}, YesNoRow{"(4)", "", "", "4"},
                                           YesNoRow{"(5)", "", "", "5"}, YesNoRow{"yes", "", "", ""}));

TEST_F(DialogFixture, OnYesBuild5RunsItsFirstCallbackOnlyWhenItHasNoFourth) {
  // Only the fourth callback tells a Build_5 (its own yes) from a
  // BuildWithDic (one callback in the first place); the fifth plays no part.
  struct Case {
    bool fourth, fifth;
    std::string ran;
  };
  const Case cases[] = {{false, false, "1"}, {false, true, "1"}, {true, false, "2"}, {true, true, "2"}};
  Compose({rec::Answer("d", "yes(2)")});
  for (const Case& k : cases) {
    std::vector<std::string> ran;
    // The lambdas refer to this round's list, which is valid because the box closes before the
    // round ends.
    const auto note = [&](const std::string& what) -> DelegateVoid { return [&ran, what] { ran.push_back(what); }; };
    // An empty delegate stands for a callback that the caller did not give.
    Dialog::Build_5("d", note("1"), note("2"), note("3"), k.fourth ? note("4") : DelegateVoid{},
                    k.fifth ? note("5") : DelegateVoid{});
    ASSERT_EQ(DialogAutomation::FinishDialog(), DialogAutomation::Finish::Done);
    Run(0.6f);
    EXPECT_EQ(ran, std::vector<std::string>{k.ran}) << "fourth " << k.fourth << ", fifth " << k.fifth;
  }
}

// ---------------------------------------------------------------- the close, step by step

TEST_F(DialogFixture, CloseShowsTheDisplayAppliesEditsRefreshesAndRecordsBeforeTheCallback) {
  SS::sv->CrntLoc = Location::Bar;
  Vrbl::Set(Value::Location, "bar");
  Compose({rec::Make("d", {rec::Say("раз", 1), rec::WithEdit(rec::Last("два", true), Value::Location, "ring")})});
  // Added after Compose, so the dialog's own entry is at index 0 and this one at index 1.
  SS::sv->Dialogs.push_back({"d", false});  // a second saved entry of the name: left alone

  std::string seenLocation;
  bool seenComplete = false, seenSaved = false, boxStillThere = false;
  // The state is sampled inside the callback. Checks made after the close could not tell whether a
  // step came before the callback or after it.
  Dialog::BuildWithDic("d", [&] {
    calls.push_back("callback");
    seenLocation = Vrbl::Get(Value::Location);
    seenComplete = Dialog::IsComplite("d");
    seenSaved = SS::sv->Dialogs[0].Remove;
    boxStillThere = !Boxes().empty() && Boxes()[0]->closing();
  });
  // Opening the box has already closed the name panel and hidden the interface; the list is then
  // cleared so that the next check sees the close alone.
  EXPECT_EQ(calls, (std::vector<std::string>{"NameLocPanel.Close", "AllHide"}));
  EXPECT_EQ(Vrbl::Get(Value::YesNo), "null(1)");
  calls.clear();

  Through();
  EXPECT_EQ(Vrbl::Get(Value::Location), "bar");  // collected, not applied yet
  Through();
  // The order is the point: the interface returns, the location is refreshed, and the callback
  // comes last. The hook logs the location as its enum number.
  EXPECT_EQ(calls, (std::vector<std::string>{"AllShow", "JumpLoc 19", "callback"}));
  EXPECT_EQ(seenLocation, "ring");
  EXPECT_TRUE(seenComplete);
  EXPECT_TRUE(seenSaved);
  EXPECT_FALSE(SS::sv->Dialogs[1].Remove);
  EXPECT_TRUE(boxStillThere);  // callbacks run while the box fades, not after
  EXPECT_EQ(Dialog::DialogNotReplay, "");
  EXPECT_FALSE(Boxes().at(0)->_bttnNext->IsInteractable());
}

TEST_F(DialogFixture, TheLaterOfTwoEditsOfOneVariableWins) {
  // Edits pile up in the order the phrases are played. Location gets "cave" and then "ring", while
  // the edit of YesNo between them is unaffected.
  Compose({rec::Make("d", {rec::WithEdit(rec::Say("раз", 1), Value::Location, "cave"),
                           rec::WithEdit(rec::Say("два", 2), Value::YesNo, "no(3)"),
                           rec::WithEdit(rec::Last("три"), Value::Location, "ring")})});
  Dialog::Build("d");
  ASSERT_EQ(DialogAutomation::FinishDialog(), DialogAutomation::Finish::Done);
  EXPECT_EQ(Vrbl::Get(Value::Location), "ring");
  EXPECT_EQ(Vrbl::Get(Value::YesNo), "no(3)");
}

TEST_F(DialogFixture, NoJumpSkipsTheRefreshForOneCloseOnly) {
  Compose({rec::Answer("d")});
  for (bool noJump : {true, false}) {
    calls.clear();
    Dialog::Build("d");
    // Set while the box is open. The close uses the flag up, so it reads false afterwards in both
    // rounds, and the second round refreshes again.
    LocMngr::NoJump = noJump;
    ASSERT_EQ(DialogAutomation::FinishDialog(), DialogAutomation::Finish::Done);
    EXPECT_EQ(Count(calls, "JumpLoc 0"), noJump ? 0 : 1);
    EXPECT_FALSE(LocMngr::NoJump);
    Run(0.6f);
  }
}

TEST_F(DialogFixture, WithoutALocationManagerTheCloseSkipsTheRefresh) {
  // SetUp installs these hooks, so they are cleared by hand. Opening and closing must both cope
  // with an unset hook, and the callback must still run.
  LocMngr::JumpLoc = nullptr;
  Interface::AllHide = nullptr;
  Interface::AllShow = nullptr;
  NameLocPanel::Close = nullptr;
  Compose({rec::Answer("d")});
  int ran = 0;
  Dialog::BuildWithDic("d", [&] { ++ran; });
  ASSERT_EQ(DialogAutomation::FinishDialog(), DialogAutomation::Finish::Done);
  EXPECT_EQ(ran, 1);
}

TEST_F(DialogFixture, CompletionIsRecordedOnlyByAClosingPhraseThatSaysSo) {
  Compose({rec::Make("plain", {rec::Last("конец")}), rec::Make("done", {rec::Last("конец", true)})});
  // No time passes between the two dialogs, so both closed boxes are still fading when "done" is
  // opened again. That makes the three boxes counted at the end.
  for (const std::string name : {"plain", "done"}) {
    Dialog::Build(name);
    ASSERT_EQ(DialogAutomation::FinishDialog(), DialogAutomation::Finish::Done);
  }
  EXPECT_FALSE(Dialog::IsComplite("plain"));
  EXPECT_TRUE(Dialog::IsComplite("done"));
  EXPECT_FALSE(SS::sv->Dialogs[0].Remove);
  EXPECT_TRUE(SS::sv->Dialogs[1].Remove);
  // The hub plays a completed dialog again when asked: that is the caller's call.
  Dialog::Build("done");
  EXPECT_EQ(Boxes().size(), 3u);
}

TEST_F(DialogFixture, EscMarksCompletedAppliesTheEditsSoFarAndRunsTheCallback) {
  Compose({rec::Make("d", {rec::WithEdit(rec::Say("раз", 1), Value::YesNo, "no(3)"), rec::Say("два", 2),
                           rec::Last("три")})});
  std::vector<std::string> ran;
  Dialog::BuildYesNo("d", [&] { ran.push_back("yes"); }, [&] { ran.push_back("no"); });
  // Moves past the phrase with the edit, so "no(3)" is already collected when the dialog is cut
  // short at index 1.
  Through();
  ASSERT_EQ(Top()->PhraseIndex(), 1);
  // Called directly, Esc closes at once, without the question that the escape key brings up.
  Top()->Esc();
  EXPECT_EQ(ran, std::vector<std::string>{"no"});
  EXPECT_TRUE(Dialog::IsComplite("d"));
  EXPECT_TRUE(SS::sv->Dialogs[0].Remove);
  // A closing box no longer counts as topmost, though Boxes still lists it.
  EXPECT_EQ(Top(), nullptr);
  // The box is closing: neither Esc nor a tap closes it a second time.
  Boxes()[0]->Esc();
  Boxes()[0]->BttnClickNextPhrase();
  EXPECT_EQ(ran.size(), 1u);
  EXPECT_EQ(Count(calls, "AllShow"), 1);
}

TEST_F(DialogFixture, TheBoxFadesOutAndIsGoneAfterHalfASecond) {
  Compose({rec::Answer("d")});
  Dialog::Build("d");
  ASSERT_EQ(DialogAutomation::FinishDialog(), DialogAutomation::Finish::Done);
  DialogTablo* box = Boxes().at(0);
  // This reference turns false once the object is destroyed, whereas the plain box pointer would
  // dangle, so the last check uses the reference.
  Ref<GameObject> object = &box->gameObject();
  Run(0.25f);
  ASSERT_TRUE(object);
  EXPECT_GT(box->_group->alpha, 0.0f);
  EXPECT_LT(box->_group->alpha, 1.0f);
  // 15 frames and then 18 make 0.55 seconds, just past the half second of the fade.
  Run(0.3f);
  EXPECT_FALSE(object);
}

TEST_F(DialogFixture, ABoxDestroyedWithoutClosingFreesItsName) {
  Compose({rec::Answer("d")});
  Dialog::BuildWithDic("d", [] {});
  scene.Destroy(&Top()->gameObject());  // its scene going away, say
  // One frame for the scene to process the destruction before the records are checked.
  Run(kFrame);
  EXPECT_EQ(Dialog::DialogNotReplay, "");
  EXPECT_FALSE(DialogTablo::Close.contains("d"));
  int ran = 0;
  // Reusing the name shows that nothing of the destroyed box is in the way: the new callback runs,
  // and exactly once.
  Dialog::BuildWithDic("d", [&] { ++ran; });
  ASSERT_EQ(DialogAutomation::FinishDialog(), DialogAutomation::Finish::Done);
  EXPECT_EQ(ran, 1);
}

}  // namespace
