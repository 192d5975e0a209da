/*
 * Drives scroll views with wheel, drag, keys and direct calls, and reads the outcome from the
 * content's anchored position. MakeScroll builds a root, a masked view filling it and oversized
 * content; input then moves the content, held between 0 and content size minus view size. That
 * range is 700 for the usual vertical list. Other tests cover who gets the input when a button, a
 * slider or a second scroll view competes for it. Positions are given in reference units and
 * turned into window pixels by the fixture.
 */
#include "CanvasFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace {

// A 400 x 300 view at (100, 50) over content 1000 high (vertical) or
// 1000 wide (horizontal), both pinned to the view's top left.
class ScrollRectTest : public CanvasFixture {
 protected:
  ScrollRect* MakeScroll(const std::string& name, bool vertical, glm::vec2 contentSize = {400, 1000}) {
    GameObject* root = MakeRect(name, canvas, 100, 50, 400, 300);
    auto* scroll = root->AddComponent<ScrollRect>();
    GameObject* view = scene.CreateObject(name + "View", root);
    view->rectTransform().Stretch();
    // The content carries no graphic of its own, so this Image is what the pointer lands on
    // between items.
    view->AddComponent<Image>();
    view->AddComponent<RectMask>();
    GameObject* content = MakeRect(name + "Content", view, 0, 0, contentSize.x, contentSize.y);
    scroll->viewport = view;
    scroll->content = content;
    scroll->vertical = vertical;
    // Exactly one axis is on, so movement along the other must leave the content alone.
    scroll->horizontal = !vertical;
    return scroll;
  }

  // Scrolling down makes y grow, as the content moves up; scrolling right makes x negative, as it
  // moves left.
  static glm::vec2 Offset(const ScrollRect* s) { return s->content->rectTransform().anchoredPosition; }
  glm::vec2 Inside() { return Pixel(300, 200); }
};

TEST_F(ScrollRectTest, TheWheelScrollsByItsStepWithinTheContent) {
  ScrollRect* s = MakeScroll("list", true);
  ui.Layout(scene);
  EXPECT_FLOAT_EQ(s->verticalNormalizedPosition(), 1.0f);  // at the top
  struct Step {
    float notches;
    float expectedY;  // how far the content has moved up
  };
  // The steps build on each other, so their order matters: 60 units a notch gives 60, then 60 +
  // 120 = 180, then back to 120. Thirty notches would be 1800 and stop at 700.
  const Step steps[] = {
      {-1, 60},    // down one notch
      {-2, 180},
      {1, 120},
      {5, 0},      // stops at the top
      {-30, 700},  // and at the bottom: 1000 - 300
  };
  for (const Step& k : steps) {
    Wheel(Inside(), k.notches);
    EXPECT_FLOAT_EQ(Offset(s).y, k.expectedY) << k.notches;
    EXPECT_FLOAT_EQ(Offset(s).x, 0.0f);
  }
  EXPECT_FLOAT_EQ(s->verticalNormalizedPosition(), 0.0f);
  Wheel(Pixel(900, 600), 3);  // outside the view: nothing
  EXPECT_FLOAT_EQ(Offset(s).y, 700.0f);
}

TEST_F(ScrollRectTest, ADragMovesTheContentInReferenceUnits) {
  // Comes before Inside(), whose pixel position depends on the window size.
  ui.SetWindowSize({1920, 1080});  // 1.5 pixels per unit
  ScrollRect* s = MakeScroll("list", true);
  Press(Inside());
  MoveTo(Inside() + glm::vec2(40, -150));  // up 100 units; sideways is not an axis here
  EXPECT_EQ(Offset(s), glm::vec2(0, 100));
  // Far beyond the range: 3000 pixels are 2000 units, held at 700.
  MoveTo(Inside() + glm::vec2(0, -3000));
  Release(Inside() + glm::vec2(0, -3000));
  EXPECT_EQ(Offset(s), glm::vec2(0, 700));
}

TEST_F(ScrollRectTest, DraggingOverAButtonScrollsInsteadOfClicking) {
  ScrollRect* s = MakeScroll("list", true);
  GameObject* item = MakeRect("item", s->content.get(), 0, 0, 400, 100);
  item->AddComponent<Image>();
  int clicks = 0;
  item->AddComponent<Button>()->onClick->Add([&] { ++clicks; });
  const glm::vec2 onItem = Pixel(300, 100);
  Press(onItem);
  MoveTo(onItem - glm::vec2(0, 50));
  // The item followed the pointer up by 50 and now spans y 0 to 100, so the release at y 50 is
  // still on the button that was pressed. It is the drag that cancels the click, not a miss.
  Release(onItem - glm::vec2(0, 50));
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(Offset(s).y, 50.0f);
  Tap(Pixel(300, 60));  // still on the moved item: a plain tap clicks
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, ASliderInsideTheContentKeepsItsDrag) {
  ScrollRect* s = MakeScroll("list", true);
  GameObject* bar = MakeRect("bar", s->content.get(), 0, 20, 400, 40);
  bar->AddComponent<Image>();
  auto* slider = bar->AddComponent<Slider>();
  Press(Pixel(100, 90));
  // Moves along both axes: 300 of the bar's 400 units give 0.75, and the 30 units upwards would
  // scroll the list if the view took the drag.
  MoveTo(Pixel(400, 60));
  Release(Pixel(400, 60));
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  EXPECT_FLOAT_EQ(Offset(s).y, 0.0f);
}

