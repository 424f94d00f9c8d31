#pragma once
// On a play map's camera: how far each object layer is drawn, so small things vanish before big ones.

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Object.h"

#include <vector>

class CullDistance : public engine::Component {
 public:
  static constexpr int kLayerCount = 32;

  static void Describe(engine::Fields<CullDistance>& fields) { fields.Optional("distances", &CullDistance::distances); }

  /// Hands the distances to the camera on the same object.
  void OnCreate() override;

  std::vector<float> distances = std::vector<float>(kLayerCount, 0.0f);  // metres per layer; 0: the far plane
};
