/*
 * Runs the workshop window, where the player picks a recipe, starts an order and receives the
 * finished goods. Reset stops game time and fills the recipe list. OnClickItemObj passes the
 * chosen cell to RefreshWorkShopInfoPage, which stores the recipe, amount and order that the
 * buttons and the frame update work on. UpdateTimeLine moves the bar and starts the collect itself
 * once the order is complete. A successful produce or collect ends in Refresh, which reloads the
 * list and clicks the current cell again. OnClickCloseBtn is the counterpart of Reset and sets
 * time going again.
 */
#include "game/ui_inventory/PackWorkShopRootLogic.h"

#include "engine/core/Log.h"
#include "engine/object/Object.h"
#include "engine/time/Time.h"
#include "engine/widget/Button.h"
#include "engine/widget/Grid.h"
#include "engine/widget/Label.h"
#include "engine/widget/ProgressBar.h"
#include "engine/widget/Sprite.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/CameraCtl.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameDefine.h"
#include "game/core/GameManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tables/BuildingData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/EquipData.h"
#include "game/core/tables/ItemData.h"
#include "game/state/ItemContainer.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/ProduceDataGameData.h"
#include "game/ui/CtlBtnLogic.h"
#include "game/ui/ShowParts.h"
#include "game/ui/SystemTipRootLogic.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/ui_inventory/WorkShopItemObj.h"
#include "game/ui_inventory/WorkShopRootLogic.h"

#include <algorithm>

namespace {
constexpr int kTextBagFull = 2001;
constexpr int kCollectSound = 113;
constexpr float kAnimShareOfProduceTime = 0.8f;  // the hands stop a little before the unit is done
constexpr const char* kNotCollectLog = "Not Collect!!!!!!!!!!!!!!!!";

bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// The building's table ID doubles as its type. No building gives -1.
BUILDING_TYPE TypeOf(const std::shared_ptr<BuildingData>& building) {
  return static_cast<BUILDING_TYPE>(building ? building->ID : -1);
}

// Negative numbers bring their own sign: 5 becomes "+5", 0 becomes "+0" and -3 stays "-3".
std::string Signed(int value) { return value >= 0 ? "+" + std::to_string(value) : std::to_string(value); }

/// One preview line: its icon at the size the icon is drawn at, and its text.
void SetLine(const std::vector<engine::Ref<engine::Sprite>>& pics,
             const std::vector<engine::Ref<engine::Label>>& labels, size_t i, const std::string& icon,
             const std::string& text) {
  // The icon and label lists come from the layout and may differ in length or have gaps, so each
  // is checked on its own and a line can show just one of the two.
  if (i < pics.size() && pics[i]) {
    Show(pics[i], true);
    pics[i]->SetSpriteName(icon);
    engine::Vec2 size = GameDefine::GetAttrIconSizeDic(icon);
    // An icon without a known positive size keeps the size the widget already has.
    if (size.x > 0.0f && size.y > 0.0f) pics[i]->SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
  }
  if (i < labels.size() && labels[i]) {
    Show(labels[i], true);
    labels[i]->SetText(text);
  }
}
void HideLine(const std::vector<engine::Ref<engine::Sprite>>& pics,
              const std::vector<engine::Ref<engine::Label>>& labels, size_t i) {
  if (i < pics.size()) Show(pics[i], false);
  if (i < labels.size()) Show(labels[i], false);
}

}  // namespace

