#pragma once
// The weather seen through the main camera: a component on the camera's object that turns one row of the weather
// table into the sky, the light's colour and a full-screen pass of its own (the noise fog or the rain layer). The two
// paths, HighWeatherEffect and LowWeatherEffect, fill in the pass; this base finds the camera, makes the pass's
// material from its shader and places the sky.

#include "engine/object/Object.h"
#include "game/core/GameEnums.h"

#include <memory>
#include <string>

namespace engine {
class Camera;
class Material;
class Shader;
class Texture;
}  // namespace engine
class WeatherEffectData;

class WeatherEffectBase : public engine::Component {
 public:
  static void Describe(engine::Fields<WeatherEffectBase>& fields);
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void InitEffectMaterial() {}
  /// Names the pass's shader.
  virtual void InitShader() {}
  /// Switches the effect on (and so its pass).
  virtual void EnableEffect() { SetEnabled(true); }
  virtual void DisableEffect() { SetEnabled(false); }
  /// Takes the look of a weather: its table row, a sky of the row's two, the light's colour.
  virtual void ResetWeather(WEATHER_TYPE type);

  /// The shader named ShaderName, looked up once.
  std::shared_ptr<engine::Shader> EffectShader();
  /// The pass's material, made on first use; null without a usable shader.
  std::shared_ptr<engine::Material> EffectMaterial();
  /// The camera on this object, looked up once.
  engine::Camera* CurCamera();
  engine::Object* CameraTransform();
  const std::shared_ptr<WeatherEffectData>& CurEffectData() const { return mCurEffectData; }

  /// Switches the component off where the device cannot draw image effects.
  void CheckResources();
  /// Whether image effects and render textures can be drawn (logs the warning when not).
  bool CheckSupport();
  void NotSupported() { SetEnabled(false); }
  /// The material to draw with: none without a shader or for one the device cannot draw, the given one when it
  /// already uses the shader, else a new one on it.
  static std::shared_ptr<engine::Material> CheckShaderAndCreateMaterial(
      const std::shared_ptr<engine::Shader>& shader, const std::shared_ptr<engine::Material>& material);

  /// The name of the camera pass this effect draws.
  static constexpr const char* kPassName = "Weather";
  /// The sky map template folder.
  static constexpr const char* kSkyMapFolder = "skymap/";

  std::string ShaderName;

 protected:
  /// Puts the pass on the camera while the component is on and has a material.
  void AttachPass(bool on);
  /// Whether the weather is one of the five night members.
  static bool IsNightWeather(WEATHER_TYPE type);

  std::shared_ptr<engine::Shader> mEffectShader;
  std::shared_ptr<engine::Material> mEffectMaterial;
  bool mShaderLooked = false;
  bool mMaterialMade = false;
  engine::Ref<engine::Camera> mCurCamera;
  engine::Ref<engine::Object> mCameraTransform;
  std::shared_ptr<WeatherEffectData> mCurEffectData;
};
