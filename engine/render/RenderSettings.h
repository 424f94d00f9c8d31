#pragma once
// A scene's look: distance fog (colour, start and end in metres), the sky's colours by day and by night with a
// blend between them, and the ambient light. The fog is meant to meet the horizon, so by default its colour follows
// the sky's horizon; set FogFollowsSky off to give it a colour of its own. With no settings in the scene the day
// palette holds.

#include "engine/math/Math.h"
#include "engine/object/Object.h"

namespace engine {

class RenderSettings : public Component {
 public:
  static void Describe(Fields<RenderSettings>& fields);
  void OnEnable() override;
  void OnDisable() override;
  /// The active settings, or null.
  static RenderSettings* Current();

  bool Fog = true;
  bool FogFollowsSky = true;
  Color FogColor = Color::Hex(0xD9E4DF);
  float FogStart = 25.0f;  // metres
  float FogEnd = 90.0f;    // metres
  Color SkyColor = Color::Hex(0x7DB4DB);
  Color HorizonColor = Color::Hex(0xD9E4DF);
  Color NightSkyColor = Color::Hex(0x16203A);
  Color NightHorizonColor = Color::Hex(0x3A4A68);
  float Night = 0.0f;  // 0 day .. 1 night
  Color Ambient = Color(0.42f, 0.45f, 0.5f);

  /// The sky's colours and the fog colour now, with the night blend applied.
  Color CurrentSky() const { return Lerp(SkyColor, NightSkyColor, Night); }
  Color CurrentHorizon() const { return Lerp(HorizonColor, NightHorizonColor, Night); }
  Color CurrentFog() const { return FogFollowsSky ? CurrentHorizon() : FogColor; }
};

}  // namespace engine
