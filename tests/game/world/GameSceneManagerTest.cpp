// The play-map manager: how a map is built on the first and later entries, the random scatter, the occupancy
// grid, the lookups and pre-selection, the survival drain, boxes, the campfire and removal.

#include "engine/object/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/time/Time.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/npc/NPCCtl.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameDefine.h"
#include "game/core/records/NPCInitData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/SceneItemData.h"
#include "game/core/util/TimeTools.h"
#include "game/services/Platform.h"
#include "game/state/AttributeGameData.h"
#include "game/state/BlockItemObjData.h"
#include "game/state/LocalDataSaveManager.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/SaveRecords.h"
#include "game/state/SceneItemGameData.h"
#include "game/ui/MiniMapUILogic.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPathData.h"
#include "game/world/GameSceneManager.h"
#include "game/world/HomeSceneManager.h"
#include "game/world/SceneFireObj.h"
#include "game/world/SceneItemObj.h"
#include "game/world/SimpleResourceSceneManager.h"
#include "game/world/WeatherEffectManager.h"
#include "tests/game/world/RecordingUIManager.h"
#include "tests/game/world/WorldFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kFloor = 9;
constexpr int kScatter = 13;
// These are ids in the fixture's scene item table. The saved strings in the home map test spell
// out 2007 and 2008, so they must change together with kSite and kRubble.
constexpr int kTree = 1010, kStone = 1003, kGrass = 1002, kSite = 2007, kRubble = 2008;

/// Dropped onto the fixture's floor, whose top is at 0.25 m; x and z are kept exactly.
void ExpectOnGround(const engine::Vec3& pos, float x, float z) {
  EXPECT_EQ(pos.x, x);
  EXPECT_NEAR(pos.y, 0.25f, 1e-3f);
  EXPECT_EQ(pos.z, z);
}

/// A scene object that only keeps its record, for the manager's own bookkeeping.
class ProbeItem : public SceneItemObj {};

/// The player, with every health change written down.
class ProbePlayer : public MainPlayerCtl {
 public:
  struct Change {
    int hp;
    DAMAGE_TYPE type;
  };
  // The change is written down but not passed to the base class, so the player's health stays at
  // 100. Expected values can therefore be counted from 100, and no test kills the player by
  // accident.
  void ChangeHP(int newHP, DAMAGE_TYPE type, int /*param*/) override { Changes.push_back({newHP, type}); }
  std::vector<Change> Changes;
};

