/*
 * Binds the columns of a scene object row to its fields by exact column name; nothing is parsed
 * further here.
 */
#include "game/core/tables/SceneItemData.h"

void SceneItemData::Columns(TableColumns<SceneItemData>& c) {
  c.Int("ID", &SceneItemData::ID);
  c.Int("ItemType", &SceneItemData::ItemType);
  c.Int("FunctionType", &SceneItemData::FunctionType);
  c.Int("ResourceItemId", &SceneItemData::ResourceItemId);
  c.Int("ResourceItemNum", &SceneItemData::ResourceItemNum);
  c.Text("PrefabName", &SceneItemData::PrefabName);
  c.Int("PrefabRadius", &SceneItemData::PrefabRadius);
  c.Int("MaxHP", &SceneItemData::MaxHP);
  c.Int("WeaponMinDamage", &SceneItemData::WeaponMinDamage);
  // The field is a uint8_t, so it needs the byte converter; a cell that fails to convert leaves no
  // bits set.
  c.Byte("PosType", &SceneItemData::PosType);
  c.Int("SameTypeRadius", &SceneItemData::SameTypeRadius);
  c.Int("AllTypeRadius", &SceneItemData::AllTypeRadius);
  c.Int("Exp", &SceneItemData::Exp);
}
