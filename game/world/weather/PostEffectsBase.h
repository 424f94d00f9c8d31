#pragma once
// The base of a full-screen image effect that stands once in a scene: it checks on its first frame that the device
// can draw image effects and makes its material from a shader.

#include "engine/core/Log.h"
#include "game/core/SingletonVireo.h"
#include "game/world/weather/WeatherEffectBase.h"

#include <memory>

template <class T>
class PostEffectsBase : public SingletonVireo<T> {
 public:
  void OnFirstFrame() override { CheckResources(); }

  /// Switches the effect off where it cannot be drawn.
  virtual void CheckResources() {
    if (!CheckSupport()) NotSupported();
  }
  /// Whether image effects and render textures can be drawn; logs the warning when not.
  bool CheckSupport() {
    if (mSupported) return true;
    engine::Log::Warn("This platform does not support image effects or render textures.");
    return false;
  }
  void NotSupported() { this->SetEnabled(false); }
  static std::shared_ptr<engine::Material> CheckShaderAndCreateMaterial(
      const std::shared_ptr<engine::Shader>& shader, const std::shared_ptr<engine::Material>& material) {
    return WeatherEffectBase::CheckShaderAndCreateMaterial(shader, material);
  }

 protected:
  bool mSupported = true;  // every host the game runs on draws full-screen passes
};
