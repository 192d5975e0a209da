/*
 * Checks the open dialog box from the player's side and from the test runner's. A test composes
 * the hub with a few records, opens a box by name, then drives it either through UiSystem, with
 * taps on laid-out rectangles and key events, or through DialogAutomation, which presses controls
 * without screen positions. Results are read back from the box's phrase index and state, its
 * layout or the automation's snapshot. Two habits run through the tests: a phrase still typing
 * takes one press to complete and a second to move on, and a closed box stays in the scene while
 * it fades.
 */
#include "DialogFixture.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/KeyBinding.h"

namespace {

// The name is looked up in the built box, so it must match a child of the template. Googletest's
// ASSERT macros need a void function, so a missing part is reported by name with EXPECT and the
// null pointer is still returned.
GameObject* Part(DialogTablo* box, const std::string& name) {
  GameObject* found = box->gameObject().FindChild(name);
  EXPECT_NE(found, nullptr) << name;
  return found;
}

// ---------------------------------------------------------------- the look

class BoxLayout : public DialogFixture, public ::testing::WithParamInterface<glm::ivec2> {};

TEST_P(BoxLayout, ReadableAndInPlaceAtAnyWindowSize) {
  ui.SetWindowSize(GetParam());
  // RectOf answers in reference units, so the expected edges are built from the window's size in
  // those units, not from its pixels.
  const glm::vec2 ref = Canvas::ReferenceSize(glm::vec2(GetParam()));
  const float ppu = ui.pixelsPerUnit();
  const std::vector<Character> cast = {Character::TarvikGood, Character::Drobek, Character::Voviz};
  // The lambda is called on the spot because the rec helpers take no background or portraits. In
  // ActiveChars the numbers 0, 1 and 2 pick from the cast below, and the flag marks the first as
  // the active one, which the height check relies on.
  Compose({rec::Make("d", {[] {
                             PhraseList p = rec::Last("Привет");
                             p.Fon = "bg_portal";
                             p.ActiveChars = std::vector<PhraseList::ActiveChar>{{0, true}, {1, false}, {2, false}};
                             return p;
                           }()},
                     cast)});
  Dialog::Build("d");
  // A second is 60 fixed steps. The draw check at the end looks for the whole word, so the typing
  // has to be over by then.
  Run(1.0f);
  DialogTablo* box = Top();

  const UiRect text = RectOf(*Part(box, "TextBox"));
  EXPECT_EQ(text.min, glm::vec2(40, 40));
  EXPECT_EQ(text.max, glm::vec2(ref.x - 40, 250));

  // The background covers the window at 16:9, cropped rather than stretched.
  const UiRect fon = RectOf(*Part(box, "Fon"));
  EXPECT_LE(fon.min.x, 0.0f);
  EXPECT_LE(fon.min.y, 0.0f);
  EXPECT_GE(fon.max.x, ref.x);
  EXPECT_GE(fon.max.y, ref.y);
  // Covering and keeping 16:9 together force an overflow in narrower windows. At 1024x768, filling
  // 768 pixels of height takes about 1365 of width, so the sides hang outside the window.
  EXPECT_NEAR(fon.size().x / fon.size().y, 16.0f / 9.0f, 1e-3);

  // Three portraits at the left, centre and right, lifted so their shoulders show.
  const float places[] = {0.2f, 0.5f, 0.8f};
  for (int i = 0; i < 3; ++i) {
    const UiRect slot = RectOf(*box->_contentChar->GetChild(i));
    EXPECT_NEAR(slot.min.y, DialogPrefabs::kPortraitLift, 1e-3) << i;
    EXPECT_NEAR(slot.center().x, ref.x * places[i], 1e-3) << i;
    // Slot 0 has the active flag and keeps the full height; the other two are drawn at 85 percent
    // of it.
    const float height = i == 0 ? DialogPrefabs::kPortraitHeight : DialogPrefabs::kPortraitHeight * 0.85f;
    EXPECT_NEAR(slot.size().y, height, 1e-2) << i;
  }
  // The name above the text box's top-left corner, the close button at the top right.
  const UiRect name = RectOf(*box->_nameBox);
  // Y grows upwards, so the name's lower edge is compared with the text box's upper edge. It may
  // dip into the box by up to 10 units.
  EXPECT_GE(name.min.y, text.max.y - 10);
  EXPECT_LT(name.min.x, ref.x / 3);
  const UiRect close = RectOf(*Part(box, "Close"));
  EXPECT_NEAR(close.max.x, ref.x - 24, 1e-3);
  EXPECT_NEAR(close.max.y, ref.y - 24, 1e-3);

  // The text is drawn at 30 units whatever the window's size.
  ui.Draw(scene, {});
  const auto run = std::find_if(renderer.texts.begin(), renderer.texts.end(),
                                [](const TextRun& r) { return r.text == "Привет"; });
  // An ASSERT, because the iterator is dereferenced next.
  ASSERT_NE(run, renderer.texts.end());
  // The renderer receives pixels, so the size in units is multiplied by the window's scale.
  EXPECT_FLOAT_EQ(run->size, DialogPrefabs::kTextSize * ppu);
  EXPECT_EQ(run->color, (Color{1, 1, 1, 1}));
}

// Two 16:9 windows of different scale, then 16:10 and 4:3, where the background has to be cropped.
INSTANTIATE_TEST_SUITE_P(Windows, BoxLayout,
                         ::testing::Values(glm::ivec2{1280, 720}, glm::ivec2{2560, 1440}, glm::ivec2{1920, 1200},
                                           glm::ivec2{1024, 768}));

TEST_F(DialogFixture, ChoicesStackAboveTheTextBox) {
  Compose({rec::Make("d", {rec::WithMenu(rec::Say("?"), {{"Первый", 1}, {"Второй", 1}, {"GEM", 1}}), rec::Last("!")})});
  Dialog::Build("d");
  const UiRect text = RectOf(*Part(Top(), "TextBox"));
  // Starts higher than any real edge so that the first choice passes the comparison. After that it
  // holds the lower edge of the choice just checked.
  float below = 1e9f;
  for (int n = 1; n <= 3; ++n) {
    const UiRect choice = RectOf(*DialogAutomation::Choice(n));
    EXPECT_GT(choice.min.y, text.max.y) << n;
    EXPECT_LT(choice.max.y, below) << n;  // each under the one before
    EXPECT_NEAR(choice.size().x, DialogPrefabs::kChoiceWidth, 1e-3) << n;
    EXPECT_NEAR(choice.size().y, DialogPrefabs::kChoiceHeight, 1e-3) << n;
    below = choice.min.y;
  }
  // Choices are numbered from 1, so with three of them both 4 and 0 give a null reference instead
  // of a neighbour.
  EXPECT_EQ(DialogAutomation::Choice(4), Ref<GameObject>());
  EXPECT_EQ(DialogAutomation::Choice(0), Ref<GameObject>());
}

TEST_F(DialogFixture, TheBoxDrawsAboveThePanelsAndItsTextStartsEmpty) {
  Compose({rec::Answer("d")});
  // Instantiated straight from the template, not through Dialog::Build, so that no phrase has
  // filled the box yet.
  GameObject* box = scene.Instantiate(DialogPrefabs::Tablo());
  EXPECT_GT(box->GetComponent<Canvas>()->sortOrder, 0);
  EXPECT_EQ(box->GetComponent<DialogTablo>()->_text->text, "");
  EXPECT_FALSE(box->GetComponent<DialogTablo>()->_nameBox->activeSelf());
}

// ---------------------------------------------------------------- taps and keys

TEST_F(DialogFixture, TappingTheTextBoxOrTheArrowMovesOnAndTheBackgroundDoesNot) {
  Compose({rec::Make("d", {rec::Say("Раз", 1), rec::Say("Два", 2), rec::Last("Три")})});
  Dialog::Build("d");
  DialogTablo* box = Top();
  TapCentreOf(*Part(box, "TextBox"));
  EXPECT_EQ(Text(), "Раз");
  // The background's centre is (640, 360) in this window, while the text box ends at y = 250.
  TapCentreOf(*Part(box, "Fon"));  // above the text box: nothing to tap there
  EXPECT_EQ(box->PhraseIndex(), 0);
  TapCentreOf(*Part(box, "TextBox"));
  EXPECT_EQ(box->PhraseIndex(), 1);
  // Half a second lets the second phrase finish typing. Without it the tap on the arrow would
  // complete the text and leave the index at 1.
  Run(0.5f);
  TapCentreOf(*Part(box, "Next"));
  EXPECT_EQ(box->PhraseIndex(), 2);
  EXPECT_TRUE(Part(box, "Next")->activeSelf());
}

// Escape reaches the ✕ through "Skip this scene?": Enter says yes.
TEST_F(DialogFixture, SpaceAndEnterAdvanceAndEscapeClosesOnceConfirmed) {
  Compose({rec::Make("d", {rec::Say("Раз", 1), rec::Say("Два", 2), rec::Last("Три")})});
  Dialog::Build("d");
  DialogTablo* box = Top();
  // Space completes the typing and Enter moves on, so two presses advance the index by one.
  Key("space");
  Key("enter");
  EXPECT_EQ(box->PhraseIndex(), 1);
  Key("escape");
  EXPECT_TRUE(box->askingSkip());
  EXPECT_FALSE(box->closing());
  Key("enter");
  EXPECT_TRUE(box->closing());
  // No phrase here sets CompliteDialog; the confirmed skip itself records the dialog as completed.
  EXPECT_TRUE(Dialog::IsComplite("d"));
}

#if defined(VELGRAD_ASSERTS)
// A box template is code, not data: a broken one stops the game at once
// with what to fix, rather than leaving a dialog that cannot be left.
TEST_F(DialogFixture, ABrokenBoxTemplateIsAProgrammerError) {
  // In this style the child process runs the test again from its start, instead of continuing from
  // a fork of a process that may have threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Compose({rec::Make("d", {rec::WithMenu(rec::Say("?"), {{"Налево", 1}, {"Направо", 2}}), rec::Last("Л"),
                           rec::Last("П")})});
  const Prefab real = DialogPrefabs::Tablo();
  struct Case {
    const char* what;
    Prefab box;
    const char* message;
  };
  const Case cases[] = {
      {"no box at all", Prefab{"Empty", [](GameObject&) {}}, "must make a DialogTablo"},
      {"a choice without its MenuBuilder", Prefab{real.name,
                                                  [&real](GameObject& root) {
                                                    real.build(root);
                                                    // The real template runs first, because the box must
                                                    // exist before its choice template can be swapped
                                                    // for an empty one. The record opens on a menu so
                                                    // that this template is needed at once.
                                                    root.GetComponentInChildren<DialogTablo>()->_menuBttn =
                                                        Prefab{"Choice", [](GameObject&) {}};
                                                  }},
       "must make a MenuBuilder"},
  };
  for (const Case& k : cases) {
    // The build dies in the child process, so the parent opens no box and the next case starts
    // from the same state.
    hub->_prefabTablo = k.box;
    EXPECT_DEATH(Dialog::Build("d"), k.message) << k.what;
  }
}
#endif

