/*
 * Draws small scenes through the renderer and judges them by pixels, draw calls and triangles.
 * SetUp builds a sun, a camera 5 m back on -z and settings without fog; a test adds objects,
 * changes what it is about and calls Shoot for a picture with its counts. The counts take in the
 * sky, one call and one triangle, so a lone cube gives 2 calls and 13 triangles. With a 60 degree
 * view the picture is 5.77 m high at 5 m, about 35 pixels a metre.
 */
#include "engine/render/Camera.h"
#include "engine/render/Decal.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Shapes.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

class RendererTest : public testing_support::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    if (IsSkipped()) return;
    RegisterRenderComponents();
    mEngine->AddSystem(mRenderer);
    Object* sun = World().CreateObject("Sun");
    sun->SetEulerAngles({50, 30, 0});
    sun->AddComponent<Light>();
    mCamera = World().CreateObject("Camera")->AddComponent<Camera>();
    mCamera->GetObject().SetPosition({0, 0, -5});
    mSettings = World().CreateObject("Settings")->AddComponent<RenderSettings>();
    // Fog would shift the colours the tests compare; the fog test turns it on for itself.
    mSettings->Fog = false;
  }

  // The colour counts only when no material is given: then the cube gets a Diffuse material of its
  // own, which no other cube shares. A given material is used as it is, so cubes passed the same
  // one can be drawn together.
  MeshRenderer* Cube(const Vec3& at, const Color& color, std::shared_ptr<Material> material = nullptr) {
    Object* object = World().CreateObject("Cube");
    object->SetPosition(at);
    auto* renderer = object->AddComponent<MeshRenderer>();
    // Built at the first call and kept, so that all cubes share one mesh; cubes with meshes of
    // their own could not join in one call.
    renderer->MeshAsset = mCube ? mCube : (mCube = shapes::Box(Vec3(1.0f), Color()));
    if (!material) {
      material = Material::Create("Diffuse");
      material->SetMainColor(color);
    }
    renderer->Materials = {material};
    return renderer;
  }

  Renderer mRenderer;
  Camera* mCamera = nullptr;
  RenderSettings* mSettings = nullptr;
  std::shared_ptr<Mesh> mCube;
};

TEST_F(RendererTest, LitRedCubeIsRedAtTheCentreUnderTheSky) {
  Cube({0, 0, 0}, Color(0.9f, 0.1f, 0.1f));
  Picture shot = Shoot("red-cube");
  ASSERT_FALSE(shot.Empty());
  Color centre = shot.At(kWidth / 2, kHeight / 2);
  EXPECT_GT(centre.r, 0.35f);
  EXPECT_LT(centre.g, centre.r * 0.4f);
  EXPECT_LT(centre.b, centre.r * 0.4f);
  Color corner = shot.At(2, 2);
  EXPECT_GT(corner.b, corner.r) << "the sky is blue above";
  EXPECT_EQ(shot.stats.drawCalls, 2) << "the sky and the cube";
  EXPECT_EQ(shot.stats.triangles, 13);
}

}  // namespace

