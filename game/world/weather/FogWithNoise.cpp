/*
 * Draws the noise fog as a pass on the camera that shares this component's object. Enabling makes
 * the material on first use and hands it to the pass; disabling takes it off the pass but keeps it
 * for the next enabling. Before that camera draws, OnWillRender writes the current fog values and
 * target into the same material.
 */
#include "game/world/weather/FogWithNoise.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/resource/Resources.h"
#include "engine/time/Time.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/world/weather/HighWeatherEffect.h"

namespace {
constexpr const char* kPassName = "FogWithNoise";
}

void FogWithNoise::Describe(engine::Fields<FogWithNoise>& fields) {
  fields.Optional("NoiseTexture", &FogWithNoise::NoiseTexture);
  fields.Optional("RainPic", &FogWithNoise::RainPic);
  fields.Optional("Target", &FogWithNoise::Target);
}

void FogWithNoise::OnEnable() { Attach(true); }

void FogWithNoise::OnDisable() { Attach(false); }

void FogWithNoise::Attach(bool on) {
  auto* camera = GetObject().GetComponent<engine::Camera>();
  if (!camera) return;
  if (on && !mMaterial) {
    // mMaterial is still null here, so a found shader gives a new material. Without the shader it
    // stays null, the pass stays off, and the next enabling tries again.
    mMaterial = CheckShaderAndCreateMaterial(engine::Shader::Find(HighWeatherEffect::kShaderName), mMaterial);
    if (!NoiseTexture) NoiseTexture = engine::Resources::Load<engine::Texture>(HighWeatherEffect::kNoiseTexture);
  }
  if (on && mMaterial) {
    mMaterial->SetTexture("_NoiseTex", NoiseTexture);
    SetRainPic(*mMaterial, RainPic);
    camera->DepthTexture = true;
  }
  camera->SetEffectMaterial(kPassName, on ? mMaterial : nullptr);
  camera->SetEffectEnabled(kPassName, on && mMaterial);
}

void FogWithNoise::OnWillRender(engine::Camera& camera) {
  // The material holds one camera's corner rays, so another camera's draw must not overwrite them.
  if (!IsActiveAndEnabled() || !mMaterial || camera.GetObject().GetComponent<FogWithNoise>() != this) return;
  engine::Vec3 target(0.0f);
  // A set Target wins over the player; with neither, the clear space lies round the world origin.
  if (Target)
    target = Target->Position();
  else if (auto player = ObjManager::MainPlayer())
    target = player->GetObject().Position();
  Apply(*mMaterial, camera, target, static_cast<float>(engine::Time::RealTimeSinceStartup()));
}
