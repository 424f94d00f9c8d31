/*
 * Loads glTF files into models and turns models into object trees. FromGltf converts materials
 * first, then meshes, nodes and skins, as meshes refer to materials and nodes to meshes by index;
 * a fault gives null with error set. glTF is right-handed and this engine left-handed, so x is
 * mirrored in positions, normals, node transforms and bind matrices alike, and leaving one out
 * would tear them apart. UpdateNodes then works out each node's placement and the overall box.
 * BuildModelTree makes one object per node and adds renderers last.
 */
#include "engine/render/Model.h"

#include "engine/core/Log.h"
#include "engine/object/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <tiny_gltf.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include <cmath>
#include <cstring>
#include <limits>

namespace engine {

namespace {

const Mat4 kMirrorX = glm::scale(Mat4(1.0f), Vec3(-1, 1, 1));

// The sRGB curve: glTF colour factors and vertex colours are linear, while the values stored here
// are for display. 0.5 becomes about 0.735; 0 and 1 stay. Clamping first keeps pow from a negative
// base.
float LinearToDisplay(float linear) {
  linear = std::clamp(linear, 0.0f, 1.0f);
  return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1.0f / 2.4f) - 0.055f;
}

// Alpha is coverage, not light, and passes unchanged.
Vec4 ToDisplay(Vec4 linear) {
  return {LinearToDisplay(linear.x), LinearToDisplay(linear.y), LinearToDisplay(linear.z), linear.w};
}

/// Reads an accessor as floats, `want` per element (missing ones filled from `fill`); normalised integers become
/// 0..1. False when the accessor points outside its buffer or has a kind we cannot read.
bool ReadFloats(const tinygltf::Model& gltf, int index, int want, std::vector<float>& out, std::string& error,
                Vec4 fill = Vec4(0, 0, 0, 1)) {
  if (index < 0 || index >= static_cast<int>(gltf.accessors.size())) {
    error = "an accessor index is out of range";
    return false;
  }
  const tinygltf::Accessor& accessor = gltf.accessors[index];
  int components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor.type));
  int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(accessor.componentType));
  if (components <= 0 || componentSize <= 0 || accessor.bufferView < 0 ||
      accessor.bufferView >= static_cast<int>(gltf.bufferViews.size())) {
    error = "accessor " + std::to_string(index) + " cannot be read";
    return false;
  }
  const tinygltf::BufferView& view = gltf.bufferViews[accessor.bufferView];
  if (view.buffer < 0 || view.buffer >= static_cast<int>(gltf.buffers.size())) {
    error = "a buffer view names no buffer";
    return false;
  }
  const auto& data = gltf.buffers[view.buffer].data;
  size_t elementSize = static_cast<size_t>(components) * componentSize;
  // A stride of zero means the elements are tightly packed.
  size_t stride = view.byteStride ? view.byteStride : elementSize;
  size_t start = view.byteOffset + accessor.byteOffset;
  // The last element counts only its own size, not a whole stride, because interleaved data may
  // stop right after it: 100 vec3 floats at a 32-byte stride need 99 * 32 + 12 = 3180 bytes. Both
  // the buffer and the view must hold them.
  if (accessor.count > 0 && (start + (accessor.count - 1) * stride + elementSize > data.size() ||
                             accessor.byteOffset + (accessor.count - 1) * stride + elementSize > view.byteLength)) {
    error = "accessor " + std::to_string(index) + " reaches past its buffer";
    return false;
  }
  out.assign(accessor.count * want, 0.0f);
  for (size_t i = 0; i < accessor.count; ++i) {
    const unsigned char* at = data.data() + start + i * stride;
    for (int c = 0; c < want; ++c) {
      // Components past the accessor's own keep the fill: an RGB colour read with four wanted gets
      // its alpha from there. Surplus ones in the file are ignored.
      float value = c < 4 ? fill[c] : 0.0f;  // matrices read 16 values; the fill covers vectors only
      if (c < components) {
        const unsigned char* p = at + c * componentSize;
        switch (accessor.componentType) {
          case TINYGLTF_COMPONENT_TYPE_FLOAT:
            // Copied by memcpy, since nothing ensures that the bytes are aligned for a float.
            std::memcpy(&value, p, 4);
            break;
          case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            value = accessor.normalized ? *p / 255.0f : *p;
            break;
          case TINYGLTF_COMPONENT_TYPE_BYTE: {
            int8_t v;
            std::memcpy(&v, p, 1);
            // Signed values map to -1..1. The lowest, -128, would land just below -1, so it is
            // held there.
            value = accessor.normalized ? std::max(v / 127.0f, -1.0f) : v;
            break;
          }
          case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            uint16_t v;
            std::memcpy(&v, p, 2);
            value = accessor.normalized ? v / 65535.0f : v;
            break;
          }
          case TINYGLTF_COMPONENT_TYPE_SHORT: {
            int16_t v;
            std::memcpy(&v, p, 2);
            value = accessor.normalized ? std::max(v / 32767.0f, -1.0f) : v;
            break;
          }
          case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
            uint32_t v;
            std::memcpy(&v, p, 4);
            value = static_cast<float>(v);
            break;
          }
          default:
            error = "accessor " + std::to_string(index) + " has an unknown component type";
            return false;
        }
      }
      out[i * want + c] = value;
    }
  }
  return true;
}

