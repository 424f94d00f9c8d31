/*
 * Renders small scenes off screen and checks skinned meshes, particles, terrain colliders and
 * shipped characters through pixels, world boxes and draw statistics. A fixture builds a lit scene
 * with a camera, and its helpers make a skeleton and a part that names its bones; Rebind then ties
 * those names to the objects of one rig, which has to happen before boxes or pictures mean
 * anything. From there a test moves bones, not parts, and compares WorldBounds with what Shoot
 * drew, using PixelOf to find the pixel of a world point. The character fixture builds on this
 * with real models, posing them by clip and repeating the skinning on the CPU. Nearly all the
 * expected numbers follow from a 1 m cube whose root bone stands at its centre.
 */
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/object/Json.h"
#include "engine/object/World.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/engine/render/RenderFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace engine;

namespace {

// Black on purpose: IsCovered tells drawn pixels from empty ones by brightness alone, so any other
// background would count as covered.
const Color kBackground(0, 0, 0, 1);

class SkinTest : public testing_support::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    // A skip raised in the base SetUp only leaves that function, so this one has to ask before it
    // goes on to build the scene.
    if (IsSkipped()) return;
    RegisterRenderComponents();
    RegisterAnimationComponents();
    RegisterParticleComponents();
    mEngine->AddSystem(mRenderer);
    Object* sun = World().CreateObject("Sun");
    sun->SetEulerAngles({50, 30, 0});
    sun->AddComponent<Light>();
    mCamera = World().CreateObject("Camera")->AddComponent<Camera>();
    // The camera is not turned and looks along +z from here, so a smaller z is nearer to it:
    // something at z = -1 stands in front of something at z = 0.
    mCamera->GetObject().SetPosition({0, 0, -5});
    mCamera->Clear = "Color";
    mCamera->Background = kBackground;
    // Fog would mix its own colour into the pixels that the tests compare with fixed thresholds.
    World().CreateObject("Settings")->AddComponent<RenderSettings>()->Fog = false;
  }

  /// A skeleton "root" > "arm" under a new object, the arm 1 m up.
  Object* Skeleton(const std::string& name, const Vec3& at) {
    Object* rig = World().CreateObject(name);
    rig->SetPosition(at);
    // The root keeps a zero local position, so it stands exactly where the rig is put. With the
    // rig at y = -0.5 the root is at -0.5 and the arm at 0.5.
    Object* root = World().CreateObject("root", rig);
    World().CreateObject("arm", root)->SetLocalPosition({0, 1, 0});
    return rig;
  }

  /// A red cube of 1 m on bones: its right half follows "arm", the rest "root"; or every vertex on `only`.
  SkinnedMeshRenderer* Part(const std::string& name, std::vector<std::string> bones = {"root", "arm"}, int only = -1) {
    auto mesh = shapes::Box(Vec3(1.0f), Color(0.9f, 0.15f, 0.1f));
    mesh->MakeFlat();
    // Joints and weights get one entry per position, in the same order, so anything that alters
    // the vertex list belongs before this loop. Each vertex hangs on a single bone with weight 1;
    // corners at x = -0.5 take bone 0 and those at x = 0.5 take bone 1, which leaves the faces
    // across the middle to stretch when the two bones part.
    for (const Vec3& p : mesh->positions) {
      float bone = only >= 0 ? static_cast<float>(only) : (p.x > 0 ? 1.0f : 0.0f);
      mesh->joints.emplace_back(bone, 0, 0, 0);
      mesh->weights.emplace_back(1, 0, 0, 0);
    }
    mesh->MarkChanged();
    Object* object = World().CreateObject(name);
    auto* part = object->AddComponent<SkinnedMeshRenderer>();
    // Bind space is where the bones stand at rest: the root at the origin, the arm 1 m up.
    std::vector<Mat4> inverseBind = {Mat4(1.0f), Compose(Vec3(0, -1, 0), Quat(1, 0, 0, 0), Vec3(1.0f))};
    // Keeps one inverse bind matrix per bone name; a third bone such as "tail" gets the identity.
    // This has to come before SetSkin, because the names are moved out of `bones` there and its
    // size can no longer be relied on.
    inverseBind.resize(bones.size(), Mat4(1.0f));
    part->SetSkin(mesh, std::move(bones), inverseBind, "root");
    auto material = Material::Create("Diffuse");
    part->Materials = {material};
    return part;
  }

  /// How many pixels are not the background.
  static int Covered(const Picture& picture) {
    int count = 0;
    for (int y = 0; y < picture.size.y; ++y)
      for (int x = 0; x < picture.size.x; ++x) count += IsCovered(picture, x, y);
    return count;
  }
  static bool IsCovered(const Picture& picture, int x, int y) {
    Color c = picture.At(x, y);
    // Sums the three channels and ignores alpha. A pixel of (0.01, 0.01, 0.01) sums to 0.03 and is
    // still background, while (0.02, 0.02, 0.02) sums to 0.06 and counts. A very dark surface
    // would therefore be missed, which is why the test materials are bright.
    return c.r + c.g + c.b > 0.04f;
  }

  /// Where a point lands in the picture, pixels from the top left.
  IVec2 PixelOf(const Vec3& world) const {
    // Viewport y grows upwards and picture rows grow downwards, hence the flip: a point at v.y =
    // 0.75 lands a quarter of the way down. Nothing is clamped and depth is dropped, so callers
    // pass points inside the view, and a point hidden behind something still gives a pixel.
    Vec3 v = mCamera->WorldToViewportPoint(world);
    return {static_cast<int>(v.x * kWidth), static_cast<int>((1.0f - v.y) * kHeight)};
  }

  Renderer mRenderer;
  // Borrowed from the "Camera" object in the world; it stays null when SetUp leaves early.
  Camera* mCamera = nullptr;
};

