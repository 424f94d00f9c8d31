/*
 * Runs ObjManager against a small set of tables and templates that SetUp writes for each test,
 * covering the player and its parts, weapons, NPCs and scene items. Parts found in the store are
 * finished inside the call, while the Body_2 to Body_5 models wait in the static queue of
 * QuenbySimpleBundleTool until the QueueRunner component starts them on later frames. Tests of
 * queued parts therefore have to step the world before looking at the result. A counter fed by the
 * mesh-load event tells how many dressing batches have completed, and the expected counts include
 * the batch raised by creating the player.
 */
#include "game/characters/combat/ObjManager.h"

#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Random.h"
#include "engine/widget/Label.h"
#include "game/characters/combat/CombatComponents.h"
#include "game/characters/combat/WeaponGunObj.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/characters/player/PlayerComponents.h"
#include "game/core/CoreComponents.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalEvent.h"
#include "game/core/records/NPCInitData.h"
#include "game/core/records/PlayerInitData.h"
#include "game/core/tables/DataManager.h"
#include "game/state/EquipBaseGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/SceneItemGameData.h"
#include "game/ui/PlayerDialog.h"
#include "game/world/QuenbySimpleBundleTool.h"
#include "game/world/RealTimeShadow.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using engine::Object;
using engine::Vec3;
using Part = EQUIP_PART_TYPE;

// Both ids must match rows in the ItemData and EquipData tables that SetUp writes.
constexpr int kHelmet = 7001;
constexpr int kPistol = 8001;
constexpr int kShadowCasterLayer = 18;

/// Starts one queued load a frame, as the play maps' controller does.
class QueueRunner : public engine::Component {
 public:
  // Without this call on each frame the queue would not move, and the tests that wait for a queued
  // body would see only the old one.
  void OnFrame() override { QuenbySimpleBundleTool::LoadBundleListUpdate(this); }
};

// Builds the smallest template that can serve as a body part: a BoneSave naming "Hips", a bone the
// player's skeleton in PlayerRoot.json also has. The name is pasted into the JSON unescaped, so it
// must not contain quotes or backslashes.
std::string Model(const std::string& name) {
  return R"({"object": {"name": ")" + name + R"(", "components": [{"type": "BoneSave", "BoneNames": ["Hips"]}]}})";
}

class ObjManagerTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    RegisterCoreComponents();
    RegisterCombatComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterMaterialLoader();
    engine::RegisterRenderComponents();
    RegisterPlayerComponents();
    mPhysics = std::make_unique<engine::PhysicsWorld>(*mEngine);
    // The two tables share their ids. Item 8001 leads through EquipData to the template Pistol_1
    // and its 12 bullets, and item 7001 leads to Hat_1.
    WriteContent("Data/ItemData.csv", "*,ID,ItemType,SubType,Stack\n*,7001,0,0,1\n*,8001,0,4,1\n");
    WriteContent("Data/EquipData.csv",
                 "*,ID,WeaponType,PrefabName,BulletNum\n*,7001,0,Hat_1,0\n*,8001,1,Pistol_1,12\n");
    WriteContent("Data/NpcData.csv", "*,ID,Model\n*,1,Zombie_A\n");
    // The last digit of each id follows the greeting's draw: a draw of 1 gives row 3602, "Night
    // 1", by night and row 3702, "Day 1", by day.
    WriteContent("Data/TextData.csv",
                 "*,ID,English_Text\n*,3601,Night 0\n*,3602,Night 1\n*,3603,Night 2\n"
                 "*,3701,Day 0\n*,3702,Day 1\n*,3703,Day 2\n");
    // Row 11 names a template that is deliberately never written, to exercise a scene item whose
    // model cannot be loaded.
    WriteContent("Data/SceneItemData.csv", "*,ID,ItemType,PrefabName\n*,10,1,Tree_1\n*,11,1,Missing\n");
    // The order of the children matters: the first test takes "Parts" as child 2 of the root and
    // expects the body and legs under it. HeadBone and Hand are the mounts for helmet and weapon.
    WriteContent("PlayerRoot/PlayerRoot.json", R"({"object": {"name": "PlayerRoot",
      "components": [{"type": "MainPlayerCtl", "HeadRoot": "@Skeleton/Hips/HeadBone", "WeaponRoot": "@Skeleton/Hips/Hand"}],
      "children": [{"name": "Capsule"}, {"name": "Root"}, {"name": "Parts"},
                   {"name": "Skeleton", "components": [{"type": "TransDicts", "boneList": ["@Skeleton/Hips"]}],
                    "children": [{"name": "Hips", "children": [{"name": "HeadBone"}, {"name": "Hand"}]}]}]}})");
    // The body draws through its own renderer, as the shipped parts do.
    WriteContent("Materials/Cloth.json", R"({"material": {"shader": "Diffuse"}})");
    WriteContent("Model/Player_0_S.json", R"({"object": {"name": "Player_0_S", "components": [
      {"type": "BoneSave", "BoneNames": ["Hips"]}, {"type": "MeshRenderer", "Materials": ["Materials/Cloth"]}]}})");
    for (const char* name : {"Player_0_X", "Hat_1"}) WriteContent(std::string("Model/") + name + ".json", Model(name));
    // Found only by a queued load, a frame or more later.
    for (const char* name : {"Body_2", "Body_3", "Body_4", "Body_5"})
      WriteContent(std::string(name) + ".json", Model(name));
    WriteContent("Materials/Gun.json", R"({"material": {"shader": "Diffuse"}})");
    // The child carries the same name as its root, so a lookup of "Pistol_1" from the gun gives
    // the inner object, while the same lookup from the hand gives the gun itself.
    WriteContent("WeaponPrefab/Pistol_1.json", R"({"object": {"name": "Pistol_1",
      "components": [{"type": "WeaponGunObj", "WeaponMat": "Materials/Gun", "MuzzleFlash": "@Flash"}],
      "children": [{"name": "Pistol_1"}, {"name": "Flash"}]}})");
    // Bone sits one level below Body so that the NPC test can tell direct children from deeper
    // descendants.
    WriteContent("Npc/Zombie_A.json", R"({"object": {"name": "Zombie_A",
      "children": [{"name": "Body", "children": [{"name": "Bone"}]}, {"name": "Arms"}]}})");
    WriteContent("SceneItemPrefab/Tree_1.json", R"({"object": {"name": "Tree_1"}})");
    Steps(1);
    // Preferences are kept inside the fixture's own folder, apart from any real user data.
    mPrefs = std::make_unique<engine::Prefs>((mFolder / "user").string());
    mGame = World().CreateObject("GameManager")->AddComponent<GameManager>();
    World().CreateObject("Controller")->AddComponent<QueueRunner>();
    // The load queue and the unload flag are static and outlive a test, so both are put into a
    // known state before anything is requested.
    QuenbySimpleBundleTool::CleanmLoadBundleList();
    QuenbySimpleBundleTool::IsCanUnloadBundle = true;
    Object* floor = World().CreateObject("Floor");
    floor->SetLayer(9);
    // A box one unit high centred at 0.5 has its top at y = 1.0, which is the height the player is
    // expected to stand at.
    floor->SetPosition({0.0f, 0.5f, 0.0f});
    floor->AddComponent<engine::BoxCollider>()->SetSize({50.0f, 1.0f, 50.0f});
    mMeshEvents = 0;
    GlobalEvent::RegisterOnMeshLoadFinished([this] { ++mMeshEvents; });
    Steps(1);
  }
  void TearDown() override {
    // The world is emptied first, while preferences and physics still exist for any component that
    // uses them as it goes. Physics was built on the engine, so it is released before the base
    // class tears down.
    World().Clear();
    mPrefs.reset();
    mPhysics.reset();
    EngineFixture::TearDown();
  }

  // Starts the player far above the floor, at y = 40, so that being placed on the ground shows in
  // its position. It returns whatever player the manager holds afterwards, which on a repeated
  // call is the existing one.
  MainPlayerCtl* CreatePlayer() {
    PlayerInitData init;
    init.Pos = {3.0f, 40.0f, 4.0f};
    init.Angle = {0.0f, 90.0f, 0.0f};
    ObjManager::Instance()->CreateMainPlayer(init);
    return ObjManager::MainPlayer().Get();
  }
  // An empty name means that the slot should hold nothing. The names are model names, not item
  // ids.
  void Dress(MainPlayerCtl* player, const std::string& bag, const std::string& head, const std::string& body,
             const std::string& leg) {
    ObjManager::Instance()->LoadPlayerVisual(player, bag, head, body, leg);
  }
  // The enum value doubles as the slot index. An empty slot gives null.
  Object* PartObject(MainPlayerCtl* player, Part part) {
    return player->PartModelObj()[static_cast<size_t>(part)].Get();
  }
  const std::string& Shown(MainPlayerCtl* player, Part part) {
    return player->PartModelId()[static_cast<size_t>(part)];
  }

  std::unique_ptr<engine::PhysicsWorld> mPhysics;
  std::unique_ptr<engine::Prefs> mPrefs;
  GameManager* mGame = nullptr;
  int mMeshEvents = 0;
};