TEST_F(DialogFixture, AChoiceIsTappedThroughTheInterface) {
  Compose({rec::Make("d", {rec::WithMenu(rec::Say("?"), {{"Налево", 1}, {"Направо", 2}}), rec::Last("Л"),
                           rec::Last("П")})});
  Dialog::Build("d");
  EXPECT_FALSE(Part(Top(), "Next")->activeSelf());  // no arrow while a choice is waiting
  TapCentreOf(*Part(Top(), "TextBox"));              // the text box does not skip the choice
  EXPECT_EQ(Top()->PhraseIndex(), 0);
  // The second choice jumps to index 2, past the phrase at index 1 that belongs to the first.
  TapCentreOf(*DialogAutomation::Choice(2));
  EXPECT_EQ(Top()->PhraseIndex(), 2);
}

TEST_F(DialogFixture, KeysGoToTheTopBoxOnlyWhileItIsOpen) {
  Compose({rec::Make("below", {rec::Say("Снизу", 1), rec::Last("Дальше")}),
           rec::Make("above", {rec::WithMenu(rec::Say("Выбор"), {{"А", 1}, {"Б", 1}}), rec::Last("Всё")})});
  Dialog::Build("below");
  DialogTablo* below = Top();
  Next();  // fully shown: a key would now move it on
  Dialog::Build("above");
  DialogTablo* above = Top();

  Key("space");  // the top box waits for a choice: the box underneath must not move
  Key("enter");
  EXPECT_EQ(below->PhraseIndex(), 0);
  EXPECT_EQ(above->PhraseIndex(), 0);

  DialogAutomation::Choose(1);
  // The first space completes the typing of the phrase that the choice led to.
  Key("space");
  Key("space");  // closes "above"
  EXPECT_TRUE(above->closing());
  Key("space");  // while it fades, keys reach the box below
  EXPECT_EQ(below->PhraseIndex(), 1);
}

