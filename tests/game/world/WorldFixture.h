#pragma once
// A small world for the scene flow and the play-map manager: physics for the ground rays, a preferences store, the
// game's core components and a handful of tables. Maps: 998 the title, 600000 and 600001 the homes (40 m square,
// four blocks a side), 1000 a cold resource map, 1001 a map whose scene is missing, 1002 a snowy one, 600002 to 600004
// homes with placements of their own.

#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/Prefs.h"
#include "game/core/CoreComponents.h"
#include "game/core/GameManager.h"
#include "game/state/PlayerDataManager.h"
#include "tests/support/EngineFixture.h"

#include <memory>
#include <string>

namespace testing_support {

class WorldFixture : public EngineFixture {
 protected:
  static constexpr int kTitle = 998;
  static constexpr int kHome = 600000;
  static constexpr int kSecondHome = 600001;
  static constexpr int kResourceMap = 1000;
  static constexpr int kMissingMap = 1001;

  void SetUp() override {
    EngineFixture::SetUp();
    mPhysics = std::make_unique<engine::PhysicsWorld>(*mEngine);
    RegisterCoreComponents();
    WriteTables();
    Steps(1);  // latches the clocks
    mPrefs = std::make_unique<engine::Prefs>((mFolder / "user").string());
  }

  void TearDown() override {
    World().Clear();
    mPrefs.reset();
    mPhysics.reset();
    EngineFixture::TearDown();
  }

  /// Every test shares these rows.
  void WriteTables() {
    WriteContent("Data/MapData.csv",
                 "*,ID,SceneName,IsDirectLoad,MapType,MapSizeX,MapSizeY,BlockNum,StartPos,StartAngle,"
                 "TargetPosItem,PosItem,TargetPosMonster,MapResource,MapMonster,ColdValue,Snow\n"
                 "*,998,Title,1,3,0,0,1,,,,,,,,0,0\n"
                 "*,600000,Home,1,0,400,400,4,0;0;0,0;0;0,,,,,,0,0\n"
                 "*,600001,Home2,1,0,400,400,4,0;0;0,0;0;0,,,,,,0,0\n"
                 "*,1000,Wood,1,1,400,400,4,0;0;0,0;0;0,,,,,,25,0\n"
                 "*,1001,Nowhere,1,1,400,400,4,0;0;0,0;0;0,,,,,,0,0\n"
                 "*,1002,Snowy,1,1,400,400,4,0;0;0,0;0;0,,,,,,0,1\n"
                 // Homes of the tests' own: fixed and flash objects; a site and rubble; random blocks.
                 "*,600002,Home3,1,0,400,400,4,0;0;0,0;0;0,1010_50_50_90;1003_-50_-50_0;1002_100_100_0,"
                 "1003_150_150_0,,,,0,0\n"
                 "*,600003,Home4,1,0,400,400,4,0;0;0,0;0;0,2007_0_0_0;2008_50_50_0,,,,,0,0\n"
                 "*,600004,Home5,1,0,400,400,4,0;0;0,0;0;0,,,,2_2_9;1_1_7,1_1_8,0,0\n");
    WriteContent("Data/ItemData.csv", "*,ID,MinLevel,ItemType,SubType,Stack\n*,100012,1,0,4,1\n");
    WriteContent("Data/EquipData.csv", "*,ID,Endurance,Atk\n*,100012,50,25\n");
    WriteContent("Data/SceneItemData.csv",
                 "*,ID,ItemType,FunctionType,PrefabName,MaxHP,PosType,SameTypeRadius,AllTypeRadius\n"
                 "*,1002,1,1,Grass,1,1,30,10\n"
                 "*,1003,1,2,Stone,5,0,0,0\n"
                 "*,1010,1,0,Tree,10,0,0,0\n"
                 "*,2002,0,4,Fire,100,0,0,0\n"
                 "*,2007,0,1,Site,40,0,0,0\n"
                 "*,2008,0,2,Rubble,40,0,0,0\n"
                 "*,9999,0,3,,200,0,0,0\n");
    WriteContent("Data/BuildingData.csv", "*,ID,BuildingType\n*,2002,4\n*,2007,1\n*,2008,2\n*,9999,3\n");
    WriteContent("Data/NpcData.csv", "*,ID,Hp,Model\n*,1,50,Zombie\n");
    WriteContent("Data/MapBlockData.csv", "*,ID,BlockData\n*,7,\"1003,4\"\n*,8,\"1,3\"\n*,9,\"1002,50\"\n");
    WriteContent("Data/TextData.csv",
                 "*,ID,English_Text\n*,3801,One\n*,3802,Two\n*,3803,Three\n*,3804,Four\n"
                 "*,3805,Five\n");
  }

  /// The game manager in the persistent scene, its first frame run (tables and save loaded).
  GameManager& StartGame() {
    engine::Object* object = World().CreateObject("GameManager");
    mGame = object->AddComponent<GameManager>();
    Steps(1);
    return *mGame;
  }

  /// A floor box on layer, its top at height top, covering size metres square round (x, z).
  engine::Object* AddFloor(float x, float z, float size, float top, int layer) {
    engine::Object* floor = World().CreateObject("Floor");
    floor->SetLayer(layer);
    floor->SetPosition({x, top - 0.5f, z});
    floor->AddComponent<engine::BoxCollider>()->SetSize({size, 1.0f, size});
    return floor;
  }

  std::unique_ptr<engine::PhysicsWorld> mPhysics;
  std::unique_ptr<engine::Prefs> mPrefs;
  GameManager* mGame = nullptr;
};

}  // namespace testing_support