// Goes through ReadFloats first for its range checks and its handling of the smaller integer
// types; the exact pass below relies on those checks.
bool ReadIndices(const tinygltf::Model& gltf, int index, std::vector<uint32_t>& out, std::string& error) {
  std::vector<float> values;
  if (!ReadFloats(gltf, index, 1, values, error)) return false;
  out.resize(values.size());
  for (size_t i = 0; i < values.size(); ++i) out[i] = static_cast<uint32_t>(values[i]);
  // 32-bit indices above 2^24 lose precision as floats; read them exactly.
  const tinygltf::Accessor& accessor = gltf.accessors[index];
  // 16777217 would come back from a float as 16777216, a neighbouring vertex.
  if (accessor.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT) {
    const tinygltf::BufferView& view = gltf.bufferViews[accessor.bufferView];
    const auto& data = gltf.buffers[view.buffer].data;
    size_t stride = view.byteStride ? view.byteStride : 4;
    for (size_t i = 0; i < out.size(); ++i)
      std::memcpy(&out[i], data.data() + view.byteOffset + accessor.byteOffset + i * stride, 4);
  }
  return true;
}

// Null for a missing texture as well as for pixels that are not 8-bit RGBA, and the material then
// goes without one. The size test refuses a pixel array shorter than width and height promise.
std::shared_ptr<Texture> ImageTexture(const tinygltf::Model& gltf, int textureIndex) {
  if (textureIndex < 0 || textureIndex >= static_cast<int>(gltf.textures.size())) return nullptr;
  int source = gltf.textures[textureIndex].source;
  if (source < 0 || source >= static_cast<int>(gltf.images.size())) return nullptr;
  const tinygltf::Image& image = gltf.images[source];
  if (image.width <= 0 || image.height <= 0 || image.component != 4 || image.bits != 8 ||
      image.image.size() < static_cast<size_t>(image.width) * image.height * 4)
    return nullptr;
  Texture::Options options;
  options.mipmaps = true;
  options.repeat = true;
  return Texture::FromPixels(image.width, image.height, image.image.data(), options);
}

std::shared_ptr<Material> ConvertMaterial(const tinygltf::Model& gltf, const tinygltf::Material& source) {
  // Two yes-or-no answers pick one of four shaders; an alpha mode other than BLEND, MASK included,
  // takes one of the two that are not transparent.
  bool unlit = source.extensions.count("KHR_materials_unlit") > 0;
  bool blend = source.alphaMode == "BLEND";
  auto material = Material::Create(unlit ? (blend ? "Unlit/Transparent" : "Unlit/Texture")
                                         : (blend ? "Transparent/Diffuse" : "Diffuse"));
  const auto& factor = source.pbrMetallicRoughness.baseColorFactor;
  if (factor.size() == 4)
    material->SetColor("_Color", [&] {
      Vec4 c = ToDisplay(Vec4(factor[0], factor[1], factor[2], factor[3]));
      return Color(c.x, c.y, c.z, c.w);
    }());
  if (auto texture = ImageTexture(gltf, source.pbrMetallicRoughness.baseColorTexture.index))
    material->SetTexture("_MainTex", texture);
  return material;
}