class GameSceneManagerTest : public testing_support::WorldFixture {
 protected:
  // The order matters: the component type must be known and the prefabs written before a map entry
  // loads them, so the game is started last.
  void SetUp() override {
    WorldFixture::SetUp();
    engine::ComponentType::Register<ProbeItem>("ProbeItem");
    for (const char* name : {"Grass", "Stone", "Tree", "Site", "Rubble"})
      WriteContent(std::string("SceneItemPrefab/") + name + ".json",
                   std::string(R"({"object": {"name": ")") + name + R"(", "components": [{"type": "ProbeItem"}]}})");
    WriteContent("SceneItemPrefab/Fire.json",
                 R"({"object": {"name": "Fire", "components": [{"type": "SceneFireObj"}]}})");
    // The model carries no NPC component and no collider, so what the tests find on a placed NPC
    // was added during placement.
    WriteContent("Npc/Zombie.json", R"({"object": {"name": "Zombie", "children": [{"name": "Body"}]}})");
    WriteContent("Scenes/Empty.json", R"({"objects": []})");
    StartGame();
  }

  template <class M = HomeSceneManager>
  std::shared_ptr<M> Enter(int mapId) {
    // The manager is made current before Init runs, so that code reached from Init already finds
    // it through the game. A new manager for each entry means nothing carries over except the save
    // and the game's own state.
    auto manager = std::make_shared<M>();
    mGame->SetCurSceneManager(manager);
    manager->Init(mapId);
    return manager;
  }

  /// Leaves the map as a change of map does: everything saved, the scene's objects gone.
  void Leave() {
    // Saving comes first, while the manager is still current and its objects still exist. The
    // floor goes with the scene, so a test that enters again after this must lay a new one.
    LocalDataSaveManager::SetSceneInfoData();
    mGame->SetCurSceneManager(nullptr);
    World().LoadScene("Empty");
    Steps(1);
  }

  ProbePlayer* AddPlayer(const engine::Vec3& pos) {
    engine::Object* object = World().CreateObject("Player");
    object->SetPosition(pos);
    auto* player = object->AddComponent<ProbePlayer>();
    auto attribute = std::make_shared<AttributeGameData>();
    attribute->SetMaxHp(100);
    attribute->SetCurHp(100);
    // The attributes are attached before the player is registered, so whoever finds the player
    // through ObjManager finds its health as well.
    player->SetAttributeGameData(attribute);
    ObjManager::SetMainPlayer(player);
    return player;
  }

  // Gives the first listed object with this table id, or null. Entries whose object is gone or
  // that have no record are skipped, since the list may hold both.
  SceneItemObj* FindItem(GameSceneManager& manager, int id) {
    for (auto& obj : manager.CurSceneItemObjList)
      if (obj && obj->CurData() && obj->CurData()->ItemData()->ID == id) return obj.Get();
    return nullptr;
  }

  /// A scene object standing at pos in its block, listed as placement lists it.
  SceneItemObj* PlaceProbe(GameSceneManager& manager, int id, const engine::Vec3& pos) {
    engine::Object* object = World().CreateObject("Probe");
    object->SetPosition(pos);
    auto* item = object->AddComponent<ProbeItem>();
    auto record = std::make_shared<SceneItemGameData>();
    record->SetItemData(DataManager::GetSceneItemDataById(id));
    record->Pos = pos;
    // The block indices must agree with the position, because the nearest-object lookups search
    // block by block and would miss an object filed under the wrong one.
    record->BlockX = manager.BlockXOf(pos.x);
    record->BlockY = manager.BlockYOf(pos.z);
    manager.OnLoadSceneItemFinished(object, record);
    return item;
  }

  // Calls the handler for a loaded model directly, so no steps are needed for the asset queue. It
  // relies on the new NPC being added at the end of the list.
  NPCCtl* PlaceNpc(GameSceneManager& manager, const engine::Vec3& pos) {
    NPCInitData data;
    data.Pos = pos;
    data.NpcDataId = 1;
    data.Hp = 50;
    manager.OnGetNPC(World().CreateObject("Model"), data);
    return dynamic_cast<NPCCtl*>(manager.CurSceneNpcList.back().Get());
  }
};

TEST_F(GameSceneManagerTest, TheFirstEntryPlacesTheTableAndALaterEntryRebuildsFromTheSave) {
  // Kept as a function because leaving the map removes the floor and the second entry needs it
  // again, to drop its objects on.
  auto floor = [this] { AddFloor(0.0f, 0.0f, 40.0f, 0.25f, kFloor); };
  floor();
  auto first = Enter(600002);
  EXPECT_EQ(first->SceneEnterCount, 1);
  EXPECT_EQ(LocalDataSaveManager::GetSceneEnterCount(600002), 1);
  ASSERT_EQ(first->CurSceneItemObjList.size(), 3u);
  SceneItemObj* tree = FindItem(*first, kTree);
  SceneItemObj* grass = FindItem(*first, kGrass);
  ASSERT_TRUE(tree && grass);
  ExpectOnGround(tree->CurData()->Pos, 5.0f, 5.0f);
  EXPECT_EQ(tree->CurData()->AnglesY, 90.0f);
  EXPECT_EQ(tree->CurData()->HP(), 10);
  EXPECT_TRUE(tree->CurData()->IsNeedSave);
  // The tree and the grass go under different culling roots with different layers, so a mix-up
  // between the two distances shows in both checks.
  EXPECT_EQ(tree->GetObject().Parent(), first->CullDis50Root.Get());
  EXPECT_EQ(tree->GetObject().Layer(), 22);
  EXPECT_EQ(grass->GetObject().Parent(), first->CullDis20Root.Get());
  EXPECT_EQ(grass->GetObject().Layer(), 21);
  EXPECT_FALSE(SaveRecords::GetString("SceneItemData_600002").empty());  // saved at once

  // Zero hit points mark the stone as used up. The save made on leaving must not bring it back,
  // and the table must not place it a second time.
  FindItem(*first, kStone)->CurData()->SetHP(0);  // harvested
  Leave();
  floor();
  auto second = Enter(600002);
  EXPECT_EQ(second->SceneEnterCount, 2);
  // The tree and the grass from the save, the stone gone for good, and the flash stone anew at its point.
  ASSERT_EQ(second->CurSceneItemObjList.size(), 3u);
  SceneItemObj* flash = FindItem(*second, kStone);
  ASSERT_TRUE(flash);
  ExpectOnGround(flash->CurData()->Pos, 15.0f, 15.0f);
  // The flash stone is kept out of the save because it is placed anew on entry. If it were saved,
  // the next entry would have both the saved one and the new one.
  EXPECT_FALSE(flash->CurData()->IsNeedSave);
  EXPECT_TRUE(FindItem(*second, kTree));
}

TEST_F(GameSceneManagerTest, TheHomeMapsShareBuildingsAndClearedObstacles) {
  AddFloor(0.0f, 0.0f, 40.0f, 0.0f, kFloor);
  struct Case {
    const char* saved;  // 600000's saved objects
    int siteHp;
    bool rubble;
  };
  // A saved entry starts with the id and the hit points. With no save the site has 40 and the
  // rubble stands. A site saved at 100 is taken over, and the rubble missing from that save counts
  // as cleared. A site saved at 10 does not pull the 40 down, and rubble still in the save stays.
  for (Case c : {Case{"", 40, true}, Case{"2007_100_0_0_0_0", 100, false},
                 Case{"2007_10_0_0_0_0;2008_40_50_0_50_0", 40, true}}) {
    SCOPED_TRACE(c.saved);
    if (*c.saved)
      SaveRecords::SetString("SceneItemData_600000", c.saved);
    else
      SaveRecords::Delete("SceneItemData_600000");
    // Without its entry count the map is entered as if for the first time, so each row places
    // things from the table again. Old objects remain in the world but do no harm, as FindItem
    // searches the new manager's own list.
    SaveRecords::Delete("SceneEnterCount_600003");
    auto manager = Enter(600003);
    SceneItemObj* site = FindItem(*manager, kSite);
    ASSERT_TRUE(site);
    EXPECT_EQ(site->CurData()->HP(), c.siteHp);
    EXPECT_EQ(FindItem(*manager, kRubble) != nullptr, c.rubble);
  }
}

TEST_F(GameSceneManagerTest, RandomThingsStandOnlyOnTheScatterLayerAtWholeMetres) {
  struct Case {
    int layer;
    bool tutorialDone;
    bool resources;
    bool npcs;
  };
  // The rows separate two conditions: an unfinished tutorial holds back the resources but not the
  // NPCs, while a floor on another layer leaves no place for either.
  for (Case c :
       {Case{kScatter, true, true, true}, Case{kScatter, false, false, true}, Case{kFloor, true, false, false}}) {
    SCOPED_TRACE(c.layer);
    mGame->TutorialFinishState = c.tutorialDone ? 1 : 0;
    // Laid anew for each row, because Leave at the end of the loop removes the old floor and the
    // next row may need another layer.
    AddFloor(0.0f, 0.0f, 42.0f, 0.5f, c.layer);
    SaveRecords::Delete("SceneEnterCount_600004");
    auto manager = Enter(600004);
    Steps(2);  // NPC models come through the asset queue
    size_t grass = 0, stones = 0;
    for (auto& obj : manager->CurSceneItemObjList) {
      engine::Vec3 pos = obj->CurData()->Pos;
      EXPECT_EQ(pos.x, std::round(pos.x));
      EXPECT_EQ(pos.z, std::round(pos.z));
      int id = obj->CurData()->ItemData()->ID;
      if (id == kGrass) {
        ++grass;
        // Block (2, 2) counted from 1 is the second block, 10 m wide from x = -10.
        EXPECT_GE(pos.x, -10.0f);
        EXPECT_LE(pos.x, 0.0f);
        // The table counts blocks from 1 and the record from 0, so block 2 becomes index 1. With
        // the map starting at x = -20 and blocks of 10 m, that is -10 to 0.
        EXPECT_EQ(obj->CurData()->BlockX, 1);
        EXPECT_FALSE(obj->CurData()->IsNeedSave);
      }
      if (id == kStone) ++stones;
    }
    EXPECT_EQ(stones, c.resources ? 4u : 0u);
    // Grass keeps 3 m apart, so a 10 m block holds a few and then gives up.
    EXPECT_EQ(grass > 0, c.resources);
    EXPECT_LT(grass, 50u);
    EXPECT_EQ(manager->CurSceneNpcList.size(), c.npcs ? 3u : 0u);
    for (auto& npc : manager->CurSceneNpcList) {
      EXPECT_EQ(npc->GetObject().Name(), "NPC");
      EXPECT_EQ(npc->GetObject().Layer(), 30);
      auto* capsule = npc->GetObject().GetComponent<engine::CapsuleCollider>();
      ASSERT_TRUE(capsule);
      EXPECT_FLOAT_EQ(capsule->Height(), 1.8f);
      EXPECT_FLOAT_EQ(capsule->Radius(), 0.4f);
    }
    Leave();
  }
}

TEST_F(GameSceneManagerTest, TheOccupancyGridMarksADiamondAndStaysInsideTheGrid) {
  auto manager = std::make_shared<GameSceneManager>();
  // The manager is never initialised here. A grid of 20 by 20 empty cells is handed to it, so the
  // expected values depend on SetResourcePos alone.
  manager->mSceneItemPosData.assign(20, std::vector<uint8_t>(20, 0));
  SceneItemData data;
  data.PosType = 2;
  data.SameTypeRadius = 3;
  data.AllTypeRadius = 1;
  manager->SetResourcePos(10, 10, data);
  struct Cell {
    int x, y;
    uint8_t value;
  };
  // Distance is counted in steps along the axes and must be smaller than the radius. Below 1, the
  // centre alone, the cell is closed to all types with 255. Below 3 it takes the type's own mark,
  // 2. So (12, 10) and (11, 11), both 2 away, are marked, while (13, 10) and (12, 11), both 3
  // away, stay 0.
  for (Cell c : {Cell{10, 10, 255}, Cell{11, 10, 2}, Cell{12, 10, 2}, Cell{10, 12, 2}, Cell{11, 11, 2}, Cell{9, 10, 2},
                 Cell{10, 8, 2}, Cell{13, 10, 0}, Cell{12, 11, 0}}) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(manager->mSceneItemPosData[c.x][c.y], c.value);
  }
  // At the edges and outside the grid nothing is written out of bounds, and index 0 never from the lower side.
  manager->SetResourcePos(1, 0, data);
  // This cell is one step from the centre and would be marked by distance alone, but spreading
  // towards lower indices stops before index 0. The centre itself may lie at index 0, as the next
  // check shows.
  EXPECT_EQ(manager->mSceneItemPosData[0][0], 0);
  EXPECT_EQ(manager->mSceneItemPosData[1][0], 255);
  // The centre lies outside on both axes. The call must write nothing out of range, and the one
  // after it tests the far corner, where the diamond is cut on two sides.
  manager->SetResourcePos(-5, 25, data);
  manager->SetResourcePos(19, 19, data);
  EXPECT_EQ(manager->mSceneItemPosData[19][19], 255);
}

