// The home meadow as the physics sees it: where the ground, the scatter surface and the tutorial's fence lie.

#include "engine/object/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "tests/play/PlayFixture.h"

#include <cmath>

namespace play {
namespace {

constexpr int kGroundLayer = 9;
constexpr int kScatterLayer = 13;
// With the 200 m length below, a downward ray covers heights from 100 m to -100 m.
constexpr float kRayTop = 100.0f;     // metres: placement rays start this high
constexpr float kRayLength = 200.0f;  // metres

class HomeMapTest : public PlayFixture {
 protected:
  // Launch comes first because World() reaches through the running game; the name check then stops
  // a failed load from passing for the home map.
  void LoadHome() {
    Launch();
    World().LoadScene("map_home");
    Steps(2);
    ASSERT_EQ(World().ActiveScene().Name(), "map_home");
  }
  engine::World& World() { return mGame->GetEngine().GetWorld(); }
  /// The topmost collider straight below a point, as objects are placed.
  engine::RaycastHit Below(float x, float z) {
    // On a miss the expectation records the failure without stopping the test, and the caller gets
    // this hit as it was constructed.
    engine::RaycastHit hit;
    EXPECT_TRUE(engine::PhysicsWorld::Current()->Raycast({x, kRayTop, z}, {0, -1, 0}, kRayLength,
                                                         engine::PhysicsWorld::kAllLayers, hit))
        << "nothing under " << x << ", " << z;
    return hit;
  }
};

TEST_F(HomeMapTest, RandomResourcesFindTheirSurfaceOnOpenGrassOnlyAndFixedSpotsFindGround) {
  LoadHome();
  struct Spot {
    float x, z;
    int layer;
    const char* what;
  };
  // The ray takes in every layer, so the layer it reports is that of the topmost collider: a spot
  // expecting ground also shows that no scatter surface covers it there.
  for (Spot spot :
       {Spot{-30, -30, kScatterLayer, "the south-west meadow"}, Spot{30, -32, kScatterLayer, "the south-east meadow"},
        Spot{-22, 30, kScatterLayer, "the north-west meadow"}, Spot{0, 0, kGroundLayer, "the camp's centre"},
        Spot{-5, 4, kGroundLayer, "the rucksack's spot"}, Spot{8, 6, kGroundLayer, "the path to the gate"},
        Spot{10, 14, kGroundLayer, "the storehouse's plot"}, Spot{23.25f, 27.73f, kGroundLayer, "the gate"}}) {
    engine::RaycastHit hit = Below(spot.x, spot.z);
    EXPECT_EQ(hit.layer, spot.layer) << spot.what;
    EXPECT_LT(std::abs(hit.point.y), 3.0f) << spot.what << " lies on the meadow, not on something above it";
  }
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(HomeMapTest, TheFenceClosesTheStartFromTheZombieAndTheSiteButNotFromTheRucksackAndTheOak) {
  LoadHome();
  ASSERT_NE(World().Instantiate("Items/LockArea1"), nullptr);
  Steps(1);
  // Taken from the ground at the origin and used for both ends of each ray, so the rays run level
  // and don't follow the terrain.
  float y = Below(0, 0).point.y + 0.8f;  // a walker's waist at the start
  struct Target {
    float x, z;
    bool fenced;
    const char* what;
  };
  for (Target target : {Target{14, 4, true, "the zombie"}, Target{10, 14, true, "the storehouse site"},
                        Target{-5, 4, false, "the rucksack"}, Target{-13, 10, false, "the oak"}}) {
    engine::Vec3 to{target.x, y, target.z};
    engine::Vec3 from{0, y, 0};
    // Both ends share one height, so the flat distance is the whole way to the target: about 14.56
    // m for the zombie at (14, 4).
    float distance = std::hypot(target.x, target.z);
    engine::RaycastHit hit;
    // The mask admits layer 0 alone, so the ground on layer 9 and the scatter surface on layer 13
    // can't count as a fence.
    bool blocked = engine::PhysicsWorld::Current()->Raycast(from, to - from, distance, 1u << 0, hit);
    EXPECT_EQ(blocked, target.fenced) << target.what;
  }
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

}  // namespace
}  // namespace play
