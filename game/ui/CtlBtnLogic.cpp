/*
 * Turns touches on the play HUD into player input, camera movement and window openings, and draws
 * the buttons from the player's weapon, items and hit points. OnFirstFrame looks up the player,
 * input and camera, connects the press and drag callbacks, draws everything once and then hides
 * the controls if the start tutorial is still open. After that the Update methods redraw single
 * buttons whenever they are called, reading the game state again each time, so the class keeps no
 * copy of it. Button clicks and presses go the other way, to the player, the input object or
 * UIManager, and some also report a tutorial step.
 */
#include "game/ui/CtlBtnLogic.h"

#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/WidgetTweenScale.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/combat/WeaponBaseObj.h"
#include "game/characters/player/CameraCtl.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/characters/player/MainPlayerInputCtl.h"
#include "game/core/GameDefine.h"
#include "game/core/tables/BuildingData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/EquipData.h"
#include "game/core/tables/ItemData.h"
#include "game/services/AdUtil.h"
#include "game/services/Platform.h"
#include "game/state/AttributeGameData.h"
#include "game/state/EquipBaseGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui/HudTouchListener.h"
#include "game/ui/ShowParts.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/ui_inventory/BackPackRootLogic.h"
#include "game/ui_inventory/PackWorkShopRootLogic.h"
#include "game/ui_inventory/ShopRootLogic.h"
#include "game/ui_inventory/WorkShopRootLogic.h"

#include <string>

namespace {

constexpr const char* kSpriteFight = "button_fight";  // fire with bare hands
// The collect button's pictures, chosen in EnableCollectBtn: this one for trees, the next for
// stone, the last for grass and berries.
constexpr const char* kSpriteAxe = "button_fuzi";
constexpr const char* kSpritePickaxe = "button_gao";
constexpr const char* kSpriteHand = "button_caiji";
constexpr const char* kSwitchCounter = "_switch_pages_times_";
constexpr float kSwitchAdDelay = 0.1f;  // seconds
constexpr int kSwitchAdEvery = 5;
constexpr int kWorldMapId = 999;
constexpr int kShopOpenedEvent = 913;  // analytics: the shop opened from the play HUD

// The name has to be set before MakePixelPerfect, which sizes the widget to the sprite it holds at
// that moment. In the opposite order the button would keep the size of the previous picture. An
// empty reference is skipped, so callers need no test of their own.
void SetPicture(const engine::Ref<engine::Sprite>& sprite, const std::string& name) {
  if (!sprite) return;
  sprite->SetSpriteName(name);
  sprite->MakePixelPerfect();
}

}  // namespace