TEST_F(GameSceneManagerTest, PreSelectionTakesANearNpcFirstThenTheNearestObjectWithinEightMetres) {
  AddFloor(0.0f, 0.0f, 40.0f, 0.0f, kFloor);
  auto manager = Enter<GameSceneManager>(kHome);
  // The player stands in the upper half of block (2, 2), so blocks 3 on both axes are searched too.
  ProbePlayer* player = AddPlayer({6.0f, 0.0f, 6.0f});
  SceneItemObj* tree = PlaceProbe(*manager, kTree, {7.0f, 0.0f, 6.0f});
  // The NPC is 2.9 m away and the tree only 1 m, so the NPC can win only by coming first, not by
  // distance.
  NPCCtl* npc = PlaceNpc(*manager, {8.9f, 0.0f, 6.0f});
  EXPECT_EQ(manager->GetNearestItemObj(player->Position()).Get(), npc);
  // A dead NPC stays in the list but must be passed over, which lets the tree win without moving
  // anything.
  npc->IsDie = true;
  EXPECT_EQ(manager->GetNearestItemObj(player->Position()).Get(), tree);
  manager->RescycleSceneItemObj(tree);
  PlaceProbe(*manager, kStone, {14.0f, 0.0f, 6.0f});  // exactly 8 m
  EXPECT_FALSE(manager->GetNearestItemObj(player->Position()));
  // At 7.9 m this one is inside the limit, while the stone at exactly 8 m is still standing.
  // Together they show that the limit itself is excluded.
  SceneItemObj* near = PlaceProbe(*manager, kStone, {13.9f, 0.0f, 6.0f});
  EXPECT_EQ(manager->GetNearestItemObj(player->Position()).Get(), near);

  // The frame offers it to the player every half second while nothing is targeted.
  Steps(40);
  manager->Update();
  EXPECT_EQ(player->PreSelectTarget(), near);
  // Used up: the pre-selection and the target both go.
  player->SelectTarget(near);
  manager->RescycleSceneItemObj(near);
  EXPECT_FALSE(player->PreSelectTarget());
  EXPECT_FALSE(player->CurSelectTarget());
}

