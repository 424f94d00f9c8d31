#pragma once
// What a contact reports to the components of both objects when it begins or ends.

#include "engine/math/Math.h"
#include "engine/object/Ref.h"

namespace engine {

class Object;

struct Collision {
  /// The object on the other side: the one holding its rigidbody, or the collider's own object when it has none.
  Ref<Object> other;
  /// The other object's layer when the contact was found.
  int otherLayer = 0;
  /// A point of the contact on the other object's surface, in world space.
  Vec3 point{0.0f};
  /// Unit normal of the contact, pointing from the other object towards this one.
  Vec3 normal{0.0f, 1.0f, 0.0f};
  /// This object's velocity minus the other's at the contact point, in m/s, taken BEFORE the step resolved the
  /// contact (a stone's hit speed, not the speed it bounced off with). Zero in exit reports.
  Vec3 relativeVelocity{0.0f};
  float relativeSpeed = 0.0f;
};

}  // namespace engine
