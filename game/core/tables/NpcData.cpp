/*
 * Binds the columns of an NPC row by name and turns SkillGroup into a list of skill ids when it is
 * first asked for.
 */
#include "game/core/tables/NpcData.h"

#include "engine/core/Log.h"
#include "game/core/tables/ListParse.h"

void NpcData::Columns(TableColumns<NpcData>& c) {
  c.Int("ID", &NpcData::ID);
  c.Text("Name", &NpcData::Name);
  c.Int("IsPlayerModel", &NpcData::IsPlayerModel);
  c.Text("Model", &NpcData::Model);
  c.Text("ActionIndex", &NpcData::ActionIndex);
  // A cell that does not convert stores 0, not the member's default, so a bad Size gives 0 rather
  // than 100.
  c.Int("Size", &NpcData::Size);
  c.Int("Camp", &NpcData::Camp);
  c.Int("TalkGroup", &NpcData::TalkGroup);
  c.Int("Lv", &NpcData::Lv);
  c.Int("Type", &NpcData::Type);
  c.Text("SkillGroup", &NpcData::SkillGroup);
  c.Int("AIID", &NpcData::AIID);
  c.Int("DropID", &NpcData::DropID);
  c.Int("WalkSpeed", &NpcData::WalkSpeed);
  c.Int("MoveSpeed", &NpcData::MoveSpeed);
  c.Int("Atk", &NpcData::Atk);
  c.Int("Hp", &NpcData::Hp);
  c.Int("Def", &NpcData::Def);
  c.Int("Exp", &NpcData::Exp);
  c.Int("Radius", &NpcData::Radius);
  c.Int("PoisonValue", &NpcData::PoisonValue);
}

const std::optional<std::vector<int>>& NpcData::SkillList() {
  // Once set, the list is kept even if every entry was bad and it is empty; only empty text stays
  // none.
  if (!mSkillList && !SkillGroup.empty())
    mSkillList = ListParse::Ints(SkillGroup, ';', engine::Str(kTableName, " ", ID, " SkillGroup"));
  return mSkillList;
}
