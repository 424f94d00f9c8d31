#pragma once
// The title menu's top line: gold, diamonds, level and experience, and the settings, shop, gold and diamond
// buttons, with the sale marker on the shop button.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "game/ui/UIBase.h"

#include <functional>
#include "game/ui/UIPathData.h"

namespace engine {
class Label;
class ProgressBar;
}  // namespace engine

class MainSceneTopLineRootLogic : public UIBase<MainSceneTopLineRootLogic> {
 public:
  static constexpr const char* kName = "MainSceneTopLineRoot";

  static void Describe(engine::Fields<MainSceneTopLineRootLogic>& fields);

  /// Redraws the whole line when the title opens.
  void Reset();
  /// Gold and diamonds again.
  void UpdateMoney();
  /// Shows the sale marker while the sale runs; acts on the open top line.
  static void UpdateShopTip();

  void OnClickSettingBtn();
  void OnClickShopBtn();
  void OnClickGoldBtn();
  void OnClickDiamondBtn();

  engine::Ref<engine::Label> GoldLabel;
  engine::Ref<engine::Label> DiamondLabel;
  engine::Ref<engine::Label> LevelLabel;
  engine::Ref<engine::ProgressBar> ExpSlider;
  engine::Ref<engine::Object> ShopTipObj;

 private:
  void OpenPage(const UIPathData& window, const std::function<void()>& onOpen);
};
