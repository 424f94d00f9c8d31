/*
 * Steps a small world frame by frame and checks where the follow camera, the drag-and-window
 * camera control, the look target and the ground-lift component leave their objects. The fixture
 * owns the physics world and the tween system, while the objects and components belong to the
 * engine's world. Most lookups happen during a frame, so a test creates its objects, runs a step
 * to let components find one another, and only then sets values or measures. Expected numbers
 * assume 60 frames per second.
 */
#include "engine/math/Math.h"
#include "engine/object/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/Tweens.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/CameraCtl.h"
#include "game/characters/player/CameraTargetObj.h"
#include "game/characters/player/CheckBelow.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/characters/player/SmoothFollow.h"
#include "game/core/GameSettingData.h"
#include "game/world/SceneManager.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using engine::Object;
using engine::Vec3;

// WallAt puts its box on this layer, and the pull-in test works only while the follow camera's ray
// test reacts to it.
constexpr int kWallLayer = 12;
constexpr float kTolerance = 1e-3f;

/// Walks its object along +z at a steady pace, as a running player would.
class Walker : public engine::Component {
 public:
  // The move is per frame and along world z, so 30 frames carry the object 3 units whatever its
  // heading.
  void OnFrame() override { GetObject().SetPosition(GetObject().Position() + Vec3(0.0f, 0.0f, 0.1f)); }
};

// Compares axis by axis, so a failure names the axis that is off, and the text tells which check
// it came from.
void ExpectNear(const Vec3& actual, const Vec3& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

// mTarget and mCamera only point at objects the world owns. They are null until FollowCamera runs,
// and after World().Clear() they dangle until it runs again.
class CameraRigTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    // The base must come first because the physics world is built on the engine it provides.
    EngineFixture::SetUp();
    engine::RegisterPhysicsComponents();
    mPhysics = std::make_unique<engine::PhysicsWorld>(*mEngine);
    mTweens = std::make_unique<engine::Tweens>();
    // The engine gets a reference, not ownership, so TearDown has to take the system out again
    // before the pointer is reset.
    mEngine->AddSystem(*mTweens);
  }
  void TearDown() override {
    // Objects go first, while the physics world and the tween system their components may use
    // still exist.
    World().Clear();
    mEngine->RemoveSystem(*mTweens);
    mTweens.reset();
    mPhysics.reset();
    EngineFixture::TearDown();
  }

  /// A look target at head height and a follow camera on it, as a play map holds them.
  SmoothFollow* FollowCamera(const Vec3& targetPos = {0.0f, 1.5f, 0.0f}) {
    mTarget = World().CreateObject("CameraTargetObj");
    mTarget->SetPosition(targetPos);
    mCamera = World().CreateObject("Camera");
    return mCamera->AddComponent<SmoothFollow>();
  }

  /// A thin camera-blocking wall across the z axis whose near face lies at faceZ.
  void WallAt(float faceZ) {
    constexpr float kThickness = 0.2f;
    Object* wall = World().CreateObject("Wall");
    wall->SetLayer(kWallLayer);
    // A box is centred on its position, so the centre sits half a thickness behind the face: for
    // faceZ -5 the centre is at -5.1 and the box spans -5.2 to -5.0.
    wall->SetPosition({0.0f, 0.0f, faceZ - kThickness / 2});
    // At 40 by 40 the wall is far wider than the view, so no ray from the target to the camera can
    // pass beside it.
    wall->AddComponent<engine::BoxCollider>()->SetSize({40.0f, 40.0f, kThickness});
  }

  std::unique_ptr<engine::PhysicsWorld> mPhysics;
  std::unique_ptr<engine::Tweens> mTweens;
  Object* mTarget = nullptr;
  Object* mCamera = nullptr;
};