TEST_F(SkinTest, VerticesFollowTheirBoneOnScreenAndInTheBox) {
  Object* rig = Skeleton("Rig", {0, -0.5f, 0});
  SkinnedMeshRenderer* part = Part("Box");
  part->Rebind(*rig);
  // The root is at y = -0.5, so the left half spans -1 to 0. The arm is at 0.5 and its inverse
  // bind takes 1 m off again, giving the same -0.5 shift, so at rest the halves meet as one cube.
  Bounds rest = part->WorldBounds();
  EXPECT_NEAR(rest.min.y, -1.0f, 1e-4f);
  EXPECT_NEAR(rest.max.y, 0.0f, 1e-4f);
  Picture before = Shoot("skin-rest");
  ASSERT_FALSE(before.Empty());
  IVec2 above = PixelOf({0.25f, 0.8f, 0});
  EXPECT_FALSE(IsCovered(before, above.x, above.y));

  // The arm rises 1.2 m: the right half goes with it, the left half stays.
  rig->Find("root/arm")->SetLocalPosition({0, 2.2f, 0});
  // The arm is now at -0.5 + 2.2 = 1.7, and less the 1 m of its inverse bind it shifts its
  // vertices by 0.7, so their top is 0.5 + 0.7 = 1.2. The lower limit still comes from the left
  // half. On the stretched faces the top edge at x = 0.25 lies three quarters of the way up, at
  // 0.9, which covers the probe point at 0.8.
  Bounds raised = part->WorldBounds();
  EXPECT_NEAR(raised.max.y, 1.2f, 1e-4f);
  EXPECT_NEAR(raised.min.y, -1.0f, 1e-4f);
  Picture after = Shoot("skin-raised");
  EXPECT_TRUE(IsCovered(after, above.x, above.y)) << "the raised half is drawn where its bone took it";
  IVec2 left = PixelOf({-0.25f, -0.5f, 0});
  EXPECT_TRUE(IsCovered(after, left.x, left.y)) << "the other half stays with the root";
  Color lit = after.At(left.x, left.y);
  EXPECT_GT(lit.r, 0.3f);
  EXPECT_LT(lit.g, lit.r * 0.5f) << "colours come through the skinned shader";
  EXPECT_EQ(after.stats.drawCalls, 1);

  // Off screen the box still follows the pose, so it comes back into view when its bone does.
  rig->SetPosition({40, 0, 0});
  EXPECT_EQ(Shoot("skin-away").stats.drawCalls, 0) << "culled by the posed box";
  rig->SetPosition({0, -0.5f, 0});
  rig->Find("root/arm")->SetLocalPosition({0, 1, 0});
  // Both the rig and the arm are back at their first values, so the covered pixels must match in
  // number exactly, with no tolerance.
  EXPECT_EQ(Covered(Shoot("skin-back")), Covered(before));
}