namespace {

// The cube's front first lies 4.5 m from the camera, short of FogStart. At z = 70 and 20 m wide
// its front is 65 m away, past FogEnd, so the pixel has to be the fog colour itself. The last
// picture changes nothing but the fog switch, which shows that the fog made the difference.
TEST_F(RendererTest, FogFadesFarThingsTowardsTheFogColour) {
  mSettings->Fog = true;
  mSettings->FogFollowsSky = false;
  mSettings->FogColor = Color(0.2f, 0.6f, 0.9f);
  mSettings->FogStart = 5.0f;
  mSettings->FogEnd = 60.0f;
  MeshRenderer* cube = Cube({0, 0, 0}, Color(0.9f, 0.1f, 0.1f));
  Color nearColour = Shoot("fog-near").At(kWidth / 2, kHeight / 2);
  cube->GetObject().SetPosition({0, 0, 70});
  cube->GetObject().SetLocalScale(Vec3(20.0f));
  Color farColour = Shoot("fog-far").At(kWidth / 2, kHeight / 2);
  EXPECT_GT(nearColour.r, 0.35f);
  EXPECT_LT(nearColour.b, 0.2f) << "at 5 m the cube is barely fogged";
  EXPECT_NEAR(farColour.r, 0.2f, 0.04f);
  EXPECT_NEAR(farColour.g, 0.6f, 0.04f);
  EXPECT_NEAR(farColour.b, 0.9f, 0.04f);
  mSettings->Fog = false;
  Color clearColour = Shoot("fog-off").At(kWidth / 2, kHeight / 2);
  EXPECT_GT(clearColour.r, 0.35f) << "with the fog off the far cube keeps its own colour";
  EXPECT_LT(clearColour.b, 0.2f);
}

// One material goes through both pictures, so a texture left over from the first would show in the
// second. Cube ignores its colour argument here because a material is given.
TEST_F(RendererTest, AMaterialDrawsItsPictureAndWithoutOneItsColourAlone) {
  const uint8_t green[4] = {20, 230, 40, 255};
  auto picture = Texture::FromPixels(1, 1, green, {});
  auto material = Material::Create("Diffuse");
  material->SetTexture("_MainTex", picture);
  Cube({0, 0, 0}, Color(), material);
  Color textured = Shoot("picture").At(kWidth / 2, kHeight / 2);
  EXPECT_GT(textured.g, 2.0f * textured.r) << "the green picture";
  material->SetTexture("_MainTex", nullptr);
  material->SetMainColor(Color(0.9f, 0.1f, 0.1f));
  Color plain = Shoot("no-picture").At(kWidth / 2, kHeight / 2);
  EXPECT_GT(plain.r, 2.0f * plain.g) << "its red colour, with no trace of the picture it had";
}

TEST_F(RendererTest, EdgeSmoothingSoftensTheStepsOfASlantedEdgeAndLeavesFlatColourAlone) {
  // A white slab turned a little, on black: its upper edge climbs in long steps of whole pixels.
  mCamera->Clear = "Color";
  mCamera->Background = Color(0, 0, 0, 1);
  auto material = Material::Create("Unlit/Color");
  material->SetMainColor(Color(1, 1, 1));
  Object& slab = Cube({0, -1.0f, 0}, Color(), material)->GetObject();
  slab.SetLocalScale({6, 2, 0.1f});
  slab.SetEulerAngles({0, 0, 7});
  // Counts the pixels that are neither black nor white. It looks at the middle 160 columns only,
  // 80 to each side of the centre; the slab's short ends lie some 100 columns out, so only its
  // long slanted edges are counted.
  auto between = [](const Picture& shot) {
    int count = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = kWidth / 4; x < kWidth * 3 / 4; ++x)
        if (float r = shot.At(x, y).r; r > 0.1f && r < 0.9f) ++count;
    return count;
  };
  int hard = between(Shoot("edge-hard"));
  mCamera->SetEffectEnabled(Camera::kEdgeSmoothing, true);
  Picture smoothed = Shoot("edge-smoothed");
  EXPECT_LT(hard, 20) << "drawn plain, an edge has no shades between";
  EXPECT_GT(between(smoothed), 120) << "smoothed, the steps blend into shades along the edge";
  EXPECT_NEAR(smoothed.At(kWidth / 2, kHeight * 7 / 10).r, 1.0f, 0.02f) << "inside the slab, still white";
  EXPECT_NEAR(smoothed.At(kWidth / 2, kHeight / 5).r, 0.0f, 0.02f) << "above it, still black";
}

// Sky and cube make 2 calls, the sky alone 1, so the count tells whether the cube was sent at all.
// Position and mask are set afresh in each round, because one cube and one camera serve for all of
// them.
TEST_F(RendererTest, CullingDropsWhatTheCameraCannotSeeFromTheStats) {
  MeshRenderer* cube = Cube({0, 0, 0}, Color(0.9f, 0.1f, 0.1f));
  cube->GetObject().SetLayer(3);
  mCamera->LayerCullDistances.assign(32, 0.0f);
  // At z = 30 the cube is 35 m from the camera at z = -5, past these 20; at the origin it is 5 m
  // away and kept.
  mCamera->LayerCullDistances[3] = 20.0f;
  struct Case {
    const char* what;
    Vec3 at;
    int cullingMask;
    int64_t drawCalls;
  } cases[] = {
      {"in view", {0, 0, 0}, -1, 2},
      {"behind the camera", {0, 0, -10}, -1, 1},
      {"off to the side", {30, 0, 0}, -1, 1},
      {"beyond its layer's cull distance", {0, 0, 30}, -1, 1},
      {"on a layer the camera leaves out", {0, 0, 0}, ~(1 << 3), 1},
  };
  for (const Case& c : cases) {
    cube->GetObject().SetPosition(c.at);
    mCamera->CullingMask = c.cullingMask;
    Picture shot = Shoot("cull");
    EXPECT_EQ(shot.stats.drawCalls, c.drawCalls) << c.what;
    if (c.drawCalls == 1) {
      EXPECT_EQ(shot.stats.triangles, 1) << c.what << ": only the sky";
      Color centre = shot.At(kWidth / 2, kHeight / 2);
      EXPECT_GT(centre.b, centre.r - 0.05f) << c.what << ": no red at the centre";
    }
  }
}

