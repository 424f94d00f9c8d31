#include "game/world/MapNavMesh.h"

#include "engine/core/Log.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/Navigation.h"
#include "engine/object/World.h"
#include "engine/physics/PhysicsWorld.h"

void MapNavMesh::OnFirstFrame() {
  engine::Navigation* navigation = engine::Navigation::Current();
  if (!navigation) return;
  // Mesh colliders take their triangles from the renderers; make sure they are in place before reading them.
  if (engine::PhysicsWorld* physics = engine::PhysicsWorld::Current()) physics->SyncTransforms();
  engine::NavMeshSource source =
      engine::NavMeshSource::FromScene(engine::World::Current(), static_cast<uint32_t>(LayerMask));
  source.settings.cellSize = CellSize;
  if (!navigation->Build(source)) engine::Log::Warn("MapNavMesh: the map has no walkable ground");
}