TEST_F(SkinTest, ReboundPartFollowsTheOtherSkeletonAndIgnoresItsOwnOffset) {
  // Far off at x = -30, so a bone left tied to this skeleton after the second Rebind would drag
  // the box a long way and show up in the centre and extents below.
  Object* own = Skeleton("Own", {-30, 0, 0});
  Object* other = Skeleton("Other", {1.5f, -0.5f, 0});
  other->SetEulerAngles({0, 0, 90});  // lying on its side: the arm points along -x
  SkinnedMeshRenderer* part = Part("Sleeve");
  part->Rebind(*own);
  part->GetObject().SetPosition({0, 1.5f, 0});
  part->GetObject().SetLocalScale(Vec3(3.0f));
  part->Rebind(*other);
  EXPECT_EQ(part->RootBone.Get(), other->Find("root"));
  ASSERT_EQ(part->Bones.size(), 2u);
  EXPECT_EQ(part->Bones[1].Get(), other->Find("root/arm"));
  Bounds box = part->WorldBounds();
  // The cube sits on the root bone, turned with it.
  EXPECT_NEAR(box.Center().x, 1.5f, 1e-3f);
  EXPECT_NEAR(box.Center().y, -0.5f, 1e-3f);
  // A quarter turn maps the cube onto itself, so the half size stays 0.5. Had the part's own scale
  // of 3 been applied, it would be 1.5.
  EXPECT_NEAR(box.Extents().x, 0.5f, 1e-3f) << "its own scale has no effect";
  Picture shot = Shoot("skin-rebound");
  ASSERT_FALSE(shot.Empty());
  IVec2 at = PixelOf(box.Center());
  EXPECT_TRUE(IsCovered(shot, at.x, at.y));
  IVec2 offset = PixelOf({0, 1.5f, 0});
  EXPECT_FALSE(IsCovered(shot, offset.x, offset.y)) << "nothing drawn at the part's own place";
  // Moving the part's own object changes nothing; moving the bones moves it.
  part->GetObject().SetPosition({-2, 0, 0});
  EXPECT_NEAR(part->WorldBounds().Center().x, 1.5f, 1e-3f);
  other->SetPosition({0.5f, -0.5f, 0});
  EXPECT_NEAR(part->WorldBounds().Center().x, 0.5f, 1e-3f);
}

TEST_F(SkinTest, MissingBoneIsReportedOnceAndItsWeightKeepsTheBindPose) {
  // Set up before the first Rebind so that it catches the report about the missing bone.
  testing_support::ErrorLog errors;
  Object* rig = Skeleton("Rig", {0, -0.5f, 0});
  // Every vertex on a "tail" the rig lacks.
  SkinnedMeshRenderer* first = Part("Coat", {"root", "arm", "tail"}, 2);
  SkinnedMeshRenderer* second = Part("Coat", {"root", "arm", "tail"}, 2);
  // Two parts with the same name and bones, one of them bound twice, make three chances to report
  // "tail". Only one line may come out, so the report must not be repeated per part or per call.
  first->Rebind(*rig);
  second->Rebind(*rig);
  first->Rebind(*rig);
  ASSERT_EQ(errors.Lines().size(), 1u);
  EXPECT_NE(errors.Lines()[0].find("tail"), std::string::npos);
  EXPECT_FALSE(first->Bones[2]);
  // The bind pose rides on the root bone: moving the root moves the cube, as if the tail had been rigid on it.
  rig->SetPosition({0.5f, -0.5f, 0});
  // The root's inverse bind is the identity, so a cube riding on the root has its centre right at
  // the root: x = 0.5, y = -0.5.
  EXPECT_NEAR(first->WorldBounds().Center().x, 0.5f, 1e-4f);
  EXPECT_NEAR(first->WorldBounds().Center().y, -0.5f, 1e-4f);
  Picture shot = Shoot("skin-missing");
  ASSERT_FALSE(shot.Empty());
  IVec2 at = PixelOf({0.5f, -0.5f, 0});
  EXPECT_TRUE(IsCovered(shot, at.x, at.y));
}

