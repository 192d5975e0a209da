/*
 * Plays small dialogs built in memory and checks what they show, where they go next and what their
 * close leaves behind. Records made with the rec helpers go to Compose, and a box is then opened
 * by name. Run moves the typing along, Next is a single tap, and Through gets past the current
 * phrase. Jumps and choices name their target by its index in the phrase list, counted from 0.
 * Variable edits are collected on the way and applied at the close, and a jump that leads nowhere
 * also ends in a close, with an error in the log.
 */
#include "DialogFixture.h"

namespace {

using Play = DialogFixture;

// ---------------------------------------------------------------- typing

TEST_F(Play, ASlashTypesASpaceAndPausesForASecond) {
  // With 0.03 seconds a letter, "а" comes at 0.03 and the space at 0.06. The pause then holds "н"
  // back until about 1.06, so the check at 1.0 still sees "Да " and the one at 1.2 sees
  // everything.
  Compose({rec::Make("d", {rec::Last("Да/нет")})});
  Dialog::Build("d");
  EXPECT_EQ(Text(), "Д");  // letters, not bytes: the first one shows at once
  Run(0.1f);
  EXPECT_EQ(Text(), "Да ");
  Run(0.9f);  // one second after the space is not over yet
  EXPECT_EQ(Text(), "Да ");
  Run(0.2f);
  EXPECT_EQ(Text(), "Да нет");
  EXPECT_FALSE(Top()->typing());
}

TEST_F(Play, AClickWhileTypingShowsTheWholeTextAndTheNextMovesOn) {
  Compose({rec::Make("d", {rec::Say("Первое/слово", 1), rec::Last("Второе")})});
  Dialog::Build("d");
  Run(0.1f);
  Next();
  EXPECT_EQ(Text(), "Первое слово");
  EXPECT_FALSE(Top()->typing());
  // Two seconds outlast the one-second pause of the slash, so a typing that had merely been
  // waiting would show itself by now.
  Run(2.0f);
  EXPECT_EQ(Text(), "Первое слово");  // the typing really stopped
  EXPECT_EQ(Top()->PhraseIndex(), 0);
  Next();
  EXPECT_EQ(Top()->PhraseIndex(), 1);
  EXPECT_EQ(Text(), "В");
}

TEST_F(Play, LetterDelayIsSpeedLetter) {
  Compose({rec::Make("d", {rec::Last("абвгд")})});
  Dialog::Build("d");
  Top()->_speedLetter = 0.1f;  // the box was made with 0.03
  // The first wait was 0.03 already; each one after is 0.1.
  Run(0.05f);
  // "б" came at 0.03, "в" is due at 0.13 and "г" at 0.23, so 0.05 seconds show two letters and
  // 0.15 seconds show three.
  EXPECT_EQ(Text(), "аб");
  Run(0.1f);
  EXPECT_EQ(Text(), "абв");
}

TEST_F(Play, TextFollowsThePlayersLanguage) {
  struct Case {
    lng lang;
    std::string text;
  };
  for (const Case& c : {Case{lng::rus, "Привет"}, Case{lng::eng, "Привет (en)"}, Case{lng::por, "Привет (pt)"}}) {
    // The language changes while the same hub and record stay in place, so the text has to be
    // picked when the box is built, not when the dialog is composed.
    SS::sv->Lang = c.lang;
    if (!hub) Compose({rec::Make("d", {rec::Last("Привет")})});
    Dialog::Build("d");
    Next();
    EXPECT_EQ(Text(), c.text);
    Next();
    Run(0.6f);
  }
}

// ---------------------------------------------------------------- skipping and conditions

TEST_F(Play, ASkippedPhrasesEditCountsAtTheCloseThoughItIsNeverShown) {
  // Phrase 0 leads to the skipped phrase 1, whose jump leads on to 2, so one Through lands on 2
  // with the edit collected on the way.
  Compose({rec::Make("d", {rec::Say("Здравствуй", 1), rec::WithEdit(rec::Skip(2), Value::YesNo, "yes(2)"),
                           rec::Last("Прощай")})});
  std::vector<std::string> ran;
  Dialog::BuildYesNo("d", [&] { ran.push_back("yes"); }, [&] { ran.push_back("no"); });
  Through();
  EXPECT_EQ(Top()->PhraseIndex(), 2);
  EXPECT_EQ(Vrbl::Get(Value::YesNo), "null(1)");  // collected, not applied
  // The close has to take the collected edit into account when it picks a callback: going by the
  // old "null(1)" would not give the yes one.
  Through();
  EXPECT_EQ(ran, std::vector<std::string>{"yes"});
  EXPECT_EQ(Vrbl::Get(Value::YesNo), "yes(2)");
}

TEST_F(Play, ASkippedClosingPhraseClosesOnceSomethingWasShown) {
  PhraseList skipClose = rec::Skip(1);
  // Placed at index 1 in "later", the phrase's own jump of 1 points back at itself. The close is
  // honoured before the jump, so it neither loops nor reaches phrase 2.
  skipClose.CloseDialog = true;
  // As phrase 0 nothing has been shown yet, so it only leads on to phrase 1.
  Compose({rec::Make("first", {skipClose, rec::Last("Показано")}),
           rec::Make("later", {rec::Say("Показано", 1), skipClose, rec::Last("Никогда")})});
  Dialog::Build("first");
  EXPECT_EQ(Top()->PhraseIndex(), 1);
  ASSERT_EQ(DialogAutomation::FinishDialog(), DialogAutomation::Finish::Done);

  Dialog::Build("later");
  // Keep the pointer now, because Top no longer returns a box once it is closing.
  DialogTablo* box = Top();
  Through();
  EXPECT_TRUE(box->closing());
  EXPECT_EQ(box->PhraseIndex(), 0);
}

TEST_F(Play, AClosingPhraseWithoutTextStillCloses) {
  struct Case {
    const char* what;
    PhraseList phrase;
  };
  PhraseList empty = rec::Last("");
  empty.TextEng.clear();
  empty.TextPor.clear();
  PhraseList russianOnly = rec::Last("Только по-русски");
  russianOnly.TextEng.clear();
  const Case cases[] = {{"empty", empty}, {"no text in this language", russianOnly}};
  SS::sv->Lang = lng::eng;
  std::vector<std::shared_ptr<DialogData>> dialogs;
  for (const Case& k : cases) dialogs.push_back(rec::Make(k.what, {k.phrase}));
  Compose(dialogs);
  for (const Case& k : cases) {
    Dialog::Build(k.what);
    DialogTablo* box = Top();
    ASSERT_NE(box, nullptr) << k.what;
    EXPECT_EQ(Text(box), "") << k.what;
    Next();
    EXPECT_TRUE(box->closing()) << k.what;
    Run(0.6f);
  }
}

// Phrase 0 collects the edit to "cave", but phrase 1 still tests against "portal", holds and jumps
// to 2. If the pending edit were visible, the condition would fail and the phrase's own jump would
// lead to 3. "cave" arrives only with the close.
TEST_F(Play, ConditionsSeeTheValuesFromBeforeTheDialog) {
  Vrbl::Set(Value::Location, "portal");
  PhraseList test = rec::Skip(3);
  test.VrblIf = std::vector<PhraseList::VrblIfList>{{std::vector<PhraseList::VrblEditList>{{"portal", Value::Location}}, 2}};
  Compose({rec::Make("d", {rec::WithEdit(rec::Say("Уходим", 1), Value::Location, "cave"), test, rec::Last("старое"),
                           rec::Last("новое")})});
  Dialog::Build("d");
  Through();
  EXPECT_EQ(Top()->PhraseIndex(), 2);
  ASSERT_EQ(DialogAutomation::FinishDialog(), DialogAutomation::Finish::Done);
  EXPECT_EQ(Vrbl::Get(Value::Location), "cave");
}

TEST_F(Play, TheFirstConditionalJumpWhoseConditionsAllHoldWins) {
  Vrbl::Set(Value::Location, "bar");
  using Cond = PhraseList::VrblEditList;
  struct Case {
    std::string name;
    std::vector<PhraseList::VrblIfList> jumps;
    int shown;
  };
  // Each entry pairs a list of conditions with a jump target, and the entries are tried in order.
  // A missing list and an empty one both hold. When no entry holds, the phrase's own jump to 1 is
  // taken. In "a later one holds", "ring" differs from "bar", so the second entry is reached and
  // leads to 3.
  const std::vector<Case> cases = {
      {"one fails", {{std::vector<Cond>{{"bar", Value::Location}, {"yes(2)", Value::YesNo}}, 2}}, 1},
      {"all hold", {{std::vector<Cond>{{"bar", Value::Location}, {"null(1)", Value::YesNo}}, 2}}, 2},
      {"no list holds", {{std::nullopt, 3}, {std::vector<Cond>{{"bar", Value::Location}}, 2}}, 3},
      {"empty list holds", {{std::vector<Cond>{}, 3}}, 3},
      {"first wins", {{std::vector<Cond>{{"bar", Value::Location}}, 2}, {std::nullopt, 3}}, 2},
      {"a later one holds", {{std::vector<Cond>{{"ring", Value::Location}}, 2}, {std::vector<Cond>{{"bar", Value::Location}}, 3}}, 3},
      {"exact text", {{std::vector<Cond>{{"Bar", Value::Location}}, 2}}, 1},
  };
  std::vector<std::shared_ptr<DialogData>> dialogs;
  for (const Case& c : cases) {
    PhraseList start = rec::Say("старт", 1);
    start.VrblIf = c.jumps;
    dialogs.push_back(rec::Make(c.name, {start, rec::Last("1"), rec::Last("2"), rec::Last("3")}));
  }
  Compose(dialogs);
  for (const Case& c : cases) {
    Dialog::Build(c.name);
    Through();
    EXPECT_EQ(Top()->PhraseIndex(), c.shown) << c.name;
    ASSERT_EQ(DialogAutomation::FinishDialog(), DialogAutomation::Finish::Done);
  }
}

// ---------------------------------------------------------------- choices

TEST_F(Play, AChoicePhraseAfterTextKeepsThatTextAndOffersItsChoices) {
  Compose({rec::Make("d", {rec::Say("Пойдёшь?", 1), rec::WithMenu(rec::Say("не видно"), {{"Да", 2}, {"Нет", 3}}),
                           rec::Last("Идём"), rec::Last("Жаль")})});
  Dialog::Build("d");
  Through();
  EXPECT_EQ(Top()->PhraseIndex(), 1);
  // The choice phrase is now current, yet its own text, "не видно", must not replace the question
  // already on screen.
  EXPECT_EQ(Text(), "Пойдёшь?");
  Run(1.0f);
  EXPECT_EQ(Text(), "Пойдёшь?");
  EXPECT_EQ(ChoiceTexts(), (std::vector<std::string>{"Да", "Нет"}));
  // While choices wait, the next button is off. A tap cannot carry the player past the menu, and
  // Advance reports that it did nothing.
  EXPECT_FALSE(Top()->_bttnNext->IsInteractable());
  EXPECT_FALSE(DialogAutomation::Advance());

  // Choose counts from 1, so 2 picks "Нет", whose target is phrase 3.
  ASSERT_TRUE(DialogAutomation::Choose(2));
  EXPECT_EQ(Top()->PhraseIndex(), 3);
  EXPECT_TRUE(Top()->Choices().empty());
  EXPECT_TRUE(Top()->_bttnNext->IsInteractable());
  Run(0.5f);
  EXPECT_EQ(Text(), "Жаль");
}

TEST_F(Play, AChoicePhraseFirstTypesItsOwnTextAndShowsChoicesAtOnce) {
  SS::sv->Lang = lng::eng;
  Compose({rec::Make("d", {rec::WithMenu(rec::Say("Кто ты?"), {{"Друг", 1}, {"Враг", 1}}), rec::Last("Ясно")})});
  Dialog::Build("d");
  // No time has run since Build, so the choices are there while the question is still being typed.
  EXPECT_EQ(ChoiceTexts(), (std::vector<std::string>{"Друг (en)", "Враг (en)"}));
  Run(0.5f);
  EXPECT_EQ(Text(), "Кто ты? (en)");
}

// A menu needs at least two choices in the record. With a single one the phrase plays as plain
// text, and the choice's target of 0, which would lead back to the start, is ignored.
TEST_F(Play, OneChoiceIsNoMenu) {
  Compose({rec::Make("d", {rec::WithMenu(rec::Say("Один", 1), {{"Только", 0}}), rec::Last("Дальше")})});
  Dialog::Build("d");
  EXPECT_TRUE(Top()->Choices().empty());
  Through();
  EXPECT_EQ(Top()->PhraseIndex(), 1);  // its own jump, not the choice's
}

TEST_F(Play, TheGemChoiceIsOfferedOnlyToAPlayerWithGems) {
  struct Case {
    int gems;
    std::vector<std::string> choices;
  };
  // Without gems only "Обычный" is offered, yet it still appears as a menu: the record holds two
  // choices, so leaving one out does not turn the phrase into plain text.
  for (const Case& c : {Case{0, {"Обычный"}}, Case{3, {"GEM", "Обычный"}}}) {
    SS::sv->Gem = c.gems;
    if (!hub) {
      Compose({rec::Make("d", {rec::WithMenu(rec::Say("Плати"), {{"GEM", 1}, {"Обычный", 2}}), rec::Last("Камнем"),
                               rec::Last("Так")})});
    }
    Dialog::Build("d");
    EXPECT_EQ(ChoiceTexts(), c.choices) << c.gems;
    // The numbering follows what is offered, not the record. Choice 1 is "Обычный" with no gems,
    // leading to phrase 2, and "GEM" with three, leading to phrase 1.
    DialogAutomation::Choose(1);
    EXPECT_EQ(Top()->PhraseIndex(), c.gems > 0 ? 1 : 2) << c.gems;
    EXPECT_EQ(SS::sv->Gem, c.gems);  // choosing costs nothing by itself
    ASSERT_EQ(DialogAutomation::FinishDialog(), DialogAutomation::Finish::Done);
    Run(0.6f);
  }
  ASSERT_EQ(SS::sv->Gem, 3);
  Dialog::Build("d");
  // This choice carries a picture in place of its text, so its label has to be empty.
  auto gem = DialogAutomation::Choice(1)->GetComponent<MenuBuilder>();
  EXPECT_EQ(gem->Text->text, "");
  EXPECT_EQ(gem->gameObject().GetComponent<Image>()->sprite, "icon_gem");
}

// Question and answer share one text field, so a typing left running would go on writing the
// question over "Ок".
TEST_F(Play, AChoiceMadeWhileTypingStopsThatTyping) {
  Compose({rec::Make("d", {rec::WithMenu(rec::Say("Очень длинный вопрос"), {{"А", 1}, {"Б", 1}}), rec::Last("Ок")})});
  Dialog::Build("d");
  ASSERT_TRUE(Top()->typing());
  DialogAutomation::Choose(1);
  Run(1.0f);
  EXPECT_EQ(Text(), "Ок");
}

// ---------------------------------------------------------------- jumps outside the dialog

TEST_F(Play, AJumpOutsideTheDialogClosesItAsACloseDialogWould) {
  // The dialog has phrases 0 and 1, so 2 is the first index past the end, 7 lies further out and
  // -1 lies before the start.
  for (int jump : {2, 7, -1}) {
    Debug::ClearLines();
    // Every round starts from nothing. The hub pointer is cleared because DestroyAll has taken the
    // object it pointed to.
    DialogAutomation::ResetProcessState();
    scene.DestroyAll();
    hub = nullptr;
    PhraseList start = rec::Say("Куда?", jump);
    // The mark set by this phrase must be applied by the forced close too, as the IsComplite check
    // shows.
    start.CompliteDialog = true;
    Compose({rec::Make("lost", {start, rec::Last("Сюда")})});
    int ran = 0;
    Dialog::BuildWithDic("lost", [&] { ++ran; });
    DialogTablo* box = Top();
    Through();
    EXPECT_TRUE(box->closing()) << jump;
    EXPECT_EQ(box->PhraseIndex(), 0) << jump;
    EXPECT_EQ(ran, 1) << jump;
    EXPECT_TRUE(Dialog::IsComplite("lost")) << jump;
    EXPECT_TRUE(Logged(Debug::Level::Error, "\"lost\": jump to phrase " + std::to_string(jump))) << jump;
  }
}

TEST_F(Play, BrokenJumpsCloseWithAnErrorWhereverTheyComeFrom) {
  struct Case {
    std::string name;
    std::vector<PhraseList> phrases;
    int taps;
  };
  // The taps carry each case to its broken jump. The first two fail within the build. In "skip
  // loop" one tap completes the text and the second enters phrases 1 and 2, which skip to each
  // other. "choice" needs no tap, as its menu is up at once and 9 lies outside.
  const std::vector<Case> cases = {
      {"no phrases", {}, 0},
      {"skipped first", {rec::Skip(-3), rec::Last("x")}, 0},
      {"skip loop", {rec::Say("начало", 1), rec::Skip(2), rec::Skip(1)}, 2},
      {"choice", {rec::WithMenu(rec::Say("?"), {{"Вон", 9}, {"Тут", 1}}), rec::Last("x")}, 0},
  };
  std::vector<std::shared_ptr<DialogData>> dialogs;
  for (const Case& c : cases) dialogs.push_back(rec::Make(c.name, c.phrases));
  Compose(dialogs);
  for (const Case& c : cases) {
    Debug::ClearLines();
    int ran = 0;
    Dialog::BuildWithDic(c.name, [&] { ++ran; });
    for (int i = 0; i < c.taps; ++i) Next();
    if (c.name == "choice") DialogAutomation::Choose(1);
    EXPECT_EQ(Top(), nullptr) << c.name;
    EXPECT_EQ(ran, 1) << c.name;
    // Exactly one error is expected, so the skip loop has to be noticed once and not reported on
    // each turn.
    EXPECT_EQ(Errors(), 1) << c.name;
    Run(0.6f);
  }
}

// Unlike a loop of skipped phrases, this one shows a phrase at every step, so it is allowed and
// logs nothing. FinishDialog gives up after the 40 taps it was given.
TEST_F(Play, ALoopWithoutACloseStaysOpen) {
  Compose({rec::Make("loop", {rec::Say("туда", 1), rec::Say("обратно", 0)})});
  Dialog::Build("loop");
  EXPECT_EQ(DialogAutomation::FinishDialog(40), DialogAutomation::Finish::TooManyTaps);
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