// Ties the layout's widget and handler names to members. The strings are looked up as written, odd
// spellings such as "LeftFireBtnListerer" included, so they have to change together with the
// layout. The widgets are optional, which is why the code below tests a reference before using it.
void CtlBtnLogic::Describe(engine::Fields<CtlBtnLogic>& fields) {
  fields.Optional("LeftFireBtnListerer", &CtlBtnLogic::LeftFireBtnListerer);
  fields.Optional("LeftFireRoot", &CtlBtnLogic::LeftFireRoot);
  fields.Optional("LeftFireBtnPic", &CtlBtnLogic::LeftFireBtnPic);
  fields.Optional("LeftFireEndurancePic", &CtlBtnLogic::LeftFireEndurancePic);
  fields.Optional("FireBtnListener", &CtlBtnLogic::FireBtnListener);
  fields.Optional("FireBtnPic", &CtlBtnLogic::FireBtnPic);
  fields.Optional("FireEnduranceRoot", &CtlBtnLogic::FireEnduranceRoot);
  fields.Optional("FireEndurancePic", &CtlBtnLogic::FireEndurancePic);
  fields.Optional("CollectBtnRoot", &CtlBtnLogic::CollectBtnRoot);
  fields.Optional("CollectBtnListener", &CtlBtnLogic::CollectBtnListener);
  fields.Optional("CollectItemPic", &CtlBtnLogic::CollectItemPic);
  fields.Optional("CollectItemEnduranceRoot", &CtlBtnLogic::CollectItemEnduranceRoot);
  fields.Optional("CollectItemEndurancePic", &CtlBtnLogic::CollectItemEndurancePic);
  fields.Optional("ItemBtnRoot", &CtlBtnLogic::ItemBtnRoot);
  fields.Optional("ItemPic", &CtlBtnLogic::ItemPic);
  fields.Optional("ItemNumLabel", &CtlBtnLogic::ItemNumLabel);
  fields.Optional("BagPercentPic", &CtlBtnLogic::BagPercentPic);
  fields.Optional("ProduceTipRoot", &CtlBtnLogic::ProduceTipRoot);
  fields.Optional("ProduceTipLabel", &CtlBtnLogic::ProduceTipLabel);
  fields.Optional("ShopRoot", &CtlBtnLogic::ShopRoot);
  fields.Optional("ShopEffect", &CtlBtnLogic::ShopEffect);
  fields.Optional("ShopEffectTw", &CtlBtnLogic::ShopEffectTw);
  fields.Optional("BagRoot", &CtlBtnLogic::BagRoot);
  fields.Optional("WorkShopRoot", &CtlBtnLogic::WorkShopRoot);
  fields.Optional("FireBtnRoot", &CtlBtnLogic::FireBtnRoot);
  fields.Handler("OnClickJumpBtn", &CtlBtnLogic::OnClickJumpBtn);
  fields.Handler("OnClickItemBtn", &CtlBtnLogic::OnClickItemBtn);
  fields.Handler("OnClickReloadBtn", &CtlBtnLogic::OnClickReloadBtn);
  fields.Handler("OnClickBagBtn", &CtlBtnLogic::OnClickBagBtn);
  fields.Handler("OnClickProduceBtn", &CtlBtnLogic::OnClickProduceBtn);
  fields.Handler("OnClickShopRootBtn", &CtlBtnLogic::OnClickShopRootBtn);
  fields.Handler("OnClickChangeMapBtn", &CtlBtnLogic::OnClickChangeMapBtn);
  fields.Handler("OnClickChangeBtn", &CtlBtnLogic::OnClickChangeBtn);
}

// The comparison is strict, so a fraction exactly at EquipStateRedValue is still teal. The colour
// parts are given as 0..255 values divided down to 0..1.
engine::Color CtlBtnLogic::EnduranceColor(float fraction) {
  if (fraction < GameDefine::EquipStateRedValue) return {234.0f / 255.0f, 54.0f / 255.0f, 20.0f / 255.0f, 1.0f};
  return {10.0f / 255.0f, 201.0f / 255.0f, 181.0f / 255.0f, 1.0f};
}

// While nothing is cached, each call tries the lookup again, so a player input created after this
// HUD is still found. The result can be null, and callers have to test it.
MainPlayerInputCtl* CtlBtnLogic::InputCtl() {
  if (!mInputCtl && MainPlayerInputCtl::Exists()) mInputCtl = MainPlayerInputCtl::Instance();
  return mInputCtl.Get();
}

// A missing GameManager counts as an unfinished tutorial, so in doubt the buttons stay hidden.
bool CtlBtnLogic::StartTutorialFinished() {
  return GameManager::Instance() && GameManager::Instance()->IsTutorialFinish(TUTORIAL_TYPE::START_TUTORIAL);
}

// Gives null without a GameManager or an equipment pack, and passes on whatever the pack returns
// for the slot. Callers therefore test for null as well as for an empty stack.
std::shared_ptr<ItemDataGameData> CtlBtnLogic::EquipSlot(int slot) {
  if (!GameManager::Instance()) return nullptr;
  const auto& pack = PlayerData().EquipPackContainer();
  return pack ? pack->GetItemByIndex(slot) : nullptr;
}

void CtlBtnLogic::OnFirstFrame() {
  mMainPlayer = ObjManager::MainPlayer();
  InputCtl();
  if (CameraCtl::Exists()) mCamCtl = CameraCtl::Instance();
  // Both fire buttons share the same handlers, so the left twin fires and turns the camera just as
  // the right one does.
  for (const auto& fire : {FireBtnListener, LeftFireBtnListerer}) {
    if (!fire) continue;
    fire->onPress = [this](const engine::TouchEvent&, bool down) { OnPressFire(down); };
    fire->onDrag = [this](const engine::TouchEvent& touch) { OnDragFire(touch.delta); };
  }
  if (CollectBtnListener)
    CollectBtnListener->onPress = [this](const engine::TouchEvent&, bool down) { OnPressCollect(down); };

  // The first full draw. It comes before the tutorial check below because these updates can show
  // things, such as the quick-use button or the shop pulse, which the check then has to hide
  // again.
  UpdateEquipItem(EquipSlot(kQuickItemSlot));
  UpdateFireBtn();
  UpdateBagBtn();
  UpdateShopBtn();
  UpdateProduceTip();
  if (!StartTutorialFinished()) {
    for (const auto& root : {FireBtnRoot, ItemBtnRoot, BagRoot, CollectBtnRoot, WorkShopRoot, ShopRoot, ShopEffect})
      Show(root, false);
    // Hiding the effect is not enough: the tween is rewound and switched off too, the same resting
    // state that UpdateShopBtn leaves behind when it stops the pulse.
    if (ShopEffectTw) {
      ShopEffectTw->ResetToBeginning();
      ShopEffectTw->SetEnabled(false);
    }
  }
}

