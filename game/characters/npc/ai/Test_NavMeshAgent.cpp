/*
 * Polls setkey each frame and, when it is pressed, overwrites LastPoint with a freshly drawn point
 * at height 0. Earlier points are not kept, and nav is only a template field here.
 */
#include "game/characters/npc/ai/Test_NavMeshAgent.h"

#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "game/core/util/RandomTools.h"

void Test_NavMeshAgent::Describe(engine::Fields<Test_NavMeshAgent>& fields) {
  fields.Optional("setkey", &Test_NavMeshAgent::setkey);
  fields.Optional("nav", &Test_NavMeshAgent::nav);
}

void Test_NavMeshAgent::OnFrame() {
  if (!engine::Input::Instance().KeyPressed(setkey)) return;
  int x = RandomTools::Range(-10, 10);
  int z = RandomTools::Range(-10, 10);
  LastPoint = engine::Vec3(static_cast<float>(x), 0.0f, static_cast<float>(z));
}
