/*
 * Binds the columns of a travel event and regroups its numbered outcome fields into lists. The
 * columns fill plain fields such as Yes_Eff1 and Yes_Eff2; the getters without a number, such as
 * Yes_Eff(), return both values as one list. Every getter calls Init, which builds all the lists
 * and both chance sums on the first call. Fields have to be final by then, as later changes are
 * not picked up.
 */
#include "game/core/tables/EventData.h"

void EventData::Columns(TableColumns<EventData>& c) {
  c.Int("ID", &EventData::ID);
  c.Int("EventClass", &EventData::EventClass);
  c.Text("EventName", &EventData::EventName);
  c.Text("EventInfo", &EventData::EventInfo);
  c.Text("Yes_Info1", &EventData::Yes_Info1);
  c.Int("Yes_Eff1", &EventData::Yes_Eff1);
  c.Int("Yes_Item1", &EventData::Yes_Item1);
  c.Int("Yes_Value1", &EventData::Yes_Value1);
  c.Int("Yes_Chance1", &EventData::Yes_Chance1);
  c.Text("Yes_Info2", &EventData::Yes_Info2);
  c.Int("Yes_Eff2", &EventData::Yes_Eff2);
  c.Int("Yes_Item2", &EventData::Yes_Item2);
  c.Int("Yes_Value2", &EventData::Yes_Value2);
  c.Int("Yes_Chance2", &EventData::Yes_Chance2);
  c.Text("No_Info1", &EventData::No_Info1);
  c.Int("No_Eff1", &EventData::No_Eff1);
  c.Int("No_Item1", &EventData::No_Item1);
  c.Int("No_Value1", &EventData::No_Value1);
  c.Int("No_Chance1", &EventData::No_Chance1);
  c.Text("No_Info2", &EventData::No_Info2);
  c.Int("No_Eff2", &EventData::No_Eff2);
  c.Int("No_Item2", &EventData::No_Item2);
  c.Int("No_Value2", &EventData::No_Value2);
  c.Int("No_Chance2", &EventData::No_Chance2);
  c.Int("Trig_Type", &EventData::Trig_Type);
  c.Int("Trig_Value", &EventData::Trig_Value);
  c.Int("Chance", &EventData::Chance);
}

void EventData::Init() {
  // mYes_Eff is the only optional member and so serves as the "already gathered" flag for all the
  // others, the No lists included.
  if (mYes_Eff) return;
  // Index 0 is outcome 1 and index 1 is outcome 2 in every list, so one index picks the text,
  // effect, item, value and chance that belong together.
  mYes_Info = {Yes_Info1, Yes_Info2};
  mYes_Eff = std::vector<int>{Yes_Eff1, Yes_Eff2};
  mYes_Item = {Yes_Item1, Yes_Item2};
  mYes_Value = {Yes_Value1, Yes_Value2};
  mYes_Chance = {Yes_Chance1, Yes_Chance2};
  // The sum is taken from the row as it stands and not scaled to a fixed total: chances of 30 and
  // 50 give 80.
  mYes_Sum_Chance = Yes_Chance1 + Yes_Chance2;
  mNo_Info = {No_Info1, No_Info2};
  mNo_Eff = {No_Eff1, No_Eff2};
  mNo_Item = {No_Item1, No_Item2};
  mNo_Value = {No_Value1, No_Value2};
  mNo_Chance = {No_Chance1, No_Chance2};
  mNo_Sum_Chance = No_Chance1 + No_Chance2;
}

// The comma runs Init before the member is read, and the result is still a reference to the
// member, so no list is copied.
const std::vector<std::string>& EventData::Yes_Info() { return Init(), mYes_Info; }
// The dereference relies on Init having just given the optional its value.
const std::vector<int>& EventData::Yes_Eff() { return Init(), *mYes_Eff; }
const std::vector<int>& EventData::Yes_Item() { return Init(), mYes_Item; }
const std::vector<int>& EventData::Yes_Value() { return Init(), mYes_Value; }
const std::vector<int>& EventData::Yes_Chance() { return Init(), mYes_Chance; }
int EventData::Yes_Sum_Chance() { return Init(), mYes_Sum_Chance; }
const std::vector<std::string>& EventData::No_Info() { return Init(), mNo_Info; }
const std::vector<int>& EventData::No_Eff() { return Init(), mNo_Eff; }
const std::vector<int>& EventData::No_Item() { return Init(), mNo_Item; }
const std::vector<int>& EventData::No_Value() { return Init(), mNo_Value; }
const std::vector<int>& EventData::No_Chance() { return Init(), mNo_Chance; }
int EventData::No_Sum_Chance() { return Init(), mNo_Sum_Chance; }
