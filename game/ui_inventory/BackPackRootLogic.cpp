#include "game/ui_inventory/BackPackRootLogic.h"

#include "engine/widget/Button.h"
#include "engine/widget/Label.h"
#include "game/ui_inventory/ItemPackLogic.h"
#include "game/ui_inventory/ItemRootLogic.h"

void BackPackRootLogic::Describe(engine::Fields<BackPackRootLogic>& fields) {
  fields.Optional("BackPackRoot", &BackPackRootLogic::BackPackRoot);
  fields.Optional("ActBtnLabel", &BackPackRootLogic::ActBtnLabel);
  fields.Optional("ActBtn", &BackPackRootLogic::ActBtn);
  fields.Optional("ActBtnRootWidget", &BackPackRootLogic::ActBtnRootWidget);
  fields.Optional("CloseRootWidget", &BackPackRootLogic::CloseRootWidget);
  fields.Optional("CloseBtnWidget", &BackPackRootLogic::CloseBtnWidget);
}

void BackPackRootLogic::OnFirstFrame() {}
void BackPackRootLogic::OnEnable() {}
void BackPackRootLogic::OnDisable() {}
void BackPackRootLogic::Reset() {}
void BackPackRootLogic::RefreshBackPack() {}
void BackPackRootLogic::RefreshEquipPack() {}
void BackPackRootLogic::UpdateActBtn() {}
void BackPackRootLogic::OnClickItem(ItemRootLogic*) {}
void BackPackRootLogic::OnDoubleClickItem(ItemRootLogic*) {}
void BackPackRootLogic::OnClickActionBtn() {}
void BackPackRootLogic::OnClickSortBtn() {}
void BackPackRootLogic::OnClickDeleteBtn() {}
void BackPackRootLogic::OnClickCloseBtn() {}
void BackPackRootLogic::UpdateHp(int, int) {}
void BackPackRootLogic::UpdateHungry(int, int) {}
void BackPackRootLogic::UpdateThirsty(int, int) {}
ItemRootLogic* BackPackRootLogic::CurChooseItem() const { return mCurChooseItem.Get(); }
void BackPackRootLogic::SetCurChooseItem(ItemRootLogic* item) { mCurChooseItem = item; }
