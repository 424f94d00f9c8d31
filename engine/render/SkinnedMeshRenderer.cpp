/*
 * Binds a mesh to bone objects and works out, for the current pose, the matrices and the world box
 * it takes from them. A part comes in through SetSkin, either directly or from a model by way of
 * SetPart, which keeps the bone names and inverse bind matrices and measures one box per bone.
 * Rebind then finds the bone objects by those names. ComputePalette reads where the bones are now,
 * and PosedBounds moves the measured boxes by that palette. SetSkin empties the bone list, so
 * Rebind has to come after it.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Log.h"
#include "engine/object/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/Shader.h"

#include <limits>
#include <set>

namespace engine {

// SetSkin cuts the bone list by this class's limit, so the build stops if the shader's limit
// drifts away from it.
static_assert(SkinnedMeshRenderer::kMaxBones == Shader::kMaxBones);

namespace {
constexpr float kMinWeight = 1e-4f;  // weights below this move nothing worth measuring

/// Missing bones already reported, as "part/bone", so a crowd of one kind says it once.
std::set<std::string>& Reported() {
  static std::set<std::string> reported;
  return reported;
}
}  // namespace

void SkinnedMeshRenderer::Describe(Fields<SkinnedMeshRenderer>& fields) {
  fields.Optional<std::shared_ptr<Model>>("Model", &SkinnedMeshRenderer::ModelAsset);
  fields.Optional("Part", &SkinnedMeshRenderer::Part);
  fields.Optional<std::vector<std::shared_ptr<Material>>>("Materials", &SkinnedMeshRenderer::Materials);
  fields.Optional("RootBone", &SkinnedMeshRenderer::RootBone);
}

// A part already given through SetSkin or SetPart has its mesh and is left as it is, bones
// included.
void SkinnedMeshRenderer::OnCreate() {
  // From a file or a copy: the part names a mesh node of the model; its own materials unless some are listed.
  if (!ModelAsset || MeshAsset) return;
  int node = -1;
  // The first match wins, as the loop ends once node is set. With Part empty, nodes that have a
  // mesh but no skin are passed over.
  for (size_t i = 0; i < ModelAsset->nodes.size() && node < 0; ++i) {
    const Model::Node& candidate = ModelAsset->nodes[i];
    if (candidate.mesh >= 0 && candidate.skin >= 0 && (Part.empty() || candidate.name == Part))
      node = static_cast<int>(i);
  }
  if (node < 0 || !SetPart(ModelAsset, node)) {
    Log::Error(Str(GetObject().Name(), ": the model has no skinned part", Part.empty() ? "" : " named " + Part));
    return;
  }
  if (RootBone) {
    Rebind(*RootBone);
    return;
  }
  // No root bone given: the skeleton of the nearest parent that has one.
  for (Object* at = GetObject().Parent(); at; at = at->Parent())
    if (at->Name() == mRootBoneName || at->FindDeep(mRootBoneName)) {
      // The parent is passed rather than the bone found: Rebind searches downwards from it, so it
      // also reaches bones that lie beside the root bone.
      Rebind(*at);
      return;
    }
}

void SkinnedMeshRenderer::SetSkin(std::shared_ptr<Mesh> mesh, std::vector<std::string> boneNames,
                                  std::vector<Mat4> inverseBind, std::string rootBoneName) {
  MeshAsset = std::move(mesh);
  mBoneNames = std::move(boneNames);
  mInverseBind = std::move(inverseBind);
  // Names, inverse binds and Bones share one index, the joint number stored in the vertices. A
  // short matrix list is filled up with identity: 20 names with 18 matrices get identities at 18
  // and 19.
  mInverseBind.resize(mBoneNames.size(), Mat4(1.0f));
  if (mBoneNames.size() > kMaxBones) {
    Log::Error(Str(GetObject().Name(), ": ", mBoneNames.size(), " bones; only the first ", kMaxBones, " bend it"));
    mBoneNames.resize(kMaxBones);
    mInverseBind.resize(kMaxBones);
  }
  mRootBoneName = std::move(rootBoneName);
  Bones.assign(mBoneNames.size(), Ref<Object>());
  // Comes last because it sizes the boxes by the final, perhaps shortened, name list.
  MeasureBones();
}

bool SkinnedMeshRenderer::SetPart(const std::shared_ptr<Model>& model, int node) {
  // Every check that can fail comes before the first change, so a false result leaves the renderer
  // as it was.
  if (!model || node < 0 || node >= static_cast<int>(model->nodes.size())) return false;
  const Model::Node& part = model->nodes[node];
  if (part.mesh < 0 || part.skin < 0 || part.skin >= static_cast<int>(model->skins.size())) return false;
  const Model::Skin& skin = model->skins[part.skin];
  std::vector<std::string> names;
  for (int joint : skin.joints) names.push_back(model->nodes[joint].name);
  // A skin that names no skeleton node uses its first joint as the root bone.
  std::string root = skin.skeleton >= 0 ? model->nodes[skin.skeleton].name : (names.empty() ? "" : names.front());
  SetSkin(model->meshes[part.mesh], std::move(names), skin.inverseBind, root);
  // Kept so that a copy of this object can find its part again.
  ModelAsset = model;
  Part = part.name;
  // A list that already has entries is kept, whether it came from a file or an earlier part. A
  // material number below zero becomes a null entry instead of being skipped, so the later entries
  // keep their places.
  if (Materials.empty())
    for (int material : model->meshMaterials[part.mesh])
      Materials.push_back(material >= 0 ? model->materials[material] : nullptr);
  return true;
}

void SkinnedMeshRenderer::Rebind(Object& skeleton) {
  Object* root =
      mRootBoneName.empty() || skeleton.Name() == mRootBoneName ? &skeleton : skeleton.FindDeep(mRootBoneName);
  // If the root bone is not found, the given object takes its place and the bones are still looked
  // for.
  RootBone = root ? root : &skeleton;
  Bones.assign(mBoneNames.size(), Ref<Object>());
  std::string part = MeshAsset && !MeshAsset->name.empty() ? MeshAsset->name : GetObject().Name();
  for (size_t i = 0; i < mBoneNames.size(); ++i) {
    const std::string& name = mBoneNames[i];
    Object* bone = skeleton.Name() == name ? &skeleton : skeleton.FindDeep(name);
    if (bone) {
      Bones[i] = bone;
    } else if (Reported().insert(Str(part, "/", name)).second) {
      Log::Error(Str(part, " has no bone \"", name, "\" under ", skeleton.Name(), "; it keeps its bind pose there"));
    }
  }
}

void SkinnedMeshRenderer::MeasureBones() {
  // Each box starts inside out, with min above max, so the first vertex sets both corners. A box
  // still inside out marks a bone that moves no vertex.
  mBoneBoxes.assign(mBoneNames.size(),
                    Bounds{Vec3(std::numeric_limits<float>::max()), Vec3(-std::numeric_limits<float>::max())});
  if (!MeshAsset) return;
  const Mesh& mesh = *MeshAsset;
  if (mesh.joints.size() != mesh.positions.size() || mesh.weights.size() != mesh.positions.size()) return;
  // One more box for weights that name no bone: they stay in the bind pose.
  mBoneBoxes.push_back(Bounds{Vec3(std::numeric_limits<float>::max()), Vec3(-std::numeric_limits<float>::max())});
  for (size_t v = 0; v < mesh.positions.size(); ++v)
    for (int k = 0; k < 4; ++k) {
      if (mesh.weights[v][k] < kMinWeight) continue;
      size_t bone = static_cast<size_t>(mesh.joints[v][k]);
      // A joint number past the list lands in the extra box at the end: with 64 bones, joint 70
      // widens box 64.
      Bounds& box = mBoneBoxes[std::min(bone, mBoneBoxes.size() - 1)];
      box.min = glm::min(box.min, mesh.positions[v]);
      box.max = glm::max(box.max, mesh.positions[v]);
    }
}

Mat4 SkinnedMeshRenderer::RestFrame() const {
  // Where bind space sits in the world when a bone is missing: the root bone's frame, at its bind.
  for (size_t i = 0; i < mBoneNames.size(); ++i)
    if (mBoneNames[i] == mRootBoneName && i < Bones.size() && Bones[i])
      return Bones[i]->LocalToWorld() * mInverseBind[i];
  if (RootBone && RootBone->Parent()) return RootBone->Parent()->LocalToWorld();
  if (GetObject().Parent()) return GetObject().Parent()->LocalToWorld();
  return Mat4(1.0f);
}

void SkinnedMeshRenderer::ComputePalette(std::vector<Mat4>& out) const {
  out.clear();
  if (!MeshAsset || mBoneNames.empty() || MeshAsset->joints.size() != MeshAsset->positions.size()) return;
  Mat4 rest = RestFrame();
  // Every entry starts as the rest frame and found bones overwrite theirs. With 30 bones there are
  // 31 matrices; if bone 7 is missing, entries 7 and 30 both hold the rest frame.
  out.resize(mBoneNames.size() + 1, rest);
  for (size_t i = 0; i < mBoneNames.size(); ++i)
    if (i < Bones.size() && Bones[i]) out[i] = Bones[i]->LocalToWorld() * mInverseBind[i];
}

const std::vector<Mat4>& SkinnedMeshRenderer::Palette() {
  // The next call overwrites the list that the returned reference points to.
  ComputePalette(mPalette);
  return mPalette;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
  std::vector<Mat4> palette;
  ComputePalette(palette);
  return PosedBounds(palette);
}

Bounds SkinnedMeshRenderer::PosedBounds(const std::vector<Mat4>& palette) const {
  if (palette.empty()) return Rigid();
  // A blended vertex lies between where its bones would each take it, so the boxes each bone carries hold it.
  bool any = false;
  Bounds all;
  for (size_t i = 0; i < mBoneBoxes.size() && i < palette.size(); ++i) {
    const Bounds& box = mBoneBoxes[i];
    // Skips bones without vertices; transforming an inside-out box would spoil the union.
    if (box.min.x > box.max.x) continue;
    Bounds moved = box.Transformed(palette[i]);
    // The first box is taken whole, so the starting value of the union is never mixed in.
    all = any ? Bounds{glm::min(all.min, moved.min), glm::max(all.max, moved.max)} : moved;
    any = true;
  }
  if (!any) return Rigid();
  return all;
}

Bounds SkinnedMeshRenderer::Rigid() const {
  if (MeshAsset) return MeshAsset->GetBounds().Transformed(GetObject().LocalToWorld());
  Vec3 at = GetObject().Position();
  // With no mesh the box shrinks to a point at the object's position.
  return {at, at};
}

}  // namespace engine
