/*
 * Checks where vertical and grid layout groups put their children, comparing measured boxes with
 * hand-worked ones. The fixture builds one padded group; a test adds a layout component and
 * children, then reads the result through BoxOf, which turns canvas rectangles into y-down boxes
 * relative to the group. Reading is also what brings the layout up to date, so no test here runs a
 * layout step itself. Settings and children change between reads to show that the next read
 * reflects them. The grid's column arithmetic is tested apart, on a component without a scene
 * object.
 */
#include <vector>

#include "CanvasFixture.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

// x, y from the group's top left (y down), width, height.
struct Box {
  float x, y, w, h;
  // Compares the floats exactly, so values checked with EXPECT_EQ must come out exact, like 92.5;
  // the thirds in the vertical table are held to a tolerance instead.
  bool operator==(const Box&) const = default;
};

// Sits in Box's own namespace so that GoogleTest finds it by argument-dependent lookup and prints
// a failed comparison as numbers.
std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "{" << b.x << ", " << b.y << ", " << b.w << ", " << b.h << "}";
}

// A 300 x 400 group at (20, 10) with padding 10 left, 20 right, 30 top, 40
// bottom: an inner area of 270 x 330.
class LayoutGroupTest : public CanvasFixture {
 protected:
  GameObject* group = nullptr;
  // In creation order, with inactive and destroyed children still in it. A test that steps the
  // scene after destroying children must clear it, or it is left with dangling pointers.
  std::vector<GameObject*> kids;

  void SetUp() override {
    CanvasFixture::SetUp();
    group = MakeRect("group", canvas, 20, 10, 300, 400);
  }

  template <typename G>
  G* MakeGroup() {
    G* g = group->AddComponent<G>();
    g->padding = {10, 20, 30, 40};
    return g;
  }

  GameObject* Kid(glm::vec2 size) {
    // Authored anywhere, stretched or not: the group decides where they go.
    GameObject* kid = scene.CreateObject("kid" + std::to_string(kids.size()), group);
    // The delta equals the size only while the two anchors coincide; on a stretched child it is
    // added to the parent's size.
    kid->rectTransform().sizeDelta = size;
    kids.push_back(kid);
    return kid;
  }

  Box BoxOf(const GameObject* o) {
    const UiRect own = RectOf(group);
    const UiRect r = RectOf(o);
    // Canvas y grows upwards, so the distance down from the top is the group's top edge minus the
    // child's top edge.
    return {r.min.x - own.min.x, own.max.y - r.max.y, r.size().x, r.size().y};
  }

  std::vector<Box> Boxes(const std::vector<GameObject*>& of) {
    std::vector<Box> out;
    for (const GameObject* o : of) out.push_back(BoxOf(o));
    return out;
  }
};