// Ten columns by five rows, 0.6 m apart and overlapping, all in view at z = 4. Sharing a mesh and
// a material lets the 50 go out as one call, but each copy still counts its triangles: 1 + 51 * 12
// = 613.
TEST_F(RendererTest, ManyCopiesOfOneMeshAndMaterialCostOneCall) {
  auto shared = Material::Create("Diffuse");
  for (int i = 0; i < 50; ++i) {
    int row = i / 10;
    Cube({(i % 10) * 0.6f - 3.0f, row * 0.6f - 1.2f, 4.0f}, Color(), shared);
  }
  auto other = Material::Create("Mobile/Diffuse");
  Cube({0, 0, 2}, Color(), other);
  Picture shot = Shoot("instanced");
  EXPECT_EQ(shot.stats.drawCalls, 3) << "the sky, 50 cubes in one call, and the one with its own material";
  EXPECT_EQ(shot.stats.triangles, 1 + 51 * 12);
}

// mCamera takes every layer but 28 and preview takes 28 alone, so neither cube may turn up in the
// other's picture. The counts come from the whole frame, both cameras together: 1 call for the
// preview and 2 for the screen.
TEST_F(RendererTest, RenderTextureReceivesACameraPictureOfItsLayerOnly) {
  constexpr int kPreviewLayer = 28;
  Cube({0, 0, 0}, Color(0.9f, 0.1f, 0.1f));
  MeshRenderer* staged = Cube({0, 8, 0}, Color(0.1f, 0.8f, 0.1f));
  staged->GetObject().SetLayer(kPreviewLayer);
  mCamera->CullingMask = ~(1 << kPreviewLayer);
  Camera* preview = World().CreateObject("Preview")->AddComponent<Camera>();
  preview->GetObject().SetPosition({0, 8, -3});
  preview->CullingMask = 1 << kPreviewLayer;
  preview->Clear = "Color";
  preview->Background = Color(0, 0, 0, 0);
  preview->Depth = -1;
  preview->TargetSize = {64, 64};  // as a template sets it
  auto target = preview->Target();
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(Camera::Main(), mCamera) << "a camera drawing into a texture is never the main one";
  Picture screen = Shoot("preview-screen");
  Picture picture = Screenshot::ReadRenderTexture(*target);
  if (const char* folder = std::getenv("FOGBOUND_SHOTS"))
    Screenshot::SavePng(picture, std::string(folder) + "/fogbound-preview.png", true);
  ASSERT_EQ(picture.size, IVec2(64, 64));
  Color middle = picture.At(32, 32), corner = picture.At(1, 1);
  EXPECT_GT(middle.g, 0.3f);
  EXPECT_LT(middle.r, 0.2f) << "the red cube is not on the preview's layer";
  EXPECT_LT(corner.a, 0.01f) << "cleared to transparent";
  EXPECT_GT(screen.At(kWidth / 2, kHeight / 2).r, 0.35f) << "the main camera still sees the red cube";
  EXPECT_EQ(screen.stats.drawCalls, 3) << "preview: the cube (a plain clear costs no call); screen: sky and cube";
}

// An effect name the engine does not know still goes through as a plain copy: the colours stay,
// and the copy shows only as a third call. Greyscale is switched off first, or the copied picture
// would be grey too.
TEST_F(RendererTest, GreyscaleEffectSwitchesAndUnknownEffectsCopy) {
  Cube({0, 0, 0}, Color(0.9f, 0.1f, 0.1f));
  mCamera->SetEffectEnabled("Greyscale", true);
  Color grey = Shoot("greyscale").At(kWidth / 2, kHeight / 2);
  EXPECT_NEAR(grey.r, grey.g, 0.02f);
  EXPECT_NEAR(grey.g, grey.b, 0.02f);
  mCamera->SetEffectEnabled("Greyscale", false);
  mCamera->SetEffectEnabled("MyShader/Fog With Noise", true);
  Picture copied = Shoot("copied");
  EXPECT_GT(copied.At(kWidth / 2, kHeight / 2).r, 0.35f);
  EXPECT_LT(copied.At(kWidth / 2, kHeight / 2).g, 0.15f);
  EXPECT_EQ(copied.stats.drawCalls, 3) << "sky, cube, and the copy";
}