// The names must match those used in the layout. The list of recipe cells is the one required
// field; the handler names are what the layout's buttons are connected by.
void PackWorkShopRootLogic::Describe(engine::Fields<PackWorkShopRootLogic>& fields) {
  fields.Optional("ItemRootTable", &PackWorkShopRootLogic::ItemRootTable);
  fields.Required("ItemObjList", &PackWorkShopRootLogic::ItemObjList);
  fields.Optional("TitleLabel", &PackWorkShopRootLogic::TitleLabel);
  fields.Optional("DiamondLabel", &PackWorkShopRootLogic::DiamondLabel);
  fields.Optional("ItemNameLabel", &PackWorkShopRootLogic::ItemNameLabel);
  fields.Optional("ItemInfoLabel", &PackWorkShopRootLogic::ItemInfoLabel);
  fields.Optional("ItemIcon", &PackWorkShopRootLogic::ItemIcon);
  fields.Optional("EquipStateRoot", &PackWorkShopRootLogic::EquipStateRoot);
  fields.Optional("EquipStatePicList", &PackWorkShopRootLogic::EquipStatePicList);
  fields.Optional("EquipStateLabelList", &PackWorkShopRootLogic::EquipStateLabelList);
  fields.Optional("ItemStateRoot", &PackWorkShopRootLogic::ItemStateRoot);
  fields.Optional("ItemStatePicList", &PackWorkShopRootLogic::ItemStatePicList);
  fields.Optional("ItemStateLabelList", &PackWorkShopRootLogic::ItemStateLabelList);
  fields.Optional("ResourceItemObj", &PackWorkShopRootLogic::ResourceItemObj);
  fields.Optional("ResourceItemPicList", &PackWorkShopRootLogic::ResourceItemPicList);
  fields.Optional("ResourceItemLabel", &PackWorkShopRootLogic::ResourceItemLabel);
  fields.Optional("UnlockRoot", &PackWorkShopRootLogic::UnlockRoot);
  fields.Optional("LockRoot", &PackWorkShopRootLogic::LockRoot);
  fields.Optional("LockLabel", &PackWorkShopRootLogic::LockLabel);
  fields.Optional("ProduceBtn", &PackWorkShopRootLogic::ProduceBtn);
  fields.Optional("ProgressSlider", &PackWorkShopRootLogic::ProgressSlider);
  fields.Optional("CloseBtnRootWidget", &PackWorkShopRootLogic::CloseBtnRootWidget);
  fields.Optional("CloseBtnCollider", &PackWorkShopRootLogic::CloseBtnCollider);
  fields.Handler("OnClickProduceBtn", &PackWorkShopRootLogic::OnClickProduceBtn);
  fields.Handler("OnClickCollectBtn", &PackWorkShopRootLogic::OnClickCollectBtn);
  fields.Handler("OnClickAddDiamondBtn", &PackWorkShopRootLogic::OnClickAddDiamondBtn);
  fields.Handler("OnClickCloseBtn", &PackWorkShopRootLogic::OnClickCloseBtn);
}

// Both marks silence repeated messages about one order. Clearing them lets the player be told
// again after the window has been reopened.
void PackWorkShopRootLogic::OnEnable() {
  mBlockedOrder = nullptr;
  mLaggingOrder = nullptr;
}

void PackWorkShopRootLogic::Reset(const std::shared_ptr<BuildingData>& curData, engine::Object* camTargetTrans) {
  // Game time stands still from here until OnClickCloseBtn sets the scale back to 1. This happens
  // before the null check, so it holds for a call without a building too.
  engine::Time::SetTimeScale(0.0f);
  if (CameraCtl::Exists() && camTargetTrans) CameraCtl::Instance()->LerpToTarget(camTargetTrans);
  mCurBuildingData = curData;
  mBlockedOrder = nullptr;
  mLaggingOrder = nullptr;
  if (!curData) return;
  if (TitleLabel) TitleLabel->SetText(curData->Name);
  // The list grows to one cell per recipe of the building, and the table is laid out again only if
  // GrowItemObjList reports a change.
  if (WorkShopRootLogic::GrowItemObjList(ItemObjList, curData->ProduceIdList().size()) && ItemRootTable)
    ItemRootTable->Reposition();
  // The cells need their recipes and orders before one of them is clicked open, so the refresh has
  // to come first.
  RefreshItemObjList();
  WorkShopRootLogic::ClickOpeningItemObj(ItemObjList, mCurProduceDataList);
}

void PackWorkShopRootLogic::Refresh() {
  RefreshItemObjList();
  // Clicking the cell again rebuilds the info page, so the stored order and amount match the
  // refreshed list.
  WorkShopRootLogic::ClickItemObjAgain(ItemObjList, mCurItemData, mCurItemObj.Get());
}

