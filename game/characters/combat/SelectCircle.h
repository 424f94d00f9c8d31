#pragma once
// The ring on the ground round the object the player will act on next: one per play map, made from
// "Items/SelectCircle". It hangs under its target and projects down onto whatever lies beneath.

#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"
#include "game/core/SingletonVireo.h"

namespace engine {
class Decal;
}
class Obj;

class SelectCircle : public SingletonVireo<SelectCircle> {
 public:
  static constexpr float kHangHeight = 0.3f;  // metres above the target's origin

  static void Describe(engine::Fields<SelectCircle>& fields);

  /// Marks a target: the circle hangs under it, twice its radius across; none hides the circle.
  void UpdateSelectTarget(Obj* target);
  Obj* TargetObj() const { return mTargetObj.Get(); }

  engine::Ref<engine::Decal> CirclePorjector;

 private:
  engine::Ref<Obj> mTargetObj;
};
