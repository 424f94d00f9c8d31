#pragma once
// Lays out its active children in child order, only when asked (Reposition), so clones named "1".."10" stay in the
// order they were made. Cells are CellSize apart, Columns to a row (0: one row), filling rows from the top left. As
// a table (FitCells), each column and row is as wide and tall as its largest cell plus Padding.

#include "engine/object/Object.h"

namespace engine {

class Grid : public Component {
 public:
  static void Describe(Fields<Grid>& fields);

  /// Places the active children now.
  void Reposition();
  /// Distance between cells in units, across and down.
  Vec2 CellSize() const { return mCellSize; }
  void SetCellSize(Vec2 size) { mCellSize = size; }
  /// Cells to a row; 0 puts them all in one row.
  int Columns() const { return mColumns; }
  void SetColumns(int columns) { mColumns = columns; }

 private:
  Vec2 mCellSize{100.0f, 100.0f};
  int mColumns = 0;
  bool mFitCells = false;
  Vec2 mPadding{0.0f};
};

}  // namespace engine
