#pragma once
// The loot-box window beside the back pack.
// PENDING: the window itself; while it is absent nothing is redrawn.

#include "game/ui/UIBase.h"

#include <memory>

class ItemContainer;

class BoxRootLogic : public UIBase<BoxRootLogic> {
 public:
  /// Redraws the box's cells.
  // PENDING: the cells.
  void Refresh() {}
  /// Makes the container the current loot box and redraws.
  // PENDING(boxes): the window's own Reset.
  void Reset(const std::shared_ptr<ItemContainer>& /*curBoxContainer*/, int /*npcId*/) {}
};
