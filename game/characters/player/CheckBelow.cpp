/*
 * Lifts the object in the late frame step, leaving x and z alone.
 */
#include "game/characters/player/CheckBelow.h"

#include "engine/object/Object.h"

void CheckBelow::OnLateFrame() {
  engine::Object& self = GetObject();
  engine::Vec3 pos = self.Position();
  if (pos.y >= kMinHeight) return;
  pos.y = kMinHeight;
  self.SetPosition(pos);
}
