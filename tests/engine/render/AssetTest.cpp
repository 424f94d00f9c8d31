// Loading what the artists and the bake make: glTF models, materials, shaders; and what a broken file does.

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Shader.h"
#include "tests/engine/render/RenderFixture.h"

#include <cstring>

using namespace engine;

namespace {

/// Two triangles in one glTF mesh, as two primitives with a material each, the second 2 m towards glTF's +z.
/// Vertex colours are linear: 0.2140 is the display value 0.5. Texture coordinates for one triangle follow.
std::string TwoTriangleBuffer() {
  // Three floats a vertex, 72 bytes: accessor 0 reads the first triangle at byte 0 and accessor 1
  // the second at byte 36, which is 3 vertices * 3 floats * 4 bytes.
  float positions[18] = {-1, -1, 0, 1, -1, 0, 0, 1, 0, -1, -1, 2, 1, -1, 2, 0, 1, 2};
  float colors[24];
  for (int i = 0; i < 6; ++i) {
    // The first triangle is pure red. The second has red and green at 0.2140 so that the
    // conversion to display values shows; at 0 or 1 linear and display values are the same.
    colors[i * 4 + 0] = i < 3 ? 1.0f : 0.2140f;
    colors[i * 4 + 1] = i < 3 ? 0.0f : 0.2140f;
    colors[i * 4 + 2] = 0.0f;
    colors[i * 4 + 3] = 1.0f;
  }
  float uvs[6] = {0.25f, 0.5f, 1, 0, 0, 1};
  // 72 + 96 + 24 = 192 bytes, the byteLength the glTF text declares. The order and sizes of the
  // three copies have to match its bufferViews, which start at 0, 72 and 168.
  std::string bytes(sizeof(positions) + sizeof(colors) + sizeof(uvs), '\0');
  std::memcpy(bytes.data(), positions, sizeof(positions));
  std::memcpy(bytes.data() + sizeof(positions), colors, sizeof(colors));
  std::memcpy(bytes.data() + sizeof(positions) + sizeof(colors), uvs, sizeof(uvs));
  return bytes;
}

/// secondExtra: more attributes of the second primitive, such as its texture coordinates (accessor 4).
std::string TwoTriangleGltf(int firstCount = 3, const std::string& secondExtra = "") {
  // firstCount changes accessor 0 alone: its view holds 72 bytes, or 6 positions, so a count of
  // 100 asks for 1200 bytes and runs past the end. secondExtra lands inside the attributes object
  // after COLOR_0, so text that is not empty has to begin with a comma. The buffer is Pair.bin
  // whatever name the glTF file gets, so a test has to write that file too.
  return R"({"asset": {"version": "2.0"},
    "buffers": [{"uri": "Pair.bin", "byteLength": 192}],
    "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 72}, {"buffer": 0, "byteOffset": 72, "byteLength": 96},
      {"buffer": 0, "byteOffset": 168, "byteLength": 24}],
    "accessors": [
      {"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": )" +
         std::to_string(firstCount) + R"(, "type": "VEC3", "min": [-1, -1, 0], "max": [1, 1, 0]},
      {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC3", "min": [-1, -1, 2], "max": [1, 1, 2]},
      {"bufferView": 1, "byteOffset": 0, "componentType": 5126, "count": 3, "type": "VEC4"},
      {"bufferView": 1, "byteOffset": 48, "componentType": 5126, "count": 3, "type": "VEC4"},
      {"bufferView": 2, "byteOffset": 0, "componentType": 5126, "count": 3, "type": "VEC2"}],
    "materials": [{"name": "Red"}, {"name": "Glass", "alphaMode": "BLEND"}],
    "meshes": [{"name": "Pair", "primitives": [
      {"attributes": {"POSITION": 0, "COLOR_0": 2}, "material": 0},
      {"attributes": {"POSITION": 1, "COLOR_0": 3)" +
         secondExtra + R"(}, "material": 1}]}],
    "nodes": [{"name": "Root", "children": [1], "translation": [0, 0, 3]}, {"name": "Pair", "mesh": 0, "rotation": [0, 0.7071068, 0, 0.7071068]}],
    "scenes": [{"nodes": [0]}], "scene": 0})";
}

class AssetTest : public testing_support::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    // GTEST_SKIP in the base SetUp returns from that function only, so the derived one has to look
    // for itself and stop.
    if (IsSkipped()) return;
    RegisterRenderComponents();
  }
};

// Follows one model from its file to mesh, node matrices, renderer and object tree. Mirroring
// negates x, so vertex 3, the first of the second triangle, goes from (-1, -1, 2) to x = 1 with z
// still 2.
TEST_F(AssetTest, GltfModelIsMirroredIntoOurSpaceWithItsPrimitivesAsSubMeshes) {
  WriteContent("Models/Pair.bin", TwoTriangleBuffer());
  WriteContent("Models/Pair.gltf", TwoTriangleGltf());
  auto model = Resources::Load<Model>("Models/Pair");
  ASSERT_NE(model, nullptr);
  ASSERT_EQ(model->meshes.size(), 1u);
  const Mesh& mesh = *model->meshes[0];
  EXPECT_EQ(mesh.SubMeshCount(), 2u);
  EXPECT_EQ(mesh.TriangleCount(), 2u);
  EXPECT_FLOAT_EQ(mesh.positions[3].x, 1.0f) << "glTF's -x is our +x";
  EXPECT_FLOAT_EQ(mesh.positions[3].z, 2.0f) << "forward stays forward";
  EXPECT_NEAR(mesh.colors[3].x, 0.5f, 0.01f) << "linear colours become display colours";
  // Material 1 is the one with alphaMode BLEND, which has to choose a see-through shader.
  EXPECT_EQ(model->materials[1]->ShaderName(), "Transparent/Diffuse");
  // The child turns 90 degrees about y under a root 3 m along glTF's +z.
  int pair = model->FindNode("Pair");
  ASSERT_GE(pair, 0);
  EXPECT_EQ(model->nodes[pair].parent, model->FindNode("Root"));
  Vec3 corner = Vec3(model->nodes[pair].toModel * Vec4(1, 0, 0, 1));
  // Our +x is glTF's -x, which the turn takes to glTF's +z: the point sits at z = 3 + 1 = 4.
  EXPECT_NEAR(corner.x, 0.0f, 1e-4f);
  EXPECT_NEAR(corner.z, 4.0f, 1e-4f);
  auto* renderer = World().CreateObject("Pair")->AddComponent<MeshRenderer>();
  renderer->ModelAsset = model;
  EXPECT_EQ(renderer->MaterialCount(), 2u);
  EXPECT_EQ(renderer->SharedMaterial(1), model->materials[1]);
  // The node tree as objects: the same place for the same corner.
  Object* built = InstantiateModel(World(), model, "PairModel");
  Object* child = built->Find("Root/Pair");
  ASSERT_NE(child, nullptr);
  EXPECT_LT(glm::distance(child->TransformPoint({1, 0, 0}), corner), 1e-4f);
  ASSERT_NE(child->GetComponent<MeshRenderer>(), nullptr);
  EXPECT_EQ(child->GetComponent<MeshRenderer>()->SharedMaterial(0), model->materials[0]);
}

// Both models read the same Pair.bin and differ only in the second primitive's attributes. With no
// coordinates the list stays empty; once one primitive has them, the one without is filled with
// zeros, so 3 + 3 = 6 entries line up with the 6 positions.
TEST_F(AssetTest, TextureCoordinatesStayInStepWithThePositionsOnlyWhereSomePrimitiveHasThem) {
  WriteContent("Models/Pair.bin", TwoTriangleBuffer());
  struct Case {
    const char* name;
    const char* secondExtra;  // more attributes of the second primitive
    size_t uvs;
  };
  for (const Case& c : {Case{"NoUvs", "", 0}, Case{"SecondHasUvs", R"(, "TEXCOORD_0": 4)", 6}}) {
    WriteContent(std::string("Models/") + c.name + ".gltf", TwoTriangleGltf(3, c.secondExtra));
    auto model = Resources::Load<Model>(std::string("Models/") + c.name);
    ASSERT_NE(model, nullptr) << c.name;
    const Mesh& mesh = *model->meshes[0];
    ASSERT_EQ(mesh.positions.size(), 6u) << c.name;
    EXPECT_EQ(mesh.colors.size(), 6u) << c.name;
    ASSERT_EQ(mesh.uvs.size(), c.uvs) << c.name;
    if (c.uvs) {
      EXPECT_EQ(mesh.uvs[0], Vec2(0.0f)) << "the first primitive had none";
      EXPECT_EQ(mesh.uvs[3], Vec2(0.25f, 0.5f));
    }
  }
}

// Instantiating the template loads the material by its path without the extension, so both files
// have to be written first. A property the file leaves out, here _SnowColor, is answered from the
// shader's defaults.
TEST_F(AssetTest, MaterialFileSetsShaderAndPropertiesAndTemplatesReferToIt) {
  WriteContent("Materials/Snowy.json", R"({"material": {"shader": "Custom/BaseDiffuse",
      "properties": {"_Color": "#7FA650", "_Snow": 0.4, "_SnowDirection": [0, 1, 0, 0]}}})");
  WriteContent("Props/Stone.json", R"({"object": {"name": "Stone", "components": [
      {"type": "MeshRenderer", "Materials": ["Materials/Snowy"]}]}})");
  Object* stone = World().Instantiate("Props/Stone");
  ASSERT_NE(stone, nullptr);
  auto material = stone->GetComponent<MeshRenderer>()->SharedMaterial(0);
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->ShaderName(), "Custom/BaseDiffuse");
  EXPECT_FLOAT_EQ(material->GetFloat("_Snow"), 0.4f);
  EXPECT_NEAR(material->GetColor("_Color").g, 0xA6 / 255.0f, 1e-4f);
  EXPECT_EQ(material->GetVector("_SnowDirection"), Vec4(0, 1, 0, 0));
  EXPECT_EQ(material->GetColor("_SnowColor"), Color(0.91f, 0.937f, 0.957f, 1.0f)) << "the shader's default";
  material->SetShader("Mobile/Diffuse");
  EXPECT_FLOAT_EQ(material->GetFloat("_Snow"), 0.4f) << "a swap keeps the values";
}

