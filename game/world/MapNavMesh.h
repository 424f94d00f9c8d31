#pragma once
// The walkable ground of a play map for the NPCs: on the map's first frame it builds the navigation mesh from the
// ground, the walls and the solid scenery and buildings of the scene, so that monsters can chase, wander and flee.
// Trees and rocks with round colliders are left to the agents' avoidance and the physics.

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"

class MapNavMesh : public engine::Component {
 public:
  static void Describe(engine::Fields<MapNavMesh>& fields) {
    fields.Optional("LayerMask", &MapNavMesh::LayerMask);
    fields.Optional("CellSize", &MapNavMesh::CellSize);
  }

  void OnFirstFrame() override;

  /// The ground (9), the climbing walls (12) and the near, middle and far scenery (21 to 23); never the invisible
  /// scatter surface (13), which lies over the ground.
  int LayerMask = 1 << 9 | 1 << 12 | 1 << 21 | 1 << 22 | 1 << 23;
  float CellSize = 0.3f;  // metres across one cell of the walkable grid
};