TEST_F(SkinTest, ParticlesDrawAsFacingQuadsAndAreCounted) {
  Object* smoke = World().CreateObject("Smoke");
  auto* system = smoke->AddComponent<ParticleSystem>();
  // Only the explicit Emit calls may make particles, or the exact counts below would not hold.
  // With no speed, a point shape and a life of 100 s, the particles stay stacked in one place for
  // every picture.
  system->PlayOnStart = false;
  system->Speed = Vec2(0.0f);
  system->Size = Vec2(1.5f);
  system->Lifetime = Vec2(100.0f);
  system->ShapeRadius = 0;
  system->EmitShape = ParticleSystem::Shape::Point;
  system->ColorOverLife = {Color(0.2f, 0.9f, 0.3f, 1.0f)};
  system->Emit(12);
  Object* glow = World().CreateObject("Glow");
  glow->SetPosition({-1.5f, 0, 0});
  auto* sparks = glow->AddComponent<ParticleSystem>();
  sparks->PlayOnStart = false;
  sparks->Speed = system->Speed;
  sparks->Size = system->Size;
  sparks->Lifetime = system->Lifetime;
  sparks->EmitShape = system->EmitShape;
  sparks->ShapeRadius = 0;
  sparks->Additive = true;
  sparks->ColorOverLife = {Color(0.1f, 0.1f, 0.9f, 1.0f)};
  sparks->Emit(5);

  // A wall in front of the green puff but behind the blue one: particles test depth.
  Object* wall = World().CreateObject("Wall");
  wall->SetPosition({0.9f, 0, -1.0f});
  auto* renderer = wall->AddComponent<MeshRenderer>();
  renderer->MeshAsset = shapes::Box(Vec3(0.5f, 3, 0.2f), Color(1, 1, 1));
  // Unlit, so the wall shows its plain 0.5 grey whatever the angle of the sun, and a pixel can be
  // compared with that number directly.
  renderer->Materials = {Material::Create("Unlit/Color")};
  renderer->Materials[0]->SetMainColor(Color(0.5f, 0.5f, 0.5f));

  Picture shot = Shoot("particles");
  ASSERT_FALSE(shot.Empty());
  // 12 + 5 particles make 17, and each is a quad of two triangles. With the 12 triangles of the
  // box wall that gives 12 + 34 = 46.
  EXPECT_EQ(shot.stats.particles, 17);
  EXPECT_EQ(shot.stats.drawCalls, 3) << "the wall and one call per system";
  EXPECT_EQ(shot.stats.triangles, 12 + 17 * 2);
  IVec2 centre = PixelOf({0, 0, 0});
  Color green = shot.At(centre.x, centre.y);
  EXPECT_GT(green.g, 0.5f);
  EXPECT_LT(green.r, 0.4f);
  // The quad is 1.5 m wide and so reaches x = 0.75; the probe at 0.7 is still on it but close to
  // its rim, where the dot has faded.
  IVec2 edge = PixelOf({0.7f, 0, 0});
  EXPECT_LT(shot.At(edge.x, edge.y).g, green.g * 0.6f) << "the default dot is soft at its edge";
  IVec2 behind = PixelOf({0.9f, 0, -1.0f});
  EXPECT_NEAR(shot.At(behind.x, behind.y).g, 0.5f, 0.05f) << "hidden behind the wall";
  IVec2 blue = PixelOf({-1.5f, 0, 0});
  EXPECT_GT(shot.At(blue.x, blue.y).b, 0.5f) << "glow adds onto the background";

  system->Clear();
  sparks->Clear();
  Picture empty = Shoot("particles-cleared");
  EXPECT_EQ(empty.stats.particles, 0);
  // Only the wall is left: a system without live particles must not cost a draw call.
  EXPECT_EQ(empty.stats.drawCalls, 1);

  // A sprite that is not there is reported once; the particles still show, as dots.
  testing_support::ErrorLog errors;
  system->Sprite = "Sprites/NoSuchPuff";
  system->Emit(3);
  // Drawn twice so that the second picture gets the chance to report the missing sprite again; the
  // single log line expected below shows that it does not.
  EXPECT_EQ(Shoot("particles-missing").stats.particles, 3);
  EXPECT_EQ(Shoot("particles-missing").stats.particles, 3);
  ASSERT_EQ(errors.Lines().size(), 1u);
  EXPECT_NE(errors.Lines()[0].find("Sprites/NoSuchPuff"), std::string::npos);
}

