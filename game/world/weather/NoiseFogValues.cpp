#include "game/world/weather/NoiseFogValues.h"

#include "engine/object/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

#include <cmath>

namespace {
constexpr float kTargetPushBack = 2.0f;  // metres behind the player, per fog type
}  // namespace

void NoiseFogValues::Apply(engine::Material& material, const engine::Camera& camera, const engine::Vec3& player,
                           float realTime) const {
  const engine::Object& eye = camera.GetObject();
  float nearPlane = camera.Near;
  float halfHeight = nearPlane * std::tan(camera.FieldOfView * 0.5f * engine::kDegToRad);
  engine::Vec3 toRight = eye.Right() * halfHeight * camera.Aspect();
  engine::Vec3 toTop = eye.Up() * halfHeight;
  engine::Vec3 centre = eye.Forward() * nearPlane;
  const engine::Vec3 corners[4] = {centre - toTop - toRight, centre - toTop + toRight, centre + toTop + toRight,
                                   centre + toTop - toRight};
  static constexpr const char* kCornerNames[4] = {"_FrustumCornersRay0", "_FrustumCornersRay1", "_FrustumCornersRay2",
                                                  "_FrustumCornersRay3"};
  for (int i = 0; i < 4; ++i) material.SetVector(kCornerNames[i], engine::Vec4(corners[i] / nearPlane, 0.0f));
  material.SetFloat("_FogDensity", FogDensity);
  material.SetColor("_FogColor", FogColor);
  material.SetColor("_FloorFogColor", FloorFogColor);
  material.SetFloat("_FogStart", FloorFogStart);
  material.SetFloat("_FogEnd", FloorFogEnd);
  material.SetFloat("_FogLineStart", LineFogStart);
  material.SetFloat("_FogLineEnd", LineFogEnd);
  material.SetFloat("_FogXSpeed", fogXSpeed);
  material.SetFloat("_FogYSpeed", fogYSpeed);
  material.SetFloat("_NoiseAmount", noiseAmount);
  material.SetFloat("_NoFogDis", noFogDis);
  material.SetVector("_TargetPos", engine::Vec4(player - eye.Forward() * kTargetPushBack * fogType, 0.0f));
  material.SetVector("_TargetForward", engine::Vec4(targetForward, 0.0f));
  material.SetFloat("_ViewAngle", viewAngle);
  // The cone's test costs every pixel on a software renderer even when it keeps them all.
  if (viewAngle < kFullView && glm::dot(targetForward, targetForward) > 0.0f)
    material.EnableKeyword(kConeKeyword);
  else
    material.DisableKeyword(kConeKeyword);
  material.SetFloat("_FogType", fogType);
  material.SetFloat("_RainDensity", realTime);
}

void NoiseFogValues::SetRainPic(engine::Material& material, std::shared_ptr<engine::Texture> rainPic) {
  if (rainPic)
    material.EnableKeyword(kRainKeyword);
  else
    material.DisableKeyword(kRainKeyword);
  material.SetTexture("_RainPic", std::move(rainPic));
}