TEST_F(GameSceneManagerTest, LookupsAtTheMapsEdgeStayInTheGrid) {
  AddFloor(0.0f, 0.0f, 40.0f, 0.0f, kFloor);
  auto manager = Enter<GameSceneManager>(kHome);
  // x = 20 m is the map's edge: its block index is clamped to the last block.
  EXPECT_EQ(manager->BlockXOf(20.0f), 3);
  EXPECT_EQ(manager->BlockYOf(-25.0f), 0);
  SceneItemObj* edge = PlaceProbe(*manager, kStone, {20.0f, 0.0f, 19.5f});
  EXPECT_EQ(manager->GetNearestItemObj({20.0f, 0.0f, 20.0f}).Get(), edge);
  // The asking point lies outside the map on both axes. Its block is clamped to the last one,
  // where the stone stands about 7.4 m away.
  EXPECT_EQ(manager->GetNearestItemObjByType({25.0f, 0.0f, 25.0f}, 1, 2).Get(), edge);
  EXPECT_EQ(manager->GetTargetItemObjByType(1, 2).Get(), edge);
  // No object of this kind stands yet. The tree placed below is the first, which also keeps the
  // earlier lookups free of it.
  EXPECT_FALSE(manager->GetTargetItemObjByType(1, 0));
  // A point in the left half of block 1 also searches block 0; one in its right half does not.
  SceneItemObj* left = PlaceProbe(*manager, kTree, {-10.5f, 0.0f, -15.0f});
  EXPECT_EQ(manager->GetNearestItemObjByType({-8.0f, 0.0f, -15.0f}, 1, 0).Get(), left);
  EXPECT_FALSE(manager->GetNearestItemObjByType({-1.0f, 0.0f, -15.0f}, 1, 0));
}

