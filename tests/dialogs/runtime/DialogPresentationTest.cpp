/*
 * Checks how a dialog looks as time passes: its background, its character slots and the speaker's
 * name, and also how the character manager fills the shared look-ups. A test opens a dialog, runs
 * part of a transition, looks, and runs the rest. A background change takes one second, with the
 * picture swapped at the dark middle, while slots need half a second. Checks made halfway accept a
 * range, because only the start and end values are fixed.
 */
#include "DialogFixture.h"
#include "engine/ui/AspectRatioFitter.h"

namespace {

using Presentation = DialogFixture;

constexpr float kGrey = SpriteCharacter::kGrey;

PhraseList WithFon(PhraseList p, const std::string& fon) {
  p.Fon = fon;
  return p;
}

// The entries fill the slots in order, the first going to slot 0. Each entry pairs an index into
// the dialog's own cast with whether that character speaks.
PhraseList With(PhraseList p, std::vector<PhraseList::ActiveChar> chars) {
  p.ActiveChars = std::move(chars);
  return p;
}

Image* FonOf(DialogTablo* box) { return box->_fonScr->_fon.get(); }

// Tweens land on their end values up to float rounding.
::testing::AssertionResult Near(const Color& actual, const Color& expected) {
  // Takes the worst of the four channels, so one wrong channel is enough to fail. The limit of
  // 0.0001 is far below one step of an 8-bit colour, about 0.004, so no visible difference passes.
  const float d = std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                            std::abs(actual.b - expected.b), std::abs(actual.a - expected.a)});
  if (d < 1e-4f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a
                                       << ") is not (" << expected.r << ", " << expected.g << ", " << expected.b
                                       << ", " << expected.a << ")";
}

// ---------------------------------------------------------------- background

TEST_F(Presentation, TheFirstBackgroundRisesToBlackThenShowsInOneSecond) {
  Compose({rec::Make("d", {WithFon(rec::Last("Тьма"), "bg_portal")})});
  Dialog::Build("d");
  Image* fon = FonOf(Top());
  EXPECT_TRUE(Near(fon->color, Color{0, 0, 0, 0}));
  // In the first half only alpha moves: the image is black and still has no picture. The second
  // half keeps alpha at 1 and raises the colour from black to white.
  Run(0.25f);
  EXPECT_EQ(fon->sprite, "");
  EXPECT_GT(fon->color.a, 0.0f);
  EXPECT_LT(fon->color.a, 1.0f);
  EXPECT_EQ(fon->color.r, 0.0f);
  Run(0.25f);
  EXPECT_EQ(fon->sprite, "bg_portal");
  // Not compared with exact black, which leaves room for the brightening to have just begun.
  EXPECT_LT(fon->color.r, 0.05f);
  EXPECT_EQ(fon->color.a, 1.0f);
  Run(0.25f);
  EXPECT_GT(fon->color.r, 0.05f);
  EXPECT_LT(fon->color.r, 1.0f);
  Run(0.25f);
  EXPECT_TRUE(Near(fon->color, Color{1, 1, 1, 1}));
}

TEST_F(Presentation, ANewBackgroundDarkensChangesAndBrightens) {
  Compose({rec::Make("d", {WithFon(rec::Say("Раз", 1), "bg_portal"), WithFon(rec::Say("Два", 2), "bg_bar"),
                           WithFon(rec::Last("Три"), "bg_bar")})});
  Dialog::Build("d");
  Image* fon = FonOf(Top());
  // Lets the first background finish, so that the next change starts from full white.
  Run(1.0f);
  Through();
  Run(0.25f);
  EXPECT_EQ(fon->sprite, "bg_portal");
  EXPECT_GT(fon->color.r, 0.05f);
  EXPECT_LT(fon->color.r, 0.95f);
  EXPECT_EQ(fon->color.a, 1.0f);  // through opaque black, never transparent
  Run(0.25f);
  EXPECT_EQ(fon->sprite, "bg_bar");
  EXPECT_LT(fon->color.r, 0.05f);
  Run(0.5f);
  EXPECT_TRUE(Near(fon->color, Color{1, 1, 1, 1}));

  // The same picture again: nothing moves.
  Through();
  EXPECT_EQ(Top()->PhraseIndex(), 2);
  // Samples at 0.15, 0.3, 0.45 and 0.6 seconds. A change started by mistake would be darkest near
  // 0.5 and could not slip between them.
  for (int i = 0; i < 4; ++i) {
    Run(0.15f);
    EXPECT_TRUE(Near(fon->color, Color{1, 1, 1, 1}));
  }
}

