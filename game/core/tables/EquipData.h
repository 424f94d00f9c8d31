#pragma once
// A row of table EquipData: the weapon, tool, clothing, food and potion values of an item, under the item's id.
// Times, angles, distances and speeds are stored in tenths; read them through the converting getters.

#include "game/core/GameEnums.h"
#include "game/core/tables/TableColumns.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class EquipData {
 public:
  static constexpr const char* kTableName = "EquipData";
  static void Columns(TableColumns<EquipData>& columns);

  int ID = -1;
  int MinLevel = 0;
  int WeaponType = 0;     // WEAPON_TYPE
  int ResourceType = -1;  // RESOURCE_TYPE the tool works on; -1 none
  std::string PrefabName;
  int Endurance = 0;
  int Atk = 0;
  int Def = 0;
  int AttackInterval = 0;  // tenths of a second
  int ReloadTime = 0;      // tenths of a second
  int BulletNum = 0;       // a gun's magazine; a bag's extra cells
  int BulletId = 0;
  int ShotBulletNum = 1;
  int AtkAngleMin = 0;  // tenths of a degree
  int AtkAngleMax = 0;
  int AtkDis = 0;  // tenths of a metre
  int RecoilAngle = 0;
  int RecoilAngleMax = 0;
  int RecoilDownSpeed = 0;
  int WalkSpeed = 0;  // tenths of a metre per second
  int RunSpeed = 0;
  int HeavyAtk = 0;
  int StunTime = 0;       // tenths of a second
  int ExploreTime = 0;    // tenths of a second
  std::string EffectVal;  // clothing: the cold defence; food and potions: "attribute_amount;attribute_amount"

  WEAPON_TYPE WeaponTypeE() const { return static_cast<WEAPON_TYPE>(WeaponType); }
  bool IsGunWeapon() const;
  RESOURCE_TYPE ResourceTypeE() const { return static_cast<RESOURCE_TYPE>(ResourceType); }
  float AttackIntervalS() const { return AttackInterval / kTenths; }
  float ReloadTimeS() const { return ReloadTime / kTenths; }
  float StunTimeS() const { return StunTime / kTenths; }
  float ExploreTimeS() const { return ExploreTime / kTenths; }
  float AtkAngleMinF() const { return AtkAngleMin / kTenths; }
  float AtkAngleMaxF() const { return AtkAngleMax / kTenths; }
  float RecoilAngleF() const { return RecoilAngle / kTenths; }
  float RecoilAngleMaxF() const { return RecoilAngleMax / kTenths; }
  float RecoilDownSpeedF() const { return RecoilDownSpeed / kTenths; }
  float AtkDisMeter() const { return AtkDis / kTenths; }
  float WalkSpeedMeter() const { return WalkSpeed / kTenths; }
  float RunSpeedMeter() const { return RunSpeed / kTenths; }
  /// The effect text read as one number: clothing's cold defence; 0 when blank.
  int ColdDefVal() const;
  /// The effect text read as (attribute, amount) pairs, parsed once.
  const std::vector<std::pair<ATTRIBUTE_TYPE, int>>& FoodEffectVal();

 private:
  static constexpr float kTenths = 10.0f;
  std::optional<std::vector<std::pair<ATTRIBUTE_TYPE, int>>> mFoodEffectVal;
};
