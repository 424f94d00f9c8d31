#pragma once
// Draws a model (every mesh node of it, placed by the node tree) or a single mesh at its object, with a list of
// materials: material i draws sub-mesh i, and materials beyond the last sub-mesh draw that sub-mesh again (a second
// pass such as "Material/XRay"). With no materials listed, a model's own materials are used.
//
// Materials are shared: changing one changes every renderer using it. GetMaterial(i) gives this renderer its own
// copy first (an instance), for changes that must stay on one object.

#include "engine/math/Math.h"
#include "engine/object/Object.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace engine {

class Material;
class Model;
struct TriangleMesh;

class MeshRenderer : public Component {
 public:
  static void Describe(Fields<MeshRenderer>& fields);
  void OnEnable() override;
  void OnDisable() override;
  /// Every active and enabled renderer.
  static std::vector<MeshRenderer*> All();

  std::shared_ptr<Model> ModelAsset;
  std::shared_ptr<Mesh> MeshAsset;  // used when there is no model
  std::vector<std::shared_ptr<Material>> Materials;

  /// The material drawing slot i as shared (the model's own when none is listed); null when there is none.
  std::shared_ptr<Material> SharedMaterial(size_t index) const;
  void SetSharedMaterial(size_t index, std::shared_ptr<Material> material);
  /// This renderer's own copy of slot i, made on first use.
  std::shared_ptr<Material> GetMaterial(size_t index);
  /// How many material slots draw: the listed ones, or the model's sub-meshes.
  size_t MaterialCount() const;
  /// The box round everything it draws, in the world.
  virtual Bounds WorldBounds() const;
  /// The triangles that a MeshCollider on this object takes: what a rigid renderer here draws, in the object's
  /// space, shared by every object drawing the same model; null when it draws none (or bones bend it).
  static std::shared_ptr<const TriangleMesh> CollisionTriangles(const Object& object);
  /// Whether bones bend what it draws (a SkinnedMeshRenderer).
  virtual bool IsSkinned() const { return false; }

 private:
  std::vector<bool> mInstanced;  // which slots hold this renderer's own copy
};

}  // namespace engine