TEST_F(Presentation, APhraseWithoutBackgroundKeepsTheOneShown) {
  Compose({rec::Make("d", {WithFon(rec::Say("Раз", 1), "bg_portal"), rec::Last("Два")})});
  Dialog::Build("d");
  Image* fon = FonOf(Top());
  Run(1.0f);
  Through();
  // A change started by mistake would be well into its darkening at 0.3 seconds, so this moment
  // would reveal it.
  Run(0.3f);
  EXPECT_EQ(fon->sprite, "bg_portal");
  EXPECT_TRUE(Near(fon->color, Color{1, 1, 1, 1}));
}

TEST_F(Presentation, ClosingDarkensTheBackgroundWhileTheBoxFades) {
  Compose({rec::Make("d", {WithFon(rec::Last("Раз"), "bg_portal")})});
  Dialog::Build("d");
  // The box is kept because Top stops returning it once it is closing, while the checks below
  // still need its background.
  DialogTablo* box = Top();
  Run(1.0f);
  Next();
  ASSERT_TRUE(box->closing());
  Run(0.25f);
  EXPECT_LT(FonOf(box)->color.r, 0.95f);
  EXPECT_EQ(FonOf(box)->color.a, 1.0f);
}

TEST_F(Presentation, StartingTheBoxSwitchesOnTheBackgroundFitting) {
  Compose({rec::Answer("d")});
  Dialog::Build("d");
  EXPECT_TRUE(Top()->_fonScr->gameObject().GetComponent<AspectRatioFitter>()->enabled());
}

// ---------------------------------------------------------------- character slots

class Slots : public DialogFixture {
 protected:
  // Goes through the top box, so it may only be called while a box is open and not closing.
  SpriteCharacter* Slot(int i) { return Top()->_contentChar->GetChild(i)->GetComponent<SpriteCharacter>(); }
  static float Scale(SpriteCharacter* s) { return s->gameObject().transform().localScale.x; }
  static Color Colour(SpriteCharacter* s) { return s->Portrait()->color; }

  // Tarvik speaks to Drobek, Drobek answers, then Tarvik alone.
  void ComposeTalk() {
    // A phrase refers to characters by their place in this list: 0 is Tarvik and 1 is Drobek.
    const std::vector<Character> cast = {Character::TarvikGood, Character::Drobek};
    Compose({rec::Make("talk",
                       {With(rec::Say("Привет", 1), {{0, true}, {1, false}}),
                        With(rec::Say("Здорово", 2), {{0, false}, {1, true}}), With(rec::Last("Пока"), {{0, true}})},
                       cast)});
  }
};

TEST_F(Slots, ASlotComingIntoViewFadesInFromTransparentGrey) {
  ComposeTalk();
  Dialog::Build("talk");
  EXPECT_TRUE(Slot(0)->gameObject().activeSelf());
  EXPECT_TRUE(Near(Colour(Slot(0)), Color{kGrey, kGrey, kGrey, 0.0f}));
  EXPECT_EQ(Slot(0)->Portrait()->sprite, "char_tarvik");
  EXPECT_EQ(Slot(1)->Portrait()->sprite, "char_drobek");
  EXPECT_FALSE(Slot(2)->gameObject().activeSelf());
  Run(0.25f);
  EXPECT_GT(Colour(Slot(0)).a, 0.0f);
  EXPECT_LT(Colour(Slot(0)).a, 1.0f);
  Run(0.25f);
  EXPECT_TRUE(Near(Colour(Slot(0)), Color{1, 1, 1, 1}));
  EXPECT_EQ(Scale(Slot(0)), 1.0f);
  // Both slots finish fully opaque. Only colour and scale tell the silent one from the speaker.
  EXPECT_TRUE(Near(Colour(Slot(1)), Color{kGrey, kGrey, kGrey, 1.0f}));
  EXPECT_FLOAT_EQ(Scale(Slot(1)), SpriteCharacter::kSilentScale);
  EXPECT_EQ(Top()->_name->text, "Тарвик");
  EXPECT_TRUE(Top()->_nameBox->activeSelf());
}

