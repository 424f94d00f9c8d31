#pragma once
// The shop: a gold and a diamond page (rewarded videos for money) and the two goods pages, mail-box goods and
// boosters, each with six offers that are drawn afresh on a wall-clock timer. On a play map it stands the game still
// while open and puts back the time scale it found when it closes.

#include "engine/object/Ref.h"
#include "game/core/GameEnums.h"
#include "game/ui/UIBase.h"

#include <memory>
#include <vector>

class ShopDataGameData;
class ShopItemLogic;
namespace engine {
class Label;
class Object;
class Toggle;
}  // namespace engine

class ShopRootLogic : public UIBase<ShopRootLogic> {
 public:
  static constexpr const char* kName = "ShopRoot";
  static constexpr int kMailBoxFooterText = 7001;
  static constexpr int kBoosterFooterText = 7002;
  static constexpr float kTickSeconds = 1.0f;

  static void Describe(engine::Fields<ShopRootLogic>& fields);

  /// Turns to a page; SALES shows the gold page.
  void Reset(SHOP_TYPE type);
  /// Fills the goods cells with the offers, one each; cells beyond keep what they show.
  void ResetNormalPage(const std::vector<std::shared_ptr<ShopDataGameData>>& dataList);
  /// The goods countdown, drawing new offers once it has run out.
  void UpdateTime();
  SHOP_TYPE CurType() const { return mCurType; }

  void OnClickGoldBtn();
  void OnClickDiamondBtn();
  void OnClickMailBoxBtn();
  void OnClickBosterBtn();
  void OnClickSaleBtn();

  void OnClickDiamondBuyBtn();
  void WatchVideoDiamond();
  void OnClickGoldBuyBtn();
  void WatchVideoGold();
  void OnQVClickAd();
  void OnQVClickGem();
  void OnQVClickReward();
  void OnQVClickGemReward();
  void WatchVideoAddGold();
  void OnClickCloseBtn();

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  std::vector<engine::Ref<engine::Toggle>> TogBtnList;  // by SHOP_TYPE value
  engine::Ref<engine::Object> GoldRoot;
  engine::Ref<engine::Object> DiamondRoot;
  engine::Ref<engine::Object> NormalRoot;
  engine::Ref<engine::Object> SaleRoot;
  engine::Ref<engine::Object> BoosterTipRoot;
  std::vector<engine::Ref<ShopItemLogic>> ItemList;
  engine::Ref<engine::Label> NormalTimeLabel;
  engine::Ref<engine::Label> ShopBottomLabel;

 private:
  void ShowPage(const engine::Ref<engine::Object>& page);
  void Tab(SHOP_TYPE page, int analyticsEvent);
  static void RewardGold(int gold);
  static void RewardDiamonds(int diamonds);

  SHOP_TYPE mCurType = SHOP_TYPE::GOLD;
  float timeCount = 0.0f;        // unscaled seconds toward the next tick
  float mFoundTimeScale = 1.0f;  // what the shop found on opening over a play map
  bool mPausedMap = false;
};
