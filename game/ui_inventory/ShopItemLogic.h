#pragma once
// One goods cell of the shop: the offer's icon, count and price, its buy button and the sold-out mark.

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"

#include <memory>

class ShopDataGameData;
namespace engine {
class Label;
class Object;
class Sprite;
}  // namespace engine

class ShopItemLogic : public engine::Component {
 public:
  static constexpr int kBoosterType = 6;
  static constexpr int kMailBoxType = 5;
  static constexpr int kMailboxBuildingFunction = 2005;
  static constexpr int kGoodsSentText = 2005;
  static constexpr const char* kBagFullText = "Bag Is Full";
  static constexpr const char* kBagFullTitle = "Tips";
  static constexpr const char* kGoldIcon = "IconGold";
  static constexpr const char* kDiamondIcon = "IconDiamond";

  static void Describe(engine::Fields<ShopItemLogic>& fields);

  /// Draws the offer.
  void Reset(std::shared_ptr<ShopDataGameData> curData);
  /// Buys the offer: boosters into the back pack when all of them fit, mail-box goods by mail.
  void OnClickBtn();

  engine::Ref<engine::Object> SoldOutRoot;
  engine::Ref<engine::Sprite> IconPic;
  engine::Ref<engine::Label> NumLabel;
  engine::Ref<engine::Label> CostLabel;
  engine::Ref<engine::Label> NameLabel;     // the first item's name
  engine::Ref<engine::Sprite> CostIconPic;  // gold or diamonds, by the price's kind
  std::shared_ptr<ShopDataGameData> CurData;

 private:
  void DeliverBooster();
  void DeliverByMail();
};
