// The player on the first home map, played by the stick and the jump button: running where the stick points from
// the camera's view, jumping and landing, climbing the stone terrace by the west path, sliding along its face, and
// staying on the ground while walking about.

#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "tests/play/PlayFixture.h"

#include <cmath>
#include <string>
#include <utility>

namespace play {
namespace {

constexpr int kToAMap = 60 * 20;  // frames a change of map may take, the loading overlays included
constexpr int kSettle = 60;       // frames for the body to come to rest on the ground and the camera behind it
constexpr int kGroundLayer = 9;
constexpr const char* kStick = "JoyStickRoot/Ring";
constexpr float kRayTop = 100.0f;  // metres

class MovementTest : public PlayFixture {
 protected:
  /// A returning player's game on the first home map, the HUD up and the tutorial out of the way.
  void EnterHome() {
    // A game that has just begun greets the player first; its button puts the window away.
    ASSERT_NO_FATAL_FAILURE(EnterHomeReturning());
    ASSERT_TRUE(Until([&] { return Touchable(kStick) && Touchable("JumpBtn"); }, kToAMap, "the stick and the jump"));
    Steps(kSettle);
  }

  engine::Object& Body() { return Player()->GetObject(); }
  engine::World& World() { return mGame->GetEngine().GetWorld(); }

  /// The camera's forward and right, flat on the ground.
  std::pair<engine::Vec3, engine::Vec3> CameraAxes() {
    engine::Object& camera = engine::Camera::Main()->GetObject();
    engine::Vec3 forward = camera.Forward(), right = camera.Right();
    forward.y = right.y = 0.0f;
    return {engine::Normalize(forward), engine::Normalize(right)};
  }

  /// The stick's centre on screen; the finger at its ring's edge is a full push.
  std::pair<float, float> StickCentre() {
    auto rect = FindWidget(kStick)["rect"];
    mStickReach = rect[2].get<float>() / 2;
    return {rect[0].get<float>() + rect[2].get<float>() / 2, rect[1].get<float>() + rect[3].get<float>() / 2};
  }

  /// Holds the stick pushed fully towards a flat world direction as the camera sees it now.
  void PushTowards(const engine::Vec3& world) {
    auto [forward, right] = CameraAxes();
    auto [x, y] = StickCentre();
    engine::Vec3 d = engine::Normalize(world);
    MoveTo(x + glm::dot(d, right) * mStickReach, y - glm::dot(d, forward) * mStickReach);
  }

  /// The meadow's height under a point, the floor collider only.
  float GroundAt(float x, float z) {
    engine::RaycastHit hit;
    EXPECT_TRUE(
        engine::PhysicsWorld::Current()->Raycast({x, kRayTop, z}, {0, -1, 0}, 2 * kRayTop, 1u << kGroundLayer, hit));
    return hit.point.y;
  }

  bool Standing() { return Player()->IsInGrounded(); }