TEST_F(DialogFixture, ATapOnANotificationDoesNotReachTheDialogBelow) {
  Compose({rec::Make("d", {rec::Say("Диалог", 1), rec::Last("Конец")})});
  Dialog::Build("d");
  DialogTablo* dialog = Top();
  Next();
  Dialog::Notification("Сообщение");
  DialogTablo* note = Top();
  TapCentreOf(*Part(note, "TextBox"));
  TapCentreOf(*Part(note, "TextBox"));
  EXPECT_TRUE(note->closing());
  // The dialog's phrase was already fully shown, so a single leaked tap would have moved it to 1.
  EXPECT_EQ(dialog->PhraseIndex(), 0);
  // The next control handed to the runner is now the dialog's, and tapping it works at once.
  Ref<Button> next = DialogAutomation::NextControl();
  ASSERT_TRUE(next);
  EXPECT_EQ(next.get(), dialog->_bttnNext.get());
  TapCentreOf(next->gameObject());
  EXPECT_EQ(dialog->PhraseIndex(), 1);
}

// ---------------------------------------------------------------- the runner's view

TEST_F(DialogFixture, SnapshotListsTheOpenBoxesTopmostLast) {
  SS::sv->Gem = 1;
  Compose({rec::Make("d", {rec::Say("Первая", 1), rec::WithMenu(rec::Say("Вторая"), {{"GEM", 2}, {"Нет", 2}}),
                           rec::Last("Третья")})});
  EXPECT_EQ(DialogAutomation::Snapshot(), Json::array());
  Dialog::Build("d");
  Through();
  Dialog::Notification("Привет");
  Run(0.5f);
  Json snap = DialogAutomation::Snapshot();
  ASSERT_EQ(snap.size(), 2u);
  // The index is already 1 but the text is still that of phrase 0: the earlier line stays on
  // screen beside the choices.
  EXPECT_EQ(snap[0], Json::parse(R"({"name":"d","phrase":1,"text":"Первая","choices":["GEM","Нет"],"closing":false,"plate":null,"hidden":false,"askingSkip":false})"));
  EXPECT_EQ(snap[1], Json::parse(R"({"name":"Привет","phrase":0,"text":"Привет","choices":[],"closing":false,"plate":null,"hidden":false,"askingSkip":false})"));

  // Works from the top down: it closes the notification, then stops at the dialog underneath,
  // which needs a decision. The closed box is still listed until its fade ends.
  ASSERT_EQ(DialogAutomation::FinishDialog(), DialogAutomation::Finish::ChoiceWaiting);
  snap = DialogAutomation::Snapshot();
  ASSERT_EQ(snap.size(), 2u);
  EXPECT_EQ(snap[1]["closing"], true);
  Run(0.6f);
  EXPECT_EQ(DialogAutomation::Snapshot().size(), 1u);
}