TEST_F(ScrollRectTest, NormalizedPositionsMapOntoTheScrollableRange) {
  ScrollRect* s = MakeScroll("list", true);
  // No view or content size has been worked out yet, so the wish has to survive until the layout
  // below turns it into an offset.
  s->SetVerticalNormalizedPosition(0.25f);  // before any layout: kept for it
  EXPECT_FLOAT_EQ(s->verticalNormalizedPosition(), 0.25f);
  ui.Layout(scene);
  EXPECT_FLOAT_EQ(Offset(s).y, 525.0f);  // three quarters of 700 down
  // 1 is the top and 0 the bottom, so the offset is (1 - n) * 700; values outside 0 to 1 stop at
  // the ends.
  const std::pair<float, float> cases[] = {{0.0f, 700.0f}, {1.0f, 0.0f}, {0.5f, 350.0f}, {-2.0f, 700.0f}, {3.0f, 0.0f}};
  for (const auto& [n, y] : cases) {
    s->SetVerticalNormalizedPosition(n);
    EXPECT_FLOAT_EQ(Offset(s).y, y) << n;
  }
  s->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(s->verticalNormalizedPosition(), 0.5f);
}

TEST_F(ScrollRectTest, ContentThatShrinksOrFitsIsPulledBackIntoView) {
  ScrollRect* s = MakeScroll("list", true);
  ui.Layout(scene);
  s->SetVerticalNormalizedPosition(0.0f);
  s->content->rectTransform().sizeDelta.y = 500;  // items removed
  ui.Layout(scene);
  // The range shrank to 500 - 300 = 200, so the old offset of 700 is pulled back to that.
  EXPECT_FLOAT_EQ(Offset(s).y, 200.0f);
  s->content->rectTransform().sizeDelta.y = 120;  // now it all fits: back to the top
  ui.Layout(scene);
  EXPECT_FLOAT_EQ(Offset(s).y, 0.0f);
  Wheel(Inside(), -4);
  EXPECT_FLOAT_EQ(Offset(s).y, 0.0f);
  // With nothing to scroll there is no range to divide by; the position then reads as the top.
  EXPECT_FLOAT_EQ(s->verticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollRectTest, AHorizontalViewTakesTheWheelSideways) {
  ScrollRect* s = MakeScroll("row", false, {1000, 300});
  ui.Layout(scene);
  EXPECT_FLOAT_EQ(s->horizontalNormalizedPosition(), 0.0f);
  Wheel(Inside(), -2);  // down: onwards, the content goes left
  EXPECT_EQ(Offset(s), glm::vec2(-120, 0));
  Press(Inside());
  MoveTo(Inside() + glm::vec2(-2000, 40));
  Release(Inside() + glm::vec2(-2000, 40));
  // The horizontal range is 1000 - 400 = 600, reached with a negative offset.
  EXPECT_EQ(Offset(s), glm::vec2(-600, 0));
  EXPECT_FLOAT_EQ(s->horizontalNormalizedPosition(), 1.0f);
  EXPECT_FALSE(s->ScrollByKey("down"));  // keys scroll vertical views only
}

TEST_F(ScrollRectTest, KeysScrollByAStepOrAPage) {
  ScrollRect* s = MakeScroll("list", true);
  ui.Layout(scene);
  struct Case {
    const char* key;
    bool taken;
    float expectedY;
  };
  // Run in order on one view. A page is the view's height of 300, so 60 becomes 360, then 660, and
  // the third page is cut to 700. Keys that are not taken leave the offset as it was.
  const Case cases[] = {
      {"down", true, 60}, {"pagedown", true, 360}, {"pagedown", true, 660}, {"pagedown", true, 700},
      {"up", true, 640},  {"pageup", true, 340},   {"left", false, 340},    {"space", false, 340},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(s->ScrollByKey(c.key), c.taken) << c.key;
    EXPECT_FLOAT_EQ(Offset(s).y, c.expectedY) << c.key;
  }
}

TEST_F(ScrollRectTest, KeysGoToTheTopmostActiveScrollView) {
  EXPECT_FALSE(ScrollRect::RouteKey(ui.Layout(scene), "down"));
  ScrollRect* below = MakeScroll("below", true);
  ScrollRect* above = MakeScroll("above", true);  // drawn later: on top
  // A fresh layout is passed on each call because the entries decide which views are candidates
  // and which is on top.
  EXPECT_TRUE(ScrollRect::RouteKey(ui.Layout(scene), "down"));
  EXPECT_FLOAT_EQ(Offset(above).y, 60.0f);
  EXPECT_FLOAT_EQ(Offset(below).y, 0.0f);
  above->gameObject().SetActive(false);
  EXPECT_TRUE(ScrollRect::RouteKey(ui.Layout(scene), "down"));
  EXPECT_FLOAT_EQ(Offset(below).y, 60.0f);
  // Switching off the component alone is enough to drop the view, even with its object still
  // active.
  below->SetEnabled(false);
  EXPECT_FALSE(ScrollRect::RouteKey(ui.Layout(scene), "down"));
  EXPECT_FLOAT_EQ(Offset(below).y, 60.0f);
}

}  // namespace