TEST_F(SkinTest, TerrainRendererGivesItsTrianglesToItsMeshCollider) {
  RegisterPhysicsComponents();
  PhysicsWorld physics(*mEngine);
  // A flat square 0.5 m up in its node, the node 1 m up in the model, the object 2 m up: the ground is at 3.5 m.
  auto model = std::make_shared<Model>();
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {{-5, 0.5f, -5}, {5, 0.5f, -5}, {5, 0.5f, 5}, {-5, 0.5f, 5}};
  // Both triangles are wound so that the cross product of their edges points up, towards the rays:
  // for the first, (10, 0, 10) x (10, 0, 0) = (0, 100, 0).
  mesh->indices = {0, 2, 1, 0, 3, 2};
  mesh->RecalculateBounds();
  model->meshes = {mesh};
  model->meshMaterials = {{-1}};
  Model::Node node;
  node.name = "Ground";
  node.mesh = 0;
  node.position = {0, 1, 0};
  model->nodes = {node};
  model->UpdateNodes();
  // Runs both orders of adding the components, since the collider must get its triangles either
  // way. The second ground stands at x = 20; each square is 10 m wide, so they cover -5 to 5 and
  // 15 to 25 and a ray meets only its own.
  for (bool colliderFirst : {false, true}) {
    Object* ground = World().CreateObject("Ground");
    ground->SetPosition({colliderFirst ? 20.0f : 0.0f, 2, 0});
    if (colliderFirst) ground->AddComponent<MeshCollider>();
    auto* renderer = ground->AddComponent<MeshRenderer>();
    renderer->ModelAsset = model;
    if (colliderFirst) {
      // Given its model after it was enabled, as code does: it hands the triangles over when enabled again.
      renderer->SetEnabled(false);
      renderer->SetEnabled(true);
    } else {
      ground->AddComponent<MeshCollider>();
    }
    ASSERT_NE(ground->GetComponent<MeshCollider>()->Mesh(), nullptr) << colliderFirst;
    RaycastHit hit;
    // Falls at x = 1, z = 2 on the square, inside one triangle and not on the shared edge, where x
    // equals z.
    ASSERT_TRUE(physics.Raycast({ground->Position().x + 1, 100, 2}, {0, -1, 0}, 200, PhysicsWorld::kAllLayers, hit));
    EXPECT_NEAR(hit.point.y, 3.5f, 1e-3f);
  }
  // The shipped home map: at the middle of a cell, on the diagonal its two triangles share, the ground stands at
  // the mean of the diagonal's two corners, as the height table written beside the model says (away from the
  // cliffs round the edge, which stand over the table).
  Resources::SetContentRoot(FOGBOUND_CONTENT_DIR);
  // The cache is emptied after the root changes so that nothing loaded under the former root is
  // handed out for the same path.
  Resources::ClearCache();
  Object* home = World().CreateObject("Home");
  // The two flat grounds from the loop are still in the world. A layer of its own, matched by the
  // mask 1u << 9 in the raycast below, keeps them from being hit instead of the map.
  home->SetLayer(9);
  home->AddComponent<MeshRenderer>()->ModelAsset = Resources::Load<Model>("Models/Terrain/Home");
  home->AddComponent<MeshCollider>();
  std::ifstream file(std::string(FOGBOUND_CONTENT_DIR) + "/Models/Terrain/Home.height.json");
  // The extra parentheses round the first argument keep this from being read as a function
  // declaration. A file that cannot be opened yields an empty string here, without an error.
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  JsonDocument table;
  std::string error;
  ASSERT_TRUE(table.Parse(text, error)) << error;
  JsonView root = table.Root();
  float cell = static_cast<float>(root.Get("cell").AsNumber());
  int columns = static_cast<int>(root.Get("columns").AsNumber());
  Vec2 origin(root.Get("origin").At(0).AsNumber(), root.Get("origin").At(1).AsNumber());
  // Heights lie row by row: with 100 columns, column 33 of row 33 would be entry 3333. Nothing
  // checks the range, and a column equal to `columns` would read the start of the next row, so
  // cells must be chosen with their far corner still inside the table.
  auto height = [&](int column, int row) {
    return static_cast<float>(
        root.Get("heights")
            .At(static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column))
            .AsNumber());
  };
  for (IVec2 at : {IVec2(33, 33), IVec2(20, 44), IVec2(45, 25)}) {
    // The table's second axis is world z, so at.y goes into the third component. With a cell of 2
    // m and an origin of -64, cell 33 would have its middle at -64 + 33.5 * 2 = 3.
    Vec3 middle(origin.x + (at.x + 0.5f) * cell, 0, origin.y + (at.y + 0.5f) * cell);
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast(middle + Vec3(0, 100, 0), {0, -1, 0}, 200, 1u << 9, hit));
    EXPECT_NEAR(hit.point.y, (height(at.x, at.y) + height(at.x + 1, at.y + 1)) * 0.5f, 2e-3f) << at.x << "," << at.y;
  }

  // Skinned things never become ground.
  Object* rig = Skeleton("Rig", {0, 0, 0});
  SkinnedMeshRenderer* part = Part("Body");
  part->Rebind(*rig);
  EXPECT_EQ(part->GetObject().AddComponent<MeshCollider>()->Mesh(), nullptr);
}