TEST_F(DialogFixture, FinishSaysWhyADialogIsStillOpen) {
  // With no gems neither choice can be pressed, so the result is Stuck, not ChoiceWaiting. Before
  // a box is open, the answer is Done.
  SS::sv->Gem = 0;
  Compose({rec::Make("gems only", {rec::WithMenu(rec::Say("Плати"), {{"GEM", 1}, {"GEM", 1}}), rec::Last("x")})});
  EXPECT_EQ(DialogAutomation::FinishDialog(), DialogAutomation::Finish::Done);
  Dialog::Build("gems only");
  EXPECT_EQ(DialogAutomation::FinishDialog(), DialogAutomation::Finish::Stuck);
  EXPECT_NE(DialogAutomation::Describe(DialogAutomation::Finish::Stuck), DialogAutomation::Describe(DialogAutomation::Finish::ChoiceWaiting));
  EXPECT_NE(DialogAutomation::Describe(DialogAutomation::Finish::TooManyTaps).find("500"), std::string::npos);
}

TEST_F(DialogFixture, AutomationDoesNothingWithoutAHub) {
  // SetUp creates no hub, only Compose does, so these four calls find nothing to act on and must
  // return false.
  EXPECT_FALSE(DialogAutomation::Build("d"));
  EXPECT_FALSE(DialogAutomation::Notify("x"));
  EXPECT_FALSE(DialogAutomation::Advance());
  EXPECT_FALSE(DialogAutomation::Choose(1));
  Compose({rec::Answer("d")});
  EXPECT_TRUE(DialogAutomation::Build("d"));
  EXPECT_TRUE(DialogAutomation::Notify("x"));
  EXPECT_EQ(Boxes().size(), 2u);
}

}  // namespace
