#pragma once
// A picture projected straight down (along the object's -y) onto whatever lies under it: the selection circle round
// a target. Size is the width of the square it covers in metres, Height how far up and down it reaches. With no
// texture it draws a soft ring in Color.

#include "engine/math/Math.h"
#include "engine/object/Object.h"

#include <memory>
#include <vector>

namespace engine {

class Texture;

class Decal : public Component {
 public:
  static void Describe(Fields<Decal>& fields);
  void OnEnable() override;
  void OnDisable() override;
  static std::vector<Decal*> All();

  float Size = 2.0f;    // metres across
  float Height = 2.0f;  // metres, up and down together
  Color DecalColor = Color::Hex(0x0AC9B5);
  std::shared_ptr<Texture> Picture;
  int ReceiverMask = -1;  // layers it lands on

  void SetSize(float metres) { Size = metres; }
  /// From the world to the decal's unit box (-0.5..0.5 on each axis).
  Mat4 WorldToBox() const;
  /// The world box it covers.
  struct Bounds WorldBounds() const;
};

}  // namespace engine