// Appends each triangle primitive as one sub-mesh and one entry in materials, so the two lists
// match index for index. On failure the mesh is left half filled and the caller discards it.
bool ConvertMesh(const tinygltf::Model& gltf, const tinygltf::Mesh& source, Mesh& mesh, std::vector<int>& materials,
                 std::string& error) {
  mesh.name = source.name;
  bool anyUvs = false;  // a mesh with none draws the same from no stream at all, so it keeps none
  for (const tinygltf::Primitive& primitive : source.primitives) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) continue;  // points and lines are not part of the look
    auto attribute = [&](const char* name) {
      auto it = primitive.attributes.find(name);
      return it == primitive.attributes.end() ? -1 : it->second;
    };
    int positionAt = attribute("POSITION");
    if (positionAt < 0) {
      error = "mesh \"" + source.name + "\" has a primitive with no positions";
      return false;
    }
    std::vector<float> positions, normals, colors, uvs, joints, weights;
    if (!ReadFloats(gltf, positionAt, 3, positions, error)) return false;
    size_t count = positions.size() / 3;
    // An absent attribute is fine and leaves the vector empty; one that is present must match the
    // positions in count, because the copy loop below reads them all with the same i.
    auto optional = [&](const char* name, int want, std::vector<float>& out, Vec4 fill) {
      int at = attribute(name);
      if (at < 0) return true;
      if (!ReadFloats(gltf, at, want, out, error, fill)) return false;
      if (out.size() / want != count) {
        error = std::string("mesh \"") + source.name + "\": " + name + " has the wrong length";
        return false;
      }
      return true;
    };
    if (!optional("NORMAL", 3, normals, Vec4(0)) || !optional("COLOR_0", 4, colors, Vec4(1)) ||
        !optional("TEXCOORD_0", 2, uvs, Vec4(0)) || !optional("JOINTS_0", 4, joints, Vec4(0)) ||
        !optional("WEIGHTS_0", 4, weights, Vec4(0)))
      return false;
    std::vector<uint32_t> indices;
    if (primitive.indices >= 0) {
      if (!ReadIndices(gltf, primitive.indices, indices, error)) return false;
    } else {
      // Without indices the vertices are taken three by three in file order.
      for (size_t i = 0; i < count; ++i) indices.push_back(static_cast<uint32_t>(i));
    }
    // MakeFlat and the tiling look up positions by index unchecked, so a bad one has to stop here.
    for (uint32_t index : indices)
      if (index >= count) {
        error = "mesh \"" + source.name + "\" has an index past its vertices";
        return false;
      }
    // Every primitive keeps all streams in step, so one missing in some primitive is filled in.
    uint32_t base = static_cast<uint32_t>(mesh.positions.size());
    anyUvs = anyUvs || !uvs.empty();
    for (auto* stream : {&mesh.colors, &mesh.joints, &mesh.weights}) stream->reserve(base + count);
    mesh.positions.reserve(base + count);
    mesh.normals.reserve(base + count);
    mesh.uvs.reserve(base + count);
    mesh.indices.reserve(mesh.indices.size() + indices.size());
    // False once an earlier primitive came without normals. Normals are all or nothing per mesh:
    // one primitive lacking them clears the stream, and a later one must not start filling it
    // again, or its normals would sit against the wrong vertices.
    bool hadNormals = !mesh.normals.empty() || base == 0;
    for (size_t i = 0; i < count; ++i) {
      // Mirroring x and changing handedness cancel out for the winding, so the index order stays.
      // Corners a (0,0,0), b (1,0,0), c (0,1,0) face +z in glTF; here b becomes (-1,0,0) and
      // MakeFlat's cross(c - a, b - a) still gives +z.
      mesh.positions.emplace_back(-positions[i * 3], positions[i * 3 + 1], positions[i * 3 + 2]);
      if (!normals.empty() && hadNormals)
        mesh.normals.emplace_back(-normals[i * 3], normals[i * 3 + 1], normals[i * 3 + 2]);
      mesh.colors.push_back(
          colors.empty() ? Vec4(1.0f)
                         : ToDisplay(Vec4(colors[i * 4], colors[i * 4 + 1], colors[i * 4 + 2], colors[i * 4 + 3])));
      mesh.uvs.push_back(uvs.empty() ? Vec2(0.0f) : Vec2(uvs[i * 2], uvs[i * 2 + 1]));
      mesh.joints.push_back(
          joints.empty() ? Vec4(0.0f) : Vec4(joints[i * 4], joints[i * 4 + 1], joints[i * 4 + 2], joints[i * 4 + 3]));
      mesh.weights.push_back(weights.empty()
                                 ? Vec4(0.0f)
                                 : Vec4(weights[i * 4], weights[i * 4 + 1], weights[i * 4 + 2], weights[i * 4 + 3]));
    }
    if (normals.empty() || !hadNormals) mesh.normals.clear();  // made flat on upload
    Mesh::SubMesh sub{static_cast<uint32_t>(mesh.indices.size()), static_cast<uint32_t>(indices.size())};
    // Primitives number their vertices from zero: with base 24, index 3 becomes 27.
    for (uint32_t index : indices) mesh.indices.push_back(base + index);
    mesh.subMeshes.push_back(sub);
    materials.push_back(primitive.material);
  }
  bool anySkin = false;
  // All-zero weights mean nothing is bound to a bone, so both skin streams go; BuildModelTree
  // takes empty joints as the sign of a rigid mesh.
  for (const Vec4& w : mesh.weights) anySkin = anySkin || w != Vec4(0.0f);
  if (!anySkin) {
    mesh.joints.clear();
    mesh.weights.clear();
  }
  if (!anyUvs) mesh.uvs.clear();
  // The streams are kept for the life of the model: no room beyond what they hold.
  mesh.positions.shrink_to_fit();
  mesh.normals.shrink_to_fit();
  mesh.colors.shrink_to_fit();
  mesh.uvs.shrink_to_fit();
  mesh.joints.shrink_to_fit();
  mesh.weights.shrink_to_fit();
  mesh.indices.shrink_to_fit();
  mesh.RecalculateBounds();
  mesh.MarkChanged();
  return true;
}