/// The shipped characters, posed by their own clips.
class CharacterTest : public SkinTest {
 protected:
  void SetUp() override {
    SkinTest::SetUp();
    if (IsSkipped()) return;
    Resources::SetContentRoot(FOGBOUND_CONTENT_DIR);
    Resources::ClearCache();
  }

  Object* Character(const std::string& path, const std::string& name, const Vec3& at, float yaw) {
    auto model = Resources::Load<Model>(path);
    // The fatal ASSERT macros need a function that returns void, so a failed load is only recorded
    // here and the function carries on.
    EXPECT_NE(model, nullptr) << path;
    Object* root = InstantiateModel(World(), model, name);
    root->SetPosition(at);
    root->SetEulerAngles({0, yaw, 0});
    auto* player = root->AddComponent<ClipPlayer>();
    // The model file serves twice, as the source of the meshes and bones and as the source of the
    // clips.
    player->Clips = path;
    return root;
  }

  static void Pose(Object& character, const std::string& clip, float time) {
    auto* player = character.GetComponent<ClipPlayer>();
    // Order matters: Play makes the clip's state available, the time is then set by hand, and
    // Advance brings the bones to it. The ASSERT leaves only this helper, so a caller goes on with
    // the old pose after a failure.
    ASSERT_TRUE(player->Play(clip)) << clip;
    player->GetState(clip)->time = time;
    player->Advance();
  }

