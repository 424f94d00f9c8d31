/*
 * Fills a loot box's container from a drop roll or from a ready list of stacks, both through
 * PutIn.
 */
#include "game/world/BoxObj.h"

#include "engine/object/Object.h"
#include "game/core/tables/SceneItemData.h"
#include "game/state/DropTools.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/SceneItemGameData.h"

void BoxObj::Init() { mBoxContainer = std::make_shared<ItemContainer>(kBoxSlots, ITEM_CONTAINER_TYPE::BOX); }

void BoxObj::Reset(std::shared_ptr<SceneItemGameData> data) {
  BuildingItemObj::Reset(std::move(data));
  if (!mCurData || !mCurData->ItemData()) return;
  PutIn(DropTools::GetDropItemList(mCurData->ItemData()->ResourceItemId));
}

void BoxObj::Reset(std::shared_ptr<SceneItemGameData> data,
                   const std::vector<std::shared_ptr<ItemDataGameData>>& itemList, int id) {
  // The base Reset is not called on this path, so data, type and position are set here by hand.
  mCurData = std::move(data);
  if (mCurData && mCurData->ItemData()) mObjType = mCurData->ItemData()->SceneItemType();
  if (mCurData) GetObject().SetPosition(mCurData->Pos);
  ID = id;
  PutIn(itemList);
}

void BoxObj::PutIn(const std::vector<std::shared_ptr<ItemDataGameData>>& itemList) {
  // An existing container is kept and added to; Init is what replaces it with an empty one.
  if (!mBoxContainer) Init();
  for (const auto& stack : itemList)
    if (stack) mBoxContainer->AddItem(*stack);
}