void PackWorkShopRootLogic::RefreshItemObjList() {
  WorkShopRootLogic::RefreshItemObjs(mCurBuildingData, ItemObjList, mCurProduceDataList, newIdList, enableIdList);
}

void PackWorkShopRootLogic::OnClickItemObj(WorkShopItemObj* clickItem) {
  if (!clickItem) return;
  WorkShopRootLogic::SelectItemObj(mCurItemObj, clickItem, enableIdList);
  const std::shared_ptr<ItemData>& recipe = clickItem->CurItemData();
  // Filling the page can complete a finished order, and that path runs on through a refresh and
  // tutorial events that may take this window away. The weak reference tells whether the object is
  // still there before a member is used again.
  engine::Ref<PackWorkShopRootLogic> self(this);
  // A cell with an order under way shows the amount that was ordered; one without shows the price
  // and result of a single unit.
  if (const OrderPtr order = clickItem->CurProduceData())
    RefreshWorkShopInfoPage(recipe, order, order->TargetProduceNum);
  else
    RefreshWorkShopInfoPage(recipe, nullptr, 1);
  if (self) CheckTutorialEvent(TUTORIAL_STEP::CLICK_PICKAXE_ICON);
}

void PackWorkShopRootLogic::RefreshWorkShopInfoPage(const std::shared_ptr<ItemData>& itemData,
                                                    const OrderPtr& produceData, int produceNum) {
  // These three are stored before the null check, so a missing recipe also clears the selection.
  // OnClickProduceBtn then does nothing, while the texts on the page stay as they were.
  mCurItemData = itemData;
  mCurNeedProduceNum = produceNum;
  mCurProduceGameData = produceData;
  if (!itemData) return;
  if (ItemNameLabel) ItemNameLabel->SetText(itemData->ItemNameS());
  if (ItemInfoLabel) ItemInfoLabel->SetText(itemData->DescriptionS());
  UpdateMoney();
  if (ItemIcon) ItemIcon->SetSpriteName(itemData->BackPackIcon);
  ShowPreview(*itemData);
  WorkShopRootLogic::ShowResources(itemData, produceNum, ResourceItemObj, ResourceItemPicList, ResourceItemLabel);
  // An unlocked recipe shows either the produce button or, with an order, the progress bar. A
  // locked one shows the text that explains the lock.
  if (Contains(enableIdList, itemData->ID)) {
    Show(UnlockRoot.Get(), true);
    Show(LockRoot.Get(), false);
    if (produceData) {
      // This has to stay the last step of its path: it may collect a finished order and rebuild
      // the page from within this call.
      UpdateTimeLine();
    } else {
      Show(ProduceBtn, true);
      Show(ProgressSlider, false);
    }
  } else {
    Show(UnlockRoot.Get(), false);
    Show(LockRoot.Get(), true);
    if (LockLabel) LockLabel->SetText(WorkShopRootLogic::LockText(*itemData));
  }
}

