#pragma once
// The model of a weapon, tool or bomb in the player's hand: it knows the equipment stack it belongs to and tints
// its material for the time of day once it has settled in the hand.

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"

#include <memory>

namespace engine {
class Material;
}

class EquipBaseGameData;
class EquipData;

class WeaponBaseObj : public engine::Component {
 public:
  static constexpr float kTintDelay = 0.5f;  // seconds after Reset, unscaled

  static void Describe(engine::Fields<WeaponBaseObj>& fields);

  /// Binds the model to its stack; half a second later the material gets the day or night tint.
  virtual void Reset(std::shared_ptr<EquipBaseGameData> data);

  const std::shared_ptr<EquipBaseGameData>& WeaponData() const { return mWeaponData; }
  /// The equipment row of the stack a model holds; null for no model, no stack or an item without a row.
  static std::shared_ptr<EquipData> EquipOf(const WeaponBaseObj* model);

  std::shared_ptr<engine::Material> WeaponMat;

 protected:
  std::shared_ptr<EquipBaseGameData> mWeaponData;
};
