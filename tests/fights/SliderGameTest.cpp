/*
 * Plays the slider game through its fixture and checks difficulty settings, the hit zone, the
 * fade-in, tap marks, health, winning, losing and the percent label. Most tests start a story,
 * open a game and tap at a fixed bar value, then wait for the fill or health animation before
 * reading the result. Hits raise the fill until the game is won, and misses lower the hero's
 * health until it is lost. Health reaches the save when the game ends, so tests read the live bar
 * during play and the save afterwards.
 */
#include <cmath>

#include "SliderFixture.h"
#include "engine/ui/Label.h"
#include "economy/Inventory.h"
#include "fights/ClickerIconPlayer.h"
#include "fights/SliderCheck.h"
#include "fights/SliderValuePassModern.h"
#include "locations/Interface.h"
#include "shell/LaungeSystem.h"
#include "shell/MainAudio.h"

namespace {

class SliderGameTest : public SliderFixture {};

// Reads the amount from the first inventory entry with this name; an item the hero doesn't hold
// counts as 0.
int Count(const std::string& item) {
  for (const auto& held : SS::sv->Player->ItemsInventory) {
    if (held.Name == item) return held.Cound;
  }
  return 0;
}

// The snapshot is flattened to text so that a test can search it for a word without knowing which
// box shows it.
std::string Boxes(Scene& scene) { return DialogAutomation::Snapshot(&scene).dump(); }

// ---------------------------------------------------------------- difficulty

TEST_F(SliderGameTest, EachDifficultySetsItsSweepAndFillAndIsWonOnItsHit) {
  // Each row ties the fill per hit to the hits needed: 0.125 takes 8 hits and 0.1 takes 10.
  struct Case {
    int difficulty;
    float sweep;
    float fill;
    int hitsToWin;
  };
  // The fill adds up in float: 23 of 1/23 stay just below 1, so it takes 24.
  const Case cases[] = {{1, 2.3f, 0.125f, 8}, {2, 2.0f, 0.1f, 10}, {3, 2.0f, 1.0f / 15.0f, 15}, {4, 2.0f, 1.0f / 23.0f, 24}};
  StartStory();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    // The story is started once for the four rows, so the item piles up from row to row and a win
    // is measured against the count before it.
    const int before = Count("Кремний");
    Open("Кремний", c.difficulty);
    EXPECT_FLOAT_EQ(slider->_durationArrow, c.sweep);
    EXPECT_FLOAT_EQ(slider->_addFillClick, c.fill);
    EXPECT_FLOAT_EQ(slider->_startArea, 0.45f);
    EXPECT_FLOAT_EQ(slider->_finishArea, 0.55f);
    const RectTransform& zone = slider->_clickArea->rectTransform();
    EXPECT_FLOAT_EQ(zone.anchorMin.x, 0.45f);
    EXPECT_FLOAT_EQ(zone.anchorMax.x, 0.55f);
    EXPECT_EQ(HitUntilClosed(), c.hitsToWin);
    EXPECT_EQ(Count("Кремний"), before + 1) << "won";
    // The win's message has to be finished before the next row opens its own game.
    Script("finish-dialog\n");
    Seconds(0.6f);
    EXPECT_EQ(Live(), nullptr) << "the panel fades out and goes";
  }
}

TEST_F(SliderGameTest, AnotherDifficultyKeepsTheTemplatesSettings) {
  StartStory();
  // 7 is none of the four difficulties with settings of their own, so the sweep stays at 3 s and
  // the fill at 0.125, which still means 8 hits.
  Open("Кремний", 7);
  EXPECT_FLOAT_EQ(slider->_durationArrow, 3.0f);
  EXPECT_FLOAT_EQ(slider->_addFillClick, 0.125f);
  EXPECT_EQ(HitUntilClosed(), 8);
}