void PackWorkShopRootLogic::ShowPreview(ItemData& item) {
  // Both groups are hidden first, so an item that is not equipment, or has no equipment data,
  // shows no values left from the recipe before it.
  Show(EquipStateRoot.Get(), false);
  Show(ItemStateRoot.Get(), false);
  if (item.ItemTypeE() != ITEM_TYPE::EQUIP) return;
  std::shared_ptr<EquipData> equip = DataManager::GetEquipDataById(item.ID);
  if (!equip) return;
  auto part = static_cast<EQUIP_PART_TYPE>(item.SubType);
  // A bomb sits in the same part as food but is shown like a weapon, with its attack value. It
  // must be tested before the plain item branch below, which would list food effects for it.
  bool bomb = part == EQUIP_PART_TYPE::ITEM && equip->WeaponTypeE() == WEAPON_TYPE::BOMB;
  if (part == EQUIP_PART_TYPE::WEAPON || bomb) {
    Show(EquipStateRoot.Get(), true);
    SetLine(EquipStatePicList, EquipStateLabelList, 0,
            GameDefine::GetAttributeIcon(static_cast<int>(ATTRIBUTE_TYPE::ATK)), "+" + std::to_string(equip->Atk));
    HideLine(EquipStatePicList, EquipStateLabelList, 1);
  } else if (part == EQUIP_PART_TYPE::ITEM) {
    Show(ItemStateRoot.Get(), true);
    const auto& effects = equip->FoodEffectVal();
    size_t lines = std::max(ItemStatePicList.size(), ItemStateLabelList.size());
    for (size_t i = 0; i < lines; ++i) {
      if (i >= effects.size()) {
        HideLine(ItemStatePicList, ItemStateLabelList, i);
        continue;
      }
      auto [attribute, value] = effects[i];
      // Here the value names a condition and is no amount, so it picks the icon and the text is a
      // fixed "-1". If the condition has no icon, the line keeps the sprite it already has.
      if (attribute == ATTRIBUTE_TYPE::REMOVE_CONDITION) {
        std::string current =
            i < ItemStatePicList.size() && ItemStatePicList[i] ? ItemStatePicList[i]->SpriteNameText() : std::string();
        std::string icon = GameDefine::GetConditionIcon(value);
        SetLine(ItemStatePicList, ItemStateLabelList, i, icon.empty() ? current : icon, "-1");
      } else {
        SetLine(ItemStatePicList, ItemStateLabelList, i, GameDefine::GetAttributeIcon(static_cast<int>(attribute)),
                Signed(value));
      }
    }
  } else if (part == EQUIP_PART_TYPE::HEAD || part == EQUIP_PART_TYPE::BODY || part == EQUIP_PART_TYPE::LEG) {
    Show(EquipStateRoot.Get(), true);
    SetLine(EquipStatePicList, EquipStateLabelList, 0,
            GameDefine::GetAttributeIcon(static_cast<int>(ATTRIBUTE_TYPE::DEF)), "+" + std::to_string(equip->Def));
    // Clothing uses both lines, defence first and the cold limit second; a weapon hides the second
    // one.
    SetLine(EquipStatePicList, EquipStateLabelList, 1,
            GameDefine::GetAttributeIcon(static_cast<int>(ATTRIBUTE_TYPE::COLD_LIMIT)),
            "+" + std::to_string(equip->ColdDefVal()));
  }
}

void PackWorkShopRootLogic::UpdateTimeLine() {
  // The local copy keeps the order alive, because collecting it can replace the member while this
  // method is still running.
  const OrderPtr order = mCurProduceGameData;
  if (!order) return;
  int done = order->GetCurProduceNumReal();
  if (ProgressSlider) ProgressSlider->SetValue(order->GetProducePercentReal());
  // No click is needed to collect: with a target of 3, the frame in which the count reaches 3
  // starts it. The order stays current if that fails, so the next frame tries again.
  if (done >= order->TargetProduceNum) {
    OnClickCollectBtn();
    return;
  }
  // The button is still visible on the first update after an order began. Once it is hidden the
  // test fails, and the two widgets are not switched on each frame.
  if (ProduceBtn && ProduceBtn->GetObject().ActiveSelf()) {
    Show(ProduceBtn, false);
    Show(ProgressSlider, true);
  }
}

void PackWorkShopRootLogic::OnFrame() { UpdateTimeLine(); }

void PackWorkShopRootLogic::OnClickProduceBtn() {
  PlayerDataManager* player = GameManager::CurPlayerData();
  if (!player || !mCurItemData || !mCurBuildingData) return;
  // Room for the whole amount is checked before the order starts, so materials are not spent on
  // goods that would not fit at that moment.
  if (!player->BackPackContainer() ||
      !player->BackPackContainer()->IsContainerHaveEnoughSize(mCurItemData->ID, mCurNeedProduceNum)) {
    SystemTipRootLogic::ShowTips(DataManager::GetTextById(kTextBagFull));
    return;
  }
  // If the order is refused, the page and the back pack stay as they are and no animation plays.
  if (!player->ProduceItem(mCurItemData, mCurNeedProduceNum, TypeOf(mCurBuildingData))) return;
  UIManager::UpdateBackPackUI();
  engine::Ref<PackWorkShopRootLogic> self(this);
  // The time is read before Refresh, which may change the current recipe. A ProduceTime of 10
  // gives 8 seconds of animation.
  float animSeconds = static_cast<float>(mCurItemData->ProduceTime) * kAnimShareOfProduceTime;
  Refresh();
  if (!self) return;
  if (MainPlayerCtl* hero = ObjManager::MainPlayer().Get()) hero->ProduceItem(animSeconds);
  CheckTutorialEvent(TUTORIAL_STEP::CLICK_PRODUCE_AXE_BTN);
  CheckTutorialEvent(TUTORIAL_STEP::CLICK_PRODUCE_PICKAXE_BTN);
}

