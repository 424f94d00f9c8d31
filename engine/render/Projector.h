#pragma once
// A picture thrown along the object's +z onto whatever lies in its box: an orthographic volume of OrthographicSize
// (half its height, metres) by Aspect, from Near to Far metres along +z. The receivers are drawn once more with the
// projector's material, whose shader gets "uProjector" (world to the volume's clip space, -1..1 on every axis).
// Layers in IgnoreLayers receive nothing. A projector told the camera that draws its picture (a shadow's) lays it
// only on the receivers under what that camera drew in the same picture: elsewhere the picture is empty.

#include "engine/math/Math.h"
#include "engine/object/Object.h"

#include <memory>
#include <vector>

namespace engine {

class Camera;
class Material;

class Projector : public Component {
 public:
  static void Describe(Fields<Projector>& fields);
  void OnEnable() override;
  void OnDisable() override;
  static std::vector<Projector*> All();

  float OrthographicSize = 5.0f;  // metres
  float Aspect = 1.0f;
  float Near = 0.0f;  // metres along +z
  float Far = 10.0f;  // metres along +z
  int IgnoreLayers = 0;
  std::shared_ptr<Material> ProjectorMaterial;
  Ref<Camera> PictureCamera;  // none: every receiver in the volume is drawn

  /// From the world into the volume (-1..1 on each axis).
  Mat4 WorldToVolume() const;
  /// The world box the volume covers.
  struct Bounds WorldBounds() const;
};

}  // namespace engine
