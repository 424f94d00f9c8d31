/*
 * Collects the active children that are not about to be destroyed and places them in rows from the
 * grid's origin, rightwards and down. Fixed cells use the cell size alone, while a table first
 * measures its columns and rows and then places the cells. Each child keeps its own z.
 */
#include "engine/widget/Grid.h"

#include "engine/object/Object.h"
#include "engine/widget/Widget.h"

#include <algorithm>
#include <vector>

namespace engine {

void Grid::Describe(Fields<Grid>& fields) {
  fields.Optional("CellSize", &Grid::mCellSize);
  fields.Optional("Columns", &Grid::mColumns);
  fields.Optional("FitCells", &Grid::mFitCells);
  fields.Optional("Padding", &Grid::mPadding);
}

void Grid::Reposition() {
  Object& object = GetObject();
  std::vector<Object*> cells;
  for (size_t i = 0; i < object.ChildCount(); ++i)
    if (Object* child = object.Child(i); child->ActiveSelf() && !child->IsMarkedForDestruction())
      cells.push_back(child);
  // Also keeps the column count above zero for the divisions below.
  if (cells.empty()) return;
  int columns = mColumns > 0 ? mColumns : static_cast<int>(cells.size());
  // Rounds up so a partly filled row counts: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows.
  int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
  if (!mFitCells) {
    for (size_t i = 0; i < cells.size(); ++i) {
      int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
      Vec3 at = cells[i]->LocalPosition();
      cells[i]->SetLocalPosition({column * mCellSize.x, -row * mCellSize.y, at.z});
    }
    return;
  }
  // A table: size each column and row by its largest cell, then place cells by their widgets' top left.
  std::vector<float> widths(static_cast<size_t>(columns), 0.0f), heights(static_cast<size_t>(rows), 0.0f);
  std::vector<Vec4> rects(cells.size(), Vec4(0.0f));
  for (size_t i = 0; i < cells.size(); ++i) {
    // A cell without a widget keeps a zero rectangle: it adds no size but still takes its place.
    if (auto* widget = cells[i]->GetComponent<Widget>()) rects[i] = widget->LocalRect();
    widths[i % columns] = std::max(widths[i % columns], rects[i].z);
    heights[i / columns] = std::max(heights[i / columns], rects[i].w);
  }
  float y = 0;
  for (int row = 0; row < rows; ++row) {
    float x = 0;
    for (int column = 0; column < columns; ++column) {
      size_t i = static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column);
      if (i >= cells.size()) break;
      Vec3 at = cells[i]->LocalPosition();
      // Cancels the widget's own offset. A rectangle at (-50, -20) sized 100 by 40 puts the cell
      // at (x + 50, y - 20), so its top left lands on (x, y).
      cells[i]->SetLocalPosition({x - rects[i].x, y - (rects[i].y + rects[i].w), at.z});
      x += widths[static_cast<size_t>(column)] + mPadding.x;
    }
    y -= heights[static_cast<size_t>(row)] + mPadding.y;
  }
}

}  // namespace engine
