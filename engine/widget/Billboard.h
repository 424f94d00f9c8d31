#pragma once
// Shows the widgets under its object in the 3D world, always facing the camera (building icons, names over heads).
// The widgets keep their UI layout; MetresPerUnit turns a unit into metres. Touches ignore them.

#include "engine/object/Object.h"

namespace engine {

class Billboard : public Component {
 public:
  static void Describe(Fields<Billboard>& fields);

  /// Size of one UI unit in the world, in metres.
  float MetresPerUnit() const { return mMetresPerUnit; }
  void SetMetresPerUnit(float metres) { mMetresPerUnit = metres; }

 private:
  float mMetresPerUnit = 0.01f;
};

}  // namespace engine