  float mStickReach = 0.0f;  // screen pixels from the stick's centre to its ring
};

TEST_F(MovementTest, TheStickRunsThePlayerWhereItPointsAndAJumpLiftsAndLands) {
  EnterHome();
  // named, not bound, so that the checks below may take them
  const auto axes = CameraAxes();
  const engine::Vec3 forward = axes.first, right = axes.second;
  auto [x, y] = StickCentre();
  Press(kStick);
  MoveTo(x, y - mStickReach);
  Steps(kSettle);  // up to speed
  engine::Vec3 start = Body().Position();
  constexpr int kRunFrames = 60;  // a second of game time
  Steps(kRunFrames);
  engine::Vec3 moved = Body().Position() - start;
  moved.y = 0.0f;
  float metres = glm::length(moved);
  EXPECT_GT(metres / (kRunFrames * engine::Time::kStep), 2.5f) << "a full push runs, not walks";
  EXPECT_GT(glm::dot(moved / metres, forward), 0.9f) << "forward is away from the camera";
  engine::Vec3 facing = Body().Forward();
  facing.y = 0.0f;
  EXPECT_GT(glm::dot(engine::Normalize(facing), forward), 0.9f);

  // A push to the side turns the body to face that way.
  MoveTo(x + mStickReach, y);
  ASSERT_TRUE(Until(
      [&] {
        engine::Vec3 now = Body().Forward();
        now.y = 0.0f;
        return glm::dot(engine::Normalize(now), right) > 0.9f;
      },
      120, "the player facing the camera's right"));
  Release();
  Steps(kSettle);

  float ground = Body().Position().y;
  Tap("JumpBtn", 1);
  ASSERT_TRUE(Until([&] { return Body().Position().y > ground + 0.3f; }, 60, "the jump lifting the player"));
  ASSERT_TRUE(Until([&] { return Standing() && std::abs(Body().Position().y - ground) < 0.15f; }, 180,
                    "the player landing again"));
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(MovementTest, TheKnobStaysInsideItsRingHeldGlidingHomeAndUnderTheKeys) {
  EnterHome();
  // The knob's drawn disc (31 of its 36 units) within the ring's (76 of its 80), measured on screen.
  auto inside = [&](const std::string& when) {
    auto ring = FindWidget(kStick)["rect"], knob = FindWidget("JoyStickRoot/Knob")["rect"];
    ASSERT_TRUE(ring.is_array() && knob.is_array()) << when;
    auto centre = [](const nlohmann::json& r) {
      return engine::Vec2(r[0].get<float>() + r[2].get<float>() / 2, r[1].get<float>() + r[3].get<float>() / 2);
    };
    float apart = glm::length(centre(knob) - centre(ring));
    EXPECT_LE(apart + knob[2].get<float>() / 2 * 31 / 36, ring[2].get<float>() / 2 * 76 / 80 + 1.0f) << when;
  };
  auto [x, y] = StickCentre();
  struct Drag {
    float right, down;  // in ring radii from the centre: all but the first far outside the ring
  } drags[] = {{0.0f, -0.5f}, {0.0f, -3.0f}, {3.0f, 0.0f}, {-2.0f, 2.0f}};
  for (const Drag& d : drags) {
    std::string name = std::to_string(d.right) + "," + std::to_string(d.down);
    PressAt(x, y);
    MoveTo(x + d.right * mStickReach, y + d.down * mStickReach);
    Steps(2);
    inside("held at " + name);
    Release();
    for (int frame = 0; frame < 12; ++frame, Steps(1)) inside("gliding home from " + name);
  }
  for (const char* key : {"W", "A", "S", "D"}) {
    engine::Input::Instance().QueueKey({true, key});
    Steps(3);
    inside(std::string(key) + " held");
    engine::Input::Instance().QueueKey({false, key});
    for (int frame = 0; frame < 12; ++frame, Steps(1)) inside(std::string(key) + " let go");
  }
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(MovementTest, TheJumpButtonAtTheTerraceClimbsItAndThePlayerStandsOnTop) {
  EnterHome();
  engine::Object* terrace = World().FindObject("StoneTerrace");
  ASSERT_NE(terrace, nullptr);
  engine::Vec3 centre = terrace->Position();
  engine::Vec3 out = terrace->Forward();  // the climbing face looks this way
  constexpr float kHalfDepth = 1.5f;      // metres from the terrace's centre to its face
  constexpr float kTop = 2.8f;            // metres from its foot to the grass
  constexpr float kStandOff = 4.0f;       // metres from the face where the scenario starts

  engine::Vec3 spot = centre + out * (kHalfDepth + kStandOff);
  spot.y = GroundAt(spot.x, spot.z) + 0.05f;
  engine::Quat facing = engine::LookRotation(-out, engine::axis::Up);
  auto* body = Body().GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  body->Teleport(spot, facing);
  Steps(kSettle);

  // Walked by the stick up to the face, then the jump button.
  Press(kStick);
  ASSERT_TRUE(Until(
      [&] {
        PushTowards(-out);
        return glm::dot(Body().Position() - centre, out) < kHalfDepth + 1.2f;
      },
      300, "the player at the face"));
  Tap("JumpBtn", 1);
  Release();
  ASSERT_TRUE(Until([&] { return Body().Position().y > spot.y + 1.0f; }, 120, "the climb under way"));
  Shot("climb_terrace");
  float top = centre.y + kTop;
  ASSERT_TRUE(Until(
      [&] {
        engine::Vec3 at = Body().Position();
        return Standing() && std::abs(at.y - top) < 0.2f && glm::dot(at - centre, out) < kHalfDepth - 0.2f;
      },
      600, "the player standing on the terrace's top"));
  Steps(kSettle);
  EXPECT_NEAR(Body().Position().y, top, 0.2f) << "the top holds the player";
  Shot("on_the_terrace");
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(MovementTest, PushedSlantwiseIntoTheTerraceThePlayerSlidesAlongItsFaceAndStandsStillWhenLetGo) {
  EnterHome();
  engine::Object* terrace = World().FindObject("StoneTerrace");
  ASSERT_NE(terrace, nullptr);
  engine::Vec3 centre = terrace->Position();
  engine::Vec3 out = terrace->Forward();
  engine::Vec3 along = engine::Normalize(glm::cross(engine::axis::Up, out));
  constexpr float kHalfDepth = 1.5f;  // metres from the terrace's centre to its face
  constexpr float kHalfWidth = 1.5f;  // metres from its centre to either end of the face
  engine::Vec3 spot = centre + out * (kHalfDepth + 0.6f) - along * (kHalfWidth - 0.3f);
  spot.y = GroundAt(spot.x, spot.z) + 0.05f;
  auto* body = Body().GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  body->Teleport(spot, engine::LookRotation(-out, engine::axis::Up));
  Steps(kSettle);

  // Held into the face at 45 degrees: the wall takes the part that goes into it, the rest carries the player along
  // it, as against any wall, fence or trunk. Watched until he reaches the far end of the face.
  Press(kStick);
  engine::Vec3 start = Body().Position();
  int frames = 0;
  for (; frames < 120 && glm::dot(Body().Position() - centre, along) < kHalfWidth - 0.3f; ++frames) {
    PushTowards(along - out);
    Steps(1);
    ASSERT_GT(glm::dot(Body().Position() - centre, out), kHalfDepth) << "into the terrace at frame " << frames;
  }
  Shot("slide_along_terrace");
  float slid = glm::dot(Body().Position() - start, along);
  EXPECT_GT(slid / (frames * engine::Time::kStep), 1.2f)
      << "the player sticks to the face instead of sliding along it: " << slid << " m in " << frames << " frames";

  // Let go on the meadow's slope, he stays where he stopped.
  Release();
  Steps(kSettle);
  engine::Vec3 rest = Body().Position();
  Steps(180);
  engine::Vec3 crept = Body().Position() - rest;
  crept.y = 0.0f;
  EXPECT_LT(glm::length(crept), 0.1f) << "the player creeps when standing";
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(MovementTest, WalkingAboutNeverSinksThroughTheGround) {
  EnterHome();
  Press(kStick);
  auto [x, y] = StickCentre();
  constexpr int kLegFrames = 100;
  for (float degrees : {0.0f, 90.0f, 215.0f, 300.0f, 150.0f, 45.0f}) {
    float a = degrees * engine::kDegToRad;
    MoveTo(x + std::sin(a) * mStickReach, y - std::cos(a) * mStickReach);
    for (int i = 0; i < kLegFrames; ++i) {
      Steps(1);
      engine::Vec3 at = Body().Position();
      ASSERT_GT(at.y, GroundAt(at.x, at.z) - 0.1f) << "heading " << degrees << ", frame " << i;
    }
  }
  Release();
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

}  // namespace
}  // namespace play
