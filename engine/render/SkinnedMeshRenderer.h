#pragma once
// A mesh bent by bones: each vertex follows up to four bone objects by weight, in the vertex shader. Bones are found
// by name under a root bone, so a part made on its own (clothing, a body part holding a tool) can be bound to another
// character's skeleton. A skinned part takes its place from the bones alone: its own object's transform has no
// effect. A bone that cannot be found is reported once and left out; the weight it had keeps the bind pose, carried
// by the root bone.
//
// It is a MeshRenderer, so material lists, instances and shader swaps work the same; its box follows the pose, and
// bones keep moving while it is out of view (the animator poses the bone objects whether or not anyone looks).

#include "engine/render/MeshRenderer.h"

#include <string>
#include <vector>

namespace engine {

class Model;

class SkinnedMeshRenderer : public MeshRenderer {
 public:
  static constexpr size_t kMaxBones = 64;  // as many as the shaders take

  static void Describe(Fields<SkinnedMeshRenderer>& fields);
  void OnCreate() override;

  // ModelAsset is the file holding the part; it is drawn by this part alone, not as a whole model.
  std::string Part;      // the mesh node of ModelAsset to draw; empty: its first skinned one
  Ref<Object> RootBone;  // bones are looked up by name under it (itself included); unset in a file: the skeleton
                         // of the nearest parent holding a bone of that name
  std::vector<Ref<Object>> Bones;

  /// Takes a skinned mesh with the names of its bones and their inverse bind matrices (bind space to bone space).
  /// A part made so is not carried over by cloning; one set from a model is.
  void SetSkin(std::shared_ptr<Mesh> mesh, std::vector<std::string> boneNames, std::vector<Mat4> inverseBind,
               std::string rootBoneName);
  /// Takes a skinned mesh node of a model, with its skin.
  bool SetPart(const std::shared_ptr<Model>& model, int node);
  /// Finds the root bone and every bone by name under `skeleton` (itself included), replacing the bone list.
  void Rebind(Object& skeleton);
  const std::vector<std::string>& BoneNames() const { return mBoneNames; }

  /// The bone matrices of the pose, bind space to world, one per bone; the last entry carries what missing bones
  /// leave behind. Empty when nothing can be drawn skinned.
  const std::vector<Mat4>& Palette();
  /// The same, computed into `out` without keeping it.
  void ComputePalette(std::vector<Mat4>& out) const;
  /// The box round the posed mesh, in the world.
  Bounds WorldBounds() const override;
  /// The same for a palette computed already.
  Bounds PosedBounds(const std::vector<Mat4>& palette) const;
  bool IsSkinned() const override { return true; }

 private:
  Mat4 RestFrame() const;
  Bounds Rigid() const;  // the box of a mesh that has no bones to follow
  void MeasureBones();

  std::vector<std::string> mBoneNames;
  std::vector<Mat4> mInverseBind;
  std::string mRootBoneName;
  std::vector<Bounds> mBoneBoxes;  // per bone, the bind-space box of the vertices it moves
  std::vector<Mat4> mPalette;
};

}  // namespace engine
