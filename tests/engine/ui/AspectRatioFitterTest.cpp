/*
 * Lays out a picture inside a parent of known size and compares the rect the fitter gives it with
 * one worked out by hand. The fitter writes its result into the picture's own RectTransform, so
 * the tests also check that a second layout, a resized parent and switching it off and on start
 * from the settings and not from stale results.
 */
#include "CanvasFixture.h"
#include "engine/ui/AspectRatioFitter.h"

namespace {

using Mode = AspectRatioFitter::AspectMode;

// The fitted rect lives in a 400 x 200 parent at the canvas's bottom left.
class AspectRatioFitterTest : public CanvasFixture {
 protected:
  GameObject* parent = nullptr;
  GameObject* picture = nullptr;
  AspectRatioFitter* fitter = nullptr;

  // The base SetUp comes first because it creates the canvas that the parent hangs from.
  void SetUp() override {
    CanvasFixture::SetUp();
    parent = scene.CreateObject("parent", canvas);
    RectTransform& p = parent->rectTransform();
    // With anchors and pivot all at the corner, the parent starts at the canvas origin, so canvas
    // coordinates are also relative to the parent.
    p.anchorMin = p.anchorMax = p.pivot = {0, 0};
    p.sizeDelta = {400, 200};
    picture = scene.CreateObject("picture", parent);
    fitter = picture->AddComponent<AspectRatioFitter>();
  }

  // Relative to the parent's bottom left.
  UiRect Fitted() { return RectOf(picture); }
};

TEST_F(AspectRatioFitterTest, EachModeShapesTheRect) {
  struct Case {
    const char* what;
    Mode mode;
    float ratio;
    RectTransform authored;
    UiRect expected;
  };
  RectTransform point;  // 100 x 100 in the middle
  RectTransform widthStretched;
  widthStretched.anchorMin = {0, 0.5f};
  widthStretched.anchorMax = {1, 0.5f};
  widthStretched.sizeDelta = {-100, 10};  // 300 wide
  RectTransform offCentrePivot;
  offCentrePivot.pivot = {0, 0};
  // Controlling modes keep one side: 100 wide at ratio 2 is 50 high, centred at 75..125. Fitting
  // takes the largest rect inside 400 x 200, so ratio 4 gives 400 x 100. Enveloping takes the
  // smallest that covers it, so ratio 0.5 gives 400 x 800, from -300 to 500.
  const Case cases[] = {
      {"none leaves it", Mode::None, 2, point, {{150, 50}, {250, 150}}},
      {"width controls height", Mode::WidthControlsHeight, 2, point, {{150, 75}, {250, 125}}},
      {"stretched width controls height", Mode::WidthControlsHeight, 3, widthStretched, {{50, 50}, {350, 150}}},
      {"height controls width", Mode::HeightControlsWidth, 0.5f, point, {{175, 50}, {225, 150}}},
      {"fit a wide shape", Mode::FitInParent, 4, point, {{0, 50}, {400, 150}}},
      {"fit a square", Mode::FitInParent, 1, point, {{100, 0}, {300, 200}}},
      {"envelope with a square", Mode::EnvelopeParent, 1, point, {{0, -100}, {400, 300}}},
      {"envelope with a tall shape", Mode::EnvelopeParent, 0.5f, point, {{0, -300}, {400, 500}}},
      {"envelope with a wide shape", Mode::EnvelopeParent, 4, point, {{-200, 0}, {600, 200}}},
      {"fit around the pivot", Mode::FitInParent, 1, offCentrePivot, {{0, 0}, {200, 200}}},
      {"a ratio of zero changes nothing", Mode::FitInParent, 0, point, {{150, 50}, {250, 150}}},
  };
  for (const Case& c : cases) {
    // The whole transform is replaced, since the previous case left its fitted values in it.
    picture->rectTransform() = c.authored;
    fitter->aspectMode = c.mode;
    fitter->aspectRatio = c.ratio;
    EXPECT_EQ(Fitted(), c.expected) << c.what;
    // The second layout starts from what the first one wrote and must not shrink or shift the rect
    // further.
    EXPECT_EQ(Fitted(), c.expected) << c.what << ", laid out again";
  }
}

TEST_F(AspectRatioFitterTest, ItFollowsItsParentOnEveryLayout) {
  fitter->aspectMode = Mode::EnvelopeParent;
  fitter->aspectRatio = 1;
  EXPECT_EQ(Fitted(), (UiRect{{0, -100}, {400, 300}}));
  parent->rectTransform().sizeDelta = {200, 300};
  // Covering 200 x 300 with a square takes a side of 300, centred on x = 100, hence -50..250.
  EXPECT_EQ(Fitted(), (UiRect{{-50, 0}, {250, 300}}));
}

TEST_F(AspectRatioFitterTest, SwitchingItOffAndOnFitsAgainAtOnce) {
  fitter->aspectMode = Mode::FitInParent;
  fitter->aspectRatio = 1;
  Fitted();
  RectTransform& rt = picture->rectTransform();
  // A copy, not a reference, because rt is overwritten below.
  const RectTransform fitted = rt;

  // Off, it leaves the rect to whoever moves it.
  fitter->SetEnabled(false);
  // The fit left the anchors stretched over the parent, so the size is 400 - 390 by 200 - 190, or
  // 10 x 10. Its centre moves from (200, 100) to (230, 130).
  rt.sizeDelta = {-390, -190};
  rt.anchoredPosition = {30, 30};
  EXPECT_EQ(Fitted(), (UiRect{{225, 125}, {235, 135}}));

  // On again, it fits from its settings before any layout runs.
  fitter->SetEnabled(true);
  EXPECT_EQ(rt.sizeDelta, fitted.sizeDelta);
  EXPECT_EQ(rt.anchoredPosition, fitted.anchoredPosition);

  // And a new ratio counts, not what it worked out last time.
  fitter->SetEnabled(false);
  fitter->aspectRatio = 2;
  fitter->SetEnabled(true);
  // PlaceRect reads the transform directly, with no layout to refit it. Ratio 2 fills the parent
  // exactly, where the old square would span 100..300.
  EXPECT_EQ(PlaceRect(rt, {{0, 0}, {400, 200}}), (UiRect{{0, 0}, {400, 200}}));
}

}  // namespace
