/*
 * Shows one recipe of a workshop list and passes taps on to the active workshop window. The
 * window's fill pass calls Reset to give the line its recipe, order and marks, and the window
 * reads them back through the getters when the line is tapped.
 */
#include "game/ui_inventory/WorkShopItemObj.h"

#include "engine/object/Object.h"
#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/ItemData.h"
#include "game/ui/ShowParts.h"
#include "game/ui_inventory/PackWorkShopRootLogic.h"
#include "game/ui_inventory/WorkShopRootLogic.h"

void WorkShopItemObj::Describe(engine::Fields<WorkShopItemObj>& fields) {
  fields.Optional("ItemPic", &WorkShopItemObj::ItemPic);
  fields.Optional("LockPic", &WorkShopItemObj::LockPic);
  fields.Optional("ItemTipPic", &WorkShopItemObj::ItemTipPic);
  fields.Optional("SelectPic", &WorkShopItemObj::SelectPic);
  fields.Optional("ProducingPic", &WorkShopItemObj::ProducingPic);
  fields.Optional("NameLabel", &WorkShopItemObj::NameLabel);
  fields.Handler("OnClickItem", &WorkShopItemObj::OnClickItem);
}

// The selection frame is not touched here, so a chosen line stays marked when the list is
// refilled. An id without an item row clears the name but leaves the icon that was drawn before.
void WorkShopItemObj::Reset(int recipeId, const std::shared_ptr<ProduceDataGameData>& produceData, bool isLock,
                            bool isNew) {
  mCurProduceData = produceData;
  mCurItemData = DataManager::GetItemDataById(recipeId);
  mIsLock = isLock;
  Show(ProducingPic, produceData != nullptr);
  if (ItemPic && mCurItemData) ItemPic->SetSpriteName(mCurItemData->BackPackIcon);
  if (NameLabel) NameLabel->SetText(mCurItemData ? mCurItemData->ItemNameS() : std::string());
  Show(LockPic.Get(), isLock);
  Show(ItemTipPic, isNew);
}

void WorkShopItemObj::SelectItem() { Show(SelectPic, true); }

void WorkShopItemObj::UnSelectItem() { Show(SelectPic, false); }

void WorkShopItemObj::HideNewMark() { Show(ItemTipPic, false); }

int WorkShopItemObj::RecipeId() const { return mCurItemData ? mCurItemData->ID : -1; }

// With neither window active the tap is dropped.
void WorkShopItemObj::OnClickItem() {
  if (WorkShopRootLogic::IsActive())
    WorkShopRootLogic::Instance()->OnClickItemObj(this);
  else if (PackWorkShopRootLogic::IsActive())
    PackWorkShopRootLogic::Instance()->OnClickItemObj(this);
}
