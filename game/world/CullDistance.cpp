#include "game/world/CullDistance.h"

#include "engine/render/Camera.h"

void CullDistance::OnCreate() {
  // The engine always culls per layer by a sphere round the camera, so only the distances need handing over.
  if (auto* camera = GetObject().GetComponent<engine::Camera>()) camera->LayerCullDistances = distances;
}
