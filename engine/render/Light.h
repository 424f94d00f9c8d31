#pragma once
// A light. A directional light shines along its object's +z with a colour and an intensity; an ambient light adds
// its colour to every lit surface everywhere. The first active directional light is the sun; ambient lights add up
// (with none, the scene's render settings give the ambient).

#include "engine/math/Math.h"
#include "engine/object/Object.h"

#include <string>

namespace engine {

class Light : public Component {
 public:
  static void Describe(Fields<Light>& fields);
  void OnEnable() override;
  void OnDisable() override;

  /// The sun: the first active directional light, or null.
  static Light* Sun();
  /// The sum of active ambient lights; false when there is none.
  static bool AmbientSum(Color& out);

  std::string Type = "Directional";  // "Directional" or "Ambient"
  Color LightColor = Color::Hex(0xFFF4E0);
  float Intensity = 1.0f;

  bool IsDirectional() const { return Type != "Ambient"; }
  /// The way the light travels, in the world.
  Vec3 Direction() const;
};

}  // namespace engine