// Leaves out the quick-use button and the workshop badge. Code that changes those has to call
// UpdateEquipItem or UpdateProduceTip itself.
void CtlBtnLogic::Refresh() {
  UpdateFireBtn();
  UpdateBagBtn();
  UpdateShopBtn();
}

// The caller passes the stack in, so this draws what it is given and does not read the slot
// itself. The null test has to come first, as the later conditions use the stack.
void CtlBtnLogic::UpdateEquipItem(const std::shared_ptr<ItemDataGameData>& curItem) {
  if (!curItem || curItem->IsEmpty() || curItem->StackNum() <= 0 || !StartTutorialFinished()) {
    Show(ItemBtnRoot, false);
    return;
  }
  Show(ItemBtnRoot, true);
  // Item icons are drawn large for the pack's cells: on the small button the picture keeps the layout's size.
  if (ItemPic) ItemPic->SetSpriteName(curItem->GetItemData()->BackPackIcon);
  if (ItemNumLabel) ItemNumLabel->SetText(std::to_string(curItem->StackNum()));
}

// Picks the picture first, then decides on the left twin, then draws the wear. A missing player, a
// weapon object without data and an empty stack all end up as bare hands: the fist picture and no
// wear bar.
void CtlBtnLogic::UpdateFireBtn() {
  // The stack of the weapon in hand, none with bare hands.
  std::shared_ptr<ItemDataGameData> weapon;
  if (WeaponBaseObj* inHand = mMainPlayer ? mMainPlayer->CurWeaponObj() : nullptr)
    if (inHand->WeaponData()) weapon = inHand->WeaponData()->ItemData();
  bool armed = weapon && !weapon->IsEmpty();
  std::string picture = armed ? weapon->GetItemData()->BackPackIcon : kSpriteFight;
  SetPicture(FireBtnPic, picture);
  bool gun = mMainPlayer && mMainPlayer->IsGunState();
  if (gun) {
    Show(LeftFireRoot, true);
    SetPicture(LeftFireBtnPic, picture);
  } else {
    Show(LeftFireRoot, false);
    // The left button may have vanished under a finger, so the press is let go here instead of
    // waiting for a touch release. This runs on every redraw without a gun, including those made
    // through Refresh.
    if (MainPlayerInputCtl* input = InputCtl()) input->OnPressFire(false);
  }
  Show(FireEnduranceRoot, armed);
  if (!armed) return;
  // One share drives both bars, so the right and left buttons show the same fill and colour for
  // the weapon.
  float share = weapon->GetEndurancePercent();
  for (const auto& fill : {FireEndurancePic, LeftFireEndurancePic}) {
    if (!fill) continue;
    fill->SetFillAmount(share);
    fill->SetColor(EnduranceColor(share));
  }
}

// Without a bag container the fill simply keeps its last value.
void CtlBtnLogic::UpdateBagBtn() {
  if (!BagPercentPic || !GameManager::Instance()) return;
  const auto& bag = PlayerData().BackPackContainer();
  if (bag) BagPercentPic->SetFillAmount(bag->GetContainerUsePercent());
}