TEST_F(GameSceneManagerTest, HungerThirstAndTheirHealthCostFallOnTheirTimers) {
  struct Case {
    const char* name;
    int hungry, thirsty;
    bool poison, sick, cold;
    float lose;
    int hungryAfter, thirstyAfter;
    int hpLoss;  // 0: no health step
    DAMAGE_TYPE reason;
  };
  // Each cause costs the same 10 points, so the loss in a row tells how many causes were counted:
  // 30 means three.
  GameDefine::HungryStateReduceHPVal = GameDefine::ThistyStateReduceHPVal = GameDefine::PoisonStateReduceHPVal = 10;
  // The plain drain is 3, sickness and cold together raise it to 8, and half of 3 takes away 1
  // because the values stay whole. Values at 0 do not go negative. Sickness costs no health of its
  // own, since starving, parched and sick gives 20, yet it is named as the reason ahead of thirst.
  // Poison is named ahead of hunger and thirst too.
  const Case cases[] = {
      {"healthy", 100, 100, false, false, false, 1.0f, 97, 97, 0, DAMAGE_TYPE::OTHER},
      {"sick and cold", 100, 100, false, true, true, 1.0f, 92, 92, 0, DAMAGE_TYPE::OTHER},
      {"half loss", 100, 100, false, false, false, 0.5f, 99, 99, 0, DAMAGE_TYPE::OTHER},
      {"no water", 50, 0, false, false, false, 1.0f, 47, 0, 10, DAMAGE_TYPE::THIRSTY},
      {"starving, parched, poisoned", 0, 0, true, false, false, 1.0f, 0, 0, 30, DAMAGE_TYPE::POISON},
      {"starving, parched, sick", 0, 0, false, true, false, 1.0f, 0, 0, 20, DAMAGE_TYPE::SICK},
      {"poisoned", 100, 100, true, false, false, 1.0f, 97, 97, 10, DAMAGE_TYPE::POISON},
  };
  AddFloor(0.0f, 0.0f, 40.0f, 0.0f, kFloor);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerDataManager& data = mGame->PlayerData();
    data.SetMaxHungry(100);
    data.SetMaxThirsty(100);
    data.SetHungry(c.hungry);
    data.SetThirsty(c.thirsty);
    data.SetIsPoison(c.poison);
    data.SetSickVal(c.sick ? GameDefine::DefaultSickVal : 0);
    data.SetColdDefVal(1500);
    // Cold begins when the value reaches the limit, so setting it equal to the limit is enough.
    data.SetColdVal(c.cold ? 1500 : 0);
    data.LoseCondition = c.lose;
    auto manager = Enter<GameSceneManager>(kHome);
    ProbePlayer* player = AddPlayer({0.0f, 0.0f, 0.0f});
    // Both timers run for 20 seconds. One frame of 1/60 s takes 19.99 to about 20.007, so each
    // falls due exactly once and leaves about 0.007 behind.
    manager->mReduceStateTimeCount = manager->mReduceHPTimeCount = 19.99f;
    Steps(1);
    manager->UpdatePlayerValue();
    EXPECT_EQ(data.Hungry(), c.hungryAfter);
    EXPECT_EQ(data.Thirsty(), c.thirstyAfter);
    if (c.hpLoss == 0) {
      EXPECT_TRUE(player->Changes.empty());
    } else {
      // Several causes must arrive as one change carrying their sum, not as one change each.
      ASSERT_EQ(player->Changes.size(), 1u);
      EXPECT_EQ(player->Changes[0].hp, 100 - c.hpLoss);
      EXPECT_EQ(player->Changes[0].type, c.reason);
    }
    // The counter carries its rest: the next step is a whole interval away.
    EXPECT_LT(manager->mReduceStateTimeCount, 1.0f);
    // The next row adds its own player, so this one is destroyed and a step lets the removal take
    // effect.
    World().Destroy(&player->GetObject());
    Steps(1);
  }
}

