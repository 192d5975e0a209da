#pragma once
#include "engine/ui/LayoutGroup.h"

// Lays its active children out in cells of one size, row by row from the
// upper left; the block of cells is aligned inside the padding.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint {
    Flexible,          // as many columns as fit the width
    FixedColumnCount,  // constraintCount columns
    FixedRowCount,     // constraintCount rows
  };

  glm::vec2 cellSize{100.0f, 100.0f};
  glm::vec2 spacing{0.0f, 0.0f};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  // How many columns the children take in a group of this inner width.
  int Columns(int childCount, float innerWidth) const;

  void ControlChildren(GameObject& object, const UiRect& own) override;
};