TEST_F(SliderGameTest, TheArrowSweepsBackAndForthWithACubicEase) {
  StartStory();
  Open("Кремний", 2);  // two seconds a sweep
  EXPECT_TRUE(slider->_playGame);
  // The cubic in-out is 4t³ in its first half: at t = 0.25 that gives 4 × 0.015625 = 0.0625. The
  // tolerance of 0.03 absorbs the offset between the end of the fade-in and the start of the
  // measurement.
  const auto at = [&] { return slider->_slider->value(); };
  // A quarter into a sweep the cubic in-out has covered 1/16 (linear: 1/4).
  Seconds(0.5f);
  EXPECT_NEAR(at(), 0.0625f, 0.03f);
  Seconds(1.5f);
  EXPECT_GT(at(), 0.97f);
  Seconds(1.5f);  // three quarters of the way back
  EXPECT_NEAR(at(), 0.0625f, 0.03f) << "and back";
  // Four seconds are one full trip there and back at 2 s a sweep, so the arrow must be at the same
  // place again.
  Seconds(4.0f);
  EXPECT_NEAR(at(), 0.0625f, 0.03f) << "for ever";
}

// ---------------------------------------------------------------- taps

TEST_F(SliderGameTest, TheZonesEdgesAreHitsAndJustOutsideIsAMiss) {
  struct Case {
    float value;
    bool hit;
  };
  // nextafter gives the neighbouring float, so these misses prove that the edges are inclusive
  // without any extra tolerance.
  const Case cases[] = {{0.45f, true},  {0.55f, true},  {0.5f, true}, {std::nextafter(0.45f, 0.0f), false},
                        {std::nextafter(0.55f, 1.0f), false}, {0.0f, false}, {1.0f, false}};
  StartStory();
  // Difficulty 4 keeps the game alive for the whole table: three hits fill 3/23, and four misses
  // at 0.2 each leave health above zero.
  Open("Кремний", 4);
  for (const Case& c : cases) {
    // The counters run on through the loop, so each tap is judged by its difference.
    const int hits = slider->Hits, misses = slider->Misses;
    TapAt(c.value);
    EXPECT_EQ(slider->Hits - hits, c.hit ? 1 : 0) << c.value;
    EXPECT_EQ(slider->Misses - misses, c.hit ? 0 : 1) << c.value;
    Seconds(0.6f);
  }
}

TEST_F(SliderGameTest, FromFullHealthTheSixthMissLoses) {
  StartStory();
  Open("Кремний", 1);
  for (int miss = 1; miss <= 5; ++miss) {
    TapAt(0.1f);
    Seconds(0.6f);
    ASSERT_TRUE(slider->_playGame) << "miss " << miss;
  }
  // Five times 0.2 off 1, one by one in float, is a hair above 0.
  EXPECT_GT(ClickerIconPlayer::StaticHP->value(), 0.0f);
  TapAt(0.1f);
  Seconds(0.6f);
  // The panel may already be gone by now, so the reference is tested before it is used.
  EXPECT_FALSE(slider && slider->_playGame);
  EXPECT_FLOAT_EQ(SS::sv->Player->HP, 0.0f) << "stored when the game ends";
  EXPECT_EQ(Count("Кремний"), 0) << "a loss has no outcome";
}

TEST_F(SliderGameTest, TapsDuringTheFadeInAreIgnored) {
  StartStory();
  // Opened directly, because Open would wait until the fade-in is over.
  Show::Build->SliderGame("Кремний", 1);
  slider = Live();
  Frames(1);
  ASSERT_FALSE(slider->_playGame);
  // The arrow is put in the middle of the zone, where a tap that got through would count as a hit.
  slider->_slider->SetValue(0.5f);
  Tap("SliderButton");
  slider->Click();
  EXPECT_EQ(slider->Hits + slider->Misses, 0);
  EXPECT_EQ(slider->_slider->gameObject().GetComponentInChildren<SliderCheck>(), nullptr) << "no mark either";
  Seconds(0.5f);
  EXPECT_TRUE(slider->_playGame);
  // The same tap now counts, which shows that the fade-in was what held it back.
  TapAt(0.5f);
  EXPECT_EQ(slider->Hits, 1);
}

