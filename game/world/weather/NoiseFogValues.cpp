#include "game/world/weather/NoiseFogValues.h"

#include "engine/object/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kTargetPushBack = 2.0f;  // metres behind the player, per fog type
// The shader's snow: a fog whose dimmest channel is this bright or more falls as snow, below the lower one as rain.
constexpr float kSnowFrom = 0.78f;
constexpr float kSnowWhole = 0.88f;
constexpr float kWholeFall = 0.999f;  // snowiness past which the other kind of fall no longer shows

void SetKeyword(engine::Material& material, const char* keyword, bool on) {
  if (on)
    material.EnableKeyword(keyword);
  else
    material.DisableKeyword(keyword);
}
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
  SetKeyword(material, kConeKeyword, viewAngle < kFullView && glm::dot(targetForward, targetForward) > 0.0f);
  // A weather's fall is rain or snow, and the kind it is not would cost every pixel on a software renderer.
  float snow = Snowiness(FogColor);
  SetKeyword(material, kStreaksKeyword, snow < kWholeFall);
  SetKeyword(material, kFlakesKeyword, snow > 1.0f - kWholeFall);
  material.SetFloat("_FogType", fogType);
  material.SetFloat("_RainDensity", realTime);
}

void NoiseFogValues::SetRainPic(engine::Material& material, std::shared_ptr<engine::Texture> rainPic) {
  SetKeyword(material, kRainKeyword, rainPic != nullptr);
  material.SetTexture("_RainPic", std::move(rainPic));
}

float NoiseFogValues::Snowiness(const engine::Color& fog) {
  float dimmest = std::min(fog.r, std::min(fog.g, fog.b));
  float t = std::clamp((dimmest - kSnowFrom) / (kSnowWhole - kSnowFrom), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}
