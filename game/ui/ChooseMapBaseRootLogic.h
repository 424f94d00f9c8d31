#pragma once
// The world map's overlay: energy with its bar and refill countdown, the day, diamonds and gold, the shop, energy
// and settings buttons with the sale marker, and the screen-edge markers for the player's token, the home place and
// a bonus place.

#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"
#include "game/ui/UIBase.h"

namespace engine {
class Label;
class Object;
class Sprite;
}  // namespace engine
class FollowTargetUIPic;
class PlayerChooseMapObj;

class ChooseMapBaseRootLogic : public UIBase<ChooseMapBaseRootLogic> {
 public:
  static void Describe(engine::Fields<ChooseMapBaseRootLogic>& fields);

  void OnFirstFrame() override;
  void OnFrame() override;

  /// Lays the overlay out when the world map opens.
  void Reset();
  /// Energy, its countdown and its bar again (on the open overlay).
  static void UpdateEnergy();
  /// Diamonds and gold again.
  void UpdateDiamond();
  /// The sale marker on the shop button (on the open overlay).
  static void UpdateShopTip();
  void ResetDate();
  void ShowFollowPlayerPic(PlayerChooseMapObj* playerObj);
  void ShowFollowHomePic(engine::Object* homeTarget);
  void ShowTipsPic(engine::Object* tipsTarget);
  /// Hides the bonus marker (on the open overlay).
  static void HideTipTarget();
  /// Shows or hides the home marker (on the open overlay): a trip from home shows it, arriving home hides it.
  static void ShowHomeTarget();
  static void HideHomeTarget();
  /// Points the home and bonus markers at the places again.
  void FlashFollowObj();

  void OnClickDiamondBtn();
  void OnClickGoldBtn();
  void OnClickShopBtn();
  void OnClickEnergyBtn();
  void OnClickSettingBtn();

  engine::Ref<engine::Label> EnergyValLabel;
  engine::Ref<engine::Label> EnergyTimeLabel;
  engine::Ref<engine::Sprite> EnergyBgPic;
  engine::Ref<engine::Sprite> EnergyLinePic;
  engine::Ref<engine::Label> DiamondValLabel;
  engine::Ref<engine::Label> GoldValLabel;
  engine::Ref<engine::Label> DateLabel;
  engine::Ref<FollowTargetUIPic> PlayerPic;
  engine::Ref<FollowTargetUIPic> HomePic;
  engine::Ref<FollowTargetUIPic> TipsPic;
  engine::Ref<engine::Object> ShopTipRoot;
  float timeCount = 0.0f;

 private:
  void RedrawEnergy();
};