TEST_F(ObjManagerTest, TheFactoryCreatesOnePlayerOnTheGroundDressedInItsDefaultParts) {
  MainPlayerCtl* player = CreatePlayer();
  ASSERT_NE(player, nullptr);
  Object& root = player->GetObject();
  EXPECT_NEAR(root.Position().y, 1.0f, 1e-3f) << "stood on the floor under its start point";
  EXPECT_NEAR(root.Position().x, 3.0f, 1e-4f);
  EXPECT_NEAR(root.EulerAngles().y, 90.0f, 0.01f);
  EXPECT_NE(player->ID, Obj::kNoId) << "reset on creation";

  // Child 2 is "Parts" in the PlayerRoot template, the common parent of parts that are not hung on
  // a bone.
  Object* holder = root.Child(2);
  for (auto [part, model, name] :
       {std::tuple{Part::BODY, "Player_0_S", "BODY"}, std::tuple{Part::LEG, "Player_0_X", "LEG"}}) {
    Object* obj = PartObject(player, part);
    ASSERT_NE(obj, nullptr) << name;
    EXPECT_EQ(Shown(player, part), model);
    EXPECT_EQ(obj->Name(), name);
    EXPECT_EQ(obj->Parent(), holder);
    EXPECT_EQ(obj->Layer(), kShadowCasterLayer);
    EXPECT_TRUE(obj->ActiveSelf());
  }
  // The body is drawn tinted for daylight (the negation of IsNight) and a second time by the outline.
  auto* renderer = PartObject(player, Part::BODY)->GetComponent<engine::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  // The template lists a single material, so the second entry was added while the part was being
  // dressed.
  ASSERT_EQ(renderer->Materials.size(), 2u);
  EXPECT_EQ(renderer->Materials[0]->ShaderName(), "Outline_/OutLineHighLightSelfIllumVirtualLightDir");
  EXPECT_NEAR(renderer->Materials[0]->GetColor("_Color").r, 70 / 255.0f, 1e-4f);
  EXPECT_EQ(renderer->Materials[1]->ShaderName(), "Material/XRay");
  // Compares addresses, not contents: tinting the loaded material itself would change every other
  // model that uses Cloth.
  EXPECT_EQ(engine::Resources::Load("Materials/Cloth").get() == renderer->Materials[0].get(), false)
      << "the part tints its own copy, not the shared material";
  EXPECT_EQ(PartObject(player, Part::HEAD), nullptr) << "no default head";
  EXPECT_EQ(PartObject(player, Part::BAG), nullptr) << "no default bag";
  EXPECT_EQ(mMeshEvents, 1) << "every part was in the store: the batch completed inside the call";
  ASSERT_NE(RealTimeShadow::Instance(), nullptr);
  EXPECT_EQ(RealTimeShadow::Instance()->TargetRenderObj.Get(), &root);

  EXPECT_EQ(CreatePlayer(), player) << "a second call on the same map does nothing";
  EXPECT_EQ(World().FindComponents<MainPlayerCtl>().size(), 1u);
  EXPECT_EQ(mMeshEvents, 1);
}

