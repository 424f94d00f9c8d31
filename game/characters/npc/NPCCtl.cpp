#include "game/characters/npc/NPCCtl.h"

#include "game/core/records/NPCInitData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/NpcData.h"
#include "game/state/AttributeGameData.h"

void NPCCtl::Reset(const NPCInitData& data) {
  Obj::Reset();
  CurNpcData = DataManager::GetNpcDataById(data.NpcDataId);
  BornPos = data.Pos;
  IsNeedSave = data.IsNeedSave;
  IsDie = false;
  auto attribute = std::make_shared<AttributeGameData>();
  attribute->SetMaxHp(CurNpcData ? CurNpcData->Hp : data.Hp);
  attribute->SetCurHp(data.Hp);
  SetAttributeGameData(std::move(attribute));
}
