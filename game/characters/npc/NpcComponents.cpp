/*
 * Registers both animation components under the string names the templates use to find them.
 */
#include "game/characters/npc/NpcComponents.h"

#include "engine/object/ComponentType.h"
#include "game/characters/npc/AnimationLogic.h"

void RegisterNpcComponents() {
  engine::ComponentType::Register<AnimationLogic>("AnimationLogic");
  engine::ComponentType::Register<AnimationFit>("AnimationFit");
}