// Acts only when the pulse has to change, using the effect's active flag as the memory of the
// current state. Repeated calls at low health therefore don't restart the animation. With the
// limit at 30, a drop from 31 to 29 starts the pulse, a further drop to 20 changes nothing, and a
// return to exactly 30 stops it.
void CtlBtnLogic::UpdateShopBtn() {
  if (!ShopEffect || !GameManager::Instance()) return;
  const auto& attributes = PlayerData().GetAttributeGameData();
  // Missing attributes read as 0 hit points, which counts as low health.
  int hp = attributes ? attributes->CurHp() : 0;
  bool pulsing = ShopEffect->ActiveSelf();
  if (hp >= kShopPulseHp && pulsing) {
    ShopEffect->SetActive(false);
    if (ShopEffectTw) {
      ShopEffectTw->ResetToBeginning();
      ShopEffectTw->SetEnabled(false);
    }
  } else if (hp < kShopPulseHp && !pulsing) {
    ShopEffect->SetActive(true);
    if (ShopEffectTw) {
      ShopEffectTw->ResetToBeginning();
      ShopEffectTw->SetEnabled(true);
      ShopEffectTw->PlayForward();
    }
  }
}

// The number is the length of the list that WorkShopRootLogic filters from the player's recipe
// ids. At zero the badge is hidden and its old text is left as it was.
void CtlBtnLogic::UpdateProduceTip() {
  if (!GameManager::Instance()) return;
  size_t fresh = WorkShopRootLogic::GetEnableItemIdList(PlayerData().BagProduceItemIdList()).size();
  Show(ProduceTipRoot, fresh > 0);
  if (fresh > 0 && ProduceTipLabel) ProduceTipLabel->SetText(std::to_string(fresh));
}

// Before the tutorial is finished this doesn't show the button, but it still sets the picture, so
// the icon is right once the button appears. A type outside the four cases keeps the previous
// picture and wear bar.
void CtlBtnLogic::EnableCollectBtn(RESOURCE_TYPE type) {
  if (StartTutorialFinished() && CollectBtnRoot && !CollectBtnRoot->ActiveSelf()) CollectBtnRoot->SetActive(true);
  switch (type) {
    case RESOURCE_TYPE::TREE:
      SetPicture(CollectItemPic, kSpriteAxe);
      Show(CollectItemEnduranceRoot, true);
      break;
    case RESOURCE_TYPE::STONE:
      SetPicture(CollectItemPic, kSpritePickaxe);
      Show(CollectItemEnduranceRoot, true);
      break;
    case RESOURCE_TYPE::GRASS:
    case RESOURCE_TYPE::BERRY:
      SetPicture(CollectItemPic, kSpriteHand);
      // Grass and berries are gathered by hand, so there is no tool whose wear could be shown.
      Show(CollectItemEnduranceRoot, false);
      break;
    default:
      break;
  }
}

void CtlBtnLogic::UpdateCollectEndurance(float percent) {
  if (!CollectItemEndurancePic) return;
  CollectItemEndurancePic->SetFillAmount(percent);
  CollectItemEndurancePic->SetColor(EnduranceColor(percent));
}

// An already hidden button returns early, so the input gets one release per hiding. Sending it
// here means that a held press also ends when the button disappears under the finger.
void CtlBtnLogic::DisableCollectBtn() {
  if (!CollectBtnRoot || !CollectBtnRoot->ActiveSelf()) return;
  CollectBtnRoot->SetActive(false);
  if (MainPlayerInputCtl* input = InputCtl()) input->OnPressCollectBtn(false);
}

void CtlBtnLogic::OnPressFire(bool isPress) {
  if (MainPlayerInputCtl* input = InputCtl()) input->OnPressFire(isPress);
  // Letting go hands the camera a zero movement, so the last drag of the finger is not left
  // standing as the latest one it received.
  if (!isPress && mCamCtl) mCamCtl->UpdateDeltaPos(0.0f, 0.0f);
}

void CtlBtnLogic::OnDragFire(engine::Vec2 delta) {
  if (mCamCtl) mCamCtl->UpdateDeltaPos(delta.x, delta.y);
}

// The input hears of both press and release, while the tutorial is told only of the press.
void CtlBtnLogic::OnPressCollect(bool isPress) {
  if (MainPlayerInputCtl* input = InputCtl()) input->OnPressCollectBtn(isPress);
  if (!isPress || !HasTutorialEvent()) return;
  // Only the running step matches; the others leave the callback waiting.
  CheckTutorialEvent(TUTORIAL_STEP::CLICK_COLLECT_BTN);
  CheckTutorialEvent(TUTORIAL_STEP::CLICK_COLLECT_TREE_BTN);
  CheckTutorialEvent(TUTORIAL_STEP::CLICK_BUILD_STORE_BTN);
}

void CtlBtnLogic::OnClickJumpBtn() {
  if (MainPlayerInputCtl* input = InputCtl()) input->SetJump(true);
}

