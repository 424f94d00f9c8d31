/*
 * Runs small scenes through the physics world and checks where bodies come to rest, what rays hit
 * and which contact and trigger reports arrive. The fixture builds a physics world over the engine
 * for each test; helpers create objects with colliders and bodies, Steps advances the simulation,
 * and a recorder component keeps the reports for later checks. Rays are cast both between steps
 * and within a frame, because they must see changes to the scene without waiting for the next
 * step. Expected distances come from plain geometry, such as a box's centre minus its half size.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace engine;

namespace {

// These are layer numbers, not masks: a ray's mask is built as 1u << layer, so a number has to
// stay below 32.
constexpr int kGroundLayer = 9;
constexpr int kWallLayer = 12;
constexpr int kMoverLayer = 7;
constexpr int kTriggerLayer = 3;

/// Writes down every contact and trigger report its object receives.
class Recorder : public Component {
 public:
  // Exit and trigger reports fill in just the first three fields; speed and normal then keep their
  // zero defaults and say nothing about the contact. The other object's name is kept as a string
  // of its own, so an event can still be read once that object is gone.
  struct Event {
    std::string kind;
    std::string other;
    int layer = 0;
    float speed = 0;
    Vec3 normal{0.0f};
  };
  void OnCollisionEnter(const Collision& c) override {
    events.push_back({"enter", c.other->Name(), c.otherLayer, c.relativeSpeed, c.normal});
  }
  void OnCollisionExit(const Collision& c) override { events.push_back({"exit", c.other->Name(), c.otherLayer}); }
  void OnTriggerEnter(Object& other) override { events.push_back({"trigger-enter", other.Name(), other.Layer()}); }
  void OnTriggerExit(Object& other) override { events.push_back({"trigger-exit", other.Name(), other.Layer()}); }
  int Count(const std::string& kind) const {
    int n = 0;
    for (auto& e : events) n += e.kind == kind;
    return n;
  }
  // The pointer leads into the events vector, so a later report may move the storage and leave it
  // dangling; fetch it again after further steps. It is null when no event of that kind exists,
  // which is why the tests check Count before using it.
  const Event* First(const std::string& kind) const {
    for (auto& e : events)
      if (e.kind == kind) return &e;
    return nullptr;
  }
  std::vector<Event> events;
};

class PhysicsTest : public testing_support::EngineFixture {
 protected:
  // The order matters: the base class makes the engine, the component types are registered, and
  // the physics world is then built on that engine. TearDown goes the other way, so the physics
  // world never outlives the engine it was given.
  void SetUp() override {
    EngineFixture::SetUp();
    RegisterPhysicsComponents();
    mPhysics = std::make_unique<PhysicsWorld>(*mEngine);
  }
  void TearDown() override {
    mPhysics.reset();
    EngineFixture::TearDown();
  }

  Object* Make(const std::string& name, const Vec3& position, int layer = 0) {
    Object* object = World().CreateObject(name);
    object->SetPosition(position);
    object->SetLayer(layer);
    return object;
  }
  Object* Box(const std::string& name, const Vec3& position, const Vec3& size, int layer = 0) {
    Object* object = Make(name, position, layer);
    object->AddComponent<BoxCollider>()->SetSize(size);
    return object;
  }
  // The centre lies half the thickness below zero, so the top face is at y = 0 and resting heights
  // can be read straight off: a 1 m crate rests with its centre at 0.5.
  Object* Ground() { return Box("Ground", {0, -0.5f, 0}, {200, 1, 200}, kGroundLayer); }
  Rigidbody* Dynamic(Object* object, float mass = 1.0f) {
    auto* body = object->AddComponent<Rigidbody>();
    body->SetMass(mass);
    return body;
  }
  bool Ray(const Vec3& origin, const Vec3& direction, float length, uint32_t mask, RaycastHit& hit) {
    return mPhysics->Raycast(origin, direction, length, mask, hit);
  }

  std::unique_ptr<PhysicsWorld> mPhysics;
};

TEST_F(PhysicsTest, ABoxFallsOntoTheGroundRestsAndReportsTheImpact) {
  Ground();
  Object* box = Box("Crate", {0, 5, 0}, {1, 1, 1}, kMoverLayer);
  Rigidbody* body = Dynamic(box);
  auto* recorder = box->AddComponent<Recorder>();
  auto* groundRecorder = World().FindObject("Ground")->AddComponent<Recorder>();
  // Three seconds leave ample time: the crate's underside starts 4.5 m up and lands after about
  // 0.96 s, and the rest lets it settle.
  Steps(180);
  EXPECT_NEAR(box->Position().y, 0.5f, 0.02f);
  EXPECT_NEAR(box->Position().x, 0.0f, 0.01f);
  EXPECT_LT(glm::length(body->Velocity()), 0.05f);
  EXPECT_LT(Angle(box->Rotation(), Quat(1, 0, 0, 0)), 1.0f);
  // A count of exactly one also shows that the contact is not reported again on each step while
  // the crate lies there.
  ASSERT_EQ(recorder->Count("enter"), 1);
  const auto* hit = recorder->First("enter");
  EXPECT_EQ(hit->other, "Ground");
  EXPECT_EQ(hit->layer, kGroundLayer);
  EXPECT_NEAR(hit->normal.y, 1.0f, 1e-3f);
  // Falling 4.5 m gives about 9.4 m/s; the report carries the speed before the ground stopped it.
  EXPECT_NEAR(hit->speed, std::sqrt(2 * 9.81f * 4.5f), 0.5f);
  ASSERT_EQ(groundRecorder->Count("enter"), 1);
  EXPECT_EQ(groundRecorder->First("enter")->other, "Crate");
  // The normal points towards the object receiving the report, so the two sides of one contact see
  // opposite signs: up for the crate, down for the ground.
  EXPECT_NEAR(groundRecorder->First("enter")->normal.y, -1.0f, 1e-3f);
  EXPECT_NEAR(PhysicsWorld::Current()->Gravity().y, -9.81f, 1e-6f);
}

TEST_F(PhysicsTest, RaysTakeTheNearestMaskedColliderPastTriggersAndTheirStartingCollider) {
  Box("Near", {0, 0, 5}, {2, 2, 1}, kWallLayer);
  Box("Far", {0, 0, 10}, {2, 2, 1}, kGroundLayer);
  Object* trigger = Box("Mist", {0, 0, 2}, {2, 2, 1}, kWallLayer);
  trigger->GetComponent<BoxCollider>()->SetTrigger(true);
  Object* start = Make("Shell", {0, 0, 0}, kWallLayer);
  start->AddComponent<SphereCollider>()->SetRadius(1.0f);

  RaycastHit hit;
  // The direction has length 2, yet the distance comes out in metres: the ray has to normalise it
  // first. The near box's front face is at 5 - 0.5 = 4.5. The trigger at z = 2 and the sphere
  // around the origin lie before it and are both passed over.
  ASSERT_TRUE(Ray({0, 0, 0}, {0, 0, 2}, 100, PhysicsWorld::kAllLayers, hit));
  EXPECT_EQ(hit.object->Name(), "Near");
  EXPECT_EQ(hit.layer, kWallLayer);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
  EXPECT_EQ(hit.collider.Get(), World().FindObject("Near")->GetComponent<BoxCollider>());

  ASSERT_TRUE(Ray({0, 0, 0}, {0, 0, 1}, 100, 1u << kGroundLayer, hit));
  EXPECT_EQ(hit.object->Name(), "Far");
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
  EXPECT_FALSE(Ray({0, 0, 0}, {0, 0, 1}, 100, 1u << 4, hit)) << "no collider on that layer";
  // The ray ends at 4.0, before the near box's face at 4.5, so the trigger is the one thing it
  // could have reported besides its starting sphere.
  EXPECT_FALSE(Ray({0, 0, 0}, {0, 0, 1}, 4.0f, PhysicsWorld::kAllLayers, hit)) << "the trigger is no obstacle";
  EXPECT_FALSE(Ray({50, 50, 50}, {0, 1, 0}, 100, PhysicsWorld::kAllLayers, hit)) << "nothing up there";

  // A ground ray starts inside the character's own capsule and must find the ground below it.
  Ground();
  Object* player = Make("Player", {3.25f, 0.0f, -1.5f}, kMoverLayer);
  auto* capsule = player->AddComponent<CapsuleCollider>();
  capsule->SetHeight(1.8f);
  capsule->SetRadius(0.4f);
  // The height includes the round ends, so a centre at half the height puts the foot at the
  // object's origin and the top at 0.9 + 0.9 = 1.8, the point the ray from above must hit.
  capsule->SetCenter({0, 0.9f, 0});
  Dynamic(player)->SetFreezeRotation(true, false, true);
  ASSERT_TRUE(Ray({3.25f, 0.5f, -1.5f}, {0, -1, 0}, 10, PhysicsWorld::kAllLayers, hit));
  EXPECT_EQ(hit.object->Name(), "Ground");
  ASSERT_TRUE(Ray({3.25f, 3.0f, -1.5f}, {0, -1, 0}, 10, PhysicsWorld::kAllLayers, hit));
  EXPECT_EQ(hit.object->Name(), "Player") << "from outside, the capsule is in the way";
  EXPECT_NEAR(hit.point.y, 1.8f, 1e-3f);

  // A vertical ray keeps its x and z exactly (saved positions floor them).
  const Vec3 origins[] = {{12.345f, 100, -7.891f}, {-0.1f, 100, 0.3f}, {77.7f, 100, -33.3f}, {-0.7f, 100, -0.9f}};
  for (const Vec3& origin : origins) {
    ASSERT_TRUE(Ray(origin, {0, -1, 0}, 200, 1u << kGroundLayer, hit));
    EXPECT_EQ(hit.point.x, origin.x);
    EXPECT_EQ(hit.point.z, origin.z);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
  }
}

TEST_F(PhysicsTest, RaysSeeCollidersMadeMovedOrRelayeredEarlierInTheSameStep) {
  RaycastHit hit;
  int checks = 0;
  // Everything happens inside one frame, as a scene controller builds its map in one callback.
  class Builder : public Component {
   public:
    std::function<void()> run;
    void OnFrame() override {
      // The function is taken out of the member before it is called, so it runs once even if more
      // frames follow, and run is already empty while the call is under way.
      if (run) std::exchange(run, nullptr)();
    }
  };
  auto* builder = World().CreateObject("Builder")->AddComponent<Builder>();
  // The lambda captures the test's locals by reference. That holds because it runs inside the
  // Steps call below, before the test function returns.
  builder->run = [&] {
    Object* rock = Box("Rock", {5, 0, 0}, {1, 1, 1}, kWallLayer);
    ASSERT_TRUE(Ray({0, 0, 0}, {1, 0, 0}, 20, 1u << kWallLayer, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    rock->SetPosition({8, 0, 0});
    ASSERT_TRUE(Ray({0, 0, 0}, {1, 0, 0}, 20, 1u << kWallLayer, hit));
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    rock->SetLayer(kGroundLayer);
    EXPECT_FALSE(Ray({0, 0, 0}, {1, 0, 0}, 20, 1u << kWallLayer, hit));
    EXPECT_TRUE(Ray({0, 0, 0}, {1, 0, 0}, 20, 1u << kGroundLayer, hit));
    // Scaling by 4 gives a half size of 2 about the centre at x = 8, so the near face comes
    // forward to 6.
    rock->SetLocalScale({4, 4, 4});
    ASSERT_TRUE(Ray({0, 0, 0}, {1, 0, 0}, 20, 1u << kGroundLayer, hit));
    EXPECT_NEAR(hit.distance, 6.0f, 1e-3f);
    rock->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Ray({0, 0, 0}, {1, 0, 0}, 20, PhysicsWorld::kAllLayers, hit)) << "a switched-off collider";
    // A failed ASSERT inside the lambda returns from the lambda alone and not from the test.
    // Reaching this line is what the final check on the count confirms, and it would also catch a
    // callback that was never run.
    ++checks;
  };
  Steps(1);
  EXPECT_EQ(checks, 1);
}

TEST_F(PhysicsTest, RaysFollowEveryWayAColliderMovesWhileManyOthersStandStill) {
  // Still scenery well away from the lanes the rays run along (+x at each lane's z), as a map has it.
  for (int i = 0; i < 300; ++i) {
    // Ten rows of thirty stones fill x from -45 to 42 and z from 100 to 127, beyond the lanes, the
    // last of which is at z = 80.
    const int row = i / 30, column = i % 30;
    Box("Stone" + std::to_string(i), {static_cast<float>(column) * 3 - 45, 0, 100 + static_cast<float>(row) * 3},
        {1, 1, 1}, kGroundLayer);
  }
  Object* cart = Make("Cart", {5, 0, 0});
  Object* crate = Box("Crate", {5, 0, 0}, {1, 1, 1}, kWallLayer);
  // SetParent keeps the world position here: the crate stays at x = 5 and does not become offset
  // by the cart's own 5. Its local offset is therefore zero, and scaling the cart later grows it
  // in place.
  crate->SetParent(cart);
  Object* post = Box("Post", {6, 0, 20}, {1, 1, 1}, kWallLayer);
  auto* knob = post->AddComponent<SphereCollider>();
  knob->SetRadius(0.5f);
  // The sphere's centre is 3 m along z from the post, so it has a lane of its own at z = 23, clear
  // of the box, which ends at z = 20.5. A ray there shows whether both colliders of one object
  // followed a move.
  knob->SetCenter({0, 0, 3});
  Object* loose = Box("Loose", {4, 0, 40}, {1, 1, 1}, kWallLayer);
  // A body of two parts on two layers: a ray for the far part's layer passes the near one.
  Object* sled = Make("Sled", {0, 0, 60});
  Box("Front", {7, 0, 60}, {1, 1, 1}, kWallLayer)->SetParent(sled);
  Box("Back", {9, 0, 60}, {1, 1, 1}, kGroundLayer)->SetParent(sled);
  Rigidbody* runners = Dynamic(sled);
  // Being kinematic and without gravity, the sled holds its place through the steps, so its parts
  // move only when a case moves it.
  runners->SetKinematic(true);
  runners->SetUseGravity(false);
  Object* gone = Box("Gone", {5, 0, 80}, {1, 1, 1}, kWallLayer);
  // A floating body the physics writes back every step, under a parent moved by hand.
  Object* raft = Make("Raft", {0, 0, -20});
  Object* drifter = Box("Drifter", {5, 0, -20}, {1, 1, 1}, kWallLayer);
  drifter->SetParent(raft);
  Dynamic(drifter)->SetUseGravity(false);

  // One row is a change followed by a ray along +x from x = 0 at the given lane. The rows share
  // one scene and their changes add up, so their order matters: reordering or removing one alters
  // the distances expected further down.
  struct Case {
    const char* what;
    std::function<void()> change;
    float lane;
    uint32_t mask;
    const char* hits;  // nullptr: nothing
    float distance;
  };
  const uint32_t wall = 1u << kWallLayer, ground = 1u << kGroundLayer;
  const Case cases[] = {
      {"a child's collider before anything moves", [] {}, 0, wall, "Crate", 4.5f},
      {"its parent moved",
       [&] {
         cart->SetPosition({9, 0, 0});
       },
       0, wall, "Crate", 8.5f},
      {"its parent grown",
       [&] {
         // The crate is now 2 m wide around x = 9, so its near face is at 9 - 1 = 8.
         cart->SetLocalScale({2, 2, 2});
       },
       0, wall, "Crate", 8.0f},
      {"two colliders of one object moved: the box",
       [&] {
         post->SetPosition({10, 0, 20});
       },
       20, wall, "Post", 9.5f},
      {"and the sphere set off its centre", [] {}, 23, wall, "Post", 9.5f},
      {"a collider put under a parent that then moves",
       [&] {
         // By now the cart stands at 9 with scale 2. Parenting keeps the box at x = 4 and at its
         // own size; the cart's move from 9 to 11 then takes it to 6, and the face is at 6 - 0.5 =
         // 5.5.
         loose->SetParent(cart);
         cart->SetPosition({11, 0, 0});
       },
       40, wall, "Loose", 5.5f},
      {"a body's near part", [] {}, 60, wall, "Front", 6.5f},
      {"a body's far part, past the near one", [] {}, 60, ground, "Back", 8.5f},
      {"the body moved",
       [&] {
         // The whole body shifts by 5, taking the back part from 9 to 14 and its face to 13.5.
         sled->SetPosition({5, 0, 60});
       },
       60, ground, "Back", 13.5f},
      {"a floating body", [] {}, -20, wall, "Drifter", 4.5f},
      {"its parent moved after a step wrote the body back",
       [&] {
         // The drifter follows its parent from 5 to 8, so the face is at 7.5. A step has written
         // the body's own position back before this, and that stored position must not win over
         // the parent's move.
         raft->SetPosition({3, 0, -20});
       },
       -20, wall, "Drifter", 7.5f},
      {"a collider moved and then switched off",
       [&] {
         gone->SetPosition({7, 0, 80});
         gone->GetComponent<BoxCollider>()->SetEnabled(false);
         // This move comes while the collider is off. The next row switches it on and expects 3 -
         // 0.5 = 2.5, so neither 5 nor the passing position 7 may be left over.
         gone->SetPosition({3, 0, 80});
       },
       80, PhysicsWorld::kAllLayers, nullptr, 0},
      {"switched on again where it stands now", [&] { gone->GetComponent<BoxCollider>()->SetEnabled(true); }, 80,
       PhysicsWorld::kAllLayers, "Gone", 2.5f},
      {"moved and destroyed in one frame",
       [&] {
         gone->SetPosition({6, 0, 80});
         World().Destroy(gone);
         Steps(1);
       },
       80, PhysicsWorld::kAllLayers, nullptr, 0},
  };
  for (const Case& c : cases) {
    c.change();
    RaycastHit hit;
    // The ray comes straight after the change, with no step between the two except where the
    // change makes one itself.
    bool found = Ray({0, 0, c.lane}, {1, 0, 0}, 50, c.mask, hit);
    if (!c.hits) {
      EXPECT_FALSE(found) << c.what;
      // Rows that expect nothing also skip the step below. The collider is therefore switched on
      // again in the next row without a step since it was switched off.
      continue;
    }
    ASSERT_TRUE(found) << c.what;
    EXPECT_EQ(hit.object->Name(), c.hits) << c.what;
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.what;
    // The same after a step, in which the body and the scenery are matched again.
    Steps(1);
    ASSERT_TRUE(Ray({0, 0, c.lane}, {1, 0, 0}, 50, c.mask, hit)) << c.what;
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.what;
  }
}

TEST_F(PhysicsTest, MeshCollidersTakeTrianglesFromCodeOrFromTheMeshSource) {
  // A 20 m square of ground in two triangles, one metre up.
  std::vector<Vec3> square = {{-10, 1, -10}, {10, 1, -10}, {10, 1, 10}, {-10, 1, 10}};
  // Both triangles are wound so that their normals point up, towards the rays and the ball that
  // come from above. Their shared edge runs from corner 0 to corner 2, straight under the ball
  // dropped at the origin.
  std::vector<uint32_t> indices = {0, 2, 1, 0, 3, 2};
  Object* ground = Make("Hill", {0, 0, 0}, kGroundLayer);
  ground->AddComponent<MeshCollider>()->SetTriangles(square, indices);
  RaycastHit hit;
  ASSERT_TRUE(Ray({2, 10, 3}, {0, -1, 0}, 20, PhysicsWorld::kAllLayers, hit));
  EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
  EXPECT_EQ(hit.object->Name(), "Hill");

  auto shared = std::make_shared<TriangleMesh>();
  shared->positions = square;
  shared->indices = indices;
  // The source is set for the class as a whole, so it answers by object name and returns null for
  // others. It has to be in place before the component is added, and it is cleared right
  // afterwards so that it does not reach into other tests. The ray below still hits, so the
  // collider has its triangles by then.
  MeshCollider::SetMeshSource([shared](const Object& object) {
    return object.Name() == "Drawn" ? shared : std::shared_ptr<const TriangleMesh>();
  });
  Object* drawn = Make("Drawn", {30, 0, 0});
  drawn->SetLocalScale({1, 2, 1});
  drawn->AddComponent<MeshCollider>();
  MeshCollider::SetMeshSource(nullptr);
  ASSERT_TRUE(Ray({30, 10, 0}, {0, -1, 0}, 20, PhysicsWorld::kAllLayers, hit));
  EXPECT_NEAR(hit.point.y, 2.0f, 1e-4f) << "scaled with its object";

  // A ball dropped on the mesh comes to rest on it.
  Object* ball = Make("Ball", {0, 4, 0});
  ball->AddComponent<SphereCollider>()->SetRadius(0.25f);
  Dynamic(ball);
  Steps(120);
  // The surface is at y = 1 and the radius is 0.25, so the centre rests at 1.25.
  EXPECT_NEAR(ball->Position().y, 1.25f, 0.03f);
}

TEST_F(PhysicsTest, ATrunkPushedHighForOneStepTopples) {
  Ground();
  auto makeTrunk = [&](const std::string& name, float x) {
    Object* trunk = Make(name, {x, 0, 0});
    auto* capsule = trunk->AddComponent<CapsuleCollider>();
    capsule->SetHeight(10.0f);
    capsule->SetRadius(0.4f);
    capsule->SetCenter({0, 5, 0});
    auto* body = Dynamic(trunk, 1.0f);
    // The trunks start out kinematic and are released together just before the push, so the ten
    // steps before it cannot tip either of them.
    body->SetKinematic(true);
    return trunk;
  };
  Object* pushed = makeTrunk("Felled", 0);
  Object* left = makeTrunk("Standing", -20);
  Steps(10);
  EXPECT_NEAR(pushed->Position().y, 0.0f, 1e-4f) << "kinematic trunks stand still";
  for (Object* trunk : {pushed, left}) trunk->GetComponent<Rigidbody>()->SetKinematic(false);
  // The force acts 8 m up while the centre of mass is at 5 m. That lever of 3 m makes the trunk
  // turn as well as slide. The force lasts for one step and gravity does the rest.
  pushed->GetComponent<Rigidbody>()->AddForceAtPosition({100, 0, 0}, pushed->Position() + Vec3(0, 8, 0));
  Steps(300);
  float tilt = Angle(pushed->Up(), axis::Up);
  EXPECT_GT(tilt, 70.0f) << "the trunk should lie on the ground";
  // A trunk lying flat has its centre of mass about 5 m from its foot, so more than 4 m along +x
  // means it fell that way and not backwards or sideways.
  EXPECT_GT(pushed->GetComponent<Rigidbody>()->WorldCenterOfMass().x, 4.0f) << "it fell the way it was pushed";
  EXPECT_LT(Angle(left->Up(), axis::Up), 1.0f) << "an unpushed trunk stays up";
}

TEST_F(PhysicsTest, AStoneThrownAt25MetresASecondStopsAtAThinWall) {
  Object* wall = Box("Fence", {0, 1, 6}, {4, 4, 0.05f}, kWallLayer);
  auto* wallRecorder = wall->AddComponent<Recorder>();
  Object* stone = Make("Stone", {0, 1, 0}, kMoverLayer);
  stone->AddComponent<SphereCollider>()->SetRadius(0.08f);
  Rigidbody* body = Dynamic(stone, 0.5f);
  body->SetUseGravity(false);
  auto* recorder = stone->AddComponent<Recorder>();
  Steps(1);
  body->Teleport({0, 1, 0.3f});  // a start from which unswept steps would skip the wall
  // A step at this speed covers about 0.417 m. From z = 0.3 the stone would stand at 5.717 after
  // 13 steps and at 6.133 after 14. It overlaps the fence only between 5.895 and 6.105, so a test
  // of end positions alone would miss it.
  body->SetVelocity({0, 0, 25});
  Steps(60);
  EXPECT_LT(stone->Position().z, 6.0f) << "the stone passed through the wall";
  ASSERT_GE(recorder->Count("enter"), 1);
  const auto* hit = recorder->First("enter");
  EXPECT_EQ(hit->other, "Fence");
  EXPECT_EQ(hit->layer, kWallLayer);
  EXPECT_GT(hit->speed, 24.0f) << "the speed before the wall took it";
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-2f);
  ASSERT_GE(wallRecorder->Count("enter"), 1);
  EXPECT_EQ(wallRecorder->First("enter")->layer, kMoverLayer);
}

TEST_F(PhysicsTest, TriggersReportEnterAndExitWithTheOthersLayer) {
  Object* zone = Box("Trap", {0, 0, 0}, {2, 2, 2}, kTriggerLayer);
  zone->GetComponent<BoxCollider>()->SetTrigger(true);
  auto* zoneRecorder = zone->AddComponent<Recorder>();
  Box("Rock", {0.5f, 0, 0}, {1, 1, 1}, kWallLayer);  // scenery lying in the trap never reports

  Object* walker = Make("Walker", {-5, 0, 0}, kMoverLayer);
  walker->AddComponent<SphereCollider>()->SetRadius(0.3f);
  Dynamic(walker)->SetKinematic(true);
  auto* walkerRecorder = walker->AddComponent<Recorder>();

  // The walker goes from x = -5 to 5 in steps of 0.1 m. With its radius of 0.3 it meets the trap
  // at about -1.3 and leaves it at about 1.3, so at i = 50 it is in the middle: entered once and
  // not yet out.
  for (int i = 0; i <= 100; ++i) {
    walker->SetPosition({-5.0f + 0.1f * i, 0, 0});
    Steps(1);
    if (i == 50) {
      EXPECT_EQ(zoneRecorder->Count("trigger-enter"), 1);
      EXPECT_EQ(zoneRecorder->Count("trigger-exit"), 0);
    }
  }
  // Exactly two events means that the rock, which lies in the trap throughout, is not reported.
  ASSERT_EQ(zoneRecorder->events.size(), 2u);
  EXPECT_EQ(zoneRecorder->events[0].kind, "trigger-enter");
  EXPECT_EQ(zoneRecorder->events[0].other, "Walker");
  EXPECT_EQ(zoneRecorder->events[0].layer, kMoverLayer);
  EXPECT_EQ(zoneRecorder->events[1].kind, "trigger-exit");
  // The walker also passes through the rock on its way, but a kinematic body against still scenery
  // gives no contact report, so its list holds just the trap's two events.
  ASSERT_EQ(walkerRecorder->events.size(), 2u);
  EXPECT_EQ(walkerRecorder->events[0].kind, "trigger-enter");
  EXPECT_EQ(walkerRecorder->events[0].layer, kTriggerLayer);
  EXPECT_EQ(walkerRecorder->events[1].kind, "trigger-exit");

  // Walking back in and switching the walker's collider off inside the trap still closes the overlap.
  walker->SetPosition({0, 0, 0});
  Steps(1);
  EXPECT_EQ(zoneRecorder->Count("trigger-enter"), 2);
  walker->GetComponent<SphereCollider>()->SetEnabled(false);
  Steps(1);
  EXPECT_EQ(zoneRecorder->Count("trigger-exit"), 2);

  // A moving body's own trigger (a sensor) meets a trigger in the scenery too.
  Object* pool = Box("Pool", {30, 0, 0}, {2, 2, 2}, kTriggerLayer);
  pool->GetComponent<BoxCollider>()->SetTrigger(true);
  auto* poolRecorder = pool->AddComponent<Recorder>();
  Object* sensor = Make("Sensor", {25, 0, 0}, kMoverLayer);
  sensor->AddComponent<SphereCollider>()->SetTrigger(true);
  Dynamic(sensor)->SetKinematic(true);
  // The sensor spends one step outside first, so the move that follows is a real entry into the
  // pool.
  Steps(1);
  sensor->SetPosition({30, 0, 0});
  Steps(1);
  ASSERT_EQ(poolRecorder->Count("trigger-enter"), 1);
  EXPECT_EQ(poolRecorder->First("trigger-enter")->other, "Sensor");
}

TEST_F(PhysicsTest, BrokenInputDoesNoHarm) {
  Ground();
  Object* box = Box("Crate", {0, 3, 0}, {1, 1, 1});
  Rigidbody* body = Dynamic(box);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Each of these calls carries a value that is not finite and has to be dropped whole, as with
  // the good force at a NaN point. A single NaN let into the body's state would spread to its
  // position, and the crate would not land at 0.5 below.
  body->SetVelocity({nan, 0, 0});
  body->SetAngularVelocity({0, inf, 0});
  body->AddForce({inf, 0, 0});
  body->AddForceAtPosition({1, 0, 0}, {nan, 0, 0});
  body->Teleport({nan, 0, 0});

  // An object whose world transform overflows: its collider waits instead of poisoning the world.
  Object* giant = Box("Giant", {1e30f, 0, 0}, {1, 1, 1});
  Object* child = Box("Child", {1e30f, 0, 0}, {1, 1, 1});
  // Passing false keeps the child's local position of 1e30. Scaled by the giant's 1e30 it would be
  // 1e60, far above the largest float of about 3.4e38, so the child's world position becomes
  // infinite.
  child->SetParent(giant, false);
  giant->SetLocalScale({1e30f, 1e30f, 1e30f});

  RaycastHit hit;
  EXPECT_FALSE(Ray({0, 10, 0}, {0, 0, 0}, 10, PhysicsWorld::kAllLayers, hit)) << "no direction";
  EXPECT_FALSE(Ray({0, 10, 0}, {0, -1, 0}, 0, PhysicsWorld::kAllLayers, hit)) << "no length";
  EXPECT_FALSE(Ray({0, 10, 0}, {0, -1, 0}, -5, PhysicsWorld::kAllLayers, hit));
  EXPECT_FALSE(Ray({0, 10, 0}, {0, -1, 0}, nan, PhysicsWorld::kAllLayers, hit));
  EXPECT_FALSE(Ray({nan, 10, 0}, {0, -1, 0}, 10, PhysicsWorld::kAllLayers, hit));
  EXPECT_FALSE(Ray({0, 10, 0}, {inf, -1, 0}, 10, PhysicsWorld::kAllLayers, hit));
  // Unlike a NaN length, an infinite one is accepted and shortened to something finite. The ray
  // starts at x = 2, z = 2 to miss the crate.
  EXPECT_TRUE(Ray({2, 10, 2}, {0, -1, 0}, inf, PhysicsWorld::kAllLayers, hit)) << "an endless ray is cut";

  Steps(120);
  EXPECT_NEAR(box->Position().y, 0.5f, 0.02f) << "the crate fell as if nothing had happened";
  EXPECT_TRUE(IsFinite(body->Velocity()));
  EXPECT_TRUE(Ray({2, 10, 2}, {0, -1, 0}, 20, PhysicsWorld::kAllLayers, hit));
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
}

/// Drives its body the way the player's controller does: each physics step it pulls the velocity towards a target.
class Walker : public Component {
 public:
  void OnPhysicsStep() override {
    // This needs a Rigidbody on the same object, as the pointer is used unchecked.
    auto* body = GetObject().GetComponent<Rigidbody>();
    // The pull is an acceleration, so the body's mass does not matter. With sixty steps a second
    // it closes 50 / 60, about 83 %, of the gap per step; a gain above 120 would overshoot by more
    // than the gap and grow without end. It works on y too, so with a target of zero a fall levels
    // off near 9.81 / 50 = 0.2 m/s.
    body->AddForce((target - body->Velocity()) * kPull, ForceMode::Acceleration);
    body->SetAngularVelocity({0, turn, 0});
  }
  static constexpr float kPull = 50.0f;  // per second
  Vec3 target{0.0f};
  float turn = 0.0f;  // radians per second
};

TEST_F(PhysicsTest, ACapsuleDrivenByTargetVelocitiesWalksUprightAndTurnsAboutYOnly) {
  Ground();
  Object* player = Make("Player", {0, 0.01f, 0}, kMoverLayer);
  auto* capsule = player->AddComponent<CapsuleCollider>();
  capsule->SetHeight(1.8f);
  capsule->SetRadius(0.4f);
  capsule->SetCenter({0, 0.9f, 0});
  capsule->SetFriction(0.0f);  // a character slides; its controller alone sets its speed
  // Turning about x and z is locked, which keeps the capsule upright, while y stays free so that
  // the walker can turn it.
  Dynamic(player, 60.0f)->SetFreezeRotation(true, false, true);
  auto* walker = player->AddComponent<Walker>();
  Steps(30);
  walker->target = {0, 0, 3};
  Steps(120);
  EXPECT_NEAR(player->GetComponent<Rigidbody>()->Velocity().z, 3.0f, 0.01f);
  // Two seconds at 3 m/s make 6 m; the tolerance covers the short time needed to get up to speed.
  EXPECT_NEAR(player->Position().z, 6.0f, 0.3f);
  EXPECT_NEAR(player->Position().y, 0.0f, 0.02f) << "its foot stays on the ground";
  EXPECT_LT(Angle(player->Up(), axis::Up), 0.5f) << "friction must not tip it over";
  walker->target = Vec3(0.0f);
  walker->turn = kPi / 2;
  Steps(60);
  EXPECT_NEAR(player->EulerAngles().y, 90.0f, 2.0f) << "a quarter turn in one second";
  EXPECT_LT(Angle(player->Up(), axis::Up), 0.5f);

  // Objects that collide with it bounce and roll.
  Object* ball = Make("Ball", {5, 2, 0});
  auto* sphere = ball->AddComponent<SphereCollider>();
  sphere->SetRadius(0.2f);
  sphere->SetBounciness(0.9f);
  Rigidbody* ballBody = Dynamic(ball);
  float highestAfterBounce = 0;
  bool bounced = false;
  for (int i = 0; i < 90; ++i) {
    Steps(1);
    // The heights count only once the ball is clearly on its way up, otherwise its starting height
    // of 2 m would pass as a bounce.
    if (ballBody->Velocity().y > 1.0f) bounced = true;
    if (bounced) highestAfterBounce = std::max(highestAfterBounce, ball->Position().y);
  }
  // The ball falls 1.8 m before touching down. A bounciness of 0.9 returns 0.81 of that, about
  // 1.46 m, which puts the centre near 1.66; a clearly lower bounciness for the pair would stay
  // under 1.4.
  EXPECT_GT(highestAfterBounce, 1.4f) << "the bouncier side counts: dull ground does not deaden a ball";
  Steps(240);
  ballBody->SetVelocity({2, 0, 0});
  Steps(30);
  EXPECT_GT(ball->Position().x, 5.5f);
  // Rolling towards +x means spinning about -z at speed over radius, here about 2 / 0.2 = 10
  // radians per second.
  EXPECT_NEAR(ballBody->AngularVelocity().z, -ballBody->Velocity().x / 0.2f, 1.0f) << "it rolls instead of sliding";
}

/// A small pile: crates dropped on each other, a rolling ball and a thrown stone.
std::vector<float> RunPile(engine::World& world, const std::function<void(int)>& steps) {
  Object* ground = world.CreateObject("Ground");
  ground->SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->SetSize({50, 1, 50});
  std::vector<Object*> bodies;
  for (int i = 0; i < 8; ++i) {
    Object* crate = world.CreateObject("Crate");
    // The crates are spread slightly and turned by different angles, so they knock each other
    // about instead of forming a neat tower: crate 4 starts at x = 0.3, y = 5.4, z = 0, turned by
    // 68 degrees. The offsets depend on the index alone, so both runs begin alike.
    crate->SetPosition({0.3f * (i % 3), 1.0f + 1.1f * i, 0.2f * (i % 2)});
    crate->SetEulerAngles({0, 17.0f * i, 0});
    crate->AddComponent<BoxCollider>();
    crate->AddComponent<Rigidbody>();
    bodies.push_back(crate);
  }
  Object* ball = world.CreateObject("Ball");
  ball->SetPosition({-5, 0.5f, 0});
  auto* sphere = ball->AddComponent<SphereCollider>();
  sphere->SetBounciness(0.6f);
  ball->AddComponent<Rigidbody>()->SetVelocity({6, 4, 1});
  bodies.push_back(ball);
  steps(300);
  // The result is plain numbers and not object pointers, because the first world is gone by the
  // time the runs are compared. Nine bodies of seven values each give 63 floats in order of
  // creation.
  std::vector<float> out;
  for (Object* body : bodies) {
    Vec3 p = body->Position();
    Quat q = body->Rotation();
    out.insert(out.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
  }
  return out;
}

TEST_F(PhysicsTest, TwoRunsWithTheSameInputMatchExactly) {
  auto first = RunPile(World(), [&](int n) { Steps(n); });
  // A fresh engine and physics world for the second run.
  mPhysics.reset();
  mEngine.reset();
  mEngine = std::make_unique<engine::Engine>(*mHost);
  mPhysics = std::make_unique<PhysicsWorld>(*mEngine);
  auto second = RunPile(World(), [&](int n) { Steps(n); });
  ASSERT_EQ(first.size(), second.size());
  // The comparison is exact on purpose: a tiny difference in one step grows with each collision,
  // so a tolerance would hide a dependence on something other than the input. A NaN fails as well,
  // since it does not equal itself.
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "value " << i;
  // Index 1 is the first crate's height. Being above zero, it shows that the pile landed on the
  // ground, and that the runs do not match merely because both fell through it.
  EXPECT_GT(first[1], 0.0f);
}

}  // namespace
