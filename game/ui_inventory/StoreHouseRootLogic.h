#pragma once
// The storehouse window: the pages of the home base's store beside the back pack.
// PENDING: the window itself; while it is absent the storehouse opens nothing.

#include "game/core/SingletonVireo.h"

class StoreHouseRootLogic : public SingletonVireo<StoreHouseRootLogic> {
 public:
  /// Shows a storehouse page.
  // PENDING: the pages and their cells.
  void Reset(int /*index*/) {}
  /// Redraws the page shown.
  // PENDING: the pages and their cells.
  void Refresh() {}
};
