/*
 * Arranges children in equal cells, rewriting their rects on each layout pass. ControlChildren
 * takes the column count from Columns, derives the rows from it, aligns the whole block in the
 * padded area and then places each child by its index.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

int GridLayoutGroup::Columns(int childCount, float innerWidth) const {
  const int count = std::max(1, constraintCount);
  int columns = 1;
  switch (constraint) {
    case Constraint::FixedColumnCount: columns = count; break;
    // Rounds up, so 7 children in 3 rows take (7 + 2) / 3 = 3 columns. The row count is an upper
    // limit: 4 children with 3 rows take 2 columns and so fill only 2 rows.
    case Constraint::FixedRowCount: columns = (childCount + count - 1) / count; break;
    case Constraint::Flexible: {
      // The last column has no spacing after it, so one spacing is added to the width before
      // dividing: cells of 100 with spacing 10 in 320 give 330 / 110 = 3.
      const float pitch = cellSize.x + spacing.x;
      // A hair of slack: a width of exactly three cells holds three.
      columns = pitch > 0.0f ? static_cast<int>(std::floor((innerWidth + spacing.x + 0.001f) / pitch)) : 1;
      break;
    }
  }
  // At least one column keeps the division in ControlChildren valid; no more columns than children
  // keeps empty cells from shifting the aligned block.
  return std::clamp(columns, 1, std::max(1, childCount));
}

void GridLayoutGroup::ControlChildren(GameObject& object, const UiRect& own) {
  const std::vector<GameObject*> children = ArrangedChildren(object);
  if (children.empty()) return;
  const int n = static_cast<int>(children.size());
  const glm::vec2 inner = InnerSize(own);
  const int columns = Columns(n, inner.x);
  const int rows = (n + columns - 1) / columns;
  const glm::vec2 block{columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
  const glm::vec2 start{padding.left + (inner.x - block.x) * AlignX(), padding.top + (inner.y - block.y) * AlignY()};
  for (int i = 0; i < n; ++i) {
    const glm::vec2 cell{static_cast<float>(i % columns), static_cast<float>(i / columns)};
    Place(*children[static_cast<std::size_t>(i)], start + cell * (cellSize + spacing), cellSize);
  }
}
