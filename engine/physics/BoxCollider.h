#pragma once
// A box collider: walls, crates, obstacles.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  static void Describe(Fields<BoxCollider>& fields);

  Shape GetShape() const override { return Shape::Box; }
  /// Full edge lengths in metres, in the object's local space.
  const Vec3& Size() const { return mSize; }
  void SetSize(const Vec3& size);

 protected:
  bool ContainsLocal(const Vec3& point) const override;

 private:
  Vec3 mSize{1.0f};
};

}  // namespace engine