TEST_F(GameSceneManagerTest, ADeadPlayerDrainsNothingAndColdRisesToItsLimitOnce) {
  AddFloor(0.0f, 0.0f, 40.0f, 0.0f, kFloor);
  PlayerDataManager& data = mGame->PlayerData();
  data.SetMaxHungry(100);
  data.SetHungry(100);
  data.SetColdDefVal(1500);
  data.SetColdVal(0);
  auto manager = Enter<SimpleResourceSceneManager>(kResourceMap);  // cold 25 a second
  ProbePlayer* player = AddPlayer({0.0f, 0.0f, 0.0f});
  player->IsDie = true;
  // Each call counts as one frame of 1/60 s, so this is 90 seconds, long enough to fill the cold
  // and pass several hunger intervals if death did not stop both.
  for (int i = 0; i < 90 * 60; ++i) manager->UpdatePlayerValue();
  EXPECT_EQ(manager->mReduceStateTimeCount, 0.0f);
  EXPECT_EQ(data.ColdVal(), 0);
  player->IsDie = false;
  // At 25 a second the limit of 1500 takes 60 seconds. After 59 the value is about 1475, and the
  // 30 seconds that follow would add 750 more if it were not capped.
  for (int i = 0; i < 59 * 60; ++i) manager->UpdatePlayerValue();
  EXPECT_LT(data.ColdVal(), 1500);
  for (int i = 0; i < 30 * 60; ++i) manager->UpdatePlayerValue();
  EXPECT_EQ(data.ColdVal(), 1500);
  EXPECT_TRUE(data.IsCold());
}

