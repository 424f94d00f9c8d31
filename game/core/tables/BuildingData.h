#pragma once
// A row of table BuildingData: the building values of a scene object, under the same id.

#include "engine/math/Math.h"
#include "game/core/GameEnums.h"
#include "game/core/tables/TableColumns.h"

#include <optional>
#include <string>
#include <vector>

class BuildingData {
 public:
  static constexpr const char* kTableName = "BuildingData";
  static void Columns(TableColumns<BuildingData>& columns);

  int ID = -1;
  int PosX = 0, PosY = 0, PosZ = 0;        // tenths of a metre on the home map
  int AngleX = 0, AngleY = 0, AngleZ = 0;  // whole degrees
  std::string Produce;                     // ids of the items made here, "id;id"
  int Radius = 0;                          // tenths of a metre: where the player stops to work
  std::string Resource;                    // construction cost, "id_count;id_count"
  std::string Desc;
  std::string Name;
  int UnlockLevel = 0;
  int BuildingType = 0;  // BUILDING_FUNCTION_TYPE
  int UnlockAnim = 0;    // 1 axe, 2 pickaxe, 3 hands
  int AnimTime = 0;      // tenths of a second

  float RadiusMeter() const { return Radius / 10.0f; }
  engine::Vec3 Pos() const { return {PosX / 10.0f, PosY / 10.0f, PosZ / 10.0f}; }
  engine::Vec3 Angle() const {
    return {static_cast<float>(AngleX), static_cast<float>(AngleY), static_cast<float>(AngleZ)};
  }
  /// The produced item ids; an empty list when there are none. Parsed once.
  const std::vector<int>& ProduceIdList();
  /// Parses the construction cost once.
  void InitResource();
  const std::vector<int>& ResourceIdList();
  const std::vector<int>& ResourceNumList();
  BUILDING_FUNCTION_TYPE BuildingFunctionTypeE() const { return static_cast<BUILDING_FUNCTION_TYPE>(BuildingType); }
  float AnimTimeS() const { return AnimTime / 10.0f; }

 private:
  std::optional<std::vector<int>> mProduceIdList;
  std::optional<std::vector<int>> mResourceIdList;
  std::optional<std::vector<int>> mResourceNumList;
};
