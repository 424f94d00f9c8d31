#pragma once
// The gold and diamond bar shown beside the shop on the play maps.

#include "engine/object/Ref.h"
#include "game/ui/UIBase.h"

namespace engine {
class Label;
}

class GameTopInfoRootLogic : public UIBase<GameTopInfoRootLogic> {
 public:
  static constexpr const char* kName = "GameTopInfoRoot";

  static void Describe(engine::Fields<GameTopInfoRootLogic>& fields);
  /// Diamonds and gold again.
  void UpdateMoneyLabel();

  engine::Ref<engine::Label> DiamondLabel;
  engine::Ref<engine::Label> GoldLabel;
};
