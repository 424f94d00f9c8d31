#pragma once
// The loot-box window beside the back pack.
// PENDING: the window itself; while it is absent nothing is redrawn.

#include "game/ui/UIBase.h"

class BoxRootLogic : public UIBase<BoxRootLogic> {
 public:
  /// Redraws the box's cells.
  // PENDING: the cells.
  void Refresh() {}
};