TEST_F(CameraRigTest, TheFollowCameraKeepsItsDistanceAndHeightBehindAMovingTarget) {
  SmoothFollow* follow = FollowCamera();
  mTarget->AddComponent<Walker>();
  Steps(1);  // the follow camera finds the target by its name
  follow->ResetPos();
  ExpectNear(mCamera->Position(), mTarget->Position() + Vec3(0.0f, 5.0f, -10.0f), "placed at once");
  // The target moves 0.1 per frame, a hundred times the tolerance, so the check below fails if the
  // camera lags even one frame behind it.
  Steps(30);
  ExpectNear(mCamera->Position(), mTarget->Position() + Vec3(0.0f, 5.0f, -10.0f), "still behind after a run");
  // The offset is 5 up and 10 back, so the straight distance is the root of 25 + 100, about 11.18.
  EXPECT_NEAR(glm::length(mTarget->Position() - mCamera->Position()), std::sqrt(125.0f), kTolerance);
  ExpectNear(mCamera->Forward(), engine::Normalize(Vec3(0.0f, -5.0f, 10.0f)), "looking at the target");
}

TEST_F(CameraRigTest, TheFollowCameraPullsInAtAWallByHalvesAndResetTakesItAtOnce) {
  SmoothFollow* follow = FollowCamera();
  follow->height = 0.0f;  // level with the target, so the camera stays on the ray whatever its height easing
  Steps(1);
  follow->ResetPos();  // full distance, before the wall stands
  WallAt(-5.0f);       // halfway between the target and the camera
  // Switched on only after the reset, so that the scale starts at 1 and the easing can be seen.
  follow->UseRayTest = true;
  std::vector<float> scales;
  for (int i = 0; i < 3; ++i) {
    Steps(1);
    scales.push_back(follow->ViewScale());
  }
  // The wall is 5 away on a view of 10, giving 0.5. Each frame closes half the gap to it: 1, 0.75,
  // 0.625, 0.5625.
  EXPECT_NEAR(follow->targetScale, 0.5f, kTolerance) << "the wall's distance over the view distance";
  ASSERT_EQ(scales.size(), 3u);
  EXPECT_NEAR(scales[0], 0.75f, kTolerance);
  EXPECT_NEAR(scales[1], 0.625f, kTolerance);
  EXPECT_NEAR(scales[2], 0.5625f, kTolerance);
  follow->ResetPos();
  EXPECT_NEAR(follow->ViewScale(), 0.5f, kTolerance);
  ExpectNear(mCamera->Position(), mTarget->Position() + Vec3(0.0f, 0.0f, -5.0f), "in front of the wall");

  // Without the wall test the scale others write is approached the same way.
  follow->UseRayTest = false;
  // The ray test writes targetScale itself, so it must be off for this value to last. From 0.5,
  // half the gap to 1.1 gives 0.8.
  follow->targetScale = 1.1f;
  Steps(1);
  EXPECT_NEAR(follow->ViewScale(), 0.8f, kTolerance);
}

TEST_F(CameraRigTest, TheFollowCameraTurnsTheShorterWayAtTheHeadingRate) {
  struct Case {
    float targetYaw;
    float expectedDelta;  // degrees turned in one frame: a sixth of the gap at 10 per second
  };
  for (Case c : {Case{170.0f, 170.0f / 6.0f}, Case{190.0f, -170.0f / 6.0f}}) {
    // Also removes the previous target; otherwise the lookup by name could meet two of them.
    World().Clear();
    SmoothFollow* follow = FollowCamera();
    Steps(1);
    // Lines the camera up at yaw 0, so the angle measured after one more frame is purely that
    // frame's turn.
    follow->ResetPos();
    mTarget->SetEulerAngles({0.0f, c.targetYaw, 0.0f});
    Steps(1);
    // DeltaAngle gives a signed angle, so a yaw reported as 331.67 counts as -28.33. The target
    // yaw of 190 is 170 degrees away the other way round, hence the negative case.
    EXPECT_NEAR(engine::DeltaAngle(0.0f, mCamera->EulerAngles().y), c.expectedDelta, 0.01f) << c.targetYaw;
  }
}

