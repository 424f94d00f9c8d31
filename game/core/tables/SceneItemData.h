#pragma once
// A row of table SceneItemData: every object placed in a map (resources, buildings, boxes).

#include "game/core/GameEnums.h"
#include "game/core/tables/TableColumns.h"

#include <cstdint>
#include <string>

class SceneItemData {
 public:
  static constexpr const char* kTableName = "SceneItemData";
  static void Columns(TableColumns<SceneItemData>& columns);

  int ID = -1;
  int ItemType = 0;         // OBJ_TYPE: building or resource
  int FunctionType = 0;     // a resource's RESOURCE_TYPE or a building's BUILDING_TYPE
  int ResourceItemId = -1;  // the item a resource yields; a box's DropData id
  int ResourceItemNum = 0;
  std::string PrefabName;  // below "SceneItemPrefab/"
  int PrefabRadius = 0;    // centimetres
  int MaxHP = 0;
  int WeaponMinDamage = 0;
  uint8_t PosType = 0;     // position-type bits of the random placement
  int SameTypeRadius = 0;  // grid cells
  int AllTypeRadius = 0;   // grid cells
  int Exp = 0;

  OBJ_TYPE SceneItemType() const { return static_cast<OBJ_TYPE>(ItemType); }
  RESOURCE_TYPE ResourceType() const { return static_cast<RESOURCE_TYPE>(FunctionType); }
  BUILDING_TYPE BuildingType() const { return static_cast<BUILDING_TYPE>(FunctionType); }
  float PrefabRadiusMeter() const { return PrefabRadius / 100.0f; }
};
