/*
 * Passes the camera's draw to the owning minimap, if set.
 */
#include "game/world/MiniMapPainter.h"

#include "game/world/MiniMapCtl.h"

void MiniMapPainter::OnWillRender(engine::Camera& camera) {
  if (Owner) Owner->Paint(camera);
}