TEST_F(CameraRigTest, BehindThePlayerOnASlopeTheCameraStaysAboveTheFloor) {
  constexpr int kFloorLayer = 9;
  constexpr float kRise = 40.0f;  // degrees: the ground climbs behind the player, above where the camera would be
  Object* floor = World().CreateObject("Slope");
  floor->SetLayer(kFloorLayer);
  engine::Quat tilt = glm::angleAxis(kRise * engine::kDegToRad, Vec3(1.0f, 0.0f, 0.0f));
  floor->SetRotation(tilt);
  floor->SetPosition(tilt * Vec3(0.0f, -0.5f, 0.0f));  // the top face runs through the origin
  floor->AddComponent<engine::BoxCollider>()->SetSize({40.0f, 1.0f, 60.0f});
  SmoothFollow* follow = FollowCamera();
  Steps(1);
  // Looks up the ground under the camera's current place on each call, so it stays right as the
  // camera moves.
  auto clearance = [&] { return mCamera->Position().y - SceneManager::GetHitHeight(mCamera->Position()); };
  // At 10 behind, the slope stands at 10 times the tangent of 40 degrees, about 8.39, while the
  // plain offset would put the camera at 1.5 + 5 = 6.5.
  ASSERT_GT(SceneManager::GetHitHeight(0.0f, -10.0f), 6.5f) << "the fixture must put the ground above the camera";
  follow->ResetPos();
  EXPECT_NEAR(clearance(), SmoothFollow::kMinFloorClearance, kTolerance) << "placed at once";
  for (int frame = 0; frame < 30; ++frame) {
    Steps(1);
    EXPECT_GE(clearance(), SmoothFollow::kMinFloorClearance - kTolerance) << "frame " << frame;
  }
}

TEST_F(CameraRigTest, WithoutATargetTheFollowCameraStaysPut) {
  Object* camera = World().CreateObject("Camera");
  camera->SetPosition({1.0f, 2.0f, 3.0f});
  SmoothFollow* follow = camera->AddComponent<SmoothFollow>();
  // Covers the per-frame update, and the ResetPos call after it covers the direct path.
  Steps(3);
  follow->ResetPos();
  ExpectNear(camera->Position(), {1.0f, 2.0f, 3.0f}, "no target, no move");
}

TEST_F(CameraRigTest, ADragTurnsTheLookTargetEveryFrameBySensitivityUntilReleased) {
  struct Case {
    int sensitivity;
    float yawPerFrame;
    float pitchPerFrame;
  };
  // The rows fit a yaw of 0.05 and a pitch of -0.025 degrees per unit dragged, times sensitivity
  // plus one: at 2, a drag of 10 by 5 turns 1.5 and -0.375.
  for (Case c : {Case{0, 0.5f, -0.125f}, Case{1, 1.0f, -0.25f}, Case{2, 1.5f, -0.375f}}) {
    World().Clear();
    GameSettingData::SensitiveVal = c.sensitivity;
    Object* look = World().CreateObject("CameraTargetObj");
    Object* rig = World().CreateObject("CameraRig");
    World().CreateObject("Camera", rig);
    CameraCtl* ctl = rig->AddComponent<CameraCtl>();
    Steps(1);
    // Nothing here assigns LookTarget, so this shows that the control found it in its first frame.
    ASSERT_EQ(ctl->LookTarget.Get(), look);
    ctl->UpdateDeltaPos(10.0f, 5.0f);
    Steps(4);  // the finger rests after the drag: the turn goes on
    EXPECT_NEAR(engine::DeltaAngle(0.0f, look->EulerAngles().y), 4 * c.yawPerFrame, 0.01f) << c.sensitivity;
    EXPECT_NEAR(engine::DeltaAngle(0.0f, look->EulerAngles().x), 4 * c.pitchPerFrame, 0.01f) << c.sensitivity;
    EXPECT_NEAR(look->EulerAngles().z, 0.0f, 0.01f);
    ctl->UpdateDeltaPos(0.0f, 0.0f);
    // Read before the next step, so one further frame of turning, at least 0.5 degrees, would
    // show.
    float yaw = look->EulerAngles().y;
    Steps(3);
    EXPECT_NEAR(look->EulerAngles().y, yaw, 0.01f) << "the release stops the turn at once";
  }
}

