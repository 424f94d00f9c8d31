/*
 * Binds an effect row's columns by header name and stores the table's whole numbers unchanged; the
 * Second and Meter getters divide by ten, so a MoveTime of 15 reads as 1.5 seconds.
 */
#include "game/core/tables/EffInfoData.h"

void EffInfoData::Columns(TableColumns<EffInfoData>& c) {
  c.Int("ID", &EffInfoData::ID);
  c.Text("Name", &EffInfoData::Name);
  c.Text("HitAction", &EffInfoData::HitAction);
  c.Int("Target", &EffInfoData::Target);
  c.Int("ForceMove", &EffInfoData::ForceMove);
  c.Int("MoveTime", &EffInfoData::MoveTime);
  c.Int("MoveAngle", &EffInfoData::MoveAngle);
  c.Int("MoveDistance", &EffInfoData::MoveDistance);
  c.Int("AreaType", &EffInfoData::AreaType);
  c.Int("Param1", &EffInfoData::Param1);
  c.Int("Param2", &EffInfoData::Param2);
  c.Int("Param3", &EffInfoData::Param3);
  c.Int("Param4", &EffInfoData::Param4);
  c.Int("Param5", &EffInfoData::Param5);
  c.Text("MissilePrefab", &EffInfoData::MissilePrefab);
}