// Carries a transform over to the mirrored space: a point mirrored beforehand comes out as the
// mirror of the old result. A translation of (2, 3, 4) becomes (-2, 3, 4), and a scale along the
// axes is unchanged.
Mat4 Mirror(const Mat4& m) { return kMirrorX * m * kMirrorX; }

}  // namespace

std::shared_ptr<Model> Model::FromGltf(const std::string& file, std::string& error) {
  tinygltf::TinyGLTF reader;
  tinygltf::Model gltf;
  std::string warning;
  bool binary = file.size() > 4 && file.compare(file.size() - 4, 4, ".glb") == 0;
  bool ok = binary ? reader.LoadBinaryFromFile(&gltf, &error, &warning, file)
                   : reader.LoadASCIIFromFile(&gltf, &error, &warning, file);
  if (!ok) {
    if (error.empty()) error = "not a readable glTF file";
    while (!error.empty() && (error.back() == '\n' || error.back() == ' ')) error.pop_back();
    return nullptr;
  }
  error.clear();
  auto model = std::make_shared<Model>();
  for (const tinygltf::Material& source : gltf.materials) model->materials.push_back(ConvertMaterial(gltf, source));
  for (const tinygltf::Mesh& source : gltf.meshes) {
    auto mesh = std::make_shared<Mesh>();
    std::vector<int> materials;
    if (!ConvertMesh(gltf, source, *mesh, materials, error)) return nullptr;
    // An index past the list becomes -1, which stands for no material; BuildModelTree puts a
    // "Diffuse" in its place.
    for (int& index : materials)
      if (index >= static_cast<int>(model->materials.size())) index = -1;
    model->meshes.push_back(mesh);
    model->meshMaterials.push_back(materials);
  }
  int nodeCount = static_cast<int>(gltf.nodes.size());
  model->nodes.resize(gltf.nodes.size());
  for (int i = 0; i < nodeCount; ++i) {
    const tinygltf::Node& source = gltf.nodes[i];
    Node& node = model->nodes[i];
    node.name = source.name;
    node.mesh = source.mesh < static_cast<int>(model->meshes.size()) ? source.mesh : -1;
    node.skin = source.skin < static_cast<int>(gltf.skins.size()) ? source.skin : -1;
    if (source.matrix.size() == 16) {
      Mat4 m;
      // glTF stores matrices column by column, and Mat4 is indexed the same way: k = 12 lands in
      // m[3][0], the x of the translation.
      for (int k = 0; k < 16; ++k) m[k / 4][k % 4] = static_cast<float>(source.matrix[k]);
      m = Mirror(m);
      Vec3 skew;
      Vec4 perspective;
      // Only scale, rotation and position are kept; skew and perspective have no place in a node.
      glm::decompose(m, node.scale, node.rotation, node.position, skew, perspective);
    } else {
      if (source.translation.size() == 3)
        node.position = Vec3(-source.translation[0], source.translation[1], source.translation[2]);
      // Mirroring x keeps the x part of the quaternion and negates y and z, so a turn of 30
      // degrees about y becomes -30. Quat takes w first while glTF stores it last.
      if (source.rotation.size() == 4)
        node.rotation = Quat(static_cast<float>(source.rotation[3]), static_cast<float>(source.rotation[0]),
                             static_cast<float>(-source.rotation[1]), static_cast<float>(-source.rotation[2]));
      if (source.scale.size() == 3) node.scale = Vec3(source.scale[0], source.scale[1], source.scale[2]);
    }
    for (int child : source.children) {
      if (child < 0 || child >= nodeCount || child == i) {
        error = "node \"" + source.name + "\" has a bad child";
        return nullptr;
      }
      // When two nodes list the same child, the later one becomes its parent.
      model->nodes[child].parent = i;
    }
  }
  // A parent loop would make the walk up the tree endless.
  for (int i = 0; i < nodeCount; ++i) {
    int steps = 0;
    for (int at = model->nodes[i].parent; at >= 0; at = model->nodes[at].parent)
      if (++steps > nodeCount) {
        error = "the node tree has a loop";
        return nullptr;
      }
  }
  for (const tinygltf::Skin& source : gltf.skins) {
    Skin skin;
    skin.name = source.name;
    skin.skeleton = source.skeleton >= 0 && source.skeleton < nodeCount ? source.skeleton : -1;
    for (int joint : source.joints)
      if (joint >= 0 && joint < nodeCount) skin.joints.push_back(joint);
    if (source.inverseBindMatrices >= 0) {
      std::vector<float> values;
      if (!ReadFloats(gltf, source.inverseBindMatrices, 16, values, error)) return nullptr;
      // Sixteen floats per matrix, column by column. They are mirrored like the node transforms
      // because skinning multiplies the two together.
      for (size_t m = 0; m + 16 <= values.size(); m += 16) {
        Mat4 bind;
        for (int k = 0; k < 16; ++k) bind[k / 4][k % 4] = values[m + k];
        skin.inverseBind.push_back(Mirror(bind));
      }
    }
    model->skins.push_back(std::move(skin));
  }
  // A file with meshes and no nodes still shows them.
  if (model->nodes.empty())
    for (size_t m = 0; m < model->meshes.size(); ++m) {
      Node node;
      node.name = model->meshes[m]->name;
      node.mesh = static_cast<int>(m);
      model->nodes.push_back(node);
    }
  // Needs the final parents and the mesh bounds, so it runs last.
  model->UpdateNodes();
  return model;
}