TEST_F(Slots, AListenerWhoSpeaksGrowsAndBrightens) {
  ComposeTalk();
  Dialog::Build("talk");
  Run(0.5f);
  Through();
  EXPECT_EQ(Top()->_name->text, "Дробек");
  // _scale holds the size the slot is heading for and changes at once, while the transform takes
  // half a second to follow.
  EXPECT_EQ(Slot(1)->_scale, 1.0f);
  Run(0.25f);
  EXPECT_GT(Scale(Slot(1)), SpriteCharacter::kSilentScale);
  EXPECT_LT(Scale(Slot(1)), 1.0f);
  EXPECT_GT(Colour(Slot(1)).r, kGrey);
  EXPECT_LT(Colour(Slot(1)).r, 1.0f);
  EXPECT_LT(Scale(Slot(0)), 1.0f);
  Run(0.25f);
  EXPECT_EQ(Scale(Slot(1)), 1.0f);
  EXPECT_TRUE(Near(Colour(Slot(1)), Color{1, 1, 1, 1}));
  EXPECT_FLOAT_EQ(Scale(Slot(0)), SpriteCharacter::kSilentScale);
  EXPECT_TRUE(Near(Colour(Slot(0)), Color{kGrey, kGrey, kGrey, 1.0f}));
}

TEST_F(Slots, SlotsNoLongerNeededFadeOutThenSwitchOff) {
  ComposeTalk();
  Dialog::Build("talk");
  Run(0.5f);
  Through();
  Run(0.5f);
  Through();
  SpriteCharacter* gone = Slot(1);
  Run(0.25f);
  EXPECT_TRUE(gone->gameObject().activeSelf());
  EXPECT_GT(Colour(gone).a, 0.0f);
  EXPECT_LT(Colour(gone).a, 1.0f);
  // The extra frame leaves room for the slot to be switched off after its half-second fade has
  // ended.
  Run(0.25f + kFrame);
  EXPECT_FALSE(gone->gameObject().activeSelf());
  EXPECT_TRUE(Slot(0)->gameObject().activeSelf());
  EXPECT_FALSE(Slot(2)->gameObject().activeSelf());
}

TEST_F(Slots, ASlotWantedAgainWhileFadingOutStays) {
  const std::vector<Character> cast = {Character::TarvikGood, Character::Drobek};
  Compose({rec::Make("d",
                     {With(rec::Say("раз", 1), {{0, true}, {1, false}}), With(rec::Say("два", 2), {{0, true}}),
                      With(rec::Last("три"), {{0, true}, {1, true}})},
                     cast)});
  Dialog::Build("d");
  Run(0.5f);
  Through();
  // Only a fifth of the half-second fade-out has passed, so slot 1 is still active when the third
  // phrase asks for it.
  Run(0.1f);
  Through();  // slot 1 is back before its fade-out ended
  // Runs well past the moment the abandoned fade-out would have switched the slot off, so an end
  // step left pending would be caught.
  Run(1.0f);
  EXPECT_TRUE(Slot(1)->gameObject().activeSelf());
  EXPECT_TRUE(Near(Colour(Slot(1)), Color{1, 1, 1, 1}));
}