  /// Skins every vertex on the CPU with the renderer's palette, as the shader does.
  static std::vector<Vec3> Posed(SkinnedMeshRenderer& part) {
    std::vector<Vec3> out;
    const auto& palette = part.Palette();
    const Mesh& mesh = *part.MeshAsset;
    for (size_t v = 0; v < mesh.positions.size(); ++v) {
      Mat4 skin(0.0f);
      // Blends up to four matrices by weight; weights of (0.75, 0.25, 0, 0) give three parts of
      // the first bone to one of the second. An index past the end is clamped to the last matrix,
      // which needs a palette that is not empty, since size() - 1 would wrap round at zero.
      for (int k = 0; k < 4; ++k)
        skin += palette[std::min(static_cast<size_t>(mesh.joints[v][k]), palette.size() - 1)] * mesh.weights[v][k];
      // The w component is dropped without a division, which is right while the weights of a
      // vertex add up to 1. A sum of 0.5 would pull the point halfway to the world origin.
      out.push_back(Vec3(skin * Vec4(mesh.positions[v], 1.0f)));
    }
    return out;
  }
};

TEST_F(CharacterTest, SurvivorAndZombieWalkWithTheirSilhouettesMovingAndBoxesHoldingThem) {
  mCamera->GetObject().SetPosition({0, 0.95f, -3.0f});
  Object* survivor = Character("Models/Characters/Survivor", "Survivor", {-0.6f, 0, 0}, 200);
  Object* zombie = Character("Models/Characters/Zombie", "Zombie", {0.6f, 0, 0}, 160);
  std::vector<SkinnedMeshRenderer*> parts;
  // The second call adds to the same list, so the survivor's two parts come first and the zombie's
  // after them. The loop below counts on body before legs within each figure when it tests i % 2.
  survivor->GetComponentsInChildren(parts);
  zombie->GetComponentsInChildren(parts);
  ASSERT_EQ(parts.size(), 4u) << "body and legs each";
  for (SkinnedMeshRenderer* part : parts)
    for (const Ref<Object>& bone : part->Bones) EXPECT_TRUE(bone) << part->GetObject().Name();

  std::vector<std::vector<bool>> masks;
  for (float time : {0.0f, 0.25f}) {
    Pose(*survivor, "walk", time);
    // The zombie is sampled at 0 and 0.375 s while the survivor is at 0 and 0.25 s.
    Pose(*zombie, "walk", time * 1.5f);
    for (size_t i = 0; i < parts.size(); ++i) {
      SkinnedMeshRenderer* part = parts[i];
      Bounds box = part->WorldBounds();
      for (const Vec3& p : Posed(*part)) {
        ASSERT_TRUE(glm::all(glm::greaterThanEqual(p, box.min - 1e-4f)) &&
                    glm::all(glm::lessThanEqual(p, box.max + 1e-4f)))
            << part->GetObject().Name() << " at " << time;
      }
      // Body and legs together make a standing figure on the ground.
      if (i % 2 == 0) {
        EXPECT_GT(box.max.y, 1.5f) << part->GetObject().Name();
      } else {
        EXPECT_LT(box.min.y, 0.15f) << part->GetObject().Name();
      }
    }
    Picture shot = Shoot(time == 0.0f ? "walk-a" : "walk-b");
    ASSERT_FALSE(shot.Empty());
    EXPECT_EQ(shot.stats.drawCalls, 4);
    std::vector<bool> mask;
    // Both masks are filled row by row at the same size, so one index means the same pixel in each
    // and they can be compared entry by entry.
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) mask.push_back(IsCovered(shot, x, y));
    masks.push_back(mask);
  }
  int changed = 0, covered = 0;
  for (size_t i = 0; i < masks[0].size(); ++i) {
    changed += masks[0][i] != masks[1][i];
    covered += masks[0][i];
  }
  // The figures must cover over 4% of the picture, and more than a twentieth of that area must
  // change: with 10000 covered pixels, over 500 have to flip. Coverage is counted in the first
  // picture only, while a change counts in either direction.
  EXPECT_GT(covered, kWidth * kHeight / 25) << "both figures fill a good part of the picture";
  EXPECT_GT(changed, covered / 20) << "arms and legs swing between the two times";
}

