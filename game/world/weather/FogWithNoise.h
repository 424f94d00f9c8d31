#pragma once
// The noise fog as a stand-alone camera effect, for tuning a weather's look in a scene by hand: it draws the same
// pass as the high weather path from its own values, which the scene (or the weather tuning component) sets.

#include "engine/object/Ref.h"
#include "game/world/weather/NoiseFogValues.h"
#include "game/world/weather/PostEffectsBase.h"

namespace engine {
class Texture;
}

class FogWithNoise : public PostEffectsBase<FogWithNoise>, public NoiseFogValues {
 public:
  static void Describe(engine::Fields<FogWithNoise>& fields);
  void OnEnable() override;
  void OnDisable() override;
  void OnWillRender(engine::Camera& camera) override;

  std::shared_ptr<engine::Texture> NoiseTexture;
  std::shared_ptr<engine::Texture> RainPic;
  engine::Ref<engine::Object> Target;  // kept clear of fog; none: the player

 private:
  void Attach(bool on);
  std::shared_ptr<engine::Material> mMaterial;
};