TEST_F(GameSceneManagerTest, BoxesCampfiresAndRemovedThings) {
  AddFloor(0.0f, 0.0f, 40.0f, 0.0f, kFloor);
  auto manager = Enter<GameSceneManager>(kHome);
  // The empty list makes a box without loot, which must still be placed, listed and found by its
  // type.
  manager->CreateBox(9999, {5.0f, 0.0f, 5.0f}, {}, 42);
  ASSERT_EQ(manager->CurSceneItemObjList.size(), 1u);
  SceneItemObj* box = manager->CurSceneItemObjList[0].Get();
  EXPECT_EQ(box->CurData()->HP(), GameSceneManager::kBoxHp);
  EXPECT_EQ(box->GetObject().Parent(), manager->CullDis20Root.Get());
  EXPECT_EQ(manager->GetTargetItemObjByType(0, 3).Get(), box);

  manager->CreateFire({1.0f, 0.0f, 1.0f});
  SceneFireObj* first = manager->CurSceneFireObj();
  ASSERT_TRUE(first);
  // No step has run since the fire was made, so the flag comes from its creation and does not wait
  // for the fire's first timed check.
  EXPECT_TRUE(mGame->PlayerData().IsNearFire());
  manager->CreateFire({2.0f, 0.0f, 2.0f});
  // The replaced fire leaves the world only with the next frame, so counting the components before
  // this step could still find both.
  Steps(1);
  EXPECT_EQ(World().FindComponents<SceneFireObj>().size(), 1u);
  // The second fire's address is not compared with the first pointer, which no longer refers to a
  // living object.
  EXPECT_NE(manager->CurSceneFireObj(), nullptr);
  EXPECT_EQ(manager->CurSceneItemObjList.size(), 1u);  // the fire is never listed

  manager->RecycleSceneItemById(-7);  // no such object
  EXPECT_EQ(manager->CurSceneItemObjList.size(), 1u);
  // The id is read before the call, and box must not be used afterwards because this removes its
  // object.
  manager->RecycleSceneItemById(box->ID);
  EXPECT_TRUE(manager->CurSceneItemObjList.empty());
  EXPECT_FALSE(manager->GetTargetItemObjByType(0, 3));

  NPCCtl* npc = PlaceNpc(*manager, {3.0f, 0.0f, 3.0f});
  manager->RecycleNpcById(npc->ID);
  EXPECT_TRUE(manager->CurSceneNpcList.empty());
  // Taking an NPC out differs from taking an item out: the list entry goes but the object lives
  // on, so npc may still be used here.
  EXPECT_TRUE(npc->GetObject().ActiveInHierarchy());  // the body stays where it fell
}

