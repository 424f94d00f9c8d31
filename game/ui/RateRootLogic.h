#pragma once
// The invitation to rate the game, shown once per installation when the world map has loaded.

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"

class RateRootLogic : public engine::Component {
 public:
  static void Describe(engine::Fields<RateRootLogic>& fields);

  /// Opens the game's store page and closes the window.
  void OnClickRateBtn();
  void OnClickCloseBtn();
};