TEST_F(CharacterTest, ModelInstanceBuildsTheRigFromATemplateForTheAnimator) {
  // A template in a content folder of its own, next to a copy of the survivor.
  std::filesystem::path content = mFolder / "content";
  std::filesystem::create_directories(content / "Models/Characters");
  // A .gltf file keeps its vertex data in a .bin beside it, so both of each pair are copied.
  for (const char* file : {"Survivor.gltf", "Survivor.bin", "Player_0_X.gltf", "Player_0_X.bin"})
    std::filesystem::copy_file(std::filesystem::path(FOGBOUND_CONTENT_DIR) / "Models/Characters" / file,
                               content / "Models/Characters" / file);
  Resources::SetContentRoot(content.string());
  Resources::ClearCache();
  WriteContent("Animators/Walker.json", R"({"animator": {"parameters": [], "layers": [{"name": "Base Layer",
      "machine": {"default": "Walk", "states": [{"name": "Walk", "clip": "walk"}]}}]}})");
  WriteContent("Characters/Walker.json", R"({"object": {"name": "Walker", "components": [
      {"type": "ModelInstance", "Model": "Models/Characters/Survivor"},
      {"type": "Animator", "Controller": "Animators/Walker", "Clips": "Models/Characters/Survivor",
       "ApplyRootMotion": false}],
      "children": [{"name": "Trousers", "position": [0, 1.5, 0], "components": [
          {"type": "SkinnedMeshRenderer", "Model": "Models/Characters/Player_0_X"}]}]}})");
  Object* walker = World().Instantiate("Characters/Walker");
  ASSERT_NE(walker, nullptr);
  Object* body = walker->Find("Player_0_S");
  ASSERT_NE(body, nullptr);
  auto* part = body->GetComponent<SkinnedMeshRenderer>();
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->RootBone.Get(), walker->FindDeep("hips"));
  // Trousers from a file of their own take the built skeleton's bones; their own 1.5 m lift has no effect.
  auto* trousers = walker->Find("Trousers")->GetComponent<SkinnedMeshRenderer>();
  ASSERT_NE(trousers->MeshAsset, nullptr);
  EXPECT_EQ(trousers->RootBone.Get(), walker->FindDeep("hips"));
  // The survivor model brings legs of its own, which serve as the yardstick: the trousers from the
  // other file must fill the same box to within 1 mm.
  Bounds legs = walker->Find("Player_0_X")->GetComponent<SkinnedMeshRenderer>()->WorldBounds();
  EXPECT_LT(glm::distance(trousers->WorldBounds().min, legs.min), 1e-3f);
  EXPECT_LT(glm::distance(trousers->WorldBounds().max, legs.max), 1e-3f);

  Object* copy = World().Clone(*walker);
  ASSERT_NE(copy, nullptr);
  copy->SetPosition({2, 0, 0});
  EXPECT_EQ(copy->ChildCount(), walker->ChildCount()) << "a copy builds no second tree";
  for (const char* name : {"Player_0_S", "Trousers"}) {
    auto* copied = copy->Find(name)->GetComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(copied->RootBone.Get(), copy->FindDeep("hips")) << name << " is bound to the copy's own bones";
    EXPECT_EQ(copied->MeshAsset, walker->Find(name)->GetComponent<SkinnedMeshRenderer>()->MeshAsset);
    // If the copy's parts still hung on the first walker's bones, the difference would be near 0
    // instead of 2. Both names are measured against the body, whose centre need not match that of
    // the trousers, hence the wide tolerance.
    EXPECT_NEAR(copied->WorldBounds().Center().x - part->WorldBounds().Center().x, 2.0f, 0.05f) << name;
  }
  Bounds before = part->WorldBounds();
  // Joins only now, so the boxes compared above all belong to the unanimated pose and `before` is
  // a still reference.
  mEngine->AddSystem(AnimationSystem::Instance());
  Steps(15);
  Bounds after = part->WorldBounds();
  EXPECT_GT(glm::distance(before.min, after.min) + glm::distance(before.max, after.max), 0.02f)
      << "the animator poses the built bones";
  // The system is a shared instance that outlives this test's engine, so it is taken out again.
  // The checks since it was added are all EXPECT, which do not return early, so this line is
  // reached even when one fails.
  mEngine->RemoveSystem(AnimationSystem::Instance());
}

}  // namespace
