#pragma once
// A small world of tables, a preferences store in the test's own folder and a game manager with its player model.
// The table cache is process-wide, so every state test writes the same tables.

#include "engine/object/World.h"
#include "engine/storage/Prefs.h"
#include "game/core/GameManager.h"
#include "game/state/PlayerDataManager.h"
#include "tests/support/EngineFixture.h"

#include <memory>

namespace testing_support {

class StateFixture : public EngineFixture {
 protected:
  static constexpr int kSword = 100012;  // equipment, endurance 50
  static constexpr int kWood = 1001;     // stacks of 10
  static constexpr int kStone = 1002;    // stacks of 20
  static constexpr int kBag = 3001;      // six extra cells
  static constexpr int kAxe = 4001;      // a tool, endurance 200, made of wood
  static constexpr int kPlank = 5001;    // made of wood, 10 s a unit
  static constexpr int kBerry = 6001;    // the generator's food
  static constexpr int kHelmet = 7001;   // armour, stack 1

  void SetUp() override {
    EngineFixture::SetUp();
    WriteContent("Data/ItemData.csv",
                 "*,ID,MinLevel,ItemType,SubType,Stack,Resource,ProduceTime\n"
                 "*,100012,1,0,4,1,,\n"
                 "*,1001,1,1,0,10,,\n"
                 "*,1002,2,1,0,20,,\n"
                 "*,3001,1,0,3,1,,\n"
                 "*,4001,1,0,4,1,1001_2,10\n"
                 "*,5001,1,1,0,10,1001_1,10\n"
                 "*,6001,1,1,0,10,,\n"
                 "*,7001,1,0,0,1,,\n"
                 "*,999001,1,1,0,9999,,\n"
                 "*,999002,1,1,0,9999,,\n"
                 "*,999003,1,1,0,9999,,\n");
    WriteContent("Data/EquipData.csv",
                 "*,ID,Endurance,Atk,BulletNum,ResourceType,PrefabName,RunSpeed,EffectVal\n"
                 "*,100012,50,25,0,-1,,0,\n"
                 "*,3001,0,0,6,-1,Bag_1,0,\n"
                 "*,4001,200,12,0,0,,0,\n"
                 "*,7001,80,5,0,-1,Hat_1,1,100\n");
    WriteContent("Data/ExpData.csv",
                 "*,ID,Exp,FoodId,FoodSpeed,WaterId,WaterSpeed\n*,1,100,6001,60,-1,0\n*,2,200,6001,60,-1,0\n"
                 "*,3,300,6001,60,-1,0\n");
    WriteContent("Data/TaskInfoData.csv",
                 "*,ID,TaskType,TaskItem,TaskValue,RewardItem,RewardValue\n*,70001,1,1001,5,1002,3\n"
                 "*,70002,2,1,2,1001,1\n");
    WriteContent("Data/UpgradeData.csv",
                 "*,ID,Effect,Eff_Value,UnlockType,UnlockValue\n*,50001,12,5,1,1\n*,50002,12,10,2,50001\n"
                 "*,50003,19,2,1,1\n*,50004,20,-20,1,1\n");
    WriteContent("Data/MapData.csv", "*,ID,MapType\n*,600000,0\n*,600001,0\n*,1000,1\n*,999,2\n");
    WriteContent("Data/SceneItemData.csv", "*,ID,ItemType,FunctionType\n*,10,1,0\n*,2007,0,2007\n*,2010,0,0\n");
    WriteContent("Data/BuildingData.csv", "*,ID,BuildingType,Produce\n*,2007,1,\n*,2010,3,\n*,2001,1,4001;5001\n");
    WriteContent("Data/NpcData.csv", "*,ID\n*,1\n*,2\n");
    WriteContent("Data/ChooseMapData.csv",
                 "*,ID,PosX,PosZ,LinkMap,MapType,WalkParam\n*,1,0,0,2;3,0,10\n*,2,700,0,,0,10\n"
                 "*,3,0,1400,,3,10\n*,4,0,-700,,2,20\n*,96,100,100,,1,10\n*,97,100,200,,1,10\n"
                 "*,98,100,300,,1,10\n*,99,100,400,,1,10\n");
    WriteContent("Data/WeatherData.csv", "*,ID,Rate\n*,0,50\n*,1,30\n*,2,20\n*,3,0\n*,4,0\n");
    WriteContent("Data/EventData.csv",
                 "*,ID,EventClass,Chance,Trig_Type,Trig_Value\n*,1,1,10,0,0\n*,2,1,10,0,0\n*,3,1,10,0,0\n"
                 "*,4,3,10,5,0\n*,5,3,10,5,0\n");
    WriteContent("Data/MailTextData.csv", "*,ID,MailName,Text\n*,1,Gift,Hi\n*,6,Extra,Items\n*,9,Revive,Item\n");
    WriteContent("Data/DropData.csv",
                 "*,ID,DropNum,itemid1,imin1,imax1,itemdrop1,itemid2,imin2,imax2,itemdrop2,itemid3,imin3,imax3,"
                 "itemdrop3\n*,50,3,1001,23,24,50,100012,50,101,30,1002,1,2,20\n*,51,1,1001,1,5,50,1002,1,5,30,"
                 "100012,50,50,20\n");
    WriteContent("Data/SkillData.csv", "*,ID,CD\n*,8,1500\n");
    WriteContent("Data/TextData.csv", "*,ID,English_Text\n*,2001,Bag full\n");
    Steps(1);  // latches the clocks: the game never runs before its first step
    OpenPrefs();
    StartGame();
  }

  void TearDown() override {
    EndGame();
    mPrefs.reset();
    EngineFixture::TearDown();
  }

  void OpenPrefs() { mPrefs = std::make_unique<engine::Prefs>((mFolder / "user").string()); }
  /// Commits and closes the store, then opens it again from its file.
  void ReopenPrefs() {
    mPrefs->Commit();
    mPrefs.reset();
    OpenPrefs();
  }
  void StartGame() {
    mGameObject = World().CreateObject("GameManager");
    mGame = mGameObject->AddComponent<GameManager>();
    Steps(1);  // its first frame reads the tables and the save, as at start-up
  }
  void EndGame() {
    if (!mGameObject) return;
    World().Destroy(mGameObject);
    Steps(1);
    mGameObject = nullptr;
    mGame = nullptr;
  }
  /// A new process on the same folder: a new store and a new player model, loaded as at start-up.
  void Restart() {
    EndGame();
    ReopenPrefs();
    StartGame();
  }
  /// Moves the wall clock alone and lets a frame pass so that it is read again.
  void SkipWall(double seconds) {
    mHost->SkipWallClock(seconds);
    Steps(1);
  }

  PlayerDataManager& Player() { return mGame->PlayerData(); }

  std::unique_ptr<engine::Prefs> mPrefs;
  engine::Object* mGameObject = nullptr;
  GameManager* mGame = nullptr;
};

}  // namespace testing_support
