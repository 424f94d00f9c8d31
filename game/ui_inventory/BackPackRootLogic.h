#pragma once
// The back pack window with its character panel.
// PENDING: the back pack window; its updates do nothing while it is absent.

#include "game/ui/UIBase.h"

class BackPackRootLogic : public UIBase<BackPackRootLogic> {
 public:
  /// Redraws the cells and the character panel.
  // PENDING: the cells; nothing to redraw yet.
  void Reset() {}
  static void UpdateThirsty(int /*value*/, int /*old*/) {}
  static void UpdateHungry(int /*value*/, int /*old*/) {}
  static void UpdateHp(int /*value*/, int /*old*/) {}
};