TEST_F(ObjManagerTest, ThePlayerGreetsThreeTimesInFiveInTheWordsOfTheHourItSpeaks) {
  Object* bubble = World().CreateObject("PlayerDialog");
  bubble->AddComponent<PlayerDialog>()->WordLabel = World().CreateObject("Word", bubble)->AddComponent<engine::Label>();
  engine::Label* word = PlayerDialog::Instance()->WordLabel.Get();
  // The words come some time after creation, so the test has to run past that delay before it can
  // tell silence from a greeting still to come.
  constexpr int kPastTheGreeting = 130;  // frames: a little over 2 s
  int spoken = 0;
  int silent = 0;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    // Predicts the draw: seed, take one number, then seed again so that creation draws the same
    // number. This holds only while the greeting is the first thing creation draws. Values 0 to 2
    // speak and 3 and 4 stay silent, which is the three in five of the test's name.
    engine::Random::Seed(seed);
    int r = engine::Random::Range(0, 5);  // the creation's only draw
    engine::Random::Seed(seed);
    word->SetText("");
    mGame->CurDayTime = 0;
    MainPlayerCtl* player = CreatePlayer();
    ASSERT_NE(player, nullptr);
    bool nightFalls = seed % 2 == 0;  // decided by day; night may fall before the words come
    // Changed after creation but before the words appear, so the text shows which hour was used.
    // With an even seed and a draw of 2 the label must read "Night 2", although the player was
    // created by day.
    if (nightFalls) mGame->CurDayTime = 1;
    Steps(kPastTheGreeting);
    std::string expected = r > 2 ? "" : (nightFalls ? "Night " : "Day ") + std::to_string(r);
    EXPECT_EQ(word->Text(), expected) << "seed " << seed << " r " << r;
    (r > 2 ? silent : spoken) += 1;

    word->SetText("");
    CreatePlayer();
    Steps(kPastTheGreeting);
    EXPECT_EQ(word->Text(), "") << "a second call on the same map says nothing";
    // The player must really be gone before the next seed, or CreatePlayer would find it and do
    // nothing. The step lets the destruction take effect.
    World().Destroy(&player->GetObject());
    Steps(1);
  }
  // Guards against a run of seeds that reaches only one of the two outcomes and so would prove
  // nothing about the other.
  EXPECT_GT(spoken, 0);
  EXPECT_GT(silent, 0);
}

TEST_F(ObjManagerTest, TheEquipmentPackDressesThePlayerAndAHelmetSitsOnTheHeadBone) {
  ItemDataGameData helmet;
  helmet.SetItemId(kHelmet);
  helmet.SetStackNum(1);
  // The pack is filled before the player exists because creation reads it to choose the parts. The
  // slot index is the part's enum value.
  mGame->PlayerData().EquipPackContainer()->SetItemByIndex(static_cast<int>(Part::HEAD), helmet);
  MainPlayerCtl* player = CreatePlayer();
  ASSERT_NE(player, nullptr);
  Object* head = PartObject(player, Part::HEAD);
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(Shown(player, Part::HEAD), "Hat_1");
  EXPECT_EQ(head->Name(), "HEAD");
  ASSERT_NE(player->HeadRoot.Get(), nullptr);
  EXPECT_EQ(head->Parent(), player->HeadRoot.Get());
  // No offset and no turn of its own: the hat follows the bone exactly.
  EXPECT_EQ(head->LocalPosition(), Vec3(0.0f));
  EXPECT_EQ(head->LocalRotation(), engine::Quat(1, 0, 0, 0));
}

