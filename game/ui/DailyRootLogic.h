#pragma once
// The daily-reward window.
// PENDING: the window itself; only its lay-out call is here.

#include "game/ui/UIBase.h"

class DailyRootLogic : public UIBase<DailyRootLogic> {
 public:
  /// Lays the window out for today's bonus day.
  void Reset() {}
};
