/*
 * Resolves the effect id to its table row at construction, so the object carries the row itself.
 */
#include "game/core/records/PlayEffInfoMotionData.h"

#include "game/core/tables/DataManager.h"
#include "game/core/tables/EffInfoData.h"

PlayEffInfoMotionData::PlayEffInfoMotionData(int effInfoId, float delayTime, const engine::Vec3& senderPos)
    : EffInfoData(DataManager::GetEffInfoDataById(effInfoId)), DelayTime(delayTime), SenderPos(senderPos) {}
