/*
 * Draws a random scale and roll each frame while time runs, keeping the x and y turn set in angle.
 */
#include "game/characters/combat/MuzzleFlash.h"

#include "engine/object/Object.h"
#include "engine/time/Time.h"
#include "game/core/util/RandomTools.h"

void MuzzleFlash::Describe(engine::Fields<MuzzleFlash>& fields) { fields.Optional("angle", &MuzzleFlash::angle); }

void MuzzleFlash::OnFrame() {
  if (engine::Time::TimeScale() == 0.0f) return;
  engine::Object& flash = GetObject();
  // One draw scales all three axes, so the flash keeps its proportions.
  flash.SetLocalScale(engine::Vec3(1.0f) * RandomTools::Range(kMinScale, kMaxScale));
  flash.SetLocalEulerAngles(engine::Vec3(angle.x, angle.y, RandomTools::Range(0.0f, kMaxSpin)));
}