TEST_F(GameSceneManagerTest, EntryCountsAndTheNightMemberOfTheWeather) {
  AddFloor(0.0f, 0.0f, 40.0f, 0.0f, kFloor);
  struct Case {
    int dayBefore;
    WEATHER_TYPE weather;
    int applied;
  };
  // Both rows ask for the same weather on neighbouring days, yet the applied value is 9 in one and
  // 4 in the other. The day therefore decides which member of the pair is used.
  for (Case c : {Case{3, WEATHER_TYPE::RAIN, 9}, Case{4, WEATHER_TYPE::RAIN, 4}}) {
    mGame->CurDayTime = c.dayBefore;
    mGame->CurGameProcess = 1000;  // no process row: the day simply advances
    // Day, process and weather are set again for each row, because entering a map changes the
    // game's state and the second row must not inherit it.
    mGame->SetCurSceneWeatherType(c.weather);
    auto manager = Enter<GameSceneManager>(kResourceMap);
    ASSERT_TRUE(manager->mCurWeatherManager);
    EXPECT_EQ(static_cast<int>(manager->mCurWeatherManager->CurWeather()), c.applied);
  }
  // The loop entered the map twice and nothing reset the count in between, so the saved count must
  // be 2.
  EXPECT_EQ(LocalDataSaveManager::GetSceneEnterCount(kResourceMap), 2);
}

}  // namespace

namespace {

TEST_F(GameSceneManagerTest, OnlyTheFirstEntryOfTheFirstHomeMapHidesTheMinimapForTheBeginGameWindow) {
  AddFloor(0.0f, 0.0f, 40.0f, 0.0f, kFloor);
  engine::Object* view = World().CreateObject("MiniMapRoot");
  engine::Object* picture = World().CreateObject("MapPic", view);
  view->AddComponent<MiniMapUILogic>()->MapPicObj = picture;
  struct Case {
    int mapId;
    bool shown;
  };
  // The order of the rows is part of the test. The second row counts as a later entry only because
  // the first has already entered kHome, while the third is a first entry to a map that does not
  // have the window.
  for (Case c : {Case{kHome, false}, Case{kHome, true}, Case{kSecondHome, true}}) {
    SCOPED_TRACE(c.mapId);
    // The picture starts in the opposite state, so OnLoadingFinish has to switch it in each row
    // and cannot pass by leaving it alone.
    picture->SetActive(!c.shown);
    auto manager = Enter(c.mapId);
    manager->OnLoadingFinish();
    EXPECT_EQ(picture->ActiveSelf(), c.shown);
  }
}

}  // namespace

namespace {

TEST_F(GameSceneManagerTest, TheTitleMenuOpensTheSaleAndTheDailyRewardWhenTheyAreDue) {
  auto* ui = World().CreateObject("UIRoot")->AddComponent<testing_support::RecordingUIManager>();
  // A sale that starts now is certainly running, whatever the clock says, and the assertion below
  // confirms this before any window is expected.
  mGame->SaleStartTime = TimeTools::GetCurSystemTimeTicks();
  mGame->ShopSaleState = 0;
  ASSERT_TRUE(mGame->IsOnSale());
  // Whether a daily bonus is due depends on the platform, so it is asked once and the expected
  // list is built from the answer.
  bool daily = Platform::canShowDailyBonus();
  struct Case {
    int mapId;
    bool popUps;
  };
  for (Case c : {Case{kTitle, true}, Case{kHome, false}}) {
    SCOPED_TRACE(c.mapId);
    // The recorder is shared by both rows, so without this the shop opened on the title map would
    // be counted against the home map.
    ui->Opened.clear();
    auto manager = std::make_shared<SceneManager>();  // the title's manager; on any other map it does nothing here
    mGame->SetCurSceneManager(manager);
    manager->Init(c.mapId);
    manager->OnLoadingFinish();
    std::vector<std::string> expected;
    // The lists are compared in order, so the shop has to open before the daily reward when both
    // are due.
    if (c.popUps) expected.push_back("ShopRoot");
    if (c.popUps && daily) expected.push_back("DailyRoot");
    EXPECT_EQ(ui->Opened, expected);
  }
}

}  // namespace