TEST_F(ObjManagerTest, ReDressingLoadsOnlyChangedPartsAndDropsStaleLoads) {
  MainPlayerCtl* player = CreatePlayer();
  ASSERT_NE(player, nullptr);
  Dress(player, "", "Hat_1", "Player_0_S", "Player_0_X");
  // Creation completed the first batch and the helmet the second. Body and legs kept their names,
  // so they asked for no load.
  ASSERT_EQ(mMeshEvents, 2);

  // The same names again: nothing loads, nothing completes.
  Dress(player, "", "Hat_1", "Player_0_S", "Player_0_X");
  EXPECT_EQ(QuenbySimpleBundleTool::QueuedCount(), 0u);
  EXPECT_EQ(ObjManager::Instance()->PlayerMeshLoadTargetNum(), 0);
  EXPECT_EQ(mMeshEvents, 2);

  // Taking the helmet off removes it at once and counts nothing.
  Object* helmet = PartObject(player, Part::HEAD);
  Dress(player, "", "", "Player_0_S", "Player_0_X");
  EXPECT_EQ(PartObject(player, Part::HEAD), nullptr);
  // The raw pointer can still be read because destruction is deferred and no frame has been
  // stepped since the helmet was removed.
  EXPECT_TRUE(helmet->IsMarkedForDestruction());
  EXPECT_EQ(Shown(player, Part::HEAD), "");
  EXPECT_EQ(player->TargetPartModelId()[0], "");
  EXPECT_EQ(ObjManager::Instance()->PlayerMeshLoadTargetNum(), 0);

  // A new body while another is still coming: only the last one lands.
  Dress(player, "", "", "Body_2", "Player_0_X");
  // Body_2 is not in the store under Model/, so it waits in the queue. No frame runs before the
  // next requests, which keeps it pending while Body_3 replaces it.
  EXPECT_EQ(QuenbySimpleBundleTool::QueuedCount(), 1u);
  Dress(player, "", "", "Body_3", "Player_0_X");
  EXPECT_EQ(QuenbySimpleBundleTool::QueuedCount(), 1u) << "the earlier request left the queue";
  Dress(player, "", "", "Body_3", "Player_0_X");
  EXPECT_EQ(QuenbySimpleBundleTool::QueuedCount(), 1u) << "asked again while pending: not loaded twice";
  EXPECT_EQ(ObjManager::Instance()->PlayerMeshLoadTargetNum(), 1) << "but counted once in the new batch";
  // A Ref turns false when its object is destroyed, so it can be tested after the steps below,
  // where a raw pointer would dangle.
  engine::Ref<Object> oldBody = PartObject(player, Part::BODY);
  // Four frames leave room for the runner to start the load and for the model to arrive and be
  // fitted.
  Steps(4);
  EXPECT_EQ(Shown(player, Part::BODY), "Body_3");
  EXPECT_FALSE(oldBody) << "the body it replaced is gone";
  EXPECT_EQ(World().FindObject("Body_2"), nullptr) << "the stale load never lands";
  // One batch from creation, one from the helmet and one from Body_3. Taking the helmet off and
  // dropping Body_2 raised no event of their own.
  EXPECT_EQ(mMeshEvents, 3);
  // The pending entry has to be cleared on arrival, since it is what marks a part as still
  // loading.
  EXPECT_EQ(player->LoadingModelData()[static_cast<size_t>(Part::BODY)], nullptr);
}

TEST_F(ObjManagerTest, APartArrivingAfterItsPlayerIsGoneIsDropped) {
  MainPlayerCtl* player = CreatePlayer();
  ASSERT_NE(player, nullptr);
  Dress(player, "", "", "Body_5", "Player_0_X");
  // The player goes while Body_5 is still queued, so the load finishes with nobody to wear it.
  World().Destroy(&player->GetObject());
  Steps(4);
  EXPECT_FALSE(ObjManager::MainPlayer());
  // Both names are looked for because a fitted part is renamed to its slot, while an unfitted one
  // would still carry its template's name.
  EXPECT_EQ(World().FindObject("BODY"), nullptr);
  EXPECT_EQ(World().FindObject("Body_5"), nullptr) << "no stray model left standing in the scene";
  // Only creation's batch counts: the one asking for Body_5 never completes.
  EXPECT_EQ(mMeshEvents, 1);
}

