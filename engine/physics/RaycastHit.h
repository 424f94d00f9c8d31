#pragma once
// The nearest collider a ray met.

#include "engine/math/Math.h"
#include "engine/object/Ref.h"

namespace engine {

class Object;
class Collider;

struct RaycastHit {
  /// Where the ray met the surface, in world space. A vertical ray keeps its origin's x and z exactly.
  Vec3 point{0.0f};
  /// Unit surface normal there.
  Vec3 normal{0.0f, 1.0f, 0.0f};
  /// Metres from the ray's origin.
  float distance = 0.0f;
  /// The collider's own object and its layer.
  Ref<Object> object;
  int layer = 0;
  Ref<Collider> collider;
};

}  // namespace engine
