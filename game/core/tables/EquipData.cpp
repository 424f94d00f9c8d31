/*
 * Binds the columns of an equipment row and interprets the two that need more than a cast or a
 * division. WeaponType decides whether the item counts as a gun. EffectVal has two readings, one
 * number or a list of pairs, and the caller has to pick the getter that suits the item, since
 * neither getter checks its kind.
 */
#include "game/core/tables/EquipData.h"

#include "engine/core/Log.h"
#include "game/core/tables/ListParse.h"
#include "game/core/util/NumberText.h"

void EquipData::Columns(TableColumns<EquipData>& c) {
  c.Int("ID", &EquipData::ID);
  c.Int("MinLevel", &EquipData::MinLevel);
  c.Int("WeaponType", &EquipData::WeaponType);
  c.Int("ResourceType", &EquipData::ResourceType);
  c.Text("PrefabName", &EquipData::PrefabName);
  c.Int("Endurance", &EquipData::Endurance);
  c.Int("Atk", &EquipData::Atk);
  c.Int("Def", &EquipData::Def);
  c.Int("AttackInterval", &EquipData::AttackInterval);
  c.Int("ReloadTime", &EquipData::ReloadTime);
  c.Int("BulletNum", &EquipData::BulletNum);
  c.Int("BulletId", &EquipData::BulletId);
  c.Int("ShotBulletNum", &EquipData::ShotBulletNum);
  c.Int("AtkAngleMin", &EquipData::AtkAngleMin);
  c.Int("AtkAngleMax", &EquipData::AtkAngleMax);
  c.Int("AtkDis", &EquipData::AtkDis);
  c.Int("RecoilAngle", &EquipData::RecoilAngle);
  c.Int("RecoilAngleMax", &EquipData::RecoilAngleMax);
  c.Int("RecoilDownSpeed", &EquipData::RecoilDownSpeed);
  c.Int("WalkSpeed", &EquipData::WalkSpeed);
  c.Int("RunSpeed", &EquipData::RunSpeed);
  c.Int("HeavyAtk", &EquipData::HeavyAtk);
  c.Int("StunTime", &EquipData::StunTime);
  c.Int("ExploreTime", &EquipData::ExploreTime);
  c.Text("EffectVal", &EquipData::EffectVal);
}

bool EquipData::IsGunWeapon() const {
  WEAPON_TYPE type = WeaponTypeE();
  return type == WEAPON_TYPE::PISTOL || type == WEAPON_TYPE::RIFLE || type == WEAPON_TYPE::SHOTGUN;
}

int EquipData::ColdDefVal() const {
  if (EffectVal.empty()) return 0;
  int value = 0;
  // Nothing is cached here, so a text that is not a number, such as a food's pair list, is logged
  // again on every call and gives 0.
  if (!NumberText::ParseInt(EffectVal, value)) {
    ListParse::LogBadEntry(engine::Str(kTableName, " ", ID, " EffectVal"), EffectVal);
    return 0;
  }
  return value;
}

const std::vector<std::pair<ATTRIBUTE_TYPE, int>>& EquipData::FoodEffectVal() {
  if (!mFoodEffectVal) {
    // Emplacing before parsing marks the work as done even when no pair is found, so bad entries
    // are logged once per row.
    mFoodEffectVal.emplace();
    std::vector<int> types, values;
    ListParse::Pairs(EffectVal, ';', '_', types, values, engine::Str(kTableName, " ", ID, " EffectVal"));
    // Pairs appends to both lists together, so one index fits both: "3_20;5_10" becomes (3, 20)
    // and (5, 10).
    for (size_t i = 0; i < types.size(); ++i)
      mFoodEffectVal->emplace_back(static_cast<ATTRIBUTE_TYPE>(types[i]), values[i]);
  }
  return *mFoodEffectVal;
}
