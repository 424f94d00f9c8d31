#pragma once
// A model read from glTF 2.0: meshes (each glTF mesh one Mesh, its primitives sub-meshes), the materials they use,
// the node tree and skins. glTF is right-handed; the game is left-handed (+x right, +y up, +z forward), so the loader
// mirrors x: positions and normals get -x, rotations (x, y, z, w) become (x, -y, -z, w), matrices M·m·M with
// M = diag(-1, 1, 1). Winding stays as it is (the mirror and the left-handed camera cancel out). A standard file's
// figure faces glTF +z with its right hand on -x; here it faces the game's +z with its right hand on +x, as it
// looks in the tool that made it.
// Colours in glTF are linear; the game draws in display colours, so vertex colours and colour factors are encoded
// to sRGB on load and a palette colour written correctly into the file shows as that colour.

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"
#include "engine/resource/Resources.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Material;
class Object;
class World;

class Model : public Asset {
 public:
  struct Node {
    std::string name;
    int parent = -1;
    Vec3 position{0.0f};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1.0f};
    int mesh = -1;
    int skin = -1;
    Mat4 toModel{1.0f};  // from the node's space to the model's
  };
  struct Skin {
    std::string name;
    std::vector<int> joints;  // node indices
    std::vector<Mat4> inverseBind;
    int skeleton = -1;  // the node at the top of the skeleton (the root bone), -1 when the file names none
  };

  /// Reads a .gltf or .glb file; null with error set when it cannot.
  static std::shared_ptr<Model> FromGltf(const std::string& file, std::string& error);

  std::vector<std::shared_ptr<Mesh>> meshes;
  std::vector<std::vector<int>> meshMaterials;  // per mesh, the material index of each sub-mesh
  std::vector<std::shared_ptr<Material>> materials;
  std::vector<Node> nodes;
  std::vector<Skin> skins;

  /// The box around every mesh node, in model space.
  const Bounds& GetBounds() const { return mBounds; }
  size_t TriangleCount() const;
  /// Index of the first node with that name, -1 when none.
  int FindNode(const std::string& name) const;
  /// Recomputes each node's toModel and the bounds (after editing nodes).
  void UpdateNodes();

 private:
  Bounds mBounds;
};

/// Builds the model's node tree as objects under `parent` (null: the scene's root): one object per node, named and
/// posed as in the file, with a MeshRenderer on each node that has a mesh, or a SkinnedMeshRenderer bound by name to
/// the bone objects when the node is skinned (so an Animator on the root poses it). Returns the new root object,
/// named `name`.
Object* InstantiateModel(World& world, const std::shared_ptr<Model>& model, const std::string& name,
                         Object* parent = nullptr);
/// Builds the model's node tree under an existing object, as InstantiateModel does.
void BuildModelTree(World& world, const std::shared_ptr<Model>& model, Object& root);

/// Teaches the resource store to read .gltf and .glb files as models.
void RegisterModelLoader();

}  // namespace engine
