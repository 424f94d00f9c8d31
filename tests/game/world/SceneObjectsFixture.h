#pragma once
// A small home base for the scene objects: the tables of a tuft, a bush, a stone, a tree, a few buildings, a block
// and a box; a game manager with its player model; a scene manager and a window manager that write down what the
// objects ask of them; and physics for the felled tree.

#include "engine/object/World.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderComponents.h"
#include "engine/storage/Prefs.h"
#include "engine/widget/Widgets.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/CoreComponents.h"
#include "game/core/GameManager.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/SceneItemData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/SceneItemGameData.h"
#include "game/ui/InSceneIcon.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPathData.h"
#include "game/world/SceneItemObj.h"
#include "game/world/SceneManager.h"
#include "tests/game/world/RecordingUIManager.h"
#include "tests/support/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

/// Notes every object handed back as used up.
class RecordingSceneManager : public SceneManager {
 public:
  void RescycleSceneItemObj(SceneItemObj* itemObj) override { Recycled.push_back(itemObj); }
  std::vector<SceneItemObj*> Recycled;
};

class SceneObjectsFixture : public EngineFixture {
 protected:
  static constexpr int kWood = 1001;
  static constexpr int kStone = 1002;
  static constexpr int kBerry = 6001;
  static constexpr int kFiller = 7001;  // one to a cell
  static constexpr int kGrass = 1002;   // scene item ids from here on
  static constexpr int kBush = 1010;
  static constexpr int kRock = 1003;
  static constexpr int kTree = 1020;
  static constexpr int kStoreHouse = 2007;
  static constexpr int kItemHouse = 2003;
  static constexpr int kMailBox = 2005;
  static constexpr int kBlock = 3001;
  static constexpr int kBlockWithCost = 3002;
  static constexpr int kBox = 2010;
  static constexpr int kFire = 2002;

  void SetUp() override {
    EngineFixture::SetUp();
    engine::RegisterPhysicsComponents();
    engine::RegisterRenderComponents();
    engine::RegisterWidgetComponents();
    RegisterCoreComponents();
    engine::ComponentType::Register<InSceneIcon>("InSceneIcon");
    mPhysics = std::make_unique<engine::PhysicsWorld>(*mEngine);
    WriteContent("Data/ItemData.csv",
                 "*,ID,MinLevel,ItemType,SubType,Stack,Resource,ProduceTime\n"
                 "*,1001,1,1,0,10,,\n*,1002,1,1,0,20,,\n*,6001,1,1,0,10,,\n*,7001,1,0,0,1,,\n");
    WriteContent("Data/SceneItemData.csv",
                 "*,ID,ItemType,FunctionType,ResourceItemId,ResourceItemNum,PrefabName,PrefabRadius,MaxHP,"
                 "WeaponMinDamage\n"
                 "*,1002,1,1,1001,2,Grass,50,1,0\n"
                 "*,1010,1,3,6001,3,Bush,80,1,0\n"
                 "*,1003,1,2,1002,2,Rock,120,30,5\n"
                 "*,1020,1,0,1001,4,Tree,60,20,5\n"
                 "*,2007,0,2007,-1,0,Store,300,40,0\n"
                 "*,2003,0,2003,-1,0,ItemHouse,300,100,0\n"
                 "*,2005,0,2005,-1,0,MailBox,100,100,0\n"
                 "*,3001,0,0,-1,0,Block,200,40,0\n"
                 "*,3002,0,0,-1,0,BigBlock,200,40,0\n"
                 "*,2010,0,0,50,0,Box,100,100,0\n"
                 "*,2002,0,0,-1,0,Fire,100,100,0\n");
    WriteContent("Data/BuildingData.csv",
                 "*,ID,BuildingType,Resource,Radius\n*,2007,1,1001_5,30\n*,2003,1,1001_2,30\n*,2005,1,,10\n"
                 "*,3001,2,,20\n*,3002,2,1001_3,20\n*,2010,3,,10\n*,2002,4,,10\n");
    WriteContent("Data/DropData.csv",
                 "*,ID,DropNum,itemid1,imin1,imax1,itemdrop1,itemid2,imin2,imax2,itemdrop2\n"
                 "*,50,2,1001,23,24,50,1002,1,2,50\n");
    WriteContent("Data/TextData.csv", "*,ID,English_Text\n*,1002,Opening\n*,1004,Clearing\n");
    Steps(1);  // the clocks start with the first step
    mPrefs = std::make_unique<engine::Prefs>((mFolder / "user").string());
    mGameObject = World().CreateObject("GameManager");
    mGame = mGameObject->AddComponent<GameManager>();
    Steps(1);  // its first frame reads the tables and the save
    mManager = std::make_shared<RecordingSceneManager>();
    mGame->SetCurSceneManager(mManager);
  }

  void TearDown() override {
    mGame->SetCurSceneManager(nullptr);
    World().Destroy(mGameObject);
    Steps(1);
    mPhysics.reset();
    mPrefs.reset();
    EngineFixture::TearDown();
  }

  /// A fresh placing record of a scene item, at full or given hit points.
  static std::shared_ptr<SceneItemGameData> Record(int id, int hp = -1, engine::Vec3 pos = engine::Vec3(0.0f)) {
    auto data = std::make_shared<SceneItemGameData>();
    data->SetItemData(DataManager::GetSceneItemDataById(id));
    data->SetHP(hp >= 0 ? hp : data->ItemData()->MaxHP);
    data->Pos = pos;
    return data;
  }

  /// The player character standing at a point.
  MainPlayerCtl* MakePlayer(engine::Vec3 at) {
    engine::Object* object = World().CreateObject("Player");
    object->SetPosition(at);
    auto* player = object->AddComponent<MainPlayerCtl>();
    ObjManager::SetMainPlayer(player);
    return player;
  }

  PlayerDataManager& Player() { return mGame->PlayerData(); }
  ItemContainer& BackPack() { return *Player().GetItemContainerByType(ITEM_CONTAINER_TYPE::BACK_PACK); }
  int Count(int itemId) {
    int total = 0;
    for (auto& slot : BackPack().GetItemByItemId(itemId)) total += slot->StackNum();
    return total;
  }
  /// Fills every cell of the back pack with something that stacks no further.
  void FillBackPack() {
    for (int i = 0; i < BackPack().ContainerSize(); ++i) {
      ItemDataGameData stack(ITEM_CONTAINER_TYPE::INVALID);
      stack.SetItemId(kFiller);
      stack.SetStackNum(1);
      BackPack().SetItemByIndex(i, stack);
    }
  }

  std::unique_ptr<engine::PhysicsWorld> mPhysics;
  std::unique_ptr<engine::Prefs> mPrefs;
  engine::Object* mGameObject = nullptr;
  GameManager* mGame = nullptr;
  std::shared_ptr<RecordingSceneManager> mManager;
};

}  // namespace testing_support
