#pragma once
// A tuning aid for the scene editor: it holds hand-made looks of the weathers and, on its first frame, sets the
// scene up to show one of them on one effects path (the noise fog on the main camera, or the platform's fog).
// The game itself never places it.

#include "engine/math/Math.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "game/core/GameEnums.h"
#include "game/core/GameSettingData.h"
#include "game/state/WeatherEffectGameData.h"

#include <memory>
#include <vector>

namespace engine {
class Light;
}
class FogWithNoise;

class WeatherDataEditor : public engine::Component {
 public:
  static void Describe(engine::Fields<WeatherDataEditor>& fields);
  void OnFirstFrame() override;

  std::vector<std::shared_ptr<WeatherEffectGameData>> effectGameData;
  float DayLength = 0.0f;                 // seconds
  int CurWeatherType = 0;                 // a WEATHER_TYPE value
  int CurPhoneClass = 1;                  // a PHONE_CLASS value
  std::vector<engine::Vec4> LightColors;  // (time, r, g, b) keys
  std::vector<engine::Vec4> FogColors;
  std::vector<engine::Vec2> FogDisCurve;  // (time, value) keys
  std::vector<engine::Vec2> FogDensityCurve;
  std::vector<engine::Vec2> viewAngleCurve;
  std::shared_ptr<WeatherEffectGameData> mCurWeatherData;
  engine::Ref<FogWithNoise> CamFogCtl;
  engine::Ref<engine::Light> dirLight;
  float timeCount = 0.0f;
};