// SetShader on the shared material reaches both cubes, since both hold the same object.
// GetMaterial on the first cube puts a copy in its slot, and only that cube changes colour
// afterwards; the two no longer share a material, so they need a call each.
TEST_F(RendererTest, SecondMaterialRedrawsTheMeshAndSharedShaderSwapsReachEveryUser) {
  auto shared = Material::Create("Diffuse");
  MeshRenderer* a = Cube({-1, 0, 0}, Color(), shared);
  MeshRenderer* b = Cube({1, 0, 0}, Color(), shared);
  shared->SetShader("Mobile/Diffuse");
  EXPECT_EQ(b->SharedMaterial(0)->ShaderName(), "Mobile/Diffuse");
  a->GetMaterial(0)->SetMainColor(Color(0.1f, 0.1f, 0.9f));
  EXPECT_EQ(shared->GetMainColor(), Color()) << "the instance is a's own";
  EXPECT_NE(a->SharedMaterial(0), shared);
  EXPECT_EQ(Shoot("instances").stats.drawCalls, 3) << "sky, and each cube now has a material of its own";
  b->Materials.push_back(Material::Create("Material/XRay"));
  EXPECT_EQ(Shoot("xray").stats.drawCalls, 4) << "the x-ray pass draws b once more";
  EXPECT_FALSE(shared->SetShader("No/Such Shader"));
  EXPECT_EQ(shared->ShaderName(), "Mobile/Diffuse");
}

// The two materials share one shader file, yet each has to get the variant for its own keywords.
// The fragment source asks for GLOBAL_TINT before TINT, so with both switched on the picture is
// blue and not red.
TEST_F(RendererTest, AMaterialsOwnKeywordsPickItsShaderVariantBesideTheGlobalOnes) {
  // Red where the material switches TINT on, blue where the whole game does, green otherwise.
  WriteContent("Shaders/Test/Tinted.json", R"({"shader": {"keywords": ["TINT", "GLOBAL_TINT"],
    "vertex": "#version 300 es\nlayout(location = 0) in vec3 aPosition;\nlayout(location = 6) in mat4 aModel;\nuniform mat4 uViewProjection;\nvoid main() { gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0); }\n",
    "fragment": "#version 300 es\nprecision mediump float;\nout vec4 fragColor;\nvoid main() {\n#if defined(GLOBAL_TINT)\n  fragColor = vec4(0.0, 0.0, 1.0, 1.0);\n#elif defined(TINT)\n  fragColor = vec4(1.0, 0.0, 0.0, 1.0);\n#else\n  fragColor = vec4(0.0, 1.0, 0.0, 1.0);\n#endif\n}\n"}})");
  auto tinted = Material::Create("Test/Tinted");
  auto plain = Material::Create("Test/Tinted");
  ASSERT_EQ(tinted->ShaderName(), "Test/Tinted");
  tinted->EnableKeyword("TINT");
  Cube({-1, 0, 0}, Color(), tinted);
  Cube({1, 0, 0}, Color(), plain);
  auto at = [&](const Picture& shot, int x) { return shot.At(x, kHeight / 2); };
  Picture shot = Shoot("own-keywords");
  // The cubes' fronts are 4.5 m away, at about 38 pixels a metre, so x = -1 and x = 1 lie some 38
  // pixels from the centre and 40 falls well inside each 1 m face.
  int left = kWidth / 2 - 40, right = kWidth / 2 + 40;
  EXPECT_GT(at(shot, left).r, 0.9f);
  EXPECT_LT(at(shot, left).g, 0.1f);
  EXPECT_GT(at(shot, right).g, 0.9f) << "the other material on the same shader keeps its own variant";
  tinted->DisableKeyword("TINT");
  EXPECT_GT(at(Shoot("own-keyword-off"), left).g, 0.9f) << "switched off, the material draws the plain variant again";
  Shader::EnableKeyword("GLOBAL_TINT");
  tinted->EnableKeyword("TINT");
  shot = Shoot("global-keyword");
  Shader::DisableKeyword("GLOBAL_TINT");
  EXPECT_GT(at(shot, left).b, 0.9f) << "a keyword switched on everywhere reaches every material";
  EXPECT_GT(at(shot, right).b, 0.9f);
  EXPECT_TRUE(tinted->Clone()->IsKeywordEnabled("TINT")) << "a copy keeps the keywords";
}

