/*
 * Runs the drain of the hero's bar without a full fight, using an empty object that carries the
 * fight component. Build sets how long a full bar lasts and SliderAnim starts the drain, which
 * either ends in the lose callback or is halted by Stop. The last test covers the colour flash on
 * gains and losses.
 */
#include "fights/Clicker.h"
#include "fights/ClickerIconPlayer.h"
#include "locations/Show.h"
#include "missions/NovelFixture.h"
#include "shell/FadeObject.h"

namespace {

class Drain : public NovelFixture {
 protected:
  ClickerIconPlayer& Icon() { return *Show::IconPlayer; }
};

TEST_F(Drain, AFullBarDrainsInTheFightsDurationAndLosesTheFight) {
  StartStory([](Json& save) { save["Tarvik"]["HP"] = 0.5f; });
  int lost = 0;
  Clicker::LoseDel = [&] { ++lost; };
  Icon().Clicker = game->scene().CreateObject("Fight")->AddComponent<Clicker>();
  // Four seconds are for a full bar, so 0.5 lasts two. After one second 0.25 is left.
  Icon().Build(4.0f);
  Icon().SliderAnim();  // half a bar: two seconds
  Seconds(1.0f);
  EXPECT_NEAR(Icon().Slider->value(), 0.25f, 0.01f) << "linear";
  EXPECT_EQ(lost, 0);
  Seconds(1.05f);
  EXPECT_EQ(lost, 1);
  EXPECT_FLOAT_EQ(Icon().Slider->value(), 0.0f);
  // The callback is static and refers to a local counter, so it must be cleared before the test
  // returns.
  Clicker::LoseDel = nullptr;
}

TEST_F(Drain, StopKeepsWhatIsLeftAsTheHerosHealth) {
  StartStory();
  int lost = 0;
  Clicker::LoseDel = [&] { ++lost; };
  Icon().Clicker = game->scene().CreateObject("Fight")->AddComponent<Clicker>();
  Icon().Build(10.0f);
  Icon().SliderAnim();
  Seconds(3.0f);
  Icon().Stop();
  // Three of ten seconds have drained, which leaves 0.7 of the full bar.
  EXPECT_NEAR(SS::sv->Player->HP, 0.7f, 0.01f);
  Seconds(10.0f);
  EXPECT_EQ(lost, 0) << "a stopped drain loses nothing";
  EXPECT_NEAR(Icon().Slider->value(), 0.7f, 0.01f);
  Clicker::LoseDel = nullptr;
}

TEST_F(Drain, AGainFlashesGreenALossRed) {
  StartStory();
  Image& fill = *ClickerIconPlayer::_fillImg;
  EXPECT_EQ(&fill.gameObject(), Icon().Slider->gameObject().GetChild(1)->GetChild(0));
  ClickerIconPlayer::GetHPColor(0.2f);
  Seconds(0.5f);
  EXPECT_NEAR(fill.color.g, FadeObject::_green.g, 0.05f);
  EXPECT_LT(fill.color.r, 0.1f);
  // Lets the green flash pass before the red one starts, so the colours are not mixed.
  Seconds(1.0f);
  ClickerIconPlayer::GetHPColor(-0.3f);
  Seconds(0.5f);
  EXPECT_GT(fill.color.r, 0.9f);
  EXPECT_LT(fill.color.g, 0.1f);
  ClickerIconPlayer::GetHPColor(0.0f);  // no gain: red as well
  Seconds(0.5f);
  EXPECT_LT(fill.color.g, 0.1f);
}

}  // namespace
