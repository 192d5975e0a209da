#include <algorithm>
#include <cmath>

#include "ShellFixture.h"
#include "engine/ui/Image.h"
#include "shell/ButtonJumpFade.h"
#include "shell/DestroySelf.h"
#include "shell/FadeObject.h"
#include "shell/FadeTime.h"

namespace {

using Effects = ShellFixture;

// Halfway checks: summed float frame times land a hair past the half.
void ExpectNear(const Color& actual, const Color& expected) {
  const auto close = [](float a, float e) { return std::abs(a - e) <= 1e-5f * std::max(1.0f, std::abs(e)); };
  EXPECT_TRUE(close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
              close(actual.a, expected.a))
      << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a << ")";
}

TEST_F(Effects, FadeObjectFadesUpAndDownThenRemovesItsObject) {
  GameObject* flash = Ui("flash");
  auto* image = flash->AddComponent<Image>();
  image->color = {0.2f, 0.3f, 0.4f, 0.0f};
  flash->AddComponent<FadeObject>()->_img = image;
  Ref<GameObject> alive = flash;
  const int pass = Frames(kDurationFade);
  Steps(1 + pass);  // it starts on the first frame; its tween moves from the next
  EXPECT_FLOAT_EQ(image->color.a, 1.0f);
  Steps(pass - 1);
  ASSERT_TRUE(alive);
  EXPECT_GT(image->color.a, 0.0f);
  EXPECT_EQ(image->color.r, 0.2f);
  Steps(1);
  EXPECT_FALSE(alive);
}

TEST_F(Effects, GreenImgEndsOnTheColourTheImageHadBefore) {
  const Color before{0.3f, 0.4f, 0.5f, 0.6f};
  auto* image = Ui("icon")->AddComponent<Image>();
  image->color = before;
  Steps(1);
  Tween flash = FadeObject::GreenImg(*image);  // between frames: it moves on the next one
  Steps(Frames(0.5f));
  ExpectNear(image->color, FadeObject::_green);
  EXPECT_GT(image->color.b, 8.9e6f);
  Steps(Frames(0.5f));
  EXPECT_EQ(image->color, before);
  EXPECT_FALSE(flash.IsActive());
}

TEST_F(Effects, RedImgAlwaysEndsWhite) {
  const Color starts[] = {{0, 0, 0, 0}, {0.1f, 0.9f, 0.2f, 0.5f}, {1, 1, 1, 1}};
  for (const Color& start : starts) {
    auto* image = Ui("icon")->AddComponent<Image>();
    image->color = start;
    Tween flash = FadeObject::RedImg(*image);
    Steps(Frames(0.5f));
    ExpectNear(image->color, {1, 0, 0, 1});
    Steps(Frames(0.5f));
    EXPECT_EQ(image->color, (Color{1, 1, 1, 1}));
    EXPECT_FALSE(flash.IsActive());
  }
}

TEST_F(Effects, ButtonJumpFadePulsesEvenlyForEver) {
  auto* image = Ui("hint")->AddComponent<Image>();
  image->color = {0.9f, 0.8f, 0.7f, 1.0f};
  image->gameObject().AddComponent<ButtonJumpFade>();
  Steps(1);
  EXPECT_EQ(image->color, (Color{0.9f, 0.8f, 0.7f, 0.0f}));
  struct Mark {
    int frames;  // after the first frame
    float alpha;
  };
  // Linear: a quarter second gives a quarter; 1 s up, 1 s down, again and again.
  const Mark marks[] = {{15, 0.25f}, {30, 0.5f}, {60, 1.0f}, {75, 0.75f}, {120, 0.0f}, {630, 0.5f}, {6000, 0.0f}};
  int done = 0;
  for (const Mark& m : marks) {
    Steps(m.frames - done);
    done = m.frames;
    EXPECT_NEAR(image->color.a, m.alpha, 1e-3f) << m.frames;
  }
  EXPECT_TRUE(Tweens::IsTweening(image));
  EXPECT_EQ(image->color.r, 0.9f);
}

TEST_F(Effects, DestroySelfRemovesItsObjectAfterItsTime) {
  const float durations[] = {0.0f, 0.5f, 2.0f};
  for (float duration : durations) {
    GameObject* marker = Ui("marker");
    marker->AddComponent<DestroySelf>()->_durationLive = duration;
    Ref<GameObject> alive = marker;
    // It starts on the first frame; a wait of zero still takes one frame.
    const int lives = 1 + std::max(1, Frames(duration));
    Steps(lives - 1);
    EXPECT_TRUE(alive) << duration;
    Steps(1);
    EXPECT_FALSE(alive) << duration;
  }
}

}  // namespace
