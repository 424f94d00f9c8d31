#include "game/ui_inventory/ItemInfoRootLogic.h"

#include "engine/widget/Grid.h"
#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"

void ItemInfoRootLogic::Describe(engine::Fields<ItemInfoRootLogic>& fields) {
  fields.Optional("CenterPos", &ItemInfoRootLogic::CenterPos);
}

void ItemInfoRootLogic::Reset(engine::Vec3, const std::shared_ptr<ItemDataGameData>& data) { mCurItemData = data; }
void ItemInfoRootLogic::OnClickCloseBtn() {}
void ItemInfoRootLogic::OnClickDeleteBtn() {}
void ItemInfoRootLogic::OnClickEquipBtn() {}
void ItemInfoRootLogic::OnClickUnEquipBtn() {}
void ItemInfoRootLogic::OnClickUseBtn() {}
void ItemInfoRootLogic::OnClickPickBtn() {}
void ItemInfoRootLogic::OnClickDropBtn() {}
