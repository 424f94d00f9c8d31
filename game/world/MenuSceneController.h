#pragma once
// The start-up component of the world map. When it is created it makes the window root, the world map's scene
// manager and starts the world map's music; on its first frame it sets the light (and, on the high effects path,
// the projected shadow) for the day or night half of the trip. Each frame it lets the asset loading queue start
// one load.

#include "engine/math/Math.h"
#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class Light;
}
class RealTimeShadow;

class MenuSceneController : public engine::Component {
 public:
  static constexpr int kWorldMapMusic = 2;    // SoundData row
  static constexpr float kNightTime = 0.0f;   // where the curve and the gradient are read at night
  static constexpr float kDayTime = 0.3f;     // and by day
  static constexpr float kLightBlend = 0.3f;  // how far the light turns from its own half towards the other
  static inline const engine::Vec3 kNightLightEuler{15.0f, -110.0f, -180.0f};  // degrees
  static inline const engine::Vec3 kDayLightEuler{15.0f, 70.0f, 0.0f};

  static void Describe(engine::Fields<MenuSceneController>& fields) {
    fields.Optional("ShadowCurve", &MenuSceneController::ShadowCurve);
    fields.Optional("LightCol", &MenuSceneController::LightCol);
  }

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  /// The window root.
  void InitUI();
  /// The world map's scene manager.
  void InitObj();
  /// The world map's music with its row's fades.
  void PlayBgmMusic();

  engine::Ref<RealTimeShadow> mShadowCtl;  // made on the high effects path only
  engine::Ref<engine::Light> DirLight;
  std::vector<engine::Vec2> ShadowCurve;  // time of day to shadow strength: (time, value) keys
  std::vector<engine::Vec4> LightCol;     // time of day to the light's colour: (time, r, g, b) keys

 private:
  /// Turns and colours the light (and the shadow) for the day or the night.
  void SetUpLight();
};
