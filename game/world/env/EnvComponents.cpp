/*
 * Ties each scenery component class to the name under which it is looked up, so it has to run
 * before anything is built from those names.
 */
#include "game/world/env/EnvComponents.h"

#include "engine/object/ComponentType.h"
#include "game/world/env/BezierLine.h"
#include "game/world/env/Painting.h"
#include "game/world/env/RealTimeParticle.h"
#include "game/world/env/Seagull.h"
#include "game/world/env/UVmove.h"
#include "game/world/env/UVmovesky.h"
#include "game/world/env/WaterTest.h"

void RegisterEnvComponents() {
  // The name differs from the class: scenes say Bezier, not BezierLine.
  engine::ComponentType::Register<BezierLine>("Bezier");
  engine::ComponentType::Register<UVmove>("UVmove");
  engine::ComponentType::Register<UVmovesky>("UVmovesky");
  engine::ComponentType::Register<RealTimeParticle>("RealTimeParticle");
  engine::ComponentType::Register<Seagull>("Seagull");
  engine::ComponentType::Register<WaterTest>("WaterTest");
  engine::ComponentType::Register<Painting>("Painting");
}
