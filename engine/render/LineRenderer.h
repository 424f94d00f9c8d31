#pragma once
// A strip of straight segments through a list of points (up to kMaxPoints), a constant width in metres, turned to
// face each camera, coloured from Color at the first point to EndColor at the last. Used for aiming arcs.

#include "engine/math/Math.h"
#include "engine/object/Object.h"

#include <memory>
#include <vector>

namespace engine {

class Material;
class Mesh;

class LineRenderer : public Component {
 public:
  static constexpr size_t kMaxPoints = 256;  // enough for a few dressing curves of 50 segments

  static void Describe(Fields<LineRenderer>& fields);
  void OnEnable() override;
  void OnDisable() override;
  static std::vector<LineRenderer*> All();

  std::vector<Vec3> Points;
  bool WorldSpace = true;  // else the points are in the object's space
  float Width = 0.1f;      // metres
  Color StartColor = Color(1, 1, 1, 1);
  Color EndColor = Color(1, 1, 1, 1);
  std::shared_ptr<Material> LineMaterial;  // null: unlit, see-through

  void SetPositions(std::vector<Vec3> points);
  /// Rebuilds the strip facing a camera at `eye`; false when there is nothing to draw.
  bool BuildFor(const Vec3& eye);
  const std::shared_ptr<Mesh>& StripMesh() const { return mMesh; }
  /// The material the strip is drawn with.
  std::shared_ptr<Material> DrawMaterial();

 private:
  std::shared_ptr<Mesh> mMesh;
};

}  // namespace engine