TEST_F(Slots, CharactersThatCannotBeShownLeaveTheirSlotOff) {
  struct Case {
    std::string name;
    int indexChar;
    bool warned;
  };
  // The roster's Null has no portrait: that is allowed and says nothing.
  const std::vector<Case> cases = {{"outside the dialog", 5, true}, {"negative", -1, true},
                                   {"not in the roster", 2, true}, {"no portrait", 1, false}};
  std::vector<std::shared_ptr<DialogData>> dialogs;
  for (const Case& c : cases) {
    // Slot 0 holds a silent Tarvik as a control, and slot 1 gets the index under test. Indexes 5
    // and -1 miss the cast of three, 2 finds King, whom the roster does not have, and 1 finds
    // Null.
    dialogs.push_back(rec::Make(c.name, {With(rec::Last("x"), {{0, false}, {c.indexChar, true}})},
                                {Character::TarvikGood, Character::Null, Character::King}));
  }
  Compose(dialogs);
  for (const Case& c : cases) {
    Debug::ClearLines();
    Dialog::Build(c.name);
    EXPECT_TRUE(Slot(0)->gameObject().activeSelf()) << c.name;
    EXPECT_FALSE(Slot(1)->gameObject().activeSelf()) << c.name;
    // The speaker cannot be shown, so the name stays empty. It must not fall back to Tarvik, who
    // is visible but silent.
    EXPECT_EQ(Top()->_name->text, "") << c.name;
    EXPECT_FALSE(Top()->_nameBox->activeSelf()) << c.name;
    // Compares both ways: the warning must appear for the first three cases and must be absent for
    // the one without a portrait.
    EXPECT_EQ(Logged(Debug::Level::Warning, "slot 1"), c.warned) << c.name;
    ASSERT_EQ(DialogAutomation::FinishDialog(), DialogAutomation::Finish::Done);
    Run(0.6f);
  }
}

// Both characters are marked as speaking. Voviz comes second in the list, so that name wins, in
// its English form.
TEST_F(Slots, TheLastSpeakerNamesThePhraseInThePlayersLanguage) {
  SS::sv->Lang = lng::eng;
  Compose({rec::Make("d", {With(rec::Last("x"), {{0, true}, {1, true}})}, {Character::Drobek, Character::Voviz})});
  Dialog::Build("d");
  EXPECT_EQ(Top()->_name->text, "Voviz");
}

// ---------------------------------------------------------------- character manager

TEST_F(Presentation, TheManagerFillsTheLookUpsAndKeepsTheFirstOfTwins) {
  // The look-up is static and outlives a scene. The size of 1 checked below shows that this entry
  // was cleared and not merged with the new ones.
  Clicker::DictEnemy[EnemyEnum::ДухПирата] = {};  // from an earlier scene: replaced
  // The lists are assigned after AddComponent but inside the callback, so the manager must fill
  // its look-ups only once the callback has done its work.
  scene.Compose([&](Scene& s) {
    manager = s.CreateObject("CharacterManeger")->AddComponent<CharacterManeger>();
    manager->Characters = {{Character::Vesk, "Веск", "Vesk", "Vesk", "char_vesk"},
                           {Character::Vesk, "Другой", "Other", "Outro", "char_king"},
                           {Character::King, "Король", "King", "Rei", "char_king"}};
    Clicker::Enemy flower;
    flower.Name = EnemyEnum::Flower;
    flower.NameRus = "Цветок";
    Clicker::Enemy twin = flower;
    twin.NameRus = "Двойник";
    manager->Enemies = {flower, twin};
  });
  ASSERT_EQ(CharacterManeger::CharDict.size(), 2u);
  EXPECT_EQ(CharacterManeger::CharDict.at(Character::Vesk).NameRus, "Веск");
  ASSERT_EQ(Clicker::DictEnemy.size(), 1u);
  EXPECT_EQ(Clicker::DictEnemy.at(EnemyEnum::Flower).NameRus, "Цветок");
  // One error for the second Vesk and one for the second Flower.
  EXPECT_EQ(Errors(), 2);
}

}  // namespace