// Each case breaks one thing: JSON that does not parse, too few bytes, an unknown shader, a colour
// of five hex digits, a missing texture, source that does not compile. Each load has to give null
// and a single error line with the file's name and extension in it.
TEST_F(AssetTest, BrokenFilesGiveOneErrorNamingTheFile) {
  struct Case {
    const char* path;
    const char* file;
    std::string text;
  } cases[] = {
      {"Models/Garbled", "Models/Garbled.gltf", "{not json"},
      {"Models/Short", "Models/Short.gltf", TwoTriangleGltf(100)},
      {"Materials/NoShader", "Materials/NoShader.json", R"({"material": {"shader": "Custom/Nothing"}})"},
      {"Materials/BadColour", "Materials/BadColour.json",
       R"({"material": {"shader": "Diffuse", "properties": {"_Color": "#12345"}}})"},
      {"Materials/BadTexture", "Materials/BadTexture.json",
       R"({"material": {"properties": {"_MainTex": "Textures/Missing"}}})"},
      {"Shaders/Custom/Broken", "Shaders/Custom/Broken.json",
       R"({"shader": {"vertex": "#version 300 es\nvoid main() { gl_Position = vec4(0.0); }",
                      "fragment": "#version 300 es\nthis is not a shader"}})"},
  };
  // Short.gltf also names Pair.bin as its buffer, so this file has to be there for the count of
  // 100 to be what is wrong.
  WriteContent("Models/Pair.bin", TwoTriangleBuffer());
  WriteContent("Models/Short.bin", TwoTriangleBuffer());
  for (const Case& c : cases) {
    WriteContent(c.file, c.text);
    // The lines are shared by every ErrorLog, and making one clears them, so each case counts from
    // zero. It lives for one round, and its end removes the listener before the next one sets its
    // own.
    testing_support::ErrorLog errors;
    EXPECT_EQ(Resources::Load(c.path), nullptr) << c.file;
    ASSERT_EQ(errors.Lines().size(), 1u) << c.file;
    EXPECT_NE(errors.Lines()[0].find(c.file), std::string::npos) << errors.Lines()[0];
  }
  // Made only after the loop's logs are gone, as the end of any of them would take this listener
  // away.
  testing_support::ErrorLog errors;
  EXPECT_EQ(Shader::Find("Custom/Broken"), nullptr);
  EXPECT_EQ(Shader::Find("Custom/Broken"), nullptr);
  EXPECT_EQ(errors.Lines().size(), 1u) << "a missing shader is reported once, however often it is asked for";
}

// Checks that the shader can be put to use; no picture is drawn. aModel is a mat4 and so fills
// locations 6 to 9, one for each column.
TEST_F(AssetTest, ShaderFileWithItsOwnSourceDraws) {
  WriteContent("Shaders/Custom/Flat.json", R"({"shader": {"queue": 2000,
      "vertex": "#version 300 es\nlayout(location = 0) in vec3 aPosition;\nlayout(location = 6) in mat4 aModel;\nuniform mat4 uViewProjection;\nvoid main() { gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0); }",
      "fragment": "#version 300 es\nprecision mediump float;\nuniform vec4 _Color;\nout vec4 c;\nvoid main() { c = _Color; }"}})");
  auto shader = Shader::Find("Custom/Flat");
  ASSERT_NE(shader, nullptr);
  EXPECT_TRUE(shader->Use());
  // GLSL linkers may drop uniforms that are not used, and OpenGL then gives -1 for the location;
  // the fragment source writes _Color out, so it has to have one.
  EXPECT_GE(shader->Location("_Color"), 0);
}

}  // namespace
