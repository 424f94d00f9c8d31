/*
 * Binds the table's columns to the row's integer fields and draws random values from the minimum
 * and maximum pairs. A caller that needs one duration or distance for a whole action must keep the
 * returned value, because asking again may give another.
 */
#include "game/core/tables/AIData.h"

#include "game/core/util/RandomTools.h"

void AIData::Columns(TableColumns<AIData>& c) {
  // Each string names a table column, so renaming a field, even "Angel", must leave its string as
  // it is.
  c.Int("ID", &AIData::ID);
  c.Int("LockType", &AIData::LockType);
  c.Int("LockDistance", &AIData::LockDistance);
  c.Int("AroundProb", &AIData::AroundProb);
  c.Int("AroundTimeMin", &AIData::AroundTimeMin);
  c.Int("AroundTimeMax", &AIData::AroundTimeMax);
  c.Int("AroundMaxAngel", &AIData::AroundMaxAngel);
  c.Int("AroundMinAngel", &AIData::AroundMinAngel);
  c.Int("AroundMinDistance", &AIData::AroundMinDistance);
  c.Int("AroundMaxDistance", &AIData::AroundMaxDistance);
  c.Int("ActionMinTime", &AIData::ActionMinTime);
  c.Int("ActionMaxTime", &AIData::ActionMaxTime);
  c.Int("ReturnDistance", &AIData::ReturnDistance);
  c.Int("PatrolType", &AIData::PatrolType);
  c.Int("PatrolDistance", &AIData::PatrolDistance);
  c.Int("LockAngle", &AIData::LockAngle);
}

// Dividing by a float keeps the fraction: a draw of 1500 gives 1.5 s.
float AIData::AroundTimeSecond() const { return RandomTools::Range(AroundTimeMin, AroundTimeMax) / 1000.0f; }
int AIData::AroundAngle() const { return RandomTools::Range(AroundMinAngel, AroundMaxAngel); }
float AIData::AroundDistanceMeter() const { return RandomTools::Range(AroundMinDistance, AroundMaxDistance) / 100.0f; }
float AIData::ActionTimeSecond() const { return RandomTools::Range(ActionMinTime, ActionMaxTime) / 1000.0f; }