// The ground is 0.2 m thick and centred at -0.1, so its top is at y = 0, where the circle lies. A
// size of 4 gives a radius of 2 m, with the ring just inside it.
TEST_F(RendererTest, SelectionDecalLandsOnTheGroundBelowIt) {
  Object* ground = World().CreateObject("Ground");
  auto* renderer = ground->AddComponent<MeshRenderer>();
  renderer->MeshAsset = shapes::Box({20, 0.2f, 20}, Color::Hex(0x7FA650));
  renderer->Materials = {Material::Create("Diffuse")};
  ground->SetPosition({0, -0.1f, 0});
  mCamera->GetObject().SetPosition({0, 6, 0});
  mCamera->GetObject().SetEulerAngles({90, 0, 0});
  Object* circle = World().CreateObject("Circle");
  auto* decal = circle->AddComponent<Decal>();
  decal->SetSize(4.0f);
  decal->DecalColor = Color(1, 0, 1);
  Picture shot = Shoot("decal");
  // 6 m up with a 60 degree view, the picture is 6.9 m high: the ring's band, ~1.8 m out, is ~52 pixels out.
  Color onRing = shot.At(kWidth / 2 + 52, kHeight / 2), inside = shot.At(kWidth / 2, kHeight / 2);
  EXPECT_GT(onRing.r, onRing.g) << "the ring tints the grass magenta";
  EXPECT_GT(inside.g, inside.r) << "the middle of the ring is clear";
  EXPECT_EQ(shot.stats.drawCalls, 3) << "sky, ground, and the ground again under the decal";
}

// Works by differences in draw calls. With no PictureCamera the projector draws all four squares
// again; given one, it draws again only the square under what that camera drew. An empty picture
// leaves no square to draw again, while a camera that is switched off says nothing about where its
// picture lies, so all four come back.
TEST_F(RendererTest, AProjectorLaysItsCamerasPictureOnlyOnTheGroundUnderWhatThatCameraDrew) {
  constexpr int kGround = 9, kCaster = 18;
  // Four squares of ground seen from above, and a post standing on one of them.
  auto square = shapes::Box({10, 0.2f, 10}, Color::Hex(0x7FA650));
  for (Vec3 at : {Vec3(-5, -0.1f, -5), Vec3(5, -0.1f, -5), Vec3(-5, -0.1f, 5), Vec3(5, -0.1f, 5)}) {
    Object* ground = World().CreateObject("Ground");
    ground->SetLayer(kGround);
    ground->SetPosition(at);
    auto* renderer = ground->AddComponent<MeshRenderer>();
    renderer->MeshAsset = square;
    renderer->Materials = {Material::Create("Diffuse")};
  }
  MeshRenderer* post = Cube({5, 0.5f, 5}, Color(0.8f, 0.2f, 0.2f));
  post->GetObject().SetLayer(kCaster);
  mCamera->GetObject().SetPosition({0, 25, 0});
  mCamera->GetObject().SetEulerAngles({90, 0, 0});

  // Straight down over all four: a camera drawing the post into a picture, and a projector throwing that picture.
  Object* carrier = World().CreateObject("Carrier");
  carrier->SetEulerAngles({90, 0, 0});
  Camera* picture = carrier->AddComponent<Camera>();
  // Camera and projector have to cover the same box: 20 m by 20 m across, from 5 m above the
  // carrier to 5 m below. Near can be negative because the view is orthographic. The post and the
  // ground's top both lie within it.
  picture->Orthographic = true;
  picture->OrthographicSize = 10;
  picture->Near = -5;
  picture->Far = 5;
  picture->CullingMask = 1 << kCaster;
  // The post is about 7.1 m from the carrier (5, 0.5 and 5 along the axes), more than Far = 5
  // taken as a distance, though only 0.5 m off in depth. A distance of 20 keeps it from being
  // dropped for that.
  picture->LayerCullDistances.assign(32, 20.0f);  // metres round the carrier, past its short far plane
  picture->Clear = "Color";
  picture->Depth = -10;
  picture->SetTarget(RenderTexture::Create({64, 64}, false));
  auto* projector = carrier->AddComponent<Projector>();
  projector->OrthographicSize = 10;
  projector->Near = -5;
  projector->Far = 5;
  projector->IgnoreLayers = ~(1 << kGround);
  projector->ProjectorMaterial = Material::Create("Diffuse");

  int64_t everywhere = Shoot("projector-everywhere").stats.drawCalls;
  projector->PictureCamera = picture;
  int64_t under = Shoot("projector-under-the-post").stats.drawCalls;
  EXPECT_EQ(everywhere - under, 3) << "of the four squares only the one under the post is drawn again";
  post->GetObject().SetPosition({30, 0.5f, 30});
  EXPECT_EQ(Shoot("projector-nothing").stats.drawCalls, 1 + 4)
      << "sky and ground: the post is in neither view, and with nothing in the picture nothing is drawn again";
  post->GetObject().SetPosition({5, 0.5f, 5});
  picture->SetEnabled(false);
  EXPECT_EQ(Shoot("projector-camera-off").stats.drawCalls, everywhere - 1)
      << "a picture not drawn this time leaves every receiver";
}