TEST_F(SliderGameTest, ATapOnTheButtonIsATapOfTheGame) {
  StartStory();
  Open("Кремний", 1);
  // The sweep is stopped by hand here, since TapAt calls Click itself and would bypass the button
  // under test.
  slider->_arrowMove.Kill();
  slider->_slider->SetValue(0.5f);
  Tap("SliderButton");
  EXPECT_EQ(slider->Hits, 1);
  slider->_slider->SetValue(0.9f);
  Tap("SliderButton");
  EXPECT_EQ(slider->Misses, 1);
}

TEST_F(SliderGameTest, ATapLeavesABlinkingMarkWhereTheArrowWas) {
  StartStory();
  Open("Кремний", 1);
  struct Case {
    float value;
    bool hit;
  };
  for (const Case c : {Case{0.5f, true}, Case{0.8f, false}}) {
    TapAt(c.value);
    Frames(1);
    SliderCheck* mark = slider->_slider->gameObject().GetComponentInChildren<SliderCheck>();
    ASSERT_NE(mark, nullptr) << c.value;
    EXPECT_EQ(mark->Hit, c.hit);
    EXPECT_EQ(mark->gameObject().parent(), &slider->_slider->gameObject()) << "left on the bar";
    EXPECT_FLOAT_EQ(mark->gameObject().rectTransform().anchorMin.x, c.value);
    // Moving the arrow after the tap shows that the mark keeps its own anchor instead of following
    // the handle.
    slider->_slider->SetValue(0.1f);
    EXPECT_FLOAT_EQ(mark->gameObject().rectTransform().anchorMin.x, c.value) << "the arrow moves on, the mark stays";
    const Color want = c.hit ? mark->_colorTrue : mark->_colorFalse;
    // One frame and 1.38 s put the check just before the blinking ends, when the colour is within
    // 0.05 of its target; 0.1 s later the mark must be gone.
    Seconds(1.38f);
    EXPECT_NEAR(mark->_img->color.g, want.g, 0.05f) << "seven passes end on the colour";
    EXPECT_NEAR(mark->_img->color.r, want.r, 0.05f);
    Seconds(0.1f);
    EXPECT_EQ(slider->_slider->gameObject().GetComponentInChildren<SliderCheck>(), nullptr) << "then it goes";
  }
}

// ---------------------------------------------------------------- health and the end

TEST_F(SliderGameTest, NoHealthAtTheStartEndsTheGameInItsFirstFrameOfPlay) {
  StartStory([](Json& save) { save["Tarvik"]["HP"] = 0.0f; });
  Show::Build->SliderGame("Кремний", 1);
  slider = Live();
  int frames = 0;
  // Stepping single frames stops exactly when play begins, so the next frame can be checked alone.
  // The limit of 60 keeps a game that never starts from hanging the test.
  while (!slider->_playGame && !slider->Closed() && frames < 60) {
    Frames(1);
    ++frames;
  }
  ASSERT_TRUE(slider->_playGame) << "the fade-in plays";
  EXPECT_EQ(Boxes(game->scene()).find(LaungeSystem::Word("NoEnergy")), std::string::npos);
  Frames(1);
  EXPECT_TRUE(slider->Closed());
  EXPECT_FALSE(slider->_playGame);
  EXPECT_NE(Boxes(game->scene()).find(LaungeSystem::Word("NoEnergy")), std::string::npos) << Boxes(game->scene());
}

TEST_F(SliderGameTest, HitsThatLandAfterTheWinningOneDoNotWinTwice) {
  StartStory();
  Open("Кремний", 1);
  // Seven hits bring the fill to 0.875, so the next one wins.
  for (int i = 0; i < 7; ++i) {
    TapAt(0.5f);
    Seconds(0.35f);
  }
  TapAt(0.5f);  // the winning one
  Frames(2);
  TapAt(0.5f);  // while its fill still runs
  TapAt(0.1f);  // and a miss, whose health drop ends after the win
  Seconds(1.2f);
  // A second win would have given a second item.
  EXPECT_EQ(Count("Кремний"), 1);
  EXPECT_EQ(Live(), nullptr);
}