// The third row shows the sums: 330 - 160 leaves 170 free, half of it goes above, so the first
// child starts at 30 + 85 = 115. Its right edge lies at 300 - 20 = 280, which puts a 100 wide
// child at x = 180.
TEST_F(LayoutGroupTest, AVerticalGroupStacksItsActiveChildren) {
  struct Case {
    const char* what;
    bool controlW, controlH, expandW, expandH;
    ChildAlignment align;
    std::vector<Box> expected;
  };
  // Children 100x50, 80x70, (inactive), 60x30 with spacing 5: 160 high together.
  const Case cases[] = {
      {"full width, own heights", true, false, true, false, ChildAlignment::UpperLeft,
       {{10, 30, 270, 50}, {10, 85, 270, 70}, {10, 160, 270, 30}}},
      {"own sizes, centred across", false, false, false, false, ChildAlignment::UpperCenter,
       {{95, 30, 100, 50}, {105, 85, 80, 70}, {115, 160, 60, 30}}},
      {"own sizes, in the middle", false, false, false, false, ChildAlignment::MiddleRight,
       {{180, 115, 100, 50}, {200, 170, 80, 70}, {220, 245, 60, 30}}},
      {"equal shares of the height", true, true, true, true, ChildAlignment::UpperLeft,
       {{10, 30, 270, 320.0f / 3}, {10, 30 + 335.0f / 3, 270, 320.0f / 3}, {10, 30 + 670.0f / 3, 270, 320.0f / 3}}},
      // 170 left over: each slot 56.67 higher, children centred in them.
      {"wider slots, own heights", false, false, false, true, ChildAlignment::MiddleLeft,
       {{10, 30 + 170.0f / 6, 100, 50},
        {10, 30 + 50 + 170.0f / 3 + 5 + 170.0f / 6, 80, 70},
        {10, 30 + 120 + 340.0f / 3 + 10 + 170.0f / 6, 60, 30}}},
      {"controlled but not expanded keeps own sizes", true, true, false, false, ChildAlignment::UpperLeft,
       {{10, 30, 100, 50}, {10, 85, 80, 70}, {10, 160, 60, 30}}},
  };
  auto* v = MakeGroup<VerticalLayoutGroup>();
  v->spacing = 5;
  Kid({100, 50});
  Kid({80, 70})->rectTransform().Stretch();  // authored stretched: the group decides
  // With anchors spread over the 300 x 400 group, the deltas -220 and -330 still make the child 80
  // x 70, the size the table counts on.
  kids[1]->rectTransform().sizeDelta = {80 - 300, 70 - 400};
  Kid({500, 500})->SetActive(false);
  Kid({60, 30});
  const std::vector<GameObject*> shown{kids[0], kids[1], kids[3]};
  // A copy, not a reference, so the checks at the end compare against the state from before the
  // first layout.
  const RectTransform hidden = kids[2]->rectTransform();
  for (const Case& c : cases) {
    v->controlChildWidth = c.controlW;
    v->controlChildHeight = c.controlH;
    v->childForceExpandWidth = c.expandW;
    v->childForceExpandHeight = c.expandH;
    v->childAlignment = c.align;
    const std::vector<Box> first = Boxes(shown);
    for (std::size_t i = 0; i < first.size(); ++i) {
      EXPECT_NEAR(first[i].x, c.expected[i].x, 1e-3f) << c.what << " #" << i;
      EXPECT_NEAR(first[i].y, c.expected[i].y, 1e-3f) << c.what << " #" << i;
      EXPECT_NEAR(first[i].w, c.expected[i].w, 1e-3f) << c.what << " #" << i;
      EXPECT_NEAR(first[i].h, c.expected[i].h, 1e-3f) << c.what << " #" << i;
    }
    // The group writes to the same transforms it reads, so its output must be a fixed point. Exact
    // equality also catches a drift too small for the tolerance above.
    EXPECT_EQ(Boxes(shown), first) << c.what << ": a second pass must not move anything";
    // Back to the authored sizes for the next case.
    kids[0]->rectTransform().sizeDelta = {100, 50};
    // Plain sizes are right even for the child authored stretched, since the first layout has
    // already collapsed its anchors to one point.
    kids[1]->rectTransform().sizeDelta = {80, 70};
    kids[3]->rectTransform().sizeDelta = {60, 30};
  }
  EXPECT_EQ(kids[2]->rectTransform().anchoredPosition, hidden.anchoredPosition);
  EXPECT_EQ(kids[2]->rectTransform().anchorMin, hidden.anchorMin);
}

TEST_F(LayoutGroupTest, ChildrenArePinnedToTheGroupsTopLeft) {
  MakeGroup<VerticalLayoutGroup>();
  GameObject* kid = Kid({100, 50});
  // The result is dropped on purpose: measuring runs the layout that rewrites the anchors and
  // pivot checked below.
  Boxes({kid});
  const RectTransform& rt = kid->rectTransform();
  EXPECT_EQ(rt.anchorMin, glm::vec2(0, 1));
  EXPECT_EQ(rt.anchorMax, glm::vec2(0, 1));
  EXPECT_EQ(rt.pivot, glm::vec2(0, 1));
  EXPECT_EQ(rt.anchoredPosition, glm::vec2(10, -30));
}

TEST_F(LayoutGroupTest, ARemovedChildGivesUpItsPlaceAtOnce) {
  MakeGroup<VerticalLayoutGroup>()->controlChildWidth = false;
  Kid({100, 50});
  Kid({100, 60});
  Kid({100, 70});
  scene.Destroy(kids[1]);  // still listed until the frame ends
  // Spacing is left at its default here, which adds nothing: 30 of padding + 50 for the first
  // child = 80.
  EXPECT_EQ(BoxOf(kids[2]), (Box{10, 80, 100, 70}));
  kids[0]->SetActive(false);
  EXPECT_EQ(BoxOf(kids[2]), (Box{10, 30, 100, 70}));
}