// Tiles cut the index list into ranges that can be drawn or skipped one by one. Each range has to
// begin where the one before ended, from 0 to the full count, so that no triangle is lost or drawn
// twice. After that a high view has to draw all of them and a low one only some.
TEST_F(RendererTest, AWideGroundIsDrawnOnlyInTheTilesInViewAndKeepsEveryTriangle) {
  // 64 m of ground in 1 m squares, two triangles each, as a map's terrain has.
  constexpr int kCells = 64;
  auto mesh = std::make_shared<Mesh>();
  for (int z = 0; z <= kCells; ++z)
    for (int x = 0; x <= kCells; ++x) mesh->positions.push_back({x - kCells / 2.0f, 0.0f, z - kCells / 2.0f});
  auto at = [](int x, int z) { return static_cast<uint32_t>(z * (kCells + 1) + x); };
  for (int z = 0; z < kCells; ++z)
    for (int x = 0; x < kCells; ++x)
      for (uint32_t index : {at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x, z), at(x + 1, z + 1), at(x + 1, z)})
        mesh->indices.push_back(index);
  mesh->normals.assign(mesh->positions.size(), Vec3(0, 1, 0));
  mesh->RecalculateBounds();
  // Copied before Tiles is called, so that any reordering of the mesh's own list would show in the
  // comparison below.
  std::vector<uint32_t> kept = mesh->indices;
  const auto& tiles = mesh->Tiles(0);
  ASSERT_GT(tiles.size(), 1u);
  uint32_t next = 0;
  for (const Mesh::Tile& tile : tiles) {
    EXPECT_EQ(tile.range.firstIndex, next) << "each tile follows the last in the drawn order";
    next += tile.range.indexCount;
  }
  EXPECT_EQ(next, mesh->indices.size()) << "every triangle is in a tile";
  EXPECT_EQ(mesh->indices, kept) << "the kept indices (a collider's) are left as they were";

  Object* ground = World().CreateObject("Ground");
  auto* renderer = ground->AddComponent<MeshRenderer>();
  renderer->MeshAsset = mesh;
  auto grass = Material::Create("Diffuse");
  grass->SetColor("_Color", Color(0.2f, 0.6f, 0.2f));
  renderer->Materials = {grass};
  mCamera->GetObject().SetPosition({0, 80, 0});
  mCamera->GetObject().SetEulerAngles({90, 0, 0});
  Picture whole = Shoot("ground-whole");
  EXPECT_EQ(whole.stats.triangles, 1 + kCells * kCells * 2) << "seen whole: the sky and every triangle";
  EXPECT_EQ(whole.stats.drawCalls, 2) << "the tiles in view join into one call";
  mCamera->GetObject().SetPosition({-28, 4, -28});
  Picture corner = Shoot("ground-corner");
  EXPECT_LT(corner.stats.triangles, whole.stats.triangles / 4) << "low over one corner: only the tiles near it";
  EXPECT_GT(corner.At(kWidth / 2, kHeight / 2).g, corner.At(kWidth / 2, kHeight / 2).b) << "and the ground is there";
}

