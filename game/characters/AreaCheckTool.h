#pragma once
// Shape tests of the fighting code: is a point inside a character's view sector.

#include "engine/math/Math.h"

namespace engine {
class Object;
}

class AreaCheckTool {
 public:
  static constexpr float kSectorSlack = 1.0f;  // degrees added to half the sector's angle

  /// Closer than forwardDistance metres to source, and no more than angle / 2 + 1 degrees off its forward axis.
  static bool CheckInSector(const engine::Vec3& targetPos, const engine::Object& source, float forwardDistance,
                            float angle);
};
