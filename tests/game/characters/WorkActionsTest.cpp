// The player's work actions on a bare map: where the collect button walks to, what refuses it, the timing and the
// tool wear of a blow, the gathers that must not yield twice, and the work loops of boxes and blocks.

#include "engine/object/World.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/characters/combat/CombatComponents.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/combat/WeaponBaseObj.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/CoreComponents.h"
#include "game/core/GameManager.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/EquipData.h"
#include "game/state/EquipBaseGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/SceneItemGameData.h"
#include "game/ui/TutorialManager.h"
#include "game/world/BoxObj.h"
#include "game/world/BuildingItemObj.h"
#include "game/world/ResourceItemObj.h"
#include "tests/game/world/RecordingUIManager.h"
#include "tests/game/world/SceneObjectsFixture.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// These ids must match the rows that SetUp writes into the CSV tables. Items and scene items come
// from separate tables, so their numbers are independent of each other.
constexpr int kWood = 1001;
constexpr int kStoneItem = 1002;
constexpr int kBerry = 6001;
constexpr int kFiller = 7001;  // one to a cell
constexpr int kAxe = 100001;   // attack 20, endurance 40, model "Axe"
constexpr int kPickaxe = 100002;
constexpr int kIronAxe = 100003;  // model "IronAxe"
constexpr int kGrass = 1;         // scene items
constexpr int kBush = 2;
constexpr int kRock = 3;      // radius 1.2 m, 60 hit points, blows must pass 5
constexpr int kTree = 4;      // radius 1 m, 40 hit points, blows must pass 5
constexpr int kOak = 5;       // a tree only blows over 30 count on
constexpr int kBox = 10;      // opened by hand in 1 s
constexpr int kBlock = 11;    // cleared with the axe in 1 s
constexpr int kSiteBox = 12;  // a box that asks for materials
constexpr int kPickaxeBlock = 13;
constexpr int kSite = 14;      // a building raised from its site
constexpr int kOrnament = 15;  // stands for looks only
using testing_support::Frames;