// Takes one point to the viewport and back in two ways: as a ray through its pixel, and through
// ViewportToWorldPoint. The camera is turned about two axes, so that a mix-up of axes would show.
TEST_F(RendererTest, ViewportPointsAndScreenRaysAgree) {
  mCamera->GetObject().SetEulerAngles({10, 20, 0});
  Vec3 point = mCamera->GetObject().Position() + mCamera->GetObject().Forward() * 8.0f + Vec3(1.0f, 0.5f, 0.0f);
  Vec3 viewport = mCamera->WorldToViewportPoint(point);
  EXPECT_GT(viewport.z, 0.0f);
  Vec2 pixel(viewport.x * kWidth, (1.0f - viewport.y) * kHeight);
  Ray ray = mCamera->ScreenPointToRay(pixel);
  Vec3 closest = ray.origin + ray.direction * glm::dot(point - ray.origin, ray.direction);
  EXPECT_LT(glm::distance(closest, point), 1e-3f);
  // viewport.z carries the depth, without which the way back would be a whole ray instead of one
  // point.
  Vec3 back = mCamera->ViewportToWorldPoint(viewport);
  EXPECT_LT(glm::distance(back, point), 1e-3f);
  Vec3 behind = mCamera->WorldToViewportPoint(mCamera->GetObject().Position() - mCamera->GetObject().Forward());
  EXPECT_LT(behind.z, 0.0f);
  mCamera->Orthographic = true;
  Vec3 flat = mCamera->WorldToViewportPoint(mCamera->GetObject().Position() + mCamera->GetObject().Forward() * 3.0f);
  EXPECT_NEAR(flat.x, 0.5f, 1e-4f);
  EXPECT_NEAR(flat.y, 0.5f, 1e-4f);
}

}  // namespace