TEST_F(CameraRigTest, AWindowViewPointCancelsTheTutorialLookAndHandsTheCameraBack) {
  Object* look = World().CreateObject("CameraTargetObj");
  Object* rig = World().CreateObject("CameraRig");
  rig->SetPosition({0.0f, 3.0f, -6.0f});
  Object* camera = World().CreateObject("Camera", rig);
  CameraCtl* ctl = rig->AddComponent<CameraCtl>();
  Object* viewPoint = World().CreateObject("WorkshopCamPoint");
  viewPoint->SetPosition({20.0f, 2.0f, 20.0f});
  Steps(1);
  ctl->SetLookAtLerp({10.0f, 1.5f, 0.0f}, 1.0f);
  // A quarter of the one-second tween, so it is still running when the window opens.
  Steps(15);
  float yawReached = look->EulerAngles().y;
  EXPECT_GT(engine::DeltaAngle(0.0f, yawReached), 1.0f) << "the look tween is under way";

  engine::Time::SetTimeScale(0.0f);  // the window pauses the game
  ctl->LerpToTarget(viewPoint);
  // No game time passes here, so the move to the view point must not depend on it.
  Steps(2);
  EXPECT_EQ(camera->Parent(), viewPoint);
  ExpectNear(camera->Position(), viewPoint->Position(), "at the window's view point while paused");
  EXPECT_NEAR(look->EulerAngles().y, yawReached, 0.01f) << "the look tween was cancelled";

  engine::Time::SetTimeScale(1.0f);
  ctl->LerpBack();
  Steps(2);
  EXPECT_EQ(camera->Parent(), rig);
  ExpectNear(camera->Position(), rig->Position(), "back on the rig");
}

TEST_F(CameraRigTest, TheLookTargetFindsThePlayerOnceAndSetsTheCameraBehindIt) {
  Object* rig = World().CreateObject("CameraRig");
  World().CreateObject("Camera", rig);
  rig->AddComponent<CameraCtl>();
  // The follow component sits on the rig, so it moves the rig and the camera child is carried
  // along.
  SmoothFollow* follow = rig->AddComponent<SmoothFollow>();
  Object* look = World().CreateObject("CameraTargetObj");
  CameraTargetObj* target = look->AddComponent<CameraTargetObj>();
  look->SetPosition({5.0f, 5.0f, 5.0f});
  Steps(2);
  ExpectNear(look->Position(), {5.0f, 5.0f, 5.0f}, "free until the player exists");

  Object* playerObject = World().CreateObject("PlayerRoot");
  playerObject->SetPosition({2.0f, 0.0f, 3.0f});
  playerObject->SetEulerAngles({0.0f, 90.0f, 0.0f});
  MainPlayerCtl* player = playerObject->AddComponent<MainPlayerCtl>();
  // The look target takes its player from here, and one step after this call is enough.
  ObjManager::SetMainPlayer(player);
  Steps(1);
  EXPECT_EQ(target->MainPlayer(), player);
  ExpectNear(look->Position(), {2.0f, 1.5f, 3.0f}, "1.5 m above the player");
  EXPECT_NEAR(look->EulerAngles().y, 90.0f, 0.01f) << "takes the player's heading";
  // The camera went straight behind the player (facing +x), not eased from where it stood.
  ExpectNear(rig->Position(), look->Position() + Vec3(-10.0f, 5.0f, 0.0f), "reset behind the player");
  EXPECT_NEAR(follow->ViewScale(), 1.0f, kTolerance);

  playerObject->SetPosition({4.0f, 0.0f, 3.0f});
  look->SetEulerAngles({0.0f, 30.0f, 0.0f});  // a drag turned it since
  Steps(1);
  ExpectNear(look->Position(), {4.0f, 1.5f, 3.0f}, "keeps following");
  // Taking the heading again would give 90, so the wider tolerance still tells the two apart.
  EXPECT_NEAR(look->EulerAngles().y, 30.0f, 0.5f) << "the player's heading is taken only once";
}

TEST_F(CameraRigTest, AnObjectKeptAboveTheGroundPlaneIsLiftedToTwoMetres) {
  Object* low = World().CreateObject("Low");
  low->SetPosition({3.0f, 0.5f, -2.0f});
  low->AddComponent<CheckBelow>();
  Object* high = World().CreateObject("High");
  high->SetPosition({1.0f, 7.0f, 1.0f});
  high->AddComponent<CheckBelow>();
  // No collider exists in this test, so the 2 is a plain world height: 0.5 is raised to it and 7
  // stays.
  Steps(1);
  ExpectNear(low->Position(), {3.0f, 2.0f, -2.0f}, "lifted, x and z kept");
  ExpectNear(high->Position(), {1.0f, 7.0f, 1.0f}, "left alone");
}

}  // namespace
