// The world map's light: by day it turns from its day rotation a third of the way towards the night one and takes
// the day colour, and the projected shadow of the high effects path follows it with the day strength.

#include "engine/object/World.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "game/core/CoreComponents.h"
#include "game/core/GameSettingData.h"
#include "game/world/MenuSceneController.h"
#include "game/world/RealTimeShadow.h"
#include "tests/support/EngineFixture.h"

namespace {

class MenuSceneControllerTest : public testing_support::EngineFixture {};

TEST_F(MenuSceneControllerTest, TheDayLightTurnsTowardsTheNightAndTheShadowFollows) {
  RegisterCoreComponents();
  engine::Object* sunObject = World().CreateObject("Directional light");
  auto* sun = sunObject->AddComponent<engine::Light>();
  engine::Object* centre = World().CreateObject("CameraCenterPos");
  GameSettingData::mPhoneClass = PHONE_CLASS::HIGH;

  engine::Object* holder = World().CreateObject("MenuSceneController");
  auto* controller = holder->AddComponent<MenuSceneController>();
  controller->LightCol = {{0.0f, 0.1f, 0.1f, 0.3f}, {0.6f, 1.0f, 0.9f, 0.7f}};
  controller->ShadowCurve = {{0.0f, 0.2f}, {0.6f, 0.8f}};
  Steps(1);

  engine::Quat day = engine::EulerToQuat(MenuSceneController::kDayLightEuler);
  engine::Quat night = engine::EulerToQuat(MenuSceneController::kNightLightEuler);
  engine::Vec3 forward = sunObject->Rotation() * engine::axis::Forward;
  engine::Vec3 dayForward = day * engine::axis::Forward;
  engine::Vec3 nightForward = night * engine::axis::Forward;
  EXPECT_LT(glm::distance(forward, dayForward), glm::distance(forward, nightForward)) << "nearer the day rotation";
  EXPECT_GT(glm::distance(forward, dayForward), 0.1f) << "but turned towards the night";
  EXPECT_NEAR(sun->LightColor.r, 0.55f, 1e-4f);  // the gradient half-way, at the day's 0.3
  EXPECT_NEAR(sun->LightColor.b, 0.5f, 1e-4f);

  ASSERT_TRUE(controller->mShadowCtl);
  EXPECT_EQ(controller->mShadowCtl->TargetRenderObj.Get(), centre);
  EXPECT_NEAR(engine::Material::FindGlobal("_ShadowLightness")->value.x, 1.0f - 0.5f, 1e-4f);
  EXPECT_NEAR(glm::abs(glm::dot(controller->mShadowCtl->Carrier()->Rotation(), sunObject->Rotation())), 1.0f, 1e-4f);
}

}  // namespace