// The members are public because the table-driven tests reach them through a WorkActionsTest&
// inside lambdas. A test class derived from the fixture could not use protected members through a
// reference to the base.
class WorkActionsTest : public testing_support::EngineFixture {
 public:
  // Builds the world from the bottom up: component types first, then physics and tweens, then the
  // tables and tool prefabs on disk, and after those the GameManager, the recording managers and
  // the player.
  void SetUp() override {
    EngineFixture::SetUp();
    engine::RegisterPhysicsComponents();
    RegisterCoreComponents();
    RegisterCombatComponents();
    mPhysics = std::make_unique<engine::PhysicsWorld>(*mEngine);
    mTweens = std::make_unique<engine::Tweens>();
    mEngine->AddSystem(*mTweens);
    WriteContent("Data/ItemData.csv",
                 "*,ID,MinLevel,ItemType,SubType,Stack\n*,1001,1,1,0,20\n*,1002,1,1,0,20\n*,6001,1,1,0,10\n"
                 "*,7001,1,0,0,1\n*,100001,1,0,4,1\n*,100002,1,0,4,1\n*,100003,1,0,4,1\n");
    // In these rows a tool's ResourceType equals the FunctionType of the scene item it works on: 0
    // joins the axes to the trees, 2 joins the pickaxe to the rock. PrefabName must match a file
    // under WeaponPrefab, written further down.
    WriteContent("Data/EquipData.csv",
                 "*,ID,WeaponType,ResourceType,Endurance,Atk,PrefabName\n*,7001,0,-1,0,0,Filler\n"
                 "*,100001,0,0,40,20,Axe\n*,100002,0,2,40,26,Pickaxe\n*,100003,0,0,120,36,IronAxe\n");
    // PrefabRadius is in centimetres, so the rock's 120 becomes the 1.2 m used in the walking
    // test. WeaponMinDamage decides whether a blow counts: the axe's 20 passes the tree's 5 but
    // not the oak's 30.
    WriteContent("Data/SceneItemData.csv",
                 "*,ID,ItemType,FunctionType,ResourceItemId,ResourceItemNum,PrefabName,PrefabRadius,MaxHP,"
                 "WeaponMinDamage\n"
                 "*,1,1,1,1001,2,Grass,50,1,0\n*,2,1,3,6001,3,Bush,80,1,0\n*,3,1,2,1002,2,Rock,120,60,5\n"
                 "*,4,1,0,1001,4,Tree,100,40,5\n*,5,1,0,1001,4,Oak,100,40,30\n"
                 "*,10,0,0,-1,0,Box,100,100,0\n*,11,0,0,-1,0,Block,200,40,0\n*,12,0,0,-1,0,SiteBox,100,100,0\n"
                 "*,13,0,0,-1,0,RockBlock,200,40,0\n*,14,0,0,-1,0,Site,300,100,0\n*,15,0,0,-1,0,Statue,100,100,0\n");
    // AnimTime is in tenths of a second: 10 is the 1 s that the loop tests outwait with 1.1 s. Row
    // 12 is the one with a Resource entry, which is what sets the box that asks for materials
    // apart from the plain one.
    WriteContent("Data/BuildingData.csv",
                 "*,ID,BuildingType,Resource,Radius,UnlockAnim,AnimTime\n*,10,3,,10,3,10\n*,11,2,,20,1,10\n"
                 "*,12,3,1001_5,10,3,10\n*,13,2,,20,2,10\n*,14,1,,30,3,10\n*,15,4,,10,3,10\n");
    WriteContent("Data/TextData.csv",
                 "*,ID,English_Text\n*,1002,Opening\n*,1004,Clearing\n*,2001,Bag full\n*,2002,No axe\n"
                 "*,2003,No pickaxe\n");
    WriteContent("Data/ExpData.csv", "*,ID,Exp\n*,1,100\n");
    for (const char* tool : {"Axe", "Pickaxe", "IronAxe"})
      WriteContent(
          std::string("WeaponPrefab/") + tool + ".json",
          std::string(R"({"object": {"name": ")") + tool + R"(", "components": [{"type": "WeaponBaseObj"}]}})");
    Steps(1);
    mPrefs = std::make_unique<engine::Prefs>((mFolder / "user").string());
    mGameObject = World().CreateObject("GameManager");
    mGame = mGameObject->AddComponent<GameManager>();
    Steps(1);
    mManager = std::make_shared<testing_support::RecordingSceneManager>();
    mGame->SetCurSceneManager(mManager);
    mWindows = World().CreateObject("UIRoot")->AddComponent<testing_support::RecordingUIManager>();
    engine::Object* player = World().CreateObject("Player");
    mPlayer = player->AddComponent<MainPlayerCtl>();
    ObjManager::SetMainPlayer(mPlayer);
    Steps(1);
    // Blows are spaced from the last one; the clock starts near zero.
    Steps(Frames(1.5f));
  }

  void TearDown() override {
    // The time scale is global and the pausing test ends with it at 0, which would carry over into
    // the next test.
    engine::Time::SetTimeScale(1.0f);
    mGame->SetCurSceneManager(nullptr);
    // The world is emptied and stepped once while tweens and physics still exist, so objects that
    // use them go first.
    World().Clear();
    Steps(1);
    // The engine was handed a reference to this object, so it has to be taken out before the reset
    // frees it.
    mEngine->RemoveSystem(*mTweens);
    mTweens.reset();
    mPhysics.reset();
    mPrefs.reset();
    EngineFixture::TearDown();
  }

  ItemContainer& Pack() { return *mGame->PlayerData().BackPackContainer(); }
  ItemContainer& Equip() { return *mGame->PlayerData().EquipPackContainer(); }
  // Adds up the cells because one item may be spread over several stacks; wood, for example, goes
  // 20 to a cell.
  int Count(int itemId) {
    int total = 0;
    for (auto& slot : Pack().GetItemByItemId(itemId)) total += slot->StackNum();
    return total;
  }
  /// Puts a stack into the back pack (equipment new, or worn as given) and gives back its cell.
  std::shared_ptr<ItemDataGameData> Give(int id, int count = 1, int endurance = -1) {
    ItemDataGameData stack(ITEM_CONTAINER_TYPE::BACK_PACK);
    stack.SetItemId(id);
    stack.SetStackNum(count);
    // A negative endurance means new, taken from the table, while 0 is a real value for a worn-out
    // tool. Give(kAxe) yields 40 and Give(kAxe, 1, 0) yields 0.
    if (stack.GetEquipData()) stack.SetEndurance(endurance >= 0 ? endurance : stack.GetEquipData()->Endurance);
    Pack().AddItem(stack);
    // Looks the item up again to return the container's own cell rather than the local stack, so a
    // test can watch the wear on it. With several cells of one id the last is returned, and null
    // if none holds it.
    auto cells = Pack().GetItemByItemId(id);
    return cells.empty() ? nullptr : cells.back();
  }
  void FillBackPack() {
    for (int i = 0; i < Pack().ContainerSize(); ++i)
      if (Pack().GetItemByIndex(i)->IsEmpty()) Give(kFiller);
  }

  /// A scene object placed from a fresh record at a point; it becomes the player's chosen target.
  template <class T>
  T* Place(int id, engine::Vec3 at, int hp = -1) {
    // Builds the object and its record, then hands the record over with Reset, so item data, hit
    // points and position must be set before that call. A negative hp takes MaxHP from the table,
    // while 0 is kept as given.
    engine::Object* object = World().CreateObject("SceneItem");
    object->SetPosition(at);
    auto* item = object->AddComponent<T>();
    if constexpr (std::is_same_v<T, ResourceItemObj>) item->SubObj = World().CreateObject("Part", object);
    auto data = std::make_shared<SceneItemGameData>();
    data->SetItemData(DataManager::GetSceneItemDataById(id));
    data->SetHP(hp >= 0 ? hp : data->ItemData()->MaxHP);
    data->Pos = at;
    item->Reset(data);
    mPlayer->SelectTarget(item);
    return item;
  }

  void StandAt(engine::Vec3 at) { mPlayer->GetObject().SetPosition(at); }
  /// The stand point the last collect walks to (its height dropped) and its stop distance in metres.
  engine::Vec3 WalkTarget() const { return mPlayer->mMoveTarget; }
  // The player keeps the stop distance squared, so a stored 0.25 reads as 0.5 m.
  float WalkStop() const { return std::sqrt(mPlayer->mStopDis); }
  // The list of opened windows keeps growing, so a test that runs several cases clears it before
  // the step it wants to judge.
  bool Opened(const std::string& window) const {
    auto& list = mWindows->Opened;
    return std::find(list.begin(), list.end(), window) != list.end();
  }
  /// A tree next to the player, close enough that the walk ends at once.
  ResourceItemObj* TreeAtHand(int id = kTree) {
    // The tree's radius is 1 m and its centre is 1 m away, so the player already stands on the rim
    // where the walk would end.
    StandAt({0, 0, 0});
    return Place<ResourceItemObj>(id, {0, 0, 1.0f});
  }

  std::unique_ptr<engine::PhysicsWorld> mPhysics;
  std::unique_ptr<engine::Tweens> mTweens;
  std::unique_ptr<engine::Prefs> mPrefs;
  engine::Object* mGameObject = nullptr;
  GameManager* mGame = nullptr;
  std::shared_ptr<testing_support::RecordingSceneManager> mManager;
  testing_support::RecordingUIManager* mWindows = nullptr;
  MainPlayerCtl* mPlayer = nullptr;
};

TEST_F(WorkActionsTest, CollectWalksToWhereEachKindOfWorkIsDone) {
  // Both tools are needed up front, since a tree without an axe or a stone without a pickaxe is
  // refused before any walk begins.
  Give(kAxe);
  Give(kPickaxe);
  struct Case {
    const char* name;
    int id;
    bool building;
    engine::Vec3 player;
    engine::Vec3 object;
    engine::Vec3 stand;
    float stop;
  };
  // The stand point lies on the flat line from the object to the player, at the object's radius.
  // For the stone, (3, 4) has length 5, so the direction is (0.6, 0.8), and times 1.2 m that gives
  // (0.72, 0.96). From inside a tree's radius the point moves a metre further out, 1 + 1 = 2. On
  // the slope, counting the height of 2 would shorten x to about 0.93 instead of 1.
  const Case cases[] = {
      {"grass: onto the tuft", kGrass, false, {4, 0, 0}, {0, 0, 0}, {0, 0, 0}, 1.0f},
      {"berries: onto the bush", kBush, false, {0, 0, 3}, {0, 0, 0}, {0, 0, 0}, 1.0f},
      {"tree from 5 m: its rim", kTree, false, {5, 0, 0}, {0, 0, 0}, {1, 0, 0}, 0.5f},
      {"tree from 0.5 m: a metre past its rim", kTree, false, {0.5f, 0, 0}, {0, 0, 0}, {2, 0, 0}, 0.5f},
      {"stone from the north-east", kRock, false, {3, 0, 4}, {0, 0, 0}, {0.72f, 0, 0.96f}, 0.5f},
      {"tree on a slope: the heights do not count", kTree, false, {5, 2, 0}, {0, 0, 0}, {1, 0, 0}, 0.5f},
      {"box: its rim", kBox, true, {0, 0, -6}, {0, 0, 0}, {0, 0, -1}, 0.5f},
      {"block: its rim, a metre off", kBlock, true, {6, 0, 0}, {0, 0, 0}, {2, 0, 0}, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StandAt(c.player);
    if (c.id == kBox)
      Place<BoxObj>(c.id, c.object);
    else if (c.building)
      Place<BuildingItemObj>(c.id, c.object);
    else
      Place<ResourceItemObj>(c.id, c.object);
    mPlayer->CollectResource();
    ASSERT_TRUE(mPlayer->IsAutoMoving());
    // Height is left out of the comparison; the stand point matters on the ground plane.
    EXPECT_NEAR(WalkTarget().x, c.stand.x, 1e-3f);
    EXPECT_NEAR(WalkTarget().z, c.stand.z, 1e-3f);
    EXPECT_NEAR(WalkStop(), c.stop, 1e-3f);
    mPlayer->CtlMove(engine::Vec3(0.0f), false, false);  // the stick takes over: the walk is dropped
  }
}

TEST_F(WorkActionsTest, CollectIsRefusedWithoutRoomToolOrTimeAndWhileBusy) {
  struct Case {
    const char* name;
    int id;
    bool tip;  // told why, or refused silently
    std::function<void(WorkActionsTest&)> arrange;
  };
  // The two timed cases sit just inside their limits, 0.79 s against 0.8 s for wood and 1.19 s
  // against 1.2 s for stone, so a small change to either limit shows up. The grass cases need no
  // tool, which leaves the player's state as the one reason to refuse.
  const Case cases[] = {
      {"a full back pack", kGrass, true, [](WorkActionsTest& t) { t.FillBackPack(); }},
      {"a tree without an axe", kTree, true, [](WorkActionsTest& t) { t.Give(kPickaxe); }},
      {"a stone without a pickaxe", kRock, true, [](WorkActionsTest& t) { t.Give(kAxe); }},
      {"a tree 0.8 s after the last blow", kTree, false,
       [](WorkActionsTest& t) {
         t.Give(kAxe);
         t.mPlayer->mLastFireTime = static_cast<float>(engine::Time::TimeSinceStart()) - 0.79f;
       }},
      {"a stone 1.2 s after the last blow", kRock, false,
       [](WorkActionsTest& t) {
         t.Give(kPickaxe);
         t.mPlayer->mLastFireTime = static_cast<float>(engine::Time::TimeSinceStart()) - 1.19f;
       }},
      {"dead", kGrass, false, [](WorkActionsTest& t) { t.mPlayer->IsDie = true; }},
      {"using an item", kGrass, false, [](WorkActionsTest& t) { t.mPlayer->mIsUsingItem = true; }},
      {"in a work loop", kGrass, false, [](WorkActionsTest& t) { t.mPlayer->mLoopAnimaFlag = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one player, so packs, flags and blow time are put back first. A last blow at
    // -1000 s is far enough in the past not to cause a refusal.
    Pack().ClearContainer();
    Equip().ClearContainer();
    mPlayer->IsDie = mPlayer->mIsUsingItem = mPlayer->mLoopAnimaFlag = false;
    mPlayer->mLastFireTime = -1000.0f;
    StandAt({5, 0, 0});
    Place<ResourceItemObj>(c.id, {0, 0, 0});
    c.arrange(*this);
    // Cleared after the arranging, so that a tip found below can only come from the collect
    // itself.
    mWindows->Opened.clear();
    mPlayer->CollectResource();
    EXPECT_FALSE(mPlayer->IsAutoMoving());
    EXPECT_EQ(Opened("SystemTipRoot"), c.tip);
  }
}

TEST_F(WorkActionsTest, ABlowSwingsHitsAndEndsOnTimeAndWearsTheAxeEvenWhenTooWeak) {
  struct Case {
    int id;
    int hpAfter;
  };
  // The same blow of 20 is tried on both trees. It passes the tree's minimum of 5 and takes 40
  // down to 20; it does not pass the oak's 30, so the oak stays at 40 although the axe still loses
  // a point.
  for (Case c : {Case{kTree, 40 - 20}, Case{kOak, 40}}) {
    SCOPED_TRACE(c.id);
    Pack().ClearContainer();
    auto axe = Give(kAxe, 1, 40);
    ResourceItemObj* tree = TreeAtHand(c.id);
    mPlayer->GetObject().SetRotation(engine::LookRotation({1, 0, 0}));  // looking away to the side
    Steps(Frames(1.0f));                                                // the last case's blow is long past
    mPlayer->CollectResource();
    Steps(2);  // arrived
    EXPECT_EQ(mPlayer->CurFightingState(), PLAYER_FIGHTING_STATE::COLLECT_WOOD);
    ASSERT_TRUE(mPlayer->mAxeObj);
    EXPECT_TRUE(mPlayer->mAxeObj->GetObject().ActiveSelf()) << "the axe is out for the swing";
    // The swing is sampled around its two moments, the hit at 0.7 s and the end at 0.9 s. Two
    // frames plus 0.6 s falls before the hit, 0.15 s more falls between the two, and another 0.2 s
    // falls after the end.
    Steps(Frames(0.6f));
    EXPECT_EQ(tree->CurData()->HP(), 40) << "no hit before 0.7 s";
    EXPECT_GT(mPlayer->GetObject().Forward().z, 0.99f) << "turned to the tree";
    Steps(Frames(0.15f));
    EXPECT_EQ(tree->CurData()->HP(), c.hpAfter);
    EXPECT_EQ(axe->Endurance(), 39);
    EXPECT_EQ(mPlayer->CurFightingState(), PLAYER_FIGHTING_STATE::COLLECT_WOOD);
    Steps(Frames(0.2f));
    EXPECT_EQ(mPlayer->CurFightingState(), PLAYER_FIGHTING_STATE::IDLE);
    EXPECT_FALSE(mPlayer->mAxeObj->GetObject().ActiveSelf()) << "put away after the swing";
  }
}

TEST_F(WorkActionsTest, HeldCollectFellsOneBlowPer0_8sAndANewSwingKeepsThePreviousHit) {
  auto axe = Give(kAxe, 1, 40);
  StandAt({0, 0, 0});
  ResourceItemObj* tree = Place<ResourceItemObj>(kTree, {0, 0, 1.0f}, 60);  // three blows fell it
  // The button repeats every half second for three seconds: blows start at 0, 1.0, 2.0 (0.5 and 1.5 are too soon).
  int blows = 0;
  float last = -1.0f;
  for (int frame = 0; frame < Frames(3.0f); ++frame) {
    // Presses come at 0, 0.5, 1.0, 1.5, 2.0 and 2.5 s. The last is again half a second after a
    // blow, so three of the six start one.
    if (frame % Frames(0.5f) == 0) {
      mPlayer->CollectResource();
      // A collect that was accepted shows as a walk, even though the tree is within reach, so this
      // flag tells a started blow from a refused press.
      if (mPlayer->IsAutoMoving()) {
        EXPECT_TRUE(last < 0 || engine::Time::TimeSinceStart() - last > 0.8f);
        last = static_cast<float>(engine::Time::TimeSinceStart());
        ++blows;
      }
    }
    Steps(1);
  }
  Steps(Frames(1.0f));
  EXPECT_EQ(blows, 3);
  EXPECT_EQ(40 - axe->Endurance(), 3) << "every blow landed";
  EXPECT_EQ(tree->CurData()->HP(), 0);
  EXPECT_EQ(Count(kWood), 4) << "felled on the blow that took its last hit points";

  // A second swing 0.85 s into the first replaces its end (due at 0.9 s) but not its hit.
  Pack().ClearContainer();
  axe = Give(kAxe, 1, 40);
  tree = TreeAtHand();
  mPlayer->CollectResource();
  Steps(Frames(0.85f));
  mPlayer->CollectResource();
  // At 1.0 s the first swing's end at 0.9 s has passed. Had it still been pending, the state would
  // be IDLE by now, in the middle of the second swing.
  Steps(Frames(0.15f));
  EXPECT_EQ(mPlayer->CurFightingState(), PLAYER_FIGHTING_STATE::COLLECT_WOOD) << "the first end was cancelled";
  EXPECT_EQ(axe->Endurance(), 39);
  // The second hit is due at 0.85 + 0.7 = 1.55 s and this brings the clock to 1.7 s. Two hits of
  // 20 use up the tree's 40. The second end, due at 1.75 s, falls within the next wait.
  Steps(Frames(0.7f));
  EXPECT_EQ(axe->Endurance(), 38);
  EXPECT_EQ(tree->CurData()->HP(), 0);
  Steps(Frames(0.3f));
  EXPECT_EQ(mPlayer->CurFightingState(), PLAYER_FIGHTING_STATE::IDLE);
}

// A blow costs one point, so a tool at 1 lands on 0 while one already at 0 goes below it. A check
// for exactly 0 would miss the second case.
TEST_F(WorkActionsTest, AWornOutToolIsEmptiedAndItsModelDestroyedAtZeroOrBelow) {
  struct Case {
    const char* name;
    int endurance;
    bool equipped;
  };
  for (Case c :
       {Case{"the last point", 1, false}, Case{"a tool already at 0", 0, false}, Case{"the equipped axe", 1, true}}) {
    SCOPED_TRACE(c.name);
    Pack().ClearContainer();
    Equip().ClearContainer();
    mPlayer->mLastFireTime = -1000.0f;
    std::shared_ptr<ItemDataGameData> cell = Give(kAxe, 1, c.endurance);
    if (c.equipped) {
      ASSERT_TRUE(mPlayer->EquipItem(cell, nullptr));
      // Equipping moves the axe into the equipment container, so the cell to watch is fetched
      // again from there.
      cell = Equip().GetItemByIndex(static_cast<int>(EQUIP_PART_TYPE::WEAPON));
      ASSERT_TRUE(mPlayer->CurColdWeaponObj());
    }
    TreeAtHand();
    mPlayer->CollectResource();
    Steps(2);
    ASSERT_TRUE(mPlayer->mAxeObj);
    // A second reference to the model tells two things apart: that the object itself was
    // destroyed, and that the player's own reference no longer points to one.
    engine::Ref<WeaponBaseObj> model = mPlayer->mAxeObj;
    Steps(Frames(0.8f));
    EXPECT_TRUE(cell->IsEmpty());
    EXPECT_FALSE(model) << "the tool's model is gone";
    EXPECT_FALSE(mPlayer->mAxeObj);
    EXPECT_TRUE(Pack().GetItemByItemId(kAxe).empty());
    if (c.equipped) {
      EXPECT_TRUE(Equip().GetItemByIndex(static_cast<int>(EQUIP_PART_TYPE::WEAPON))->IsEmpty());
      EXPECT_FALSE(mPlayer->CurColdWeaponObj()) << "unequipped and thrown away";
    }
    // Lets the current swing run past its end before the next case gives the player a new axe.
    Steps(Frames(0.5f));
  }
}

TEST_F(WorkActionsTest, OnlyTheBlowThatFellsATreeTellsTheTutorial) {
  Give(kAxe);
  Give(kPickaxe);
  struct Case {
    const char* name;
    int id;
    int hp;
    bool told;
  };
  // With the axe's 20, a tree at 40 is left with 20 and one at 20 falls. The pickaxe's 26 breaks
  // the stone at 20, which shows that the tutorial waits for a tree and not for just any finished
  // resource.
  const Case cases[] = {
      {"a blow that leaves the tree standing", kTree, 40, false},
      {"the felling blow", kTree, 20, true},
      {"the blow that breaks a stone", kRock, 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TutorialManager::ShowTutorial(TUTORIAL_STEP::WAIT_COLLECT_TREE);
    bool told = false;
    mPlayer->RegisterTutorialEvent([&told](bool) { told = true; });
    mPlayer->mLastFireTime = -1000.0f;
    StandAt({0, 0, 0});
    Place<ResourceItemObj>(c.id, {0, 0, c.id == kRock ? 1.2f : 1.0f}, c.hp);
    mPlayer->CollectResource();
    Steps(Frames(1.5f));
    EXPECT_EQ(told, c.told);
    // The callback holds a reference to this iteration's local flag, so it must be removed before
    // the flag goes out of scope.
    mPlayer->ClearTutorialEvent();
  }
}

TEST_F(WorkActionsTest, FinishingWorkOnABuildingDependsOnWhatItIs) {
  struct Case {
    const char* name;
    int id;
    bool alive;
    int hpAfter;  // -1: the object is gone
    bool boxWindow;
    TUTORIAL_STEP step;  // the tutorial waiting
    bool told;
  };
  // Each building starts at 50 hit points, so a changed number shows what finishing did. The site
  // rises to its MaxHP of 100, while the box is set to 200, above its MaxHP of 100, as the mark
  // for opened. The dead player and the ornament leave 50 as it was.
  const Case cases[] = {
      {"a block is cleared away", kBlock, true, -1, false, TUTORIAL_STEP::WAIT_STORE_BUILD, false},
      {"a box opens and is marked opened", kBox, true, 200, true, TUTORIAL_STEP::WAIT_STORE_BUILD, false},
      {"a dead player opens no box", kBox, false, 50, false, TUTORIAL_STEP::WAIT_STORE_BUILD, false},
      {"a site stands and is marked finished", kSite, true, 100, false, TUTORIAL_STEP::WAIT_STORE_BUILD, true},
      {"an ornament is left as it is", kOrnament, true, 50, false, TUTORIAL_STEP::WAIT_STORE_BUILD, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mWindows->Opened.clear();
    mPlayer->IsDie = !c.alive;
    TutorialManager::ShowTutorial(c.step);
    bool told = false;
    mPlayer->RegisterTutorialEvent([&told](bool) { told = true; });
    engine::Ref<BuildingItemObj> building = c.id == kBox
                                                ? static_cast<BuildingItemObj*>(Place<BoxObj>(c.id, {0, 0, 5}, 50))
                                                : Place<BuildingItemObj>(c.id, {0, 0, 5}, 50);
    // The record is shared and outlives the object, so hit points are read from it rather than
    // through a building that may be gone.
    auto record = building->CurData();
    // Called directly, without a walk or a work loop, so the outcome depends on the building and
    // on whether the player lives.
    mPlayer->BuildingFinishAction(building.Get());
    Steps(2);
    if (c.hpAfter < 0) {
      EXPECT_FALSE(building);
    } else {
      EXPECT_EQ(record->HP(), c.hpAfter);
    }
    EXPECT_EQ(Opened("BoxRoot"), c.boxWindow);
    EXPECT_EQ(told, c.told);
    mPlayer->ClearTutorialEvent();
  }
  mPlayer->IsDie = false;
}

// Looking for a tool also prepares its model as a side effect. The model is reused while the tool
// stays the same and replaced when another kind is found, and its item data is renewed on each
// successful look.
TEST_F(WorkActionsTest, TheHiddenToolModelIsKeptUntilTheToolChanges) {
  std::shared_ptr<ItemDataGameData> tool;
  EXPECT_FALSE(mPlayer->IsHaveTargetResourceWeapon(RESOURCE_TYPE::TREE, tool));
  EXPECT_FALSE(mPlayer->mAxeObj);
  auto stoneAxe = Give(kAxe, 1, 40);
  ASSERT_TRUE(mPlayer->IsHaveTargetResourceWeapon(RESOURCE_TYPE::TREE, tool));
  EXPECT_EQ(tool, stoneAxe) << "the cell itself, not a copy";
  engine::Ref<WeaponBaseObj> first = mPlayer->mAxeObj;
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->GetObject().ActiveSelf()) << "made hidden";
  // Changes the cell after the model was made. The reused model has to show 12, which it would not
  // if it kept the data from the first look.
  stoneAxe->SetEndurance(12);
  ASSERT_TRUE(mPlayer->IsHaveTargetResourceWeapon(RESOURCE_TYPE::TREE, tool));
  EXPECT_EQ(mPlayer->mAxeObj.Get(), first.Get()) << "the same model";
  EXPECT_EQ(first->WeaponData()->ItemData()->Endurance(), 12) << "with a fresh copy of the item";

  Pack().ClearContainer();
  Give(kIronAxe, 1, 120);
  ASSERT_TRUE(mPlayer->IsHaveTargetResourceWeapon(RESOURCE_TYPE::TREE, tool));
  // Destruction takes effect with the next frame, so the old model is checked after a step.
  Steps(1);
  EXPECT_FALSE(first) << "the stone axe's model is gone";
  ASSERT_TRUE(mPlayer->mAxeObj);
  EXPECT_EQ(mPlayer->mAxeObj->GetObject().Name(), "IronAxe");
  EXPECT_FALSE(mPlayer->mPickaxeObj) << "a tree's tool makes no pickaxe";
}

TEST_F(WorkActionsTest, TheEquippedAxeWearsInItsCellAndOnTheWeaponsCopy) {
  ASSERT_TRUE(mPlayer->EquipItem(Give(kAxe, 1, 30), nullptr));
  auto cell = Equip().GetItemByIndex(static_cast<int>(EQUIP_PART_TYPE::WEAPON));
  ASSERT_TRUE(mPlayer->CurColdWeaponObj());
  auto copy = mPlayer->CurColdWeaponObj()->WeaponData()->ItemData();
  // The weapon in hand carries its own item data, separate from the equipment cell. Wear has to be
  // written to both, or the two would drift apart: 30 becomes 29 in each, and the spare stays at
  // 40.
  ASSERT_NE(copy, cell);
  auto spare = Give(kAxe, 1, 40);  // the one in hand is used first
  TreeAtHand();
  mPlayer->CollectResource();
  Steps(Frames(1.0f));
  EXPECT_EQ(cell->Endurance(), 29);
  EXPECT_EQ(copy->Endurance(), 29);
  EXPECT_EQ(spare->Endurance(), 40);
}

TEST_F(WorkActionsTest, ABlowWhoseToolLeftItsCellIsSkipped) {
  auto axe = Give(kAxe, 1, 40);
  ResourceItemObj* tree = TreeAtHand();
  mPlayer->CollectResource();
  Steps(Frames(0.3f));
  // Swapped with the wood in another cell mid-swing: its cell holds something else now.
  auto other = Give(kWood, 5);
  // The swap exchanges what the two cells hold, not the cells themselves. Afterwards `axe` points
  // to a cell with wood and `other` to the cell with the axe.
  ItemContainer::SwapItem(*axe, *other);
  // Brings the swing to about 0.9 s, past the hit at 0.7 s, so the unchanged tree means that the
  // hit was skipped and not merely still to come.
  Steps(Frames(0.6f));
  EXPECT_EQ(tree->CurData()->HP(), 40);
  EXPECT_EQ(other->Endurance(), 40) << "the moved axe is not worn";
  EXPECT_EQ(axe->ItemId(), kWood);
}

TEST_F(WorkActionsTest, HoldingCollectOnAPlantYieldsItOnce) {
  // The expected yields come from ResourceItemNum in the scene item table: three berries from the
  // bush and two wood from the grass.
  for (int id : {kBush, kGrass}) {
    SCOPED_TRACE(id);
    Pack().ClearContainer();
    StandAt({0, 0, 0});
    ResourceItemObj* plant = Place<ResourceItemObj>(id, {0.5f, 0, 0});
    // The button repeats every half second; the recording map keeps the picked plant as the target.
    for (int i = 0; i < 4; ++i) {
      mPlayer->CollectResource();
      Steps(Frames(0.5f));
    }
    Steps(Frames(1.0f));
    EXPECT_EQ(Count(id == kBush ? kBerry : kWood), id == kBush ? 3 : 2);
    // The amount alone could hide a second recycling that yields nothing, so the calls on this
    // plant are counted too.
    EXPECT_EQ(std::count(mManager->Recycled.begin(), mManager->Recycled.end(), plant), 1);
  }
}

TEST_F(WorkActionsTest, AGatherArrivingWhileTheHandsAreBusyGathersNothing) {
  StandAt({0, 0, 0});
  Place<ResourceItemObj>(kGrass, {0.5f, 0, 0});
  // The state is set before the collect, and the player stands next to the grass. Half a metre is
  // within the 1 m stop distance, so it is the busy hands and not the distance that prevent the
  // gather.
  mPlayer->mCurFightingState = PLAYER_FIGHTING_STATE::HEAVY_ATTACK;  // a swing of a club
  mPlayer->CollectResource();
  Steps(Frames(1.0f));
  EXPECT_EQ(Count(kWood), 0);
}

TEST_F(WorkActionsTest, ABoxOpensByHandUnlessOpenedOrItAsksForMaterials) {
  struct Case {
    const char* name;
    int id;
    int hp;
    bool loop;
    const char* window;  // opened on arrival
  };
  // The mark for an opened box is 200 hit points, so 199 is the closest value that still counts as
  // closed. The box that asks for materials opens the building window instead of starting a loop.
  const Case cases[] = {
      {"a closed box", kBox, 199, true, ""},
      {"an opened box", kBox, 200, false, "BoxRoot"},
      {"a box that asks for materials", kSiteBox, 10, false, "BuildingRoot"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mWindows->Opened.clear();
    StandAt({0, 0, 0});
    BoxObj* box = Place<BoxObj>(c.id, {0, 0, 1.0f}, c.hp);
    mPlayer->CollectResource();
    Steps(2);
    EXPECT_EQ(mPlayer->IsLoopAnima(), c.loop);
    if (*c.window) {
      EXPECT_TRUE(Opened(c.window));
    }
    if (!c.loop) continue;
    EXPECT_TRUE(Opened("ProgressLineRoot"));
    EXPECT_FALSE(Opened("BoxRoot"));
    // The box takes 1 s by hand, so 1.1 s carries the loop just past its end.
    Steps(Frames(1.1f));
    EXPECT_FALSE(mPlayer->IsLoopAnima());
    EXPECT_TRUE(Opened("BoxRoot"));
    EXPECT_EQ(box->CurData()->HP(), 200) << "marked as opened";
  }
}

TEST_F(WorkActionsTest, AWorkLoopHoldsForItsFirst0_4sAndABreakNeverFinishes) {
  Give(kAxe);
  StandAt({0, 0, 0});
  // The block's radius is 2 m and its centre is 2.5 m away, so the stand point is 0.5 m from the
  // player. That is within the 1 m stop distance, and the work starts almost at once.
  engine::Ref<BuildingItemObj> block = Place<BuildingItemObj>(kBlock, {0, 0, 2.5f});
  mPlayer->CollectResource();
  Steps(2);
  ASSERT_TRUE(mPlayer->IsLoopAnima());
  ASSERT_TRUE(mPlayer->mAxeObj);
  EXPECT_TRUE(mPlayer->mAxeObj->GetObject().ActiveSelf()) << "the axe is out for clearing";
  // Three breaks are tried around the 0.4 s limit: at the start, after 0.3 s and after 0.5 s. The
  // first two must be ignored, and the third must end the loop and put the axe away.
  mPlayer->BreakLoopAnimaHandle();
  Steps(Frames(0.3f));
  mPlayer->BreakLoopAnimaHandle();
  EXPECT_TRUE(mPlayer->IsLoopAnima()) << "too early to break";
  mPlayer->CtlMove({0, 0, 1}, false, false);
  EXPECT_EQ(mPlayer->FinalVelocity(), engine::Vec3(0.0f)) << "no walking during the loop";
  Steps(Frames(0.2f));
  mPlayer->BreakLoopAnimaHandle();
  EXPECT_FALSE(mPlayer->IsLoopAnima());
  EXPECT_FALSE(mPlayer->mAxeObj->GetObject().ActiveSelf());
  // Goes well past the 1 s the clearing would have taken, so a finish left pending by the break
  // would show up here.
  Steps(Frames(1.0f));
  EXPECT_TRUE(block) << "a broken loop never clears the block";

  // Left alone the loop clears it.
  mPlayer->SelectTarget(block.Get());
  mPlayer->CollectResource();
  Steps(Frames(1.2f));
  EXPECT_FALSE(mPlayer->IsLoopAnima());
  EXPECT_FALSE(block) << "cleared away";
}

TEST_F(WorkActionsTest, WorkGoesOnWhileAWindowPausesTheGame) {
  auto axe = Give(kAxe, 1, 40);
  ResourceItemObj* tree = TreeAtHand();
  mPlayer->CollectResource();
  Steps(2);  // arrived: the swing is under way
  engine::Time::SetTimeScale(0.0f);
  // No game time passes at scale 0, so the hit and the end of the swing can come only from timers
  // that ignore the scale.
  Steps(Frames(1.0f));
  EXPECT_EQ(tree->CurData()->HP(), 40 - 20) << "the blow lands";
  EXPECT_EQ(axe->Endurance(), 39);
  EXPECT_EQ(mPlayer->CurFightingState(), PLAYER_FIGHTING_STATE::IDLE) << "and the swing ends";

  // A box's work loop runs out as well and opens it.
  engine::Time::SetTimeScale(1.0f);
  // A hit point value of 0 is kept by Place and lies below the mark for opened, so the box starts
  // closed and needs its work loop.
  BoxObj* box = Place<BoxObj>(kBox, {0, 0, 1.0f}, 0);
  mPlayer->CollectResource();
  Steps(2);
  ASSERT_TRUE(mPlayer->IsLoopAnima());
  engine::Time::SetTimeScale(0.0f);
  Steps(Frames(1.1f));
  EXPECT_FALSE(mPlayer->IsLoopAnima());
  EXPECT_EQ(box->CurData()->HP(), 200);
}

TEST_F(WorkActionsTest, ALoopThatNeedsAToolDoesNothingWithoutIt) {
  StandAt({0, 0, 0});
  // The back pack is empty, and each block needs a different tool, the axe or the pickaxe. Both
  // ways of missing one must leave the player free instead of stuck in a loop.
  for (int id : {kBlock, kPickaxeBlock}) {
    SCOPED_TRACE(id);
    Place<BuildingItemObj>(id, {0, 0, 2.5f});
    mPlayer->CollectResource();
    Steps(2);
    EXPECT_FALSE(mPlayer->IsLoopAnima());
  }
}

TEST_F(WorkActionsTest, ProducingLoopsTheHandsAndPutsTheWeaponAwayMeanwhile) {
  ASSERT_TRUE(mPlayer->EquipItem(Give(kAxe), nullptr));
  WeaponBaseObj* inHand = mPlayer->CurWeaponObj();
  ASSERT_TRUE(inHand);
  ASSERT_TRUE(inHand->GetObject().ActiveSelf());
  // Starts the loop directly with its length in seconds, without a target or a walk. Unlike the
  // box's loop it opens no progress window, and the weapon must be visible again when it ends.
  mPlayer->ProduceItem(1.0f);
  EXPECT_TRUE(mPlayer->IsLoopAnima());
  EXPECT_FALSE(inHand->GetObject().ActiveSelf());
  EXPECT_FALSE(Opened("ProgressLineRoot"));
  Steps(Frames(1.1f));
  EXPECT_FALSE(mPlayer->IsLoopAnima());
  EXPECT_TRUE(inHand->GetObject().ActiveSelf());
}

}  // namespace