TEST_F(ObjManagerTest, PartAndWeaponMaterialsTakeTheDayOrNightTint) {
  // Expected channel values on the 0 to 255 scale. The checks divide by 255, so 70 is compared as
  // about 0.2745.
  struct Case {
    bool isNight;
    int color;
    int defaultColor;
    int rim[3];
  };
  for (Case c : {Case{true, 70, 80, {28, 24, 24}}, Case{false, 137, 137, {68, 60, 54}}}) {
    auto mat = engine::Material::Create("Diffuse");
    ObjManager::SetMatColor(mat, c.isNight);
    EXPECT_NEAR(mat->GetColor("_Color").r, c.color / 255.0f, 1e-4f) << c.isNight;
    EXPECT_NEAR(mat->GetColor("_DefaultColor").g, c.defaultColor / 255.0f, 1e-4f);
    EXPECT_NEAR(mat->GetColor("_RimColor").r, c.rim[0] / 255.0f, 1e-4f);
    EXPECT_NEAR(mat->GetColor("_RimColor").b, c.rim[2] / 255.0f, 1e-4f);
    // From here on the expected values are the same for both cases: highlight, light colour, power
    // and light direction do not depend on the flag.
    EXPECT_NEAR(mat->GetColor("_HighLightColor").g, 31 / 255.0f, 1e-4f);
    EXPECT_NEAR(mat->GetColor("_LightColor").b, 244 / 255.0f, 1e-4f);
    EXPECT_FLOAT_EQ(mat->GetFloat("_PowValue"), 1.0f);
    EXPECT_EQ(mat->GetVector("_LightDir"), engine::Vec4(44, 92, 19, 0));
  }
}

TEST_F(ObjManagerTest, AWeaponModelComesFromItsTemplateAndTintsHalfASecondAfterItsReset) {
  struct Case {
    int dayTime;
    int expectedColor;  // the negation of IsNight: an even step (no IsNight) gets the darker column
  };
  for (Case c : {Case{0, 70}, Case{1, 137}}) {
    // Set before the weapon is made and reset, so that the tint which follows belongs to this step
    // of the day.
    mGame->CurDayTime = c.dayTime;
    auto stack = std::make_shared<ItemDataGameData>();
    stack->SetItemId(kPistol);
    stack->SetStackNum(1);
    auto data = std::make_shared<EquipBaseGameData>();
    data->Reset(stack, 0);
    Object* got = nullptr;
    // Capturing locals by reference is fine here because the callback runs before GetWeaponObj
    // returns, which the assertion after it confirms.
    ObjManager::Instance()->GetWeaponObj(data, [&](Object* obj, const std::shared_ptr<EquipBaseGameData>& d) {
      got = obj;
      EXPECT_EQ(d, data);
    });
    ASSERT_NE(got, nullptr) << "handed over inside the call";
    EXPECT_EQ(got->Name(), "Pistol_1");
    auto* gun = got->GetComponent<WeaponGunObj>();
    ASSERT_NE(gun, nullptr);
    ASSERT_NE(gun->WeaponMat, nullptr);
    // White is a marker that neither expected tint matches, so any later change of colour must
    // come from the delayed tint that Reset sets going.
    gun->WeaponMat->SetColor("_Color", {1, 1, 1, 1});
    gun->Reset(data);
    EXPECT_EQ(gun->MaxBullet(), 12);
    // At about 60 frames a second, 25 frames are roughly 0.42 s, short of the half second, and the
    // 10 that follow bring it to about 0.58 s.
    Steps(25);
    EXPECT_FLOAT_EQ(gun->WeaponMat->GetColor("_Color").r, 1.0f) << "not yet";
    Steps(10);
    EXPECT_NEAR(gun->WeaponMat->GetColor("_Color").r, c.expectedColor / 255.0f, 1e-4f) << c.dayTime;
  }
  // With a null record the call must return quietly, and the callback fails the test if it is ever
  // run.
  ObjManager::Instance()->GetWeaponObj(
      nullptr, [](Object*, const std::shared_ptr<EquipBaseGameData>&) { ADD_FAILURE() << "no record, no callback"; });
}