// Reads the slot at the moment of the click, so it acts on the current stack and not on the one
// last drawn. Only equipment with equip data gets through. Bombs are taken in hand, traps and
// potions are used at once, and other weapon kinds do nothing.
void CtlBtnLogic::OnClickItemBtn() {
  std::shared_ptr<ItemDataGameData> item = EquipSlot(kQuickItemSlot);
  if (!item || item->IsEmpty() || item->GetItemData()->ItemTypeE() != ITEM_TYPE::EQUIP || !item->GetEquipData()) return;
  if (!mMainPlayer) return;
  WEAPON_TYPE kind = item->GetEquipData()->WeaponTypeE();
  if (kind == WEAPON_TYPE::BOMB) {
    // A second press puts the bomb away again.
    if (mMainPlayer->CurWeaponTypeState() == PLAYER_WEAPONTYPE_STATE::BOMB) {
      mMainPlayer->SetPreWeaponType();
      return;
    }
    // The bomb gets a new equipment record bound to this stack and its id, because EquipWeapon
    // takes such a record and not the stack itself.
    auto bomb = std::make_shared<EquipBaseGameData>();
    bomb->Reset(item, item->UUId);
    mMainPlayer->EquipWeapon(bomb);
    mMainPlayer->SetWeaponTypeState(PLAYER_WEAPONTYPE_STATE::BOMB);
  } else if (kind == WEAPON_TYPE::TRAP || kind == WEAPON_TYPE::POTION) {
    mMainPlayer->UseItem(item);
  }
}

void CtlBtnLogic::OnClickReloadBtn() {
  if (mMainPlayer) mMainPlayer->Reload();
}

void CtlBtnLogic::OnClickBagBtn() {
  if (!UIManager::Exists()) return;
  // The callback holds a Ref and tests it, so it can tell when this HUD is gone. The bag window is
  // reset either way; only the tutorial report needs the HUD.
  engine::Ref<CtlBtnLogic> self(this);
  UIManager::Instance()->ShowUI(UIInfo::BackPackRoot, [self](bool, const std::any&) {
    if (BackPackRootLogic* bag = BackPackRootLogic::Instance()) bag->Reset();
    if (self) self->CheckTutorialEvent(TUTORIAL_STEP::CLICK_BACKPACK_BTN);
  });
}

void CtlBtnLogic::OnClickProduceBtn() {
  // The player is stopped before anything else, even if no window can be opened.
  if (mMainPlayer) mMainPlayer->StopMove();
  if (!UIManager::Exists()) return;
  engine::Ref<CtlBtnLogic> self(this);
  UIManager::Instance()->ShowUI(UIInfo::PackWorkShopRoot, [self](bool, const std::any&) {
    if (!self) return;
    // The window is set up before the tutorial steps are reported. The player's face position is
    // passed along, or null when there is no player.
    if (PackWorkShopRootLogic* workshop = PackWorkShopRootLogic::Instance())
      workshop->Reset(DataManager::GetBuildingDataById(GameDefine::BagPorduceBuildingId),
                      self->mMainPlayer ? self->mMainPlayer->PlayerFacePos.Get() : nullptr);
    self->CheckTutorialEvent(TUTORIAL_STEP::CLICK_WORK_SHOP_BTN);
    self->CheckTutorialEvent(TUTORIAL_STEP::CLICK_WORK_SHOP_BTN_PICKAXE);
  });
}

// The ad call and the analytics event come before the UIManager test, so they happen even when no
// window can open. The shop starts on its booster page.
void CtlBtnLogic::OnClickShopRootBtn() {
  AdUtil::ShowAdWhenSwitch(kSwitchAdDelay, kSwitchCounter, kSwitchAdEvery);
  Platform::logEventMap(kShopOpenedEvent);
  if (!UIManager::Exists()) return;
  UIManager::Instance()->ShowUI(UIInfo::ShopRoot, [](bool, const std::any&) {
    if (ShopRootLogic* shop = ShopRootLogic::Instance()) shop->Reset(SHOP_TYPE::BOOSTER);
  });
}

// Without a current scene manager the click is ignored.
void CtlBtnLogic::OnClickChangeMapBtn(engine::Object*) {
  GameManager* game = GameManager::Instance();
  if (game && game->CurSceneManager()) game->LoadScene(kWorldMapId, WEATHER_TYPE::SUN, false);
}
