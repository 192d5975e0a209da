/*
 * Checks how two lists of draws are compared to find the parts of the frame that must be drawn
 * again. A list holds the clear, then each draw with its clip box and its bounds in pixels;
 * ChangedSince is called on the new list with the old one and returns boxes. The Dialog helper
 * builds the same frame each time, so a test varies just one thing.
 */
#include "platform/sdl/DrawList.h"

#include <gtest/gtest.h>

namespace {

constexpr PixelBox kFrame{0, 0, 1280, 720};

TextRun Line(const std::string& text, float y) { return {text, 100, y, 24, false, {1, 1, 1, 1}}; }

// A dialog frame: a background, a panel, a name, a typing line.
DrawList Dialog(const std::string& typed, Color clear = {0, 0, 0, 1}, PixelBox frame = kFrame) {
  DrawList list;
  list.Clear(frame, clear);
  SpriteDraw fon;
  fon.sprite = "fon";
  fon.rect = {0, 0, 1280, 720};
  list.Add(fon, frame, {0, 0, 1280, 720});
  list.Add(DrawList::Fill{{80, 500, 1120, 200}, {0.2f, 0.1f, 0.3f, 0.8f}}, frame, {80, 500, 1120, 200});
  list.Add(Line("???", 460), frame, {100, 460, 40, 28});
  // The typing line is clipped to this box, whose right edge is at 90 + 1100 = 1190. Its bounds
  // count 12 pixels for each byte of text.
  const PixelBox box{90, 510, 1100, 180};
  list.Add(Line(typed, 520), box, {100, 520, 12 * static_cast<int>(typed.size()), 28});
  return list;
}

TEST(DrawListTest, OnlyWhatChangedIsRedrawn) {
  struct Case {
    const char* what;
    DrawList before, now;
    std::vector<PixelBox> changed;
  };
  DrawList withArrow = Dialog("Tarvik");
  withArrow.Add(DrawList::Fill{{1150, 650, 20, 20}, {1, 1, 1, 1}}, kFrame, {1150, 650, 20, 20});
  // The same picture, only flipped or only turned, is a different picture.
  auto withMark = [](bool flipped, float angle) {
    // The bounds are the same for every flip and angle, so a difference can only be found in the
    // draw itself.
    DrawList list = Dialog("Tarvik");
    SpriteDraw mark;
    mark.sprite = "mark";
    mark.rect = {600, 100, 40, 40};
    mark.flipY = flipped;
    mark.angle = angle;
    list.Add(mark, kFrame, {600, 100, 40, 40});
    return list;
  };
  // One more letter takes the line from 6 * 12 = 72 to 84 pixels, and the box around the old and
  // the new line is 84 wide. A new clear colour or frame size gives the whole frame.
  const Case cases[] = {
      {"nothing changed", Dialog("Tarvik"), Dialog("Tarvik"), {}},
      {"a letter more: the old and the new line", Dialog("Tarvik"), Dialog("Tarvik."), {{100, 520, 84, 28}}},
      {"an arrow appears on top", Dialog("Tarvik"), withArrow, {{1150, 650, 20, 20}}},
      {"the arrow goes", withArrow, Dialog("Tarvik"), {{1150, 650, 20, 20}}},
      {"a picture flips", withMark(false, 0.0f), withMark(true, 0.0f), {{600, 100, 40, 40}}},
      {"a picture turns", withMark(false, 0.0f), withMark(false, 30.0f), {{600, 100, 40, 40}}},
      {"a new clear colour: everything", Dialog("Tarvik"), Dialog("Tarvik", {1, 0, 0, 1}), {kFrame}},
      {"a new size: everything", Dialog("Tarvik", {0, 0, 0, 1}, {0, 0, 1000, 700}), Dialog("Tarvik"), {kFrame}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.now.ChangedSince(c.before), c.changed) << c.what;
  }
}

TEST(DrawListTest, ADrawIsBoundedByItsClip) {
  DrawList before = Dialog("Tarvik");
  // The typing line runs past its box: only the part inside can change.
  DrawList now = Dialog("Tarvik" + std::string(200, '.'));
  const std::vector<PixelBox> changed = now.ChangedSince(before);
  ASSERT_EQ(changed.size(), 1u);
  // The line would be 206 * 12 = 2472 pixels wide, but from 100 to the clip's edge at 1190 only
  // 1090 remain.
  EXPECT_EQ(changed[0], (PixelBox{100, 520, 1090, 28}));
}

TEST(DrawListTest, ManyScatteredChangesBecomeTheBoxAroundThem) {
  DrawList before, now;
  before.Clear(kFrame, {});
  now.Clear(kFrame, {});
  // The fills do not touch, and only their colour differs between the lists. The last one starts
  // at 1140, 570, so the box around all twenty is 1150 by 580.
  for (int i = 0; i < 20; ++i) {
    const PixelRect rect{static_cast<float>(i * 60), static_cast<float>(i * 30), 10, 10};
    before.Add(DrawList::Fill{rect, {1, 1, 1, 1}}, kFrame, {i * 60, i * 30, 10, 10});
    now.Add(DrawList::Fill{rect, {1, 0, 0, 1}}, kFrame, {i * 60, i * 30, 10, 10});
  }
  EXPECT_EQ(now.ChangedSince(before), (std::vector<PixelBox>{{0, 0, 19 * 60 + 10, 19 * 30 + 10}}));
}

}  // namespace
