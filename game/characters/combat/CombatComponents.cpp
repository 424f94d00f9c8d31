/*
 * Gives each combat component class its text name in the engine's type registry, one call per
 * class. The function keeps no state of its own and returns nothing, so a caller learns nothing
 * about a single registration.
 */
#include "game/characters/combat/CombatComponents.h"

#include "engine/object/ComponentType.h"
#include "game/characters/combat/BallisticEffect.h"
#include "game/characters/combat/BulletPool.h"
#include "game/characters/combat/DamageBoardManager.h"
#include "game/characters/combat/FireBombObj.h"
#include "game/characters/combat/FireTargetLogic.h"
#include "game/characters/combat/MissileObj.h"
#include "game/characters/combat/MuzzleFlash.h"
#include "game/characters/combat/PlayerBombObj.h"
#include "game/characters/combat/SelectCircle.h"
#include "game/characters/combat/TrapObj.h"
#include "game/characters/combat/WeaponBaseObj.h"
#include "game/characters/combat/WeaponGunObj.h"

void RegisterCombatComponents() {
  // The name is a plain string apart from the class identifier, so renaming the class in C++ does
  // not change it; data that refers to the component by name depends on this string.
  engine::ComponentType::Register<BulletPool>("BulletPool");
  engine::ComponentType::Register<DamageBoardManager>("DamageBoardManager");
  // DamageBoard is declared in the manager's header, which is why it has no include of its own.
  engine::ComponentType::Register<DamageBoard>("DamageBoard");
  engine::ComponentType::Register<BallisticEffect>("BallisticEffect");
  engine::ComponentType::Register<MissileObj>("MissileObj");
  engine::ComponentType::Register<FireBombObj>("FireBombObj");
  engine::ComponentType::Register<PlayerBombObj>("PlayerBombObj");
  engine::ComponentType::Register<TrapObj>("TrapObj");
  engine::ComponentType::Register<SelectCircle>("SelectCircle");
  engine::ComponentType::Register<WeaponBaseObj>("WeaponBaseObj");
  engine::ComponentType::Register<WeaponGunObj>("WeaponGunObj");
  engine::ComponentType::Register<MuzzleFlash>("MuzzleFlash");
  engine::ComponentType::Register<FireTargetLogic>("FireTargetLogic");
}
