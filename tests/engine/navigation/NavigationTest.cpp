/*
 * Builds navigation meshes from hand-made geometry or from a scene's colliders, then checks mesh
 * queries and the walking of agents step by step. A mesh has to be built before agents can be
 * placed on it, and they take their places while the engine steps, not when the component is
 * added. Distances in the checks follow from the radius and stopping distance given to the agents
 * and from the clearance the mesh keeps around obstacles. The last test replaces the whole engine
 * to show that equal input gives bit-for-bit equal movement.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriangleMesh.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

#include <cmath>
#include <limits>
#include <vector>

using namespace engine;

namespace {

constexpr float kHalfFloor = 20.0f;  // metres from the middle to the floor's edge
constexpr int kScenery = 3;          // layers
constexpr int kCharacters = 30;

/// A flat square floor at height 0 in two triangles.
NavMeshSource Floor(float slope = 0.0f) {
  // Height is slope times x, so a slope of 0.2 runs from -4 at one edge to 4 at the other.
  NavMeshSource source;
  float h = kHalfFloor;
  source.positions = {{-h, -h * slope, -h}, {h, h * slope, -h}, {h, h * slope, h}, {-h, -h * slope, h}};
  // Both triangles are wound so that the cross product of their edges points up.
  source.indices = {0, 2, 1, 0, 3, 2};
  return source;
}

class NavigationTest : public testing_support::EngineFixture {
 protected:
  // The component types are registered before a test adds any, and Navigation comes last because
  // it is constructed on the running engine.
  void SetUp() override {
    EngineFixture::SetUp();
    RegisterPhysicsComponents();
    RegisterNavigationComponents();
    mNavigation = std::make_unique<Navigation>(*mEngine);
  }
  // Navigation was constructed on the engine, so it is destroyed before the base class tears down.
  void TearDown() override {
    mNavigation.reset();
    EngineFixture::TearDown();
  }

  // The radius of 0.4 and stopping distance of 0.8 set here are what the tests' arrival tolerances
  // are worked out from.
  NavAgent* Agent(const std::string& name, const Vec3& position, float speed = 3.5f) {
    Object* object = World().CreateObject(name);
    object->SetPosition(position);
    auto* agent = object->AddComponent<NavAgent>();
    agent->SetSpeed(speed);
    agent->SetRadius(0.4f);
    agent->SetStoppingDistance(0.8f);
    return agent;
  }

  std::unique_ptr<Navigation> mNavigation;
};

TEST_F(NavigationTest, AnAgentWalksRoundAWallToItsGoalAndFacesItsWay) {
  // Built from the scene's colliders: a floor slab and a wall 20 m long across the way.
  Object* floor = World().CreateObject("Floor");
  // The slab is 1 m thick, so a centre at -0.5 puts its top at height 0.
  floor->SetPosition({0, -0.5f, 0});
  floor->AddComponent<BoxCollider>()->SetSize({2 * kHalfFloor, 1, 2 * kHalfFloor});
  Object* wall = World().CreateObject("Wall");
  wall->SetPosition({0, 1, 0});
  wall->AddComponent<BoxCollider>()->SetSize({20, 2, 1});
  ASSERT_TRUE(mNavigation->Build(NavMeshSource::FromScene(World(), 0xffffffffu)));

  NavAgent* agent = Agent("Boar", {0, 0, -5});
  Object& boar = agent->GetObject();
  const Vec3 goal(0, 0, 5);
  ASSERT_TRUE(agent->SetDestination(goal));
  float widest = 0;
  bool crossedThroughWall = false;
  int facingChecks = 0;
  // Twenty seconds at 60 steps a second, ample for the detour round the wall at 3.5 m/s.
  for (int i = 0; i < 60 * 20; ++i) {
    float zBefore = boar.Position().z;
    Steps(1);
    Vec3 p = boar.Position();
    widest = std::max(widest, std::fabs(p.x));
    // The wall covers x from -10 to 10 at z = 0, so a change of the sign of z inside that span
    // means the agent went through it.
    if ((zBefore < 0) != (p.z < 0) && std::fabs(p.x) < 10.0f) crossedThroughWall = true;
    Vec3 v = agent->Velocity();
    // A slow agent's velocity has no dependable heading, so facing is compared only above 1 m/s.
    if (std::hypot(v.x, v.z) > 1.0f) {
      EXPECT_LT(std::fabs(DeltaAngle(Heading(boar.Forward()), Heading(v))), 1.0f) << "it turns at once";
      ++facingChecks;
    }
  }
  EXPECT_FALSE(crossedThroughWall);
  EXPECT_GT(widest, 10.0f) << "the way round passes an end of the wall";
  // Without this count the facing check could pass by never having run.
  EXPECT_GT(facingChecks, 60);
  EXPECT_LE(glm::distance(boar.Position(), goal), 0.8f + 0.05f);
  EXPECT_NEAR(boar.Position().y, 0.0f, 0.15f) << "it walks on the ground";
  EXPECT_LT(glm::length(agent->Velocity()), 0.01f) << "it stands once inside its stopping distance";
  // Arriving does not drop the path; it stays, with the remaining distance inside the stopping
  // distance.
  EXPECT_TRUE(agent->HasPath());
  EXPECT_LE(agent->RemainingDistance(), 0.8f);
}

TEST_F(NavigationTest, SamplingAndMeshRaysAnswerOnTheGround) {
  NavMeshSource source = Floor();
  // The box is given by centre, full size and rotation: it covers x from -10 to 10, y from 0 to 2
  // and z from -0.5 to 0.5.
  source.boxes.push_back({{0, 1, 0}, {20, 2, 1}, Quat(1, 0, 0, 0)});
  ASSERT_TRUE(mNavigation->Build(source));
  Vec3 nearest;
  // Without a third argument the search reaches only about 0.1 m up or down, which the 0.05 here
  // stays within.
  EXPECT_TRUE(mNavigation->SamplePosition({3, 0.05f, 3}, nearest));
  EXPECT_NEAR(nearest.y, 0.0f, 0.1f);
  EXPECT_NEAR(nearest.x, 3.0f, 1e-4f);
  EXPECT_FALSE(mNavigation->SamplePosition({3, 0.6f, 3}, nearest)) << "more than 0.1 m above the ground";
  EXPECT_FALSE(mNavigation->SamplePosition({0, 2.0f, 0}, nearest)) << "the top of an obstacle is no ground";
  EXPECT_FALSE(mNavigation->SamplePosition({0, 0, 0}, nearest)) << "inside the obstacle";
  EXPECT_TRUE(mNavigation->SamplePosition({3, 0.5f, 3}, nearest, 1.0f)) << "a wider search reaches down";
  EXPECT_FALSE(mNavigation->SamplePosition({100, 0, 100}, nearest));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(mNavigation->SamplePosition({nan, 0, 0}, nearest));

  Vec3 stop;
  EXPECT_TRUE(mNavigation->Raycast({0, 0, -5}, {0, 0, 5}, stop)) << "the obstacle is in the way";
  // The near face is at -0.5 and the mesh keeps 0.4 clear of it, so the cast ends near -0.9.
  EXPECT_NEAR(stop.z, -0.5f - 0.4f, 0.25f) << "it stops a radius short of the obstacle";
  EXPECT_NEAR(stop.x, 0.0f, 1e-3f);
  EXPECT_NEAR(stop.y, 0.0f, 0.1f);
  // False means nothing was hit, and the stop is then the end point itself.
  EXPECT_FALSE(mNavigation->Raycast({-15, 0, -5}, {-15, 0, 5}, stop)) << "past the obstacle's end";
  EXPECT_NEAR(stop.x, -15.0f, 1e-4f);
  EXPECT_NEAR(stop.z, 5.0f, 1e-4f);
  EXPECT_TRUE(mNavigation->Raycast({100, 0, 0}, {0, 0, 0}, stop)) << "starting off the mesh blocks at once";
  EXPECT_EQ(stop, Vec3(100, 0, 0));
  // A start that is not a number answers false, unlike a start off the mesh, so false alone does
  // not prove that the way is clear.
  EXPECT_FALSE(mNavigation->Raycast({nan, 0, 0}, {0, 0, 0}, stop));

  // On a slope the cast keeps the start's height, and still answers a point on the ground.
  ASSERT_TRUE(mNavigation->Build(Floor(0.2f)));
  // The ground is at -1 under the start and at 1 under the end. The end is asked for at -1, two
  // metres below the surface, yet the stop comes back on the ground.
  EXPECT_FALSE(mNavigation->Raycast({-5, -1, 0}, {5, -1, 0}, stop));
  EXPECT_NEAR(stop.x, 5.0f, 1e-4f);
  EXPECT_NEAR(stop.y, 1.0f, 0.15f);
}

TEST_F(NavigationTest, RoundCollidersAndStillBodiesAreCutOutOfTheSceneButCharactersAreNot) {
  auto make = [&](const std::string& name, const Vec3& at, int layer = kScenery) {
    Object* object = World().CreateObject(name);
    object->SetPosition(at);
    object->SetLayer(layer);
    return object;
  };
  // A kinematic body stays where it is put and counts as an obstacle; one that physics moves does
  // not.
  auto body = [](Object* object, bool kinematic) {
    auto* rigidbody = object->AddComponent<Rigidbody>();
    rigidbody->SetKinematic(kinematic);
    rigidbody->SetUseGravity(false);
  };
  make("Floor", {0, -0.5f, 0})->AddComponent<BoxCollider>()->SetSize({2 * kHalfFloor, 1, 2 * kHalfFloor});
  // A tree: the trunk, a child raised above the stump, stands upright with a kinematic body.
  Object* trunk = make("Trunk", {0, 0.45f, 0});
  // Passing false keeps the local position, so the trunk stands at (-6, 0.45, 0). Its capsule
  // begins 0.45 m above the floor and must still cut the ground below it.
  trunk->SetParent(make("Tree", {-6, 0, 0}), false);
  auto* trunkShape = trunk->AddComponent<CapsuleCollider>();
  trunkShape->SetHeight(5);
  trunkShape->SetRadius(0.3f);
  trunkShape->SetCenter({0, 2.5f, 0});
  body(trunk, true);
  // A log lying along x, 4 m long.
  auto* log = make("Log", {6, 0, -6})->AddComponent<CapsuleCollider>();
  // Direction 0 lays the capsule along x, so the log runs from x = 4 to x = 8.
  log->SetDirection(0);
  log->SetHeight(4);
  log->SetRadius(0.3f);
  log->SetCenter({0, 0.3f, 0});
  // A rock of radius 0.5 scaled to twice its size.
  Object* rock = make("Rock", {6, 0, 0});
  // Scaled, the rock reaches x = 7, and the clearance blocks the tested 7.2. Unscaled it would end
  // at 6.5, or 6.9 with clearance, and leave that point open.
  rock->SetLocalScale(Vec3(2.0f));
  rock->AddComponent<SphereCollider>()->SetCenter({0, 0.15f, 0});
  // What never blocks: a character's kinematic body, a crate that physics moves, a trigger.
  Object* walker = make("Walker", {0, 0, 6}, kCharacters);
  walker->AddComponent<CapsuleCollider>()->SetCenter({0, 1, 0});
  // The walker has the same kind of body as the trunk; what keeps it out of the mesh is its layer.
  body(walker, true);
  Object* crate = make("Crate", {-6, 0.5f, 6});
  crate->AddComponent<BoxCollider>();
  body(crate, false);
  make("Pickup", {6, 0.5f, 6})->AddComponent<SphereCollider>()->SetTrigger(true);

  // The mask has every bit set but the characters' layer.
  ASSERT_TRUE(mNavigation->Build(NavMeshSource::FromScene(World(), ~(1u << kCharacters))));
  struct Case {
    Vec3 at;
    bool ground;
    const char* what;
  };
  const Case cases[] = {
      {{-6, 0, 0}, false, "the tree's trunk"},
      {{-6, 0, 1.2f}, true, "beside the trunk"},
      {{7.5f, 0, -6}, false, "the log's far end"},
      {{9, 0, -6}, true, "past the log's end"},
      {{6, 0, -4.8f}, true, "beside the log"},
      {{7.2f, 0, 0}, false, "the rock, at its scaled size"},
      {{6, 0, 2}, true, "beside the rock"},
      {{0, 0, 6}, true, "under a character"},
      {{-6, 0, 6}, true, "under a crate that physics moves"},
      {{6, 0, 6}, true, "under a trigger"},
  };
  for (const Case& c : cases) {
    Vec3 nearest;
    // The point is raised by 0.05, still within the default reach, so a false answer speaks of the
    // obstacle and not of the height.
    EXPECT_EQ(mNavigation->SamplePosition(c.at + Vec3(0, 0.05f, 0), nearest), c.ground) << c.what;
  }
}

TEST_F(NavigationTest, AgentsStopResumeForgetTheirPathWhenSwitchedOffAndSurviveBadPlaces) {
  ASSERT_TRUE(mNavigation->Build(Floor()));
  NavAgent* agent = Agent("Wolf", {-10, 0, 0});
  Object& wolf = agent->GetObject();
  EXPECT_FALSE(agent->SetDestination({100, 0, 0})) << "off the mesh";
  EXPECT_FALSE(agent->HasPath());
  ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
  Steps(30);
  float x = wolf.Position().x;
  // Half a second at 3.5 m/s is 1.75 m; the bound of 1.5 leaves room for speeding up.
  EXPECT_GT(x, -10.0f + 1.5f);

  agent->Stop();
  // One step passes before the position is noted, so the movement of the stopping step itself is
  // not counted.
  Steps(1);
  float stoppedAt = wolf.Position().x;
  Steps(30);
  EXPECT_NEAR(wolf.Position().x, stoppedAt, 1e-3f) << "a stopped agent stands";
  EXPECT_TRUE(agent->IsStopped());
  // Setting a destination also lifts the stop; no separate call to resume is needed.
  ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
  Steps(30);
  EXPECT_GT(wolf.Position().x, stoppedAt + 1.5f) << "a new destination sets it off again";

  agent->SetEnabled(false);
  EXPECT_FALSE(agent->HasPath()) << "switching off forgets the path";
  agent->SetEnabled(true);
  float standing = wolf.Position().x;
  Steps(30);
  EXPECT_NEAR(wolf.Position().x, standing, 1e-3f) << "and it does not walk on by itself";

  // Moved by the game, it walks on from its new place.
  wolf.SetPosition({5, 0, 8});
  ASSERT_TRUE(agent->SetDestination({5, 0, -8}));
  Steps(60 * 6);
  EXPECT_NEAR(wolf.Position().x, 5.0f, 0.2f);
  // The stopping distance of 0.8 plus 0.05 of slack.
  EXPECT_NEAR(wolf.Position().z, -8.0f, 0.85f);

  // Off the mesh, in the air or with no mesh at all, nothing breaks.
  NavAgent* lost = Agent("Lost", {300, 50, 300});
  // Only the two together would be wrong: the call may accept the goal as long as the agent does
  // not claim to be on the mesh.
  EXPECT_FALSE(lost->SetDestination({0, 0, 0}) && lost->IsOnMesh());
  Steps(5);
  EXPECT_FALSE(lost->IsOnMesh());
  EXPECT_EQ(lost->GetObject().Position(), Vec3(300, 50, 300));
  mNavigation->Clear();
  // With no mesh at all a destination is accepted, whereas with a mesh a goal off it is refused,
  // as the start of this test shows.
  EXPECT_TRUE(agent->SetDestination({0, 0, 0}));
  Steps(5);
  Vec3 nearest;
  EXPECT_FALSE(mNavigation->SamplePosition({0, 0, 0}, nearest));
  EXPECT_FALSE(mNavigation->Build(NavMeshSource{})) << "nothing to build from";
}

TEST_F(NavigationTest, AgentsBeyondAFullCrowdWaitOffTheMeshUntilOthersLeaveIt) {
  ASSERT_TRUE(mNavigation->Build(Floor()));
  // Rows of still agents a metre and a half apart, two more than the crowd holds; the last two come last.
  std::vector<NavAgent*> agents;
  agents.reserve(Navigation::kMaxAgents + 2);
  for (int i = 0; i < Navigation::kMaxAgents + 2; ++i) {
    // The 26 columns span x from -19 to 18.5, inside the floor's edge at 20.
    const int row = i / 26, column = i % 26;
    agents.push_back(
        Agent("Zombie", {-19.0f + 1.5f * static_cast<float>(column), 0, -19.0f + 1.5f * static_cast<float>(row)}));
  }
  NavAgent* late = agents[Navigation::kMaxAgents];
  NavAgent* later = agents[Navigation::kMaxAgents + 1];
  Steps(1);
  int onMesh = 0;
  for (NavAgent* agent : agents) onMesh += agent->IsOnMesh();
  EXPECT_EQ(onMesh, Navigation::kMaxAgents);
  EXPECT_FALSE(late->IsOnMesh());
  EXPECT_FALSE(later->IsOnMesh());
  // A waiting agent accepts a goal, and the last check shows that it keeps it until it is placed.
  ASSERT_TRUE(late->SetDestination({0, 0, 19}));
  Vec3 waiting = late->GetObject().Position();
  Steps(30);
  EXPECT_EQ(late->GetObject().Position(), waiting) << "it does not walk while it waits";

  // One agent leaves: the first to wait takes its place, the second waits on; a second leaves and it comes too.
  agents[0]->SetEnabled(false);
  Steps(1);
  EXPECT_TRUE(late->IsOnMesh());
  EXPECT_FALSE(later->IsOnMesh());
  // Deactivating the object frees the place just as disabling the component does.
  agents[1]->GetObject().SetActive(false);
  Steps(1);
  EXPECT_TRUE(later->IsOnMesh());
  Steps(60);
  EXPECT_GT(late->GetObject().Position().z, waiting.z + 1.5f) << "once placed it walks on to its goal";
}

/// Two agents meet head-on in the open and a third crosses them; returns every position, step by step.
std::vector<float> RunCrossing(engine::World& world, const std::function<void(int)>& steps) {
  std::vector<NavAgent*> agents;
  // The second start is 0.05 off the line, so the head-on pair is not perfectly symmetrical.
  const Vec3 starts[] = {{-8, 0, 0}, {8, 0, 0.05f}, {0, 0, -8}};
  const Vec3 goals[] = {{8, 0, 0}, {-8, 0, 0}, {0, 0, 8}};
  for (int i = 0; i < 3; ++i) {
    Object* object = world.CreateObject("Walker");
    object->SetPosition(starts[i]);
    auto* agent = object->AddComponent<NavAgent>();
    agent->SetRadius(0.5f);
    agent->SetSpeed(3.0f);
    agents.push_back(agent);
  }
  std::vector<float> out;
  for (int step = 0; step < 60 * 8; ++step) {
    // Goals are given after one full step, by which time the agents have had their chance to be
    // placed on the mesh.
    if (step == 1)
      for (int i = 0; i < 3; ++i) agents[i]->SetDestination(goals[i]);
    steps(1);
    for (NavAgent* agent : agents) {
      Vec3 p = agent->GetObject().Position();
      // Three agents with three coordinates make nine floats a step, the stride by which the
      // caller reads them.
      out.insert(out.end(), {p.x, p.y, p.z});
    }
  }
  return out;
}

TEST_F(NavigationTest, AgentsKeepApartAndTwoRunsMatchExactly) {
  ASSERT_TRUE(mNavigation->Build(Floor()));
  auto first = RunCrossing(World(), [&](int n) { Steps(n); });
  float closest = 1e9f;
  for (size_t at = 0; at + 9 <= first.size(); at += 9)
    for (int a = 0; a < 3; ++a)
      for (int b = a + 1; b < 3; ++b) {
        // Height is left out, so the distance is measured on the ground plane.
        Vec3 pa(first[at + a * 3], 0, first[at + a * 3 + 2]);
        Vec3 pb(first[at + b * 3], 0, first[at + b * 3 + 2]);
        closest = std::min(closest, glm::distance(pa, pb));
      }
  // Touching agents would be 1.0 apart; the bound allows some overlap while they avoid each other.
  EXPECT_GT(closest, 0.7f) << "agents of radius 0.5 steer round each other";
  size_t last = first.size() - 9;
  // In the last step, index 0 is the first agent's x, 3 the second's x and 8 the third's z.
  EXPECT_NEAR(first[last + 0], 8.0f, 0.3f);
  EXPECT_NEAR(first[last + 3], -8.0f, 0.3f);
  EXPECT_NEAR(first[last + 8], 8.0f, 0.3f);

  // Navigation goes before the engine it refers to. A new engine means that nothing left from the
  // first run can influence the second.
  mNavigation.reset();
  mEngine.reset();
  mEngine = std::make_unique<engine::Engine>(*mHost);
  mNavigation = std::make_unique<Navigation>(*mEngine);
  ASSERT_TRUE(mNavigation->Build(Floor()));
  auto second = RunCrossing(World(), [&](int n) { Steps(n); });
  ASSERT_EQ(first.size(), second.size());
  size_t mismatches = 0;
  // Floats are compared exactly, since a tolerance would hide small differences between the runs;
  // counting them gives one failure instead of thousands.
  for (size_t i = 0; i < first.size(); ++i) mismatches += first[i] != second[i];
  EXPECT_EQ(mismatches, 0u);
}

}  // namespace
