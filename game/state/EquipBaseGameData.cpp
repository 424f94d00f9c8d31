/*
 * Ties the held item to the player's back pack and answers for its wear and ammunition. Wear is
 * read from and written to the shared stack itself, so other holders of that stack see the change.
 * Without a stack the numbers read as 0 and a wear write does nothing.
 */
#include "game/state/EquipBaseGameData.h"

#include "engine/time/Time.h"
#include "game/core/GameManager.h"
#include "game/core/tables/EquipData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"

void EquipBaseGameData::Reset(std::shared_ptr<ItemDataGameData> data, int /*Id*/) {
  mItemData = std::move(data);
  GameManager* game = GameManager::Instance();
  mBackPackContainer = game ? game->PlayerData().GetItemContainerByType(ITEM_CONTAINER_TYPE::BACK_PACK) : nullptr;
}

int EquipBaseGameData::CurEndurance() const { return mItemData ? mItemData->Endurance() : 0; }

void EquipBaseGameData::SetCurEndurance(int endurance) {
  if (mItemData) mItemData->SetEndurance(endurance);
}

int EquipBaseGameData::MaxEndurance() const {
  return mItemData && mItemData->GetEquipData() ? mItemData->GetEquipData()->Endurance : 0;
}

int EquipBaseGameData::GetBulletNum(bool needFresh) {
  int64_t frame = engine::Time::FrameCount();
  // The kept count misses rounds spent or a stack swapped earlier in the frame; needFresh recounts
  // and renews it for later callers.
  if (!needFresh && mGetNumFrameCount == frame) return mBackBulletNum;
  auto& equip = mItemData ? mItemData->GetEquipData() : nullptr;
  mBackBulletNum = equip && mBackPackContainer ? mBackPackContainer->GetItemStackNumById(equip->BulletId) : 0;
  mGetNumFrameCount = frame;
  return mBackBulletNum;
}