void Model::UpdateNodes() {
  // Parents may come after their children in the file, so resolve each chain from the top.
  for (Node& node : nodes) {
    // Built from the node upwards, each parent multiplied on the left: for a root R and its child
    // C, the child gets R * C. Call this again after changing a node's pose, as toModel and the
    // box do not follow by themselves.
    Mat4 m = Compose(node.position, node.rotation, node.scale);
    for (int at = node.parent; at >= 0; at = nodes[at].parent)
      m = Compose(nodes[at].position, nodes[at].rotation, nodes[at].scale) * m;
    node.toModel = m;
  }
  // Without the flag the empty starting box would pull the origin into the model's bounds.
  bool any = false;
  Bounds all;
  for (const Node& node : nodes) {
    if (node.mesh < 0) continue;
    Bounds b = meshes[node.mesh]->GetBounds().Transformed(node.toModel);
    all = any ? Bounds{glm::min(all.min, b.min), glm::max(all.max, b.max)} : b;
    any = true;
  }
  mBounds = all;
}

// Counts what is drawn: a 200-triangle mesh placed by three nodes gives 600.
size_t Model::TriangleCount() const {
  size_t count = 0;
  for (const Node& node : nodes)
    if (node.mesh >= 0) count += meshes[node.mesh]->TriangleCount();
  return count;
}

