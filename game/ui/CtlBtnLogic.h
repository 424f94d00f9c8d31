#pragma once
// The right-hand controls of the play maps: fire (and its left-hand twin while a gun is out), collect with the
// tool's icon and wear, the quick-use item, the bag with its fill, the hand workshop with its badge, the shop with
// its low-health pulse, jump and reload. The buttons only write the player's input and open windows; the player's
// code and the container windows call back here to redraw them. Most of them stay hidden until the start
// tutorial is finished, which then shows them one by one.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "game/core/GameEnums.h"
#include "game/ui/UIBase.h"

#include <memory>

namespace engine {
class Sprite;
class Label;
class WidgetTweenScale;
}  // namespace engine
class HudTouchListener;
class MainPlayerInputCtl;
class MainPlayerCtl;
class CameraCtl;
class ItemDataGameData;

class CtlBtnLogic : public UIBase<CtlBtnLogic> {
 public:
  static constexpr const char* kName = "PlayerCtlRoot";
  static constexpr int kShopPulseHp = 30;   // below this many hit points the shop button pulses
  static constexpr int kQuickItemSlot = 5;  // equipment slot of the quick-use item
  static constexpr int kWeaponSlot = 4;
  static constexpr int kHandWorkshopId = 2001;

  static void Describe(engine::Fields<CtlBtnLogic>& fields);
  /// The colour every wear fill takes: red when worn below 30 %, else teal.
  static engine::Color EnduranceColor(float fraction);

  void OnFirstFrame() override;

  /// Fire, bag and shop buttons again, after items changed.
  void Refresh();
  /// The quick-use button for a stack: hidden for none, an empty stack or before the tutorial is done.
  void UpdateEquipItem(const std::shared_ptr<ItemDataGameData>& curItem);
  /// The fire buttons' picture and wear, by the weapon in hand.
  void UpdateFireBtn();
  /// The bag's fill.
  void UpdateBagBtn();
  /// Starts or stops the shop button's pulse by the player's hit points.
  void UpdateShopBtn();
  /// The hand workshop's badge: recipes unlocked and not yet looked at.
  void UpdateProduceTip();
  /// Shows the collect button for a kind of resource.
  void EnableCollectBtn(RESOURCE_TYPE type);
  /// The collect tool's wear, 0..1.
  void UpdateCollectEndurance(float percent);
  /// Hides the collect button and lets go of its press.
  void DisableCollectBtn();
  /// No ammunition label is drawn.
  void UpdateBulletNumLabel(int /*curBullet*/, int /*maxBullet*/) {}
  /// No change button is drawn.
  void UpdateChangeBtn() {}

  void OnClickJumpBtn();
  void OnClickItemBtn();
  void OnClickReloadBtn();
  void OnClickBagBtn();
  void OnClickProduceBtn();
  void OnClickShopRootBtn();
  void OnClickChangeMapBtn(engine::Object* sender);
  void OnClickChangeBtn() {}

  /// The player's input, looked up on first use.
  MainPlayerInputCtl* InputCtl();

  engine::Ref<HudTouchListener> LeftFireBtnListerer;
  engine::Ref<engine::Object> LeftFireRoot;
  engine::Ref<engine::Sprite> LeftFireBtnPic;
  engine::Ref<engine::Sprite> LeftFireEndurancePic;
  engine::Ref<HudTouchListener> FireBtnListener;
  engine::Ref<engine::Sprite> FireBtnPic;
  engine::Ref<engine::Object> FireEnduranceRoot;
  engine::Ref<engine::Sprite> FireEndurancePic;
  engine::Ref<engine::Object> CollectBtnRoot;
  engine::Ref<HudTouchListener> CollectBtnListener;
  engine::Ref<engine::Sprite> CollectItemPic;
  engine::Ref<engine::Object> CollectItemEnduranceRoot;
  engine::Ref<engine::Sprite> CollectItemEndurancePic;
  engine::Ref<engine::Object> ItemBtnRoot;
  engine::Ref<engine::Sprite> ItemPic;
  engine::Ref<engine::Label> ItemNumLabel;
  engine::Ref<engine::Sprite> BagPercentPic;
  engine::Ref<engine::Object> ProduceTipRoot;
  engine::Ref<engine::Label> ProduceTipLabel;
  engine::Ref<engine::Object> ShopRoot;
  engine::Ref<engine::Object> ShopEffect;
  engine::Ref<engine::WidgetTweenScale> ShopEffectTw;
  engine::Ref<engine::Object> BagRoot;
  engine::Ref<engine::Object> WorkShopRoot;
  engine::Ref<engine::Object> FireBtnRoot;

 private:
  void OnPressFire(bool isPress);
  void OnDragFire(engine::Vec2 delta);
  void OnPressCollect(bool isPress);
  bool StartTutorialFinished();
  std::shared_ptr<ItemDataGameData> EquipSlot(int slot);

  engine::Ref<MainPlayerInputCtl> mInputCtl;
  engine::Ref<CameraCtl> mCamCtl;
  engine::Ref<MainPlayerCtl> mMainPlayer;
};