TEST_F(ObjManagerTest, AnEquippedGunHangsInTheHandOnTheShadowLayerWithAFullMagazine) {
  MainPlayerCtl* player = CreatePlayer();
  ASSERT_NE(player, nullptr);
  ASSERT_NE(player->WeaponRoot.Get(), nullptr);
  auto stack = std::make_shared<ItemDataGameData>();
  stack->SetItemId(kPistol);
  stack->SetStackNum(1);
  auto data = std::make_shared<EquipBaseGameData>();
  data->Reset(stack, 0);
  player->EquipWeapon(data);
  // Searched from the hand, so this also proves that the gun was parented there and not merely
  // created.
  Object* gun = player->WeaponRoot->Find("Pistol_1");
  ASSERT_NE(gun, nullptr) << "made from its template and put in the hand at once";
  EXPECT_EQ(gun->LocalPosition(), Vec3(0.0f));
  EXPECT_EQ(gun->LocalRotation(), engine::Quat(1, 0, 0, 0));
  EXPECT_EQ(gun->Layer(), kShadowCasterLayer);
  // This is the inner child that shares the gun's name, so the check shows the layer reaching
  // below the root.
  EXPECT_EQ(gun->Find("Pistol_1")->Layer(), kShadowCasterLayer) << "its children too";
  EXPECT_EQ(gun->Find("Flash")->Layer(), kShadowCasterLayer);
  auto* model = gun->GetComponent<WeaponGunObj>();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->WeaponData(), data);
  // The count comes from BulletNum in the weapon's EquipData row: a newly equipped gun starts
  // full.
  EXPECT_EQ(model->CurBullet(), 12);
  EXPECT_FALSE(model->MuzzleFlash->ActiveSelf());
}

TEST_F(ObjManagerTest, NpcAndSceneObjectModelsComeThroughTheirCallbacks) {
  auto npc = std::make_shared<NPCInitData>();
  // Row 1 of NpcData names Zombie_A, which is loaded from the Npc folder.
  npc->NpcDataId = 1;
  Object* model = nullptr;
  ObjManager::Instance()->GetNPC(npc, [&](Object* obj, const std::shared_ptr<NPCInitData>& d) {
    model = obj;
    EXPECT_EQ(d, npc);
  });
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->Layer(), 0) << "the root keeps its layer";
  // The layer goes to direct children only, unlike the player's gun, whose root is moved as well.
  EXPECT_EQ(model->Find("Body")->Layer(), 30);
  EXPECT_EQ(model->Find("Arms")->Layer(), 30);
  EXPECT_EQ(model->Find("Body/Bone")->Layer(), 0) << "deeper descendants keep theirs";

  auto unknown = std::make_shared<NPCInitData>();
  // NpcData has no row 99, so the lookup ends before any model is asked for.
  unknown->NpcDataId = 99;
  ObjManager::Instance()->GetNPC(
      unknown, [](Object*, const std::shared_ptr<NPCInitData>&) { ADD_FAILURE() << "no row, no model"; });

  // Item 10 has a template and must reach its callback before the call returns. Item 11 has a row
  // but no template, so its callback must stay silent, and the flag starts afresh for each item.
  for (auto [id, expected] : {std::pair{10, true}, std::pair{11, false}}) {
    auto item = std::make_shared<SceneItemGameData>();
    item->SetItemData(DataManager::GetSceneItemDataById(id));
    bool called = false;
    ObjManager::Instance()->GetSceneItemObj(item, [&](Object* obj, const std::shared_ptr<SceneItemGameData>& d) {
      called = true;
      EXPECT_EQ(obj->Name(), "Tree_1");
      EXPECT_EQ(d, item);
    });
    EXPECT_EQ(called, expected) << id;
  }
}

}  // namespace
