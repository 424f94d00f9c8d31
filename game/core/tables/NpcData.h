#pragma once
// A row of table NpcData: one kind of NPC. Speeds are in tenths of a metre per second and the radius in centimetres.

#include "game/core/tables/TableColumns.h"

#include <optional>
#include <string>
#include <vector>

class NpcData {
 public:
  static constexpr const char* kTableName = "NpcData";
  static void Columns(TableColumns<NpcData>& columns);

  int ID = -1;
  std::string Name;
  int IsPlayerModel = 0;
  std::string Model;        // loaded from the "Npc" folder
  std::string ActionIndex;  // the NPC's action set
  int Size = 100;           // percent
  int Camp = 0;
  int TalkGroup = -1;
  int Lv = 0;
  int Type = 0;            // 1 is drawn red on the minimap
  std::string SkillGroup;  // skill ids, "id;id"
  int AIID = -1;
  int DropID = -1;
  int WalkSpeed = 10;  // tenths of a metre per second
  int MoveSpeed = 30;  // tenths of a metre per second
  int Atk = 0, Hp = 0, Def = 0;
  int Exp = 0;
  int Radius = 10;  // centimetres
  int PoisonValue = 0;

  float RadiusMeter() const { return Radius / 100.0f; }
  float MoveSpeedMeter() const { return MoveSpeed / 10.0f; }
  float WalkSpeedMeter() const { return WalkSpeed / 10.0f; }
  /// The skill ids, or none when the NPC has no skills. Parsed once.
  const std::optional<std::vector<int>>& SkillList();

 private:
  std::optional<std::vector<int>> mSkillList;
};