TEST_F(SliderGameTest, TheGameHidesTheDisplaysButtonsPlaysItsMusicAndStoresHealth) {
  StartStory();
  Open("Кремний", 1);
  EXPECT_EQ(MainAudio::Static->AudioSource->clip, MainAudio::Static->_sliderAudio);
  EXPECT_FALSE(Interface::_buttonGroup->gameObject().GetComponentInChildren<Button>()->interactable);
  // A single miss takes 0.2 from full health, which is the 0.8 expected in the save after the game
  // is won.
  TapAt(0.2f);
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(slider->_heroHp->value(), ClickerIconPlayer::StaticHP->value()) << "the panel shows the hero's bar";
  EXPECT_FLOAT_EQ(SS::sv->Player->HP, 1.0f) << "stored only at the end";
  HitUntilClosed();
  EXPECT_FLOAT_EQ(SS::sv->Player->HP, 0.8f);
  EXPECT_NE(MainAudio::Static->AudioSource->clip, MainAudio::Static->_sliderAudio) << "back to the location's music";
  // The buttons are checked again only after the panel's fade-out has had time to finish.
  Seconds(0.6f);
  EXPECT_TRUE(Interface::_buttonGroup->gameObject().GetComponentInChildren<Button>()->interactable);
}

TEST_F(SliderGameTest, TheItemsPictureComesFromTheCatalogueAndFillsUp) {
  StartStory();
  Open("Текстолит", 3);
  EXPECT_EQ(slider->_itemSprite.name, "Текстолит");
  EXPECT_EQ(slider->_imageItem->sprite, "item_textolite");
  EXPECT_EQ(slider->_imageFill->sprite, "item_textolite");
  EXPECT_FLOAT_EQ(slider->_imageFill->fillAmount, 0.0f);
  TapAt(0.5f);
  Seconds(0.35f);
  EXPECT_NEAR(slider->_imageFill->fillAmount, 1.0f / 15.0f, 1e-6f);
  // Ends the game without a win and waits out the fade, so that the next Open finds its own panel.
  slider->Close(false);
  Seconds(0.6f);
  // A name with no picture: the pictures stay as they were, a win does nothing.
  Open("НетТакого", 1);
  EXPECT_EQ(slider->_itemSprite.name, "");
  EXPECT_EQ(slider->_imageItem->sprite, "");
  // A missing picture doesn't stop the fill from counting, so the game still closes after 8 hits.
  EXPECT_EQ(HitUntilClosed(), 8);
}

// ---------------------------------------------------------------- the percentage

TEST(SliderValuePassModernTest, ShowsTheWholePercentWithHalvesToEven) {
  struct Case {
    float value;
    const char* shown;
  };
  // The eighths are exact in binary, so they give true halves: 12.5 goes down to 12 and 37.5 up to
  // 38. The small negative value rounds to zero and must not show a minus sign.
  const Case cases[] = {{0.0f, "0%"},     {1.0f, "100%"},   {0.125f, "12%"}, {0.375f, "38%"},
                        {0.625f, "62%"},  {0.875f, "88%"},  {1.0f / 15.0f, "7%"}, {-0.001f, "0%"},
                        {0.5f, "50%"}};
  for (const Case& c : cases) EXPECT_EQ(SliderValuePassModern::Percent(c.value), c.shown) << c.value;
}

TEST_F(SliderGameTest, ThePercentLabelFollowsTheFill) {
  StartStory();
  Open("Кремний", 1);
  GameObject* percent = Find("Percent");
  ASSERT_NE(percent, nullptr);
  EXPECT_EQ(percent->GetComponent<Label>()->text, "0%");
  TapAt(0.5f);
  Seconds(0.35f);
  EXPECT_EQ(percent->GetComponent<Label>()->text, "12%") << "12.5 goes to the even 12";
  TapAt(0.5f);
  Seconds(0.35f);
  EXPECT_EQ(percent->GetComponent<Label>()->text, "25%");
  TapAt(0.5f);
  Seconds(0.35f);
  EXPECT_EQ(percent->GetComponent<Label>()->text, "38%") << "37.5 goes to the even 38";
}

}  // namespace
