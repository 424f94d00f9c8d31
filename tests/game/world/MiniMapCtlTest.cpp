/*
 * Checks the minimap built from its shipped template from three sides: the entries it keeps, the
 * places and turns of its sprites, and the pixels its camera paints. The fixture puts objects and
 * NPCs into the scene manager's lists; Reset then builds a sprite for each entry, so a test fills
 * the lists before it calls Reset. A step of the engine afterwards moves the player's marker, the
 * sprites and the map camera. The sprites lie on a plane turned flat, so a world point (x, y, z)
 * is found at local (x, z, 0).
 */
#include "game/world/MiniMapCtl.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/WidgetRenderer.h"
#include "game/characters/npc/NPCCtl.h"
#include "game/core/tables/NpcData.h"
#include "game/world/ResourceItemObj.h"
#include "tests/game/core/LogCapture.h"
#include "tests/game/world/SceneObjectsFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr float kTolerance = 1e-3f;

void ExpectNear(const engine::Vec3& actual, const engine::Vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
  EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

/// The same turn as these Euler degrees, however the angles are written back.
void ExpectTurn(const engine::Quat& actual, const engine::Vec3& degrees) {
  // A quaternion and its negative are the same rotation, so the dot product of two equal turns is
  // 1 or -1; the absolute value accepts both.
  EXPECT_NEAR(std::abs(glm::dot(actual, engine::EulerToQuat(degrees))), 1.0f, kTolerance);
}

class MiniMapCtlTest : public testing_support::SceneObjectsFixture {
 protected:
  void SetUp() override {
    SceneObjectsFixture::SetUp();
    // The shipped minimap and its sprites, from the bake's output.
    namespace fs = std::filesystem;
    // The files are copied into the test's own content folder, so the template and its sprites are
    // loaded from there, beside the small NPC table written below.
    fs::path content(FOGBOUND_CONTENT_DIR);
    fs::create_directories(mFolder / "content" / "Items");
    fs::copy_file(content / "Items" / "MiniMapRoot.json", mFolder / "content" / "Items" / "MiniMapRoot.json");
    fs::copy(content / "Sprites", mFolder / "content" / "Sprites", fs::copy_options::recursive);
    WriteContent("Data/NpcData.csv", "*,ID,Type\n*,1,1\n*,2,2\n");

    // As in the game, the view turns with its rig and the camera only pitches under it.
    mCameraRig = World().CreateObject("CameraRig");
    engine::Object* cameraObject = World().CreateObject("Main Camera", mCameraRig);
    mMainCamera = cameraObject->AddComponent<engine::Camera>();
    mMainCamera->IsMain = true;
    // The three coordinates differ, so a swapped or dropped axis shows when the marker is expected
    // at local (4, -6, 0).
    mPlayer = MakePlayer({4.0f, 1.0f, -6.0f});
  }

  /// A scene object of the map at a point, with an id.
  SceneItemObj* AddObject(int id, engine::Vec3 at) {
    auto* object = World().CreateObject("Thing")->AddComponent<ResourceItemObj>();
    object->Reset(Record(id, -1, at));
    mManager->CurSceneItemObjList.emplace_back(object);
    return object;
  }
  NPCCtl* AddNpc(int npcId, engine::Vec3 at) {
    auto* npc = World().CreateObject("NPC")->AddComponent<NPCCtl>();
    // The table row and the position are set before Reset, and the NPC joins the list last, so the
    // map meets it fully set up. The id must be one of the two rows written in SetUp.
    npc->CurNpcData = DataManager::GetNpcDataById(npcId);
    npc->GetObject().SetPosition(at);
    npc->Reset();
    mManager->CurSceneNpcList.emplace_back(npc);
    return npc;
  }
  // Instantiates the template but does not fill it: the caller runs Reset once its objects are in
  // the lists. A template that fails to load is recorded as a test failure and gives null.
  MiniMapCtl* MakeMiniMap() {
    engine::Object* root = World().Instantiate("Items/MiniMapRoot");
    EXPECT_NE(root, nullptr);
    return root ? root->GetComponent<MiniMapCtl>() : nullptr;
  }

  engine::Object* mCameraRig = nullptr;
  engine::Camera* mMainCamera = nullptr;
  MainPlayerCtl* mPlayer = nullptr;
  // Held by the fixture and not by the test body, because the engine is given a reference to it
  // and must not be left with one to a dead local. It stays null unless a drawing context could be
  // started.
  std::unique_ptr<engine::Renderer> mRenderer;
};

TEST_F(MiniMapCtlTest, ObjectsGetTheirPicturesOnThePlane) {
  struct Case {
    int id;
    const char* picture;
  };
  const Case cases[] = {{kGrass, "minimap_grass"}, {kBush, "minimap_berry"}, {kRock, "minimap_stone"},
                        {kTree, "minimap_tree"},   {kBox, "minimap_box"},    {kBlock, "minimap_block"},
                        {kStoreHouse, ""}};
  for (const Case& c : cases)
    EXPECT_EQ(MiniMapCtl::GetItemMapPic(*DataManager::GetSceneItemDataById(c.id)), c.picture) << c.id;

  // The table's other tufts and stones by id; a tuft or stone it does not name has no picture.
  SceneItemData row;
  // A hand-made row keeps the kind fixed and varies only the ID, which shows that the ID decides
  // within a kind: 1005 and 1010 are both GRASS, yet the first has a picture and the second has an
  // empty name.
  row.ItemType = static_cast<int>(OBJ_TYPE::RESOURCE);
  row.FunctionType = static_cast<int>(RESOURCE_TYPE::GRASS);
  for (auto [id, picture] : {std::pair{1005, "minimap_shuzhi"}, {1006, "minimap_stone_s"}, {1010, ""}}) {
    row.ID = id;
    EXPECT_EQ(MiniMapCtl::GetItemMapPic(row), picture) << id;
  }
  row.FunctionType = static_cast<int>(RESOURCE_TYPE::STONE);
  for (auto [id, picture] : {std::pair{1007, "minimap_iron"}, {1016, "minimap_iron"}, {1004, ""}}) {
    row.ID = id;
    EXPECT_EQ(MiniMapCtl::GetItemMapPic(row), picture) << id;
  }
}

TEST_F(MiniMapCtlTest, ResetMakesASpriteForEveryObjectAndNpcWithoutErrors) {
  // Made before anything else, so that messages from the template's loading and from Reset are
  // caught for the error check further down.
  LogCapture log;
  // Both objects stand at the same point, so any difference between their sprites' world positions
  // comes from the map's own layering.
  SceneItemObj* tree = AddObject(kTree, {3.0f, 0.5f, 7.0f});
  SceneItemObj* store = AddObject(kStoreHouse, {3.0f, 0.5f, 7.0f});
  NPCCtl* zombie = AddNpc(1, {-2.0f, 0.0f, 5.0f});
  NPCCtl* deer = AddNpc(2, {1.0f, 0.0f, 1.0f});
  MiniMapCtl* map = MakeMiniMap();
  ASSERT_NE(map, nullptr);
  map->Reset();

  ASSERT_NE(map->MapRenderTex, nullptr);
  EXPECT_EQ(map->MapRenderTex->Size(), engine::IVec2(515, 515));
  EXPECT_TRUE(map->MapRenderTex->HasDepth());
  EXPECT_EQ(map->MapCam->Target(), map->MapRenderTex);
  // An orthographic size is half the height of the view, so the square picture covers 46 metres
  // each way.
  EXPECT_FLOAT_EQ(map->MapCam->OrthographicSize, 23.0f);
  EXPECT_EQ(map->MainCamTrans.Get(), &mMainCamera->GetObject());

  ASSERT_EQ(map->StaticItemsDic.size(), 2u);
  engine::Sprite* treePic = map->StaticItemsDic.at(tree->ID).Get();
  engine::Sprite* storePic = map->StaticItemsDic.at(store->ID).Get();
  EXPECT_EQ(treePic->SpriteNameText(), "minimap_tree");
  EXPECT_EQ(storePic->SpriteNameText(), "") << "a building without a picture still has its sprite";
  EXPECT_EQ(treePic->Width(), 7);
  EXPECT_EQ(treePic->Height(), 7);
  // The object's height of 0.5 is dropped: world (3, 0.5, 7) becomes local (3, 7, 0).
  ExpectNear(treePic->GetObject().LocalPosition(), {3.0f, 7.0f, 0.0f});
  // On the plane the local (x, y) is the world's (x, z): the building lies one metre above the tree.
  ExpectNear(treePic->GetObject().Position(), {3.0f, 0.0f, 7.0f});
  ExpectNear(storePic->GetObject().Position(), {3.0f, 1.0f, 7.0f});

  // Things that move are kept apart from the static ones, under the NPC's ID.
  ASSERT_EQ(map->MoveItemsDic.size(), 2u);
  engine::Sprite* zombiePic = map->MoveItemsDic.at(zombie->ID).Get();
  engine::Sprite* deerPic = map->MoveItemsDic.at(deer->ID).Get();
  EXPECT_EQ(zombiePic->SpriteNameText(), "minimap_npc");
  EXPECT_NEAR(zombiePic->GetColor().r, 194 / 255.0f, kTolerance);
  EXPECT_NEAR(deerPic->GetColor().g, 237 / 255.0f, kTolerance);
  EXPECT_EQ(zombiePic->Width(), 5);
  EXPECT_EQ(zombiePic->Height(), 7);
  EXPECT_EQ(map->ItemsPrefab->Depth(), 1) << "the player's marker lies on top";
  for (auto& [level, text] : LogCapture::Lines()) EXPECT_NE(level, engine::LogLevel::Error) << text;

  // The screen never draws the plane: only the minimap camera paints it.
  std::vector<engine::WidgetQuad> quads;
  std::vector<engine::WidgetRenderer::Batch> batches;
  engine::WidgetRenderer::Instance().BuildScreen(quads, batches);
  EXPECT_TRUE(quads.empty());

  // Built again, the plane holds one sprite a thing.
  engine::Ref<engine::Sprite> oldTreePic = treePic;
  map->Reset();
  // The old sprites are looked for only after a step, which gives their removal time to take
  // effect.
  Steps(1);
  EXPECT_FALSE(oldTreePic);
  EXPECT_EQ(map->StaticItemsDic.size(), 2u);
  EXPECT_EQ(map->ItemsPrefab->GetObject().Parent()->ChildCount(), 5u);  // the marker and four sprites
}

TEST_F(MiniMapCtlTest, TheMapFollowsThePlayerAndTurnsWithTheView) {
  SceneItemObj* tree = AddObject(kTree, {3.0f, 0.0f, 7.0f});
  NPCCtl* zombie = AddNpc(1, {-2.0f, 0.0f, 5.0f});
  MiniMapCtl* map = MakeMiniMap();
  map->Reset();
  // Everything is moved after Reset, so the expected values can only come from the per-frame
  // update. The player, the view and the NPC turn by 45, 30 and 90 degrees, so a turn taken from
  // the wrong source is noticed.
  mPlayer->GetObject().SetEulerAngles({0.0f, 45.0f, 0.0f});
  mCameraRig->SetEulerAngles({0.0f, 30.0f, 0.0f});
  zombie->GetObject().SetPosition({-1.0f, 0.0f, 8.0f});
  zombie->GetObject().SetEulerAngles({0.0f, 90.0f, 0.0f});
  Steps(1);

  ExpectNear(map->ItemsPrefab->GetObject().LocalPosition(), {4.0f, -6.0f, 0.0f});
  // A turn about the world's vertical becomes the opposite turn about the plane's local z: a yaw
  // of 45 gives -45.
  ExpectTurn(map->ItemsPrefab->GetObject().LocalRotation(), {0.0f, 0.0f, -45.0f});
  // The map camera takes x and z from the player, but its height is a fixed 20 and does not add
  // the player's own y of 1.
  ExpectNear(map->MapCam->GetObject().LocalPosition(), {4.0f, 20.0f, -6.0f});
  // The pitch of 90 looks straight down, and the roll follows the camera rig's 30 degrees, not the
  // player's 45.
  ExpectTurn(map->MapCam->GetObject().LocalRotation(), {90.0f, 0.0f, -30.0f});
  engine::Object& treePic = map->StaticItemsDic.at(tree->ID)->GetObject();
  ExpectTurn(treePic.LocalRotation(), {0.0f, 0.0f, -30.0f});
  // Object pictures stay upright in the turned view; the top of the picture is where the view looks.
  engine::Vec3 pictureUp = map->MapCam->GetObject().Up();
  ExpectNear(treePic.Up(), pictureUp);
  // This is the forward direction of a view turned by 30 degrees, about (0.5, 0, 0.87).
  ExpectNear(pictureUp, {std::sin(glm::radians(30.0f)), 0.0f, std::cos(glm::radians(30.0f))});
  engine::Sprite* zombiePic = map->MoveItemsDic.at(zombie->ID).Get();
  ExpectNear(zombiePic->GetObject().LocalPosition(), {-1.0f, 8.0f, 0.0f});
  // Unlike the object pictures, an NPC's mark shows its own heading and ignores the turn of the
  // view.
  ExpectTurn(zombiePic->GetObject().LocalRotation(), {0.0f, 0.0f, -90.0f});

  // The camera sees the player's marker in the middle of its picture.
  engine::Vec3 marker = map->MapCam->WorldToViewportPoint(map->ItemsPrefab->GetObject().Position());
  EXPECT_NEAR(marker.x, 0.5f, kTolerance);
  EXPECT_NEAR(marker.y, 0.5f, kTolerance);
  // A positive depth means that the marker is in front of the camera; the x and y checks alone
  // would not tell.
  EXPECT_GT(marker.z, 0.0f);
}

TEST_F(MiniMapCtlTest, ADeadNpcBecomesACorpseMarkAndRemovedThingsLoseTheirSprites) {
  SceneItemObj* tree = AddObject(kTree, {3.0f, 0.0f, 7.0f});
  NPCCtl* zombie = AddNpc(1, {-2.0f, 0.0f, 5.0f});
  MiniMapCtl* map = MakeMiniMap();
  map->Reset();

  // The entry stays under the same ID and only its look changes: another picture, full green and a
  // width of 7 where a living NPC has 5.
  map->OnNpcDie(zombie->ID);
  engine::Sprite* corpse = map->MoveItemsDic.at(zombie->ID).Get();
  EXPECT_EQ(corpse->SpriteNameText(), "minimap_shiti");
  EXPECT_FLOAT_EQ(corpse->GetColor().g, 1.0f);
  EXPECT_EQ(corpse->Width(), 7);
  map->OnNpcDie(tree->ID);  // not an NPC: nothing
  EXPECT_EQ(map->StaticItemsDic.at(tree->ID)->SpriteNameText(), "minimap_tree");

  // A reference is kept because the dictionary entry goes with the call below, and the sprite
  // itself must be shown to go too.
  engine::Ref<engine::Sprite> treePic = map->StaticItemsDic.at(tree->ID);
  map->RecycleMinimap(tree->ID);
  map->RecycleMinimap(zombie->ID);
  // One call serves both dictionaries, and an ID found in neither is passed over.
  map->RecycleMinimap(12345);
  Steps(1);
  EXPECT_TRUE(map->StaticItemsDic.empty());
  EXPECT_TRUE(map->MoveItemsDic.empty());
  EXPECT_FALSE(treePic) << "the sprite's object is gone";
  Steps(1);  // the next frame's turn passes over what is gone
}

TEST_F(MiniMapCtlTest, TheMinimapCameraPaintsTheSpritesIntoItsPicture) {
  mHost->SetSize({640, 360});
  std::string error;
  // Without a drawing context there are no pixels to read, so the test is skipped and not failed.
  if (!mHost->StartGraphics(&error)) GTEST_SKIP() << "no drawing context: " << error;
  mRenderer = std::make_unique<engine::Renderer>();  // outlives the engine's last steps
  mEngine->AddSystem(*mRenderer);
  // With the player at the origin and the view unturned, world +z points up in the picture and the
  // marker sits at its centre, near pixel (257, 257).
  mPlayer->GetObject().SetPosition({0.0f, 0.0f, 0.0f});
  SceneItemObj* treeItem = AddObject(kTree, {0.0f, 0.0f, 10.0f});  // ten metres ahead: above the marker
  MiniMapCtl* map = MakeMiniMap();
  map->Reset();
  Steps(1);
  // The capture draws the frame, so it must come before the map's texture is read back.
  engine::Screenshot::Capture(*mEngine);
  engine::Picture picture = engine::Screenshot::ReadRenderTexture(*map->MapRenderTex);
  ASSERT_EQ(picture.size, engine::IVec2(515, 515));
  if (const char* folder = std::getenv("FOGBOUND_SHOTS"))
    engine::Screenshot::SavePng(picture, std::string(folder) + "/fogbound-minimap.png");
  // About 11.2 pixels to the metre: ten metres are about 112 pixels, so the tree is sampled at row
  // 145. Rows count down from the top, hence the subtraction.
  float pixelsPerMetre = 515 / 46.0f;
  engine::Color marker = picture.At(251, 262);  // beside the arrow's pale spine
  engine::Color tree = picture.At(257, static_cast<int>(257 - 10 * pixelsPerMetre));
  // Near the corner, far from both the marker and the tree, so only the background can be there.
  engine::Color ground = picture.At(20, 20);
  EXPECT_GT(marker.b, 0.5f) << "the player's teal arrow in the middle";
  EXPECT_LT(marker.r, 0.3f);
  EXPECT_GT(tree.g, tree.r) << "the tree's green crown";
  EXPECT_GT(tree.g, tree.b);
  EXPECT_LT(ground.r + ground.g + ground.b, 0.6f) << "the dark ground elsewhere";
  EXPECT_GT(engine::Screenshot::Capture(*mEngine).stats.drawCalls, 0);
  EXPECT_NEAR(ground.a, map->Background.a, 0.01f) << "the ground as see-through as it is asked to be";

  // The tree goes; the next picture has only ground where it stood, as dark and as see-through as elsewhere.
  map->RecycleMinimap(treeItem->ID);
  Steps(2);
  engine::Screenshot::Capture(*mEngine);
  picture = engine::Screenshot::ReadRenderTexture(*map->MapRenderTex);
  engine::Color gone = picture.At(257, static_cast<int>(257 - 10 * pixelsPerMetre));
  engine::Color groundAgain = picture.At(20, 20);
  // Each channel is compared with ground read from the same picture, alpha included, so a texture
  // that was not cleared between frames would show the old tree here.
  for (float channel : {gone.r - groundAgain.r, gone.g - groundAgain.g, gone.b - groundAgain.b, gone.a - groundAgain.a})
    EXPECT_NEAR(channel, 0.0f, 0.01f) << "no trace of the last picture";
  EXPECT_NEAR(groundAgain.a, map->Background.a, 0.01f);
}

}  // namespace
