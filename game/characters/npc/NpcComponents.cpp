#include "game/characters/npc/NpcComponents.h"

#include "engine/object/ComponentType.h"
#include "game/characters/npc/AnimationLogic.h"
#include "game/characters/npc/ai/Test_NavMeshAgent.h"

void RegisterNpcComponents() {
  engine::ComponentType::Register<AnimationLogic>("AnimationLogic");
  engine::ComponentType::Register<AnimationFit>("AnimationFit");
  engine::ComponentType::Register<Test_NavMeshAgent>("Test_NavMeshAgent");
}
