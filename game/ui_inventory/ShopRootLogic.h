#pragma once
// The shop window.
// PENDING: the shop window; only its template name and its page switch are here.

#include "game/core/GameEnums.h"
#include "game/ui/UIBase.h"

class ShopRootLogic : public UIBase<ShopRootLogic> {
 public:
  static constexpr const char* kName = "ShopRoot";

  /// Turns to a page.
  void Reset(SHOP_TYPE /*page*/) {}
};