// Names need not be unique; the first in file order wins, and -1 means none.
int Model::FindNode(const std::string& name) const {
  for (size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].name == name) return static_cast<int>(i);
  return -1;
}

// A null model still gives the bare root.
Object* InstantiateModel(World& world, const std::shared_ptr<Model>& model, const std::string& name, Object* parent) {
  Object* root = world.CreateObject(name, parent);
  BuildModelTree(world, model, *root);
  return root;
}

void BuildModelTree(World& world, const std::shared_ptr<Model>& model, Object& root) {
  if (!model) return;
  std::vector<Ref<Object>> made(model->nodes.size());
  // Parents may come after their children in the file: make every object first, then hang them up.
  for (size_t i = 0; i < model->nodes.size(); ++i) {
    const Model::Node& node = model->nodes[i];
    Object* object = world.CreateObject(node.name, &root);
    object->SetLocalPose(node.position, node.rotation, node.scale);
    made[i] = object;
  }
  for (size_t i = 0; i < model->nodes.size(); ++i)
    if (model->nodes[i].parent >= 0) made[i]->SetParent(made[model->nodes[i].parent].Get(), false);
  // Renderers once the whole tree hangs together, so skinned parts find every bone.
  for (size_t i = 0; i < model->nodes.size(); ++i) {
    const Model::Node& node = model->nodes[i];
    if (node.mesh < 0 || !made[i]) continue;
    const auto& mesh = model->meshes[node.mesh];
    // A node with a skin whose mesh carries no joints is treated as rigid.
    if (node.skin >= 0 && !mesh->joints.empty()) {
      auto* skinned = made[i]->AddComponent<SkinnedMeshRenderer>();
      skinned->SetPart(model, static_cast<int>(i));
      for (auto& material : skinned->Materials)
        if (!material) material = Material::Create("Diffuse");
      skinned->Rebind(root);
      continue;
    }
    auto* renderer = made[i]->AddComponent<MeshRenderer>();
    // The single mesh, not the whole model: with ModelAsset set, each node's renderer would draw
    // all the nodes again.
    renderer->MeshAsset = mesh;
    for (int material : model->meshMaterials[node.mesh])
      renderer->Materials.push_back(material >= 0 ? model->materials[material] : Material::Create("Diffuse"));
  }
}

void RegisterModelLoader() {
  // A failed load is logged here and comes back as null. The message joins the resource path and
  // the file's extension, so "Models/Tree" read from a .glb file is reported as "Models/Tree.glb".
  auto load = [](const std::string& file, const std::string& path) -> std::shared_ptr<Asset> {
    std::string error;
    auto model = Model::FromGltf(file, error);
    if (!model) Log::Error(Str(path, file.substr(file.rfind('.')), ": ", error));
    return model;
  };
  Resources::RegisterLoader(".gltf", load);
  Resources::RegisterLoader(".glb", load);
}

}  // namespace engine
