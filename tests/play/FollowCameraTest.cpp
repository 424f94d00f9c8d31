#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/CameraCtl.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/characters/player/SmoothFollow.h"
#include "tests/play/PlayFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr int kToTheHomeMap = 900;  // steps
constexpr int kWallLayer = 12;
constexpr float kWallBehind = 5.0f;  // metres behind the player

class FollowCameraTest : public play::PlayFixture {};

/// On the home map, with the rig a play map carries: the camera settles behind the player, pulls in when a wall
/// stands behind it, and a drag swings it round.
TEST_F(FollowCameraTest, TheRigFollowsThePlayerPullsInAtAWallAndTurnsByADrag) {
  Launch();
  ASSERT_TRUE(Until([] { return static_cast<bool>(ObjManager::MainPlayer()); }, kToTheHomeMap, "the player"));
  engine::World& world = engine::World::Current();
  engine::Object* look = world.FindObject("CameraTargetObj");
  ASSERT_NE(look, nullptr);
  engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);

  engine::Object* rig = world.CreateObject("CameraRig");
  camera->GetObject().SetParent(rig, false);
  camera->GetObject().SetLocalPose(engine::Vec3(0.0f), engine::Quat(1, 0, 0, 0));
  auto* follow = rig->AddComponent<SmoothFollow>();
  follow->UseRayTest = true;
  CameraCtl* ctl = rig->AddComponent<CameraCtl>();
  Steps(120);
  engine::Vec3 target = look->Position();
  engine::Vec3 offset = rig->Position() - target;
  EXPECT_NEAR(glm::length(engine::Vec3(offset.x, 0.0f, offset.z)), 10.0f, 0.3f) << "10 m behind";
  EXPECT_NEAR(offset.y, 5.0f, 0.3f) << "5 m above the look target";
  EXPECT_NEAR(follow->ViewScale(), 1.0f, 1e-3f) << "open meadow: nothing in the way";

  // A wall rises behind the player, across the line to the camera.
  engine::Vec3 back = engine::Normalize(engine::Vec3(offset.x, 0.0f, offset.z));
  engine::Object* wall = world.CreateObject("TestWall");
  wall->SetLayer(kWallLayer);
  wall->SetPosition(target + back * kWallBehind);
  wall->SetForward(back);
  wall->AddComponent<engine::BoxCollider>()->SetSize({12.0f, 12.0f, 0.4f});
  Steps(30);
  EXPECT_LT(follow->ViewScale(), 0.55f) << "pulled in to the wall";
  engine::Vec3 pulled = rig->Position() - look->Position();
  EXPECT_LT(glm::dot(pulled, back), kWallBehind + 0.3f) << "at the wall, not beyond it";
  world.Destroy(wall);
  Steps(60);
  EXPECT_NEAR(follow->ViewScale(), 1.0f, 1e-2f) << "back out once the wall is gone";

  // A drag to the right turns the look target, and the camera swings round with it.
  float yawBefore = look->EulerAngles().y;
  ctl->UpdateDeltaPos(20.0f, 0.0f);
  Steps(30);
  ctl->UpdateDeltaPos(0.0f, 0.0f);
  Steps(90);
  float turned = engine::DeltaAngle(yawBefore, look->EulerAngles().y);
  EXPECT_NEAR(turned, 30 * 20.0f * 0.1f, 1.0f) << "the middle sensitivity: a tenth of a degree a pixel a frame";
  EXPECT_NEAR(engine::DeltaAngle(rig->EulerAngles().y, look->EulerAngles().y), 0.0f, 1.0f) << "the camera followed";
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

}  // namespace
