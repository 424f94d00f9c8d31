#pragma once
// The title menu: the new-game or continue button, the skill upgrade, daily reward, more-games and sale buttons
// with their badges. Starting a new run goes to the first home map; going on with one goes to the world map, or
// to the death summary while a death has not yet been summed up.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "game/ui/UIBase.h"
#include "game/ui/UIPathData.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

class MainSceneMenuRootLogic : public UIBase<MainSceneMenuRootLogic> {
 public:
  static constexpr const char* kName = "MainSceneMenuRoot";
  static constexpr int kFirstEquipId = 100012;  // what a new survivor wears
  static constexpr int kFirstEquipEndurance = 20;

  static void Describe(engine::Fields<MainSceneMenuRootLogic>& fields);

  void OnFrame() override;

  /// Redraws the menu when the title opens.
  void Reset();
  void UpdateDailyTip();
  void UpdateMoreGamesTip();
  /// Lit while an upgrade not yet owned is unlocked, whatever it costs.
  void UpdateUpgradeTip();
  /// Sets up a new run and loads the first home map.
  void CreateNewGame();

  void OnClickNewGameBtn();
  void OnClickContinueBtn();
  void OnClickMoreGameBtn();
  void OnClickUpgradeBtn();
  void OnClickDailyBtn();
  void OnClickSalesBtn();

  engine::Ref<engine::Label> NewGameLabel;
  engine::Ref<engine::Object> CenterObj;
  engine::Ref<engine::Widget> UpgradeBtnRootWidget;
  engine::Ref<engine::Object> SaleRoot;
  engine::Ref<engine::Label> SaleTimeLabel;
  engine::Ref<engine::Object> MoreGamesTipObj;
  engine::Ref<engine::Object> DailyTipObj;
  engine::Ref<engine::Object> UpgradeTip;

 private:
  /// The death summary instead of travelling, while one waits; true when it was opened.
  bool ShowPendingDeath();
  /// The player's values again, then on to the world map.
  void ContinueRun();
  void OpenPage(const UIPathData& window, const std::function<void()>& onOpen);

  float timeCount = 0.0f;  // seconds of game time towards the next tick of the sale label
  int remainTime = 0;      // seconds left of the sale
};