// With two rows, seven children need four columns, so the last one is third in the second row: x =
// 10 + 2 * 55 = 120, y = 30 + 46 = 76. Centring counts only the columns in use: two cells are 105
// wide, and 10 + (270 - 105) / 2 = 92.5.
TEST_F(LayoutGroupTest, AGridFillsRowsFromTheUpperLeft) {
  using C = GridLayoutGroup::Constraint;
  struct Case {
    const char* what;
    C constraint;
    int count;
    ChildAlignment align;
    int children;
    std::vector<Box> expected;  // the first, second and last child
  };
  // Cells 50 x 40, spacing 5 x 6, inner area 270 x 330.
  const Case cases[] = {
      {"three columns", C::FixedColumnCount, 3, ChildAlignment::UpperLeft, 7,
       {{10, 30, 50, 40}, {65, 30, 50, 40}, {10, 122, 50, 40}}},
      {"three columns centred", C::FixedColumnCount, 3, ChildAlignment::UpperCenter, 7,
       {{65, 30, 50, 40}, {120, 30, 50, 40}, {65, 122, 50, 40}}},
      {"as many as fit: 270 takes five", C::Flexible, 0, ChildAlignment::UpperLeft, 7,
       {{10, 30, 50, 40}, {65, 30, 50, 40}, {65, 76, 50, 40}}},
      {"two rows", C::FixedRowCount, 2, ChildAlignment::UpperLeft, 7,
       {{10, 30, 50, 40}, {65, 30, 50, 40}, {120, 76, 50, 40}}},
      {"fewer children than columns, centred", C::FixedColumnCount, 4, ChildAlignment::UpperCenter, 2,
       {{92.5f, 30, 50, 40}, {147.5f, 30, 50, 40}, {147.5f, 30, 50, 40}}},
      {"a block in the middle", C::FixedColumnCount, 2, ChildAlignment::MiddleCenter, 3,
       {{92.5f, 152, 50, 40}, {147.5f, 152, 50, 40}, {92.5f, 198, 50, 40}}},
  };
  auto* grid = MakeGroup<GridLayoutGroup>();
  grid->cellSize = {50, 40};
  grid->spacing = {5, 6};
  for (const Case& c : cases) {
    for (GameObject* kid : kids) scene.Destroy(kid);
    // Ends the frame so the destroyed children really leave the group; only then may the pointers
    // to them be dropped and new children added.
    scene.Step(1 / 60.f);
    kids.clear();
    for (int i = 0; i < c.children; ++i) Kid({10, 10});
    grid->constraint = c.constraint;
    grid->constraintCount = c.count;
    grid->childAlignment = c.align;
    EXPECT_EQ(BoxOf(kids[0]), c.expected[0]) << c.what;
    // The remainder keeps the index valid for a single child (1 % 1 = 0); a case needs at least
    // one child.
    EXPECT_EQ(BoxOf(kids[1 % kids.size()]), c.expected[1]) << c.what;
    EXPECT_EQ(BoxOf(kids.back()), c.expected[2]) << c.what;
  }
}

// Flexible counts a gap with each cell: (170 + 10) / 60 is exactly 3, while 179 / 60 rounds down
// to 2. A fixed row count rounds up instead, so 10 children in 3 rows need 4 columns. The fixed
// modes pass a width of 0 because it plays no part there.
TEST_F(LayoutGroupTest, GridColumnsFollowTheConstraint) {
  GridLayoutGroup grid;
  grid.cellSize = {50, 40};
  grid.spacing = {10, 0};
  using C = GridLayoutGroup::Constraint;
  struct Case {
    C constraint;
    int count, children;
    float width;
    int columns;
  };
  const Case cases[] = {
      {C::Flexible, 0, 10, 170, 3},     // exactly three cells and two gaps
      {C::Flexible, 0, 10, 169, 2},
      {C::Flexible, 0, 10, 20, 1},      // never fewer than one
      {C::Flexible, 0, 2, 1000, 2},     // never more than the children
      {C::FixedColumnCount, 4, 10, 0, 4},
      {C::FixedColumnCount, 0, 10, 0, 1},  // a count below one reads as one
      {C::FixedRowCount, 3, 10, 0, 4},
      {C::FixedRowCount, 3, 9, 0, 3},
  };
  for (const Case& c : cases) {
    grid.constraint = c.constraint;
    grid.constraintCount = c.count;
    EXPECT_EQ(grid.Columns(c.children, c.width), c.columns)
        << static_cast<int>(c.constraint) << " " << c.count << " " << c.children << " " << c.width;
  }
}

}  // namespace