void PackWorkShopRootLogic::OnClickCollectBtn() {
  PlayerDataManager* player = GameManager::CurPlayerData();
  if (!player || !mCurBuildingData || !mCurProduceGameData) return;
  // The order and its recipe id are kept locally, because Refresh below replaces the current order
  // while both are still needed after the collect.
  OrderPtr order = mCurProduceGameData;
  int recipe = order->ItemId();
  // While the backpack has no room the collect is not even tried: the player was told once for this order.
  bool room = player->BackPackContainer() &&
              player->BackPackContainer()->IsContainerHaveEnoughSize(recipe, order->TargetProduceNum);
  if (!room) {
    // UpdateTimeLine comes here on each frame while a finished order waits, so without this mark
    // the tip would appear again and again. A different order gets its own tip.
    if (mBlockedOrder != order) {
      SystemTipRootLogic::ShowTips(DataManager::GetTextById(kTextBagFull));
      engine::Log::Info(kNotCollectLog);
      mBlockedOrder = order;
    }
    return;
  }
  if (!player->CollectItem(mCurProduceGameData, TypeOf(mCurBuildingData), false)) {
    // The wall clock counts whole seconds and may lag the bar; the next frames try again.
    if (mLaggingOrder != order) engine::Log::Info(kNotCollectLog);
    mLaggingOrder = order;
    return;
  }
  // The order is done, so its marks are dropped; they would otherwise keep the finished order
  // alive through their shared pointers.
  if (mBlockedOrder == order) mBlockedOrder = nullptr;
  if (mLaggingOrder == order) mLaggingOrder = nullptr;
  WorkShopRootLogic::MarkProduced(recipe);
  UIManager::UpdateBackPackUI();
  engine::Ref<PackWorkShopRootLogic> self(this);
  Refresh();
  // The refresh may have ended this window. The events and the sound are left out then.
  if (!self) return;
  CheckTutorialEvent(TUTORIAL_STEP::WAIT_PRODUCE_AXE);
  CheckTutorialEvent(TUTORIAL_STEP::WAIT_PRODUCE_PICKAXE);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundEffect(kCollectSound, 1.0f);
}

void PackWorkShopRootLogic::OnClickAddDiamondBtn() { WorkShopRootLogic::OpenDiamondShop(); }

void PackWorkShopRootLogic::OnClickCloseBtn() {
  // Time is restored first, so it runs again even if the tutorial event below takes the window
  // away and the method returns early.
  engine::Time::SetTimeScale(1.0f);
  if (CtlBtnLogic::IsActive()) CtlBtnLogic::Instance()->UpdateProduceTip();
  engine::Ref<PackWorkShopRootLogic> self(this);
  CheckTutorialEvent(TUTORIAL_STEP::CLOSE_WORK_SHOP);
  if (!self) return;
  CheckTutorialEvent(TUTORIAL_STEP::CLICK_WORKSHOP_CLOSE_BTN_PICKAXE);
  // Takes back the camera move that Reset made towards the building.
  if (CameraCtl::Exists()) CameraCtl::Instance()->LerpBack();
  if (UIManager::Exists()) UIManager::Instance()->CloseUI(UIInfo::PackWorkShopRoot);
}

void PackWorkShopRootLogic::UpdateMoney() {
  // Without a player or a label the old number stays. RefreshWorkShopInfoPage calls this, so the
  // balance is brought up to date with each recipe shown.
  if (PlayerDataManager* player = GameManager::CurPlayerData(); player && DiamondLabel)
    DiamondLabel->SetText(std::to_string(player->Diamond()));
}
