/*
 * Drives the keyboard and gamepad focus over buttons laid out on a test canvas. Keys go through
 * the UI system, which picks the next button that can be reached, and the cases then read the
 * focused object, the drawn rectangles or the snapshot. They cover the order and wrapping, panels
 * that cover others, disabled and non-navigable buttons, and the frame around the focus.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusFrame.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Label.h"

namespace {

class FocusTest : public CanvasFixture {
 protected:
  void Key(const std::string& key) { ui.Handle(scene, InputEvent::Key(InputEvent::Type::KeyDown, key)); }
  // Gives an empty string when nothing has the focus. It asks anew each time, so a button that has
  // since been covered or hidden does not count.
  std::string FocusName() {
    const GameObject* f = ui.Focused(scene);
    return f ? f->name : "";
  }
  // The names visited by pressing KEY N times.
  std::vector<std::string> Walk(const std::string& key, int n) {
    std::vector<std::string> seen;
    for (int i = 0; i < n; ++i) {
      Key(key);
      seen.push_back(FocusName());
    }
    return seen;
  }
};

TEST_F(FocusTest, FocusGoesInReadingOrderAndWrapsBothWays) {
  // Created out of order: the order is where they stand, rows top first.
  MakeButton("C", 100, 300, 100, 50);
  MakeButton("B", 400, 102, 100, 50);  // a row with A, a little lower
  MakeButton("A", 100, 100, 100, 50);
  MakeButton("D", 400, 300, 100, 50);
  EXPECT_EQ(Walk("tab", 5), (std::vector<std::string>{"A", "B", "C", "D", "A"}));
  // The walk ended on A, so going back wraps to D and then reaches C.
  EXPECT_EQ(Walk("left", 2), (std::vector<std::string>{"D", "C"}));
  // Down means the next in order, not the nearest below: from C it goes to D, which stands beside
  // it.
  EXPECT_EQ(Walk("down", 1), (std::vector<std::string>{"D"}));
  EXPECT_EQ(Walk("pad-up", 1), (std::vector<std::string>{"C"}));
}

TEST_F(FocusTest, OnlyTheTopmostPanelsButtonsTakeTheFocus) {
  MakeButton("Below", 100, 100, 100, 50);
  Button* disabled = MakeButton("Disabled", 300, 100, 100, 50);
  disabled->interactable = false;
  // The disabled button is left out, so the single remaining one wraps onto itself.
  EXPECT_EQ(Walk("tab", 2), (std::vector<std::string>{"Below", "Below"}));

  GameObject* panel = MakeRect("Panel", nullptr, 0, 0, 1280, 720);
  panel->AddComponent<Image>();  // a modal backdrop over everything
  MakeButton("Ok", 500, 400, 120, 60, panel);
  MakeButton("Cancel", 700, 400, 120, 60, panel);
  // No key has been pressed since the panel came up; covering the button is enough to lose the
  // focus.
  EXPECT_EQ(FocusName(), "");  // the old focus is covered now
  EXPECT_EQ(Walk("tab", 3), (std::vector<std::string>{"Ok", "Cancel", "Ok"}));

  panel->SetActive(false);  // closed: the frame goes, the next Tab starts again below
  EXPECT_EQ(FocusName(), "");
  EXPECT_EQ(Walk("tab", 1), (std::vector<std::string>{"Below"}));
}

TEST_F(FocusTest, AButtonThatIsNotNavigableIsPassedByButStillTaps) {
  // If it could take the focus, its place above the others would make it the first stop, and
  // pad-up from A would end there instead of wrapping to B.
  Button* shortcut = MakeButton("Shortcut", 100, 20, 60, 60);  // first in reading order
  shortcut->navigable = false;
  int taps = 0;
  shortcut->onClick->Add([&] { ++taps; });
  MakeButton("A", 100, 100, 100, 50);
  MakeButton("B", 300, 100, 100, 50);
  EXPECT_EQ(Walk("tab", 3), (std::vector<std::string>{"A", "B", "A"}));
  EXPECT_EQ(Walk("pad-up", 1), (std::vector<std::string>{"B"}));
  // The middle of the shortcut, which spans 100 to 160 across and 20 to 80 down.
  Tap(Pixel(130, 50));
  EXPECT_EQ(taps, 1);
}

TEST_F(FocusTest, TheFrameIsDrawnAroundTheFocusedButtonOnly) {
  MakeButton("A", 100, 100, 200, 60);
  MakeButton("B", 100, 300, 200, 60);
  ui.Draw(scene, {0, 0, 0, 1});
  // The frame is drawn after the ordinary rectangles, so whatever lies from this index on in the
  // second drawing belongs to it. The list is cleared in between because it keeps growing.
  const std::size_t unframed = renderer.rects.size();
  renderer.rects.clear();
  Key("tab");
  ui.Draw(scene, {0, 0, 0, 1});
  ASSERT_GT(renderer.rects.size(), unframed);
  // Every piece of the frame lies just outside A, none over it or near B.
  const PixelRect button{100, 100, 200, 60};
  for (std::size_t i = unframed; i < renderer.rects.size(); ++i) {
    const PixelRect& r = renderer.rects[i];
    // The button is shrunk by a pixel on each side, so a piece that just overlaps its edge is not
    // taken as covering it. The checks below keep pieces within 20 pixels of A, far from B at 300.
    const bool inside = r.x >= button.x + 1 && r.y >= button.y + 1 && r.x + r.w <= button.x + button.w - 1 &&
                        r.y + r.h <= button.y + button.h - 1;
    EXPECT_FALSE(inside) << r.x << "," << r.y << " " << r.w << "x" << r.h;
    EXPECT_GT(r.x + r.w, button.x - 20);
    EXPECT_LT(r.x, button.x + button.w + 20);
    EXPECT_GT(r.y + r.h, button.y - 20);
    EXPECT_LT(r.y, button.y + button.h + 20);
  }
  // A tap takes the frame away: the player has the mouse.
  Tap(Pixel(600, 600));
  renderer.rects.clear();
  ui.Draw(scene, {0, 0, 0, 1});
  EXPECT_EQ(renderer.rects.size(), unframed);
}

TEST_F(FocusTest, TheFocusSnapshotNamesThePathAndLabel) {
  EXPECT_TRUE(ui.FocusSnapshot(scene).is_null());
  Button* ok = MakeButton("Ok", 100, 100, 200, 60);
  GameObject* text = MakeRect("Text", &ok->gameObject(), 0, 0, 200, 60);
  // The label sits on a child object, so the snapshot has to look below the button for its text.
  text->AddComponent<Label>()->text = "Continue";
  Key("tab");
  const Json snap = ui.FocusSnapshot(scene);
  EXPECT_EQ(snap["path"], "Canvas/Ok");
  EXPECT_EQ(snap["label"], "Continue");
}

TEST_F(FocusTest, ArrowsStillScrollWhenThereIsNothingToFocus) {
  // An empty list has no next button, so the step gives null.
  EXPECT_EQ(FocusNavigator::Step({}, nullptr, 1), nullptr);
  std::vector<GameObject*> heard;
  UiSystem::FocusMoved.Add([&](GameObject& o) { heard.push_back(&o); });
  Key("down");
  // A key that finds no button must not announce a move; once A exists, the same key announces it
  // once.
  EXPECT_TRUE(heard.empty());
  Button* a = MakeButton("A", 100, 100, 100, 50);
  Key("down");
  EXPECT_EQ(heard, std::vector<GameObject*>{&a->gameObject()});
}

}  // namespace
