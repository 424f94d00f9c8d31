/*
 * Binds the columns of a skill row, looks up its display name and splits its camera-shake ids on
 * first request. Times and distances stay in the table's whole units here; the header's accessors
 * convert them.
 */
#include "game/core/tables/SkillData.h"

#include "game/core/tables/ListParse.h"
#include "game/core/text/StrDictionary.h"

void SkillData::Columns(TableColumns<SkillData>& c) {
  c.Int("ID", &SkillData::ID);
  c.Text("Name", &SkillData::Name);
  c.Text("Icon", &SkillData::Icon);
  c.Text("ActionName", &SkillData::ActionName);
  c.Int("CastTime", &SkillData::CastTime);
  c.Text("CastAction", &SkillData::CastAction);
  c.Int("CD", &SkillData::CD);
  c.Int("TraceDistance", &SkillData::TraceDistance);
  c.Int("HoldTime", &SkillData::HoldTime);
  c.Int("AutoMoveFlag", &SkillData::AutoMoveFlag);
  c.Int("MoveTime", &SkillData::MoveTime);
  c.Int("MoveDistance", &SkillData::MoveDistance);
  c.Int("MoveAngle", &SkillData::MoveAngle);
  c.Int("EffId_0", &SkillData::EffId_0);
  c.Int("EffId_1", &SkillData::EffId_1);
  c.Int("EffId_2", &SkillData::EffId_2);
  c.Int("EffTime_0", &SkillData::EffTime_0);
  c.Int("EffTime_1", &SkillData::EffTime_1);
  c.Int("EffTime_2", &SkillData::EffTime_2);
  c.Int("CanBeBreak", &SkillData::CanBeBreak);
  c.Int("MaxAttackCount", &SkillData::MaxAttackCount);
  c.Int("Locklevel", &SkillData::Locklevel);
  c.Text("CamRockID", &SkillData::CamRockID);
}

// Name holds a reference, not the text itself, and it is looked up anew on each call.
std::string SkillData::MName() const { return StrDictionary::GetDictionaryString(Name, {}); }

const std::optional<std::vector<std::string>>& SkillData::CamRockIDList() {
  if (!mCamRockIDList && !CamRockID.empty()) {
    mCamRockIDList.emplace();
    // The pieces are views into CamRockID, so each is copied into a string of its own. They are
    // not checked as numbers: "2#5" gives "2" and "5".
    for (std::string_view piece : ListParse::Split(CamRockID, '#')) mCamRockIDList->emplace_back(piece);
  }
  return mCamRockIDList;
}
