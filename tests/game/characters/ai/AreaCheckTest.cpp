/*
 * Checks AreaCheckTool::CheckInSector against a table of points around an eye that looks along +z,
 * mostly just inside or just outside a limit of reach or angle.
 */
#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "game/characters/AreaCheckTool.h"
#include "tests/support/EngineFixture.h"

#include <cmath>

namespace {

class AreaCheckTest : public testing_support::EngineFixture {};

// The angle is the full width of the sector, so 90 allows 45 degrees to either side plus the one
// degree to spare.
struct SectorCase {
  const char* what;
  engine::Vec3 target;
  float distance, angle;
  bool inside;
};

/// A point `degrees` off the forward axis (+z), turned about the vertical, at `metres`.
engine::Vec3 Off(float degrees, float metres) {
  // Zero degrees gives a point straight ahead on +z, and positive angles turn towards +x.
  float r = glm::radians(degrees);
  return {std::sin(r) * metres, 0.0f, std::cos(r) * metres};
}

TEST_F(AreaCheckTest, TheViewSectorTakesItsReachOpenAndItsAngleWithOneDegreeToSpare) {
  engine::Object* source = World().CreateObject("Eye");
  source->SetForward({0.0f, 0.0f, 1.0f});
  // Straight up is 90 degrees off the axis: 177 allows 89.5 and misses it, while 178 allows
  // exactly 90 and takes it. In the last row the distance is about 5.66 m with height counted,
  // which is beyond 5 m.
  const SectorCase cases[] = {
      {"at exactly the reach", Off(0, 5.0f), 5.0f, 90, false},
      {"just inside the reach", Off(0, 4.99f), 5.0f, 90, true},
      {"46 degrees off a 90 degree sector", Off(46, 3.0f), 5.0f, 90, true},
      {"46.5 degrees off", Off(46.5f, 3.0f), 5.0f, 90, false},
      {"straight above", {0.0f, 3.0f, 0.0f}, 5.0f, 177, false},
      {"straight above, near-full sector", {0.0f, 3.0f, 0.0f}, 5.0f, 178, true},
      {"the source's own point", {0.0f, 0.0f, 0.0f}, 0.1f, 0, true},
      {"the source's own point, no reach", {0.0f, 0.0f, 0.0f}, 0.0f, 360, false},
      {"behind, full circle", Off(180, 2.0f), 5.0f, 360, true},
      {"behind, height counts towards the reach", {0.0f, 4.0f, -4.0f}, 5.0f, 360, false},
  };
  for (const SectorCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(AreaCheckTool::CheckInSector(c.target, *source, c.distance, c.angle), c.inside);
  }
}

}  // namespace
