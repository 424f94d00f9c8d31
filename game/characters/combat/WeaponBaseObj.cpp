/*
 * Ties a held model to its equipment stack and looks up that stack's equipment row, checking each
 * link on the way.
 */
#include "game/characters/combat/WeaponBaseObj.h"

#include "engine/render/Material.h"

#include "game/characters/combat/ObjManager.h"
#include "game/core/GameManager.h"
#include "game/state/EquipBaseGameData.h"
#include "game/state/ItemDataGameData.h"

std::shared_ptr<EquipData> WeaponBaseObj::EquipOf(const WeaponBaseObj* model) {
  if (!model || !model->WeaponData() || !model->WeaponData()->ItemData()) return nullptr;
  return model->WeaponData()->ItemData()->GetEquipData();
}

void WeaponBaseObj::Reset(std::shared_ptr<EquipBaseGameData> data) {
  mWeaponData = std::move(data);
  // Tinted like the player's parts: the negation of IsNight, once the model has settled in the hand.
  AfterUnscaled(kTintDelay, [this] {
    // The time of day is read when the delay ends, not at Reset, so nightfall in between gives the
    // night tint. Without a GameManager it counts as day.
    bool isNight = GameManager::Exists() && GameManager::Instance()->IsNight();
    if (WeaponMat) ObjManager::SetMatColor(WeaponMat, !isNight);
  });
}

void WeaponBaseObj::Describe(engine::Fields<WeaponBaseObj>& fields) {
  fields.Optional("WeaponMat", &WeaponBaseObj::WeaponMat);
}