namespace {

// Each built-in shader has to keep its name in a material and be usable; those not hidden also get
// a half-size cube in a row, 0.6 m apart, so that they go through a real draw.
TEST_F(RendererTest, EveryBuiltInShaderDrawsAndSnowCoversTheTop) {
  float x = -3.0f;
  for (const std::string& name : Shader::BuiltInNames()) {
    auto material = Material::Create(name);
    ASSERT_EQ(material->ShaderName(), name);
    EXPECT_TRUE(material->GetShader()->Use()) << name;
    if (name.starts_with("Hidden/")) continue;
    Cube({x, 1.2f, 1.0f}, Color(), material)->GetObject().SetLocalScale(Vec3(0.5f));
    x += 0.6f;
  }
  auto snowy = Material::Create("Custom/BaseDiffuse");
  snowy->SetMainColor(Color::Hex(0x3F6B43));
  snowy->SetFloat("_Snow", 0.3f);
  mCamera->GetObject().SetPosition({0, 3, -4});
  mCamera->GetObject().LookAt({0, 0, 0});
  Cube({0, 0, 0}, Color(), snowy);
  Picture shot = Shoot("shaders");
  ASSERT_FALSE(shot.Empty());
  // Up here the cube shows its top, snowed over, above its green front.
  Vec3 top = mCamera->WorldToViewportPoint({0, 0.5f, 0.1f}), front = mCamera->WorldToViewportPoint({0, -0.2f, -0.5f});
  // Viewport coordinates run from 0 to 1 with y up, and the picture wants pixels with y down. The
  // two points lie on the cube's top face and front face, and they fit the shot only while the
  // camera stays where it was drawn from.
  Color snow = shot.At(static_cast<int>(top.x * kWidth), static_cast<int>((1 - top.y) * kHeight));
  Color grass = shot.At(static_cast<int>(front.x * kWidth), static_cast<int>((1 - front.y) * kHeight));
  EXPECT_GT(snow.b, 0.7f);
  EXPECT_GT(snow.r, 0.7f);
  EXPECT_GT(grass.g, grass.r);
  EXPECT_LT(grass.r, 0.4f);
}

TEST_F(RendererTest, LineStripDrawsFacingTheCamera) {
  Object* object = World().CreateObject("Arc");
  auto* line = object->AddComponent<LineRenderer>();
  std::vector<Vec3> points;
  for (int i = 0; i <= 20; ++i) points.emplace_back(-3.0f + i * 0.3f, 0.3f * std::sin(i * 0.3f), 0.0f);
  line->SetPositions(points);
  line->Width = 0.3f;
  line->StartColor = line->EndColor = Color(1, 0.8f, 0, 1);
  Picture shot = Shoot("line");
  // Point 10 is at x = 0 and 0.3 * sin(3) = 0.042 m up. At 5 m the view is 5.77 m high, so that is
  // about 1.5 pixels, cut to 1: the sample is in row 99.
  Color onLine = shot.At(kWidth / 2, kHeight / 2 - static_cast<int>(0.3f * std::sin(3.0f) * kHeight / 5.77f));
  EXPECT_GT(onLine.r, 0.9f);
  EXPECT_LT(onLine.b, 0.2f);
  EXPECT_EQ(shot.stats.drawCalls, 2);
  EXPECT_EQ(shot.stats.triangles, 1 + 40);
}

// A figure as the game dresses the player: its parts drawn with the part shader (tinted grey as by day or night)
// and again with the see-through pass. An arm stands in front of the body; a wall may stand before both.
TEST_F(RendererTest, PlayerPartsShowTheirOwnColoursAndTheOutlineOnlyBehindAWall) {
  const Color bodyColour(0.85f, 0.5f, 0.2f), armColour(0.7f, 0.3f, 0.2f);
  // The colour goes into the mesh, not the material, so that it stays when dress replaces the
  // materials.
  auto part = [&](const char* name, Vec3 at, float size, Color colour, std::shared_ptr<Material> material) {
    Object* object = World().CreateObject(name);
    object->SetPosition(at);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->MeshAsset = shapes::Box(Vec3(size), colour);
    renderer->Materials = {std::move(material)};
    return renderer;
  };
  MeshRenderer* body = part("Body", {0, 0, 0}, 1.2f, bodyColour, Material::Create("Diffuse"));
  MeshRenderer* arm = part("Arm", {0, 0, -1.0f}, 0.4f, armColour, Material::Create("Diffuse"));
  // The arm reaches about 9 pixels from the centre and the body about 24, so 16 to the right is
  // body with no arm before it.
  const IVec2 armAt(kWidth / 2, kHeight / 2), bodyAt(kWidth / 2 + 16, kHeight / 2);
  Picture worldLit = Shoot("figure-world-lit");
  ASSERT_FALSE(worldLit.Empty());

  // Replaces the single Diffuse material with two: the part shader and then the see-through pass.
  // Both greys have to give the colours of the world-lit picture, so the tint may not darken or
  // brighten the part.
  auto dress = [&](float grey) {
    for (MeshRenderer* renderer : {body, arm}) {
      auto partMat = Material::Create("Outline_/OutLineHighLightSelfIllumVirtualLightDir");
      partMat->SetColor("_Color", Color(grey, grey, grey));
      partMat->SetColor("_DefaultColor", Color(grey, grey, grey));
      renderer->Materials = {partMat, Material::Create("Material/XRay")};
    }
  };
  auto near = [](Color a, Color b, float within) {
    return std::abs(a.r - b.r) < within && std::abs(a.g - b.g) < within && std::abs(a.b - b.b) < within;
  };
  // Straight to the screen, and through a picture of the scene as the game's edge smoothing draws it.
  for (bool throughPicture : {false, true}) {
    SCOPED_TRACE(throughPicture ? "through a picture" : "to the screen");
    mCamera->SetEffectEnabled("FXAA", throughPicture);
    for (float grey : {70.0f / 255.0f, 137.0f / 255.0f}) {
      SCOPED_TRACE(grey);
      dress(grey);
      Picture dressed = Shoot("figure-dressed");
      // Nothing hides the figure: its pixels are its own colours, lit as the world lights them, with no outline
      // over the body where the arm covers it.
      EXPECT_TRUE(near(dressed.At(bodyAt.x, bodyAt.y), worldLit.At(bodyAt.x, bodyAt.y), 0.06f));
      EXPECT_TRUE(near(dressed.At(armAt.x, armAt.y), worldLit.At(armAt.x, armAt.y), 0.06f));
    }
  }

  // A wall before the figure: the outline's accent shows through it where the figure stands, and not beside it.
  Cube({0, 0, -2.5f}, Color::Hex(0x8E949A))->GetObject().SetLocalScale({4, 3, 0.2f});
  // The wall's front is 2.4 m from the camera, well before the arm, and fills the picture's
  // height. The parts keep the materials of the last round above.
  for (bool throughPicture : {false, true}) {
    SCOPED_TRACE(throughPicture ? "through a picture" : "to the screen");
    mCamera->SetEffectEnabled("FXAA", throughPicture);
    Picture walled = Shoot("figure-walled");
    Color wall = walled.At(kWidth / 2 + 60, kHeight / 2), overFigure = walled.At(armAt.x, armAt.y);
    EXPECT_GT(overFigure.g - overFigure.r, wall.g - wall.r + 0.1f) << "the accent tints the wall over the figure";
    // At the centre both parts lie behind the wall, and 16 pixels to the right the body alone; the
    // same colour in both means that the accent was not laid on twice.
    EXPECT_TRUE(near(walled.At(bodyAt.x, bodyAt.y), overFigure, 0.03f)) << "overlapping parts tint the wall once";
  }
}

}  // namespace
