/*
 * Checks how wearing, swapping and taking off items changes the player's containers, weapon models
 * and weapon state. The fixture writes small item tables and two weapon prefabs, then makes a
 * GameManager and a player, in that order. Tests drive MainPlayerCtl and read the outcome from the
 * back pack and equip containers, which belong to the shared PlayerDataManager and not to the
 * player. That is why the tests that loop over cases clear those containers first. Models are
 * removed by way of the engine, so a step is run before a test looks whether one is gone.
 */
#include "engine/object/World.h"
#include "game/characters/combat/CombatComponents.h"
#include "game/characters/combat/SelectCircle.h"
#include "game/characters/combat/WeaponBaseObj.h"
#include "game/characters/combat/WeaponGunObj.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/characters/player/MainPlayerInputCtl.h"
#include "game/core/GameManager.h"
#include "game/core/tables/ItemData.h"
#include "game/state/EquipBaseGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "tests/support/EngineFixture.h"

#include <memory>

namespace {

constexpr int kBag6 = 3001;     // six extra cells
constexpr int kBag10 = 3002;    // ten extra cells
constexpr int kSword = 100012;  // a cold weapon, model "Sword"
constexpr int kKnife = 100013;  // a cold weapon, model "Knife"
constexpr int kBomb = 100030;   // a quick-use bomb
constexpr int kPotion = 100040;
constexpr int kShotgun = 100020;  // a gun with an 8-round magazine, model "Shotgun"
constexpr int kWood = 1001;       // stacks of 10
constexpr int kCap = 200001;      // head armour
constexpr int kJacket = 200002;   // body armour

class EquipmentTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // For equipment, SubType is the index of the equip cell the item goes to, as Wear uses it: 3
    // for bags, 4 for weapons, 5 for quick-use items, 0 and 1 for head and body armour. Wood
    // stacks to 10, so a Put of ten fills one cell, which LeaveFree relies on.
    WriteContent("Data/ItemData.csv",
                 "*,ID,MinLevel,ItemType,SubType,Stack\n*,3001,1,0,3,1\n*,3002,1,0,3,1\n*,100012,1,0,4,1\n"
                 "*,100013,1,0,4,1\n*,100020,1,0,4,1\n*,100030,1,0,5,5\n*,100040,1,0,5,5\n*,1001,1,1,0,10\n"
                 "*,200001,1,0,0,1\n*,200002,1,0,1,1\n");
    // For the bags BulletNum is the number of extra cells, 6 and 10; for the shotgun it is the
    // magazine of 8. The growth and free-cell figures in the bag tests are worked out from these
    // rows and must change with them.
    WriteContent(
        "Data/EquipData.csv",
        "*,ID,WeaponType,Endurance,Atk,BulletNum,PrefabName\n*,3001,0,0,0,6,Bag_1\n*,3002,0,0,0,10,Bag_2\n"
        "*,100012,0,50,20,0,Sword\n*,100013,0,50,10,0,Knife\n*,100020,3,200,30,8,Shotgun\n*,100030,4,1,80,0,Bomb\n"
        "*,100040,6,1,0,0,Potion\n*,200001,0,40,0,0,Cap\n*,200002,0,40,0,0,Jacket\n");
    WriteContent("Data/TextData.csv", "*,ID,English_Text\n*,2001,Bag full\n");
    WriteContent("Data/ExpData.csv", "*,ID,Exp\n*,1,100\n");
    RegisterCombatComponents();
    // PrefabName in the equipment row picks the file, so the row with Sword leads to
    // WeaponPrefab/Sword.json. Only the sword and the shotgun get a prefab; tests that need a bomb
    // model hand one over with GiveModel.
    WriteContent("WeaponPrefab/Sword.json",
                 R"({"object": {"name": "Sword", "components": [{"type": "WeaponBaseObj"}]}})");
    WriteContent("WeaponPrefab/Shotgun.json",
                 R"({"object": {"name": "Shotgun", "components": [{"type": "WeaponGunObj"}]}})");
    Steps(1);
    // Made before the player, because the containers the player works on are reached through
    // GameManager::Instance().
    World().CreateObject("GameManager")->AddComponent<GameManager>();
    Steps(1);
    mPlayer = World().CreateObject("PlayerRoot")->AddComponent<MainPlayerCtl>();
    Steps(1);
  }

  PlayerDataManager& Model() { return GameManager::Instance()->PlayerData(); }
  ItemContainer& Pack() { return *Model().BackPackContainer(); }
  ItemContainer& Equip() { return *Model().EquipPackContainer(); }

  // Builds a loose stack that lies in no container yet. The kind marks which sort of container it
  // is meant for, so Put and Wear pass the kind of their target instead of the default.
  static ItemDataGameData Stack(int id, int count, ITEM_CONTAINER_TYPE kind = ITEM_CONTAINER_TYPE::BACK_PACK) {
    ItemDataGameData stack(kind);
    stack.SetItemId(id);
    stack.SetStackNum(count);
    return stack;
  }
  /// Puts a stack into a container and gives back its slot.
  static std::shared_ptr<ItemDataGameData> Put(ItemContainer& container, int id, int count = 1) {
    ItemDataGameData stack = Stack(id, count, container.ContainerType());
    container.AddItem(stack);
    // Callers need the container's own slot, not the local stack, so it is looked up again by id.
    // Null means that no cell holds the id; with several matches the last one is returned.
    auto slots = container.GetItemByItemId(id);
    return slots.empty() ? nullptr : slots.back();
  }
  /// Fills the back pack with wood until exactly `free` cells are left.
  void LeaveFree(int free) {
    while (Pack().GetContainerEmptyNum() > free) Put(Pack(), kWood, 10);
  }
  /// Wears an item directly, as a saved game would have it.
  void Wear(int id) {
    // Writes the equip cell directly and does not go through EquipItem, so none of its checks for
    // room or its returning of the old item take place. The cap with SubType 0 lands in cell 0,
    // the jacket in cell 1.
    ItemDataGameData stack = Stack(id, 1, ITEM_CONTAINER_TYPE::EQUIP_PACK);
    Equip().SetItemByIndex(stack.GetItemData()->SubType, stack);
  }
  // An empty cell still yields a slot, whose item id reads -1; the tests compare with that value
  // for nothing worn.
  int Worn(EQUIP_PART_TYPE part) { return Equip().GetItemByIndex(static_cast<int>(part))->ItemId(); }
  /// A weapon model as the object factory hands it over.
  WeaponBaseObj* GiveModel(int id) {
    // Calls the loading callback by hand, so a test can give the player a model for an item that
    // is neither equipped nor has a prefab. The record wraps its own single-item stack,
    // unconnected to any container.
    engine::Object* obj = World().CreateObject("Model");
    auto* model = obj->AddComponent<WeaponBaseObj>();
    auto record = std::make_shared<EquipBaseGameData>();
    record->Reset(std::make_shared<ItemDataGameData>(Stack(id, 1)), 0);
    mPlayer->OnLoadWeaponFinished(obj, record);
    return model;
  }

  MainPlayerCtl* mPlayer = nullptr;
};

struct BagCase {
  const char* what;
  int worn;  // bag worn before, 0 for none
  int added;
  int freeCells;  // of the back pack before
  // True when the bag lies in the open box instead of the back pack.
  bool fromBox;
  bool equipped;
  // Change in the pack's cell count. Swapping the six-cell bag for the ten-cell one gives 10 - 6 =
  // 4, and the reverse gives -4.
  int packGrowth;
};

TEST_F(EquipmentTest, ABagResizesTheBackPackWhereverItComesFrom) {
  // Going from ten extra cells to six removes four, so four free cells are enough and three are
  // refused. The returning old bag needs no fifth cell, because it can take the one the new bag
  // leaves. From a box page the old bag goes into the box, but the pack still has to give up its
  // four cells.
  const BagCase cases[] = {
      {"a first bag", 0, kBag6, 20, false, true, 6},
      {"a larger bag", kBag6, kBag10, 20, false, true, 4},
      {"a smaller bag with room", kBag10, kBag6, 4, false, true, -4},
      {"a smaller bag without room", kBag10, kBag6, 3, false, false, 0},
      {"a bag from a box page", 0, kBag6, 20, true, true, 6},
      {"a smaller bag from a box page without room", kBag10, kBag6, 3, true, false, 0},
  };
  for (const BagCase& c : cases) {
    SCOPED_TRACE(c.what);
    Pack().ClearContainer();
    Equip().ClearContainer();
    if (c.worn) Wear(c.worn);
    auto box = std::make_shared<ItemContainer>(16, ITEM_CONTAINER_TYPE::BOX);
    // Set as the open box in every case, so the back pack cases also show that an open box is not
    // resized.
    Model().SetCurBoxContainer(box);
    auto bag = Put(c.fromBox ? *box : Pack(), c.added);
    // Runs after the bag was put down, so in the pack cases the bag's own cell already counts as
    // used.
    LeaveFree(c.freeCells);
    int sizeBefore = Pack().ContainerSize();
    int boxBefore = box->ContainerSize();

    EXPECT_EQ(mPlayer->EquipItem(bag, nullptr), c.equipped);
    // Compared as a difference, so the result does not depend on the size an earlier case left
    // behind.
    EXPECT_EQ(Pack().ContainerSize() - sizeBefore, c.packGrowth);
    // The extra cells belong to the back pack even when the bag came out of a box.
    EXPECT_EQ(box->ContainerSize(), boxBefore);
    // A refused swap must leave the previous bag on.
    EXPECT_EQ(Worn(EQUIP_PART_TYPE::BAG), c.equipped ? c.added : (c.worn ? c.worn : -1));
    if (c.equipped && c.worn) {
      ItemContainer& source = c.fromBox ? *box : Pack();
      EXPECT_EQ(source.GetItemStackNumById(c.worn), 1) << "the old bag goes back where the new one came from";
    }
    if (!c.equipped) {
      EXPECT_EQ((c.fromBox ? *box : Pack()).GetItemStackNumById(c.added), 1);
    }
  }
}

struct TakeOffCase {
  const char* what;
  int freeCells;
  bool isDelete;
  bool done;
};

TEST_F(EquipmentTest, ABagComesOffOnlyWhenItsCellsStacksHaveSomewhereToGo) {
  // Taking off the six-cell bag removes six cells. Put into the pack, the bag needs one more for
  // itself, so 7 free cells work and 6 do not; thrown away, it needs none, so 6 work and 5 do not.
  const TakeOffCase cases[] = {
      {"into the pack with room for its stacks and itself", 7, false, true},
      {"into the pack with room for its stacks only", 6, false, false},
      {"thrown away with room for its stacks", 6, true, true},
      {"thrown away without room for its stacks", 5, true, false},
  };
  for (const TakeOffCase& c : cases) {
    SCOPED_TRACE(c.what);
    Pack().ClearContainer();
    Equip().ClearContainer();
    Put(Pack(), kBag6);
    // Uses EquipItem and not Wear, so that the pack really has the six extra cells that come off
    // again below.
    ASSERT_TRUE(mPlayer->EquipItem(Pack().GetItemByItemId(kBag6)[0], nullptr));
    LeaveFree(c.freeCells);
    int sizeBefore = Pack().ContainerSize();
    int woodBefore = Pack().GetItemStackNumById(kWood);

    auto worn = Equip().GetItemByIndex(static_cast<int>(EQUIP_PART_TYPE::BAG));
    EXPECT_EQ(mPlayer->UnEquipItem(worn, nullptr, c.isDelete), c.done);
    EXPECT_EQ(Pack().ContainerSize(), sizeBefore - (c.done ? 6 : 0));
    EXPECT_EQ(Pack().GetItemStackNumById(kWood), woodBefore) << "no stack is lost";
    EXPECT_EQ(Worn(EQUIP_PART_TYPE::BAG), c.done ? -1 : kBag6);
    // The bag is found in the pack only after a take-off that kept it. When refused it is still
    // worn, when thrown away it is nowhere.
    EXPECT_EQ(Pack().GetItemStackNumById(kBag6), c.done && !c.isDelete ? 1 : 0);
  }
}

TEST_F(EquipmentTest, ABagWhoseTargetCellTheShrinkFilledGoesWhereverThereIsRoom) {
  Put(Pack(), kBag6);
  ASSERT_TRUE(mPlayer->EquipItem(Pack().GetItemByItemId(kBag6)[0], nullptr));
  LeaveFree(0);
  // The pack is full, so these seven cells are the only free ones. The shrink moves the stacks of
  // the six removed cells into them, which leaves one for the bag.
  for (int i = 0; i < 7; ++i) Pack().RemoveItem(i);  // room in front for the bag's six cells and the bag
  int wood = Pack().GetItemStackNumById(kWood);
  // This cell is empty now but is filled by the shrink before the bag is placed, so the bag must
  // not overwrite it.
  auto target = Pack().GetItemByIndex(0);

  auto worn = Equip().GetItemByIndex(static_cast<int>(EQUIP_PART_TYPE::BAG));
  ASSERT_TRUE(mPlayer->UnEquipItem(worn, target, false));
  EXPECT_EQ(Pack().GetItemStackNumById(kWood), wood) << "the stacks moved in front are kept";
  EXPECT_EQ(Pack().GetItemStackNumById(kBag6), 1);
  EXPECT_EQ(Pack().GetItemByIndex(0)->ItemId(), kWood);
}

TEST_F(EquipmentTest, AWeaponReplacesTheWeaponCellsModelNotTheBombInHand) {
  WeaponBaseObj* sword = GiveModel(kSword);
  WeaponBaseObj* bomb = GiveModel(kBomb);
  // A Ref turns false once its object is destroyed, while the raw pointers would dangle after the
  // step below.
  engine::Ref<WeaponBaseObj> swordRef = sword, bombRef = bomb;
  mPlayer->SetWeaponTypeState(PLAYER_WEAPONTYPE_STATE::BOMB);
  ASSERT_EQ(mPlayer->CurWeaponObj(), bomb);

  auto knife = std::make_shared<EquipBaseGameData>();
  knife->Reset(std::make_shared<ItemDataGameData>(Stack(kKnife, 1)), 0);
  // The knife belongs to the weapon cell, so only the sword's model may go. The bomb in hand comes
  // from another cell and must stay in hand with its state.
  mPlayer->EquipWeapon(knife);
  Steps(1);
  EXPECT_FALSE(swordRef) << "the old cold weapon model is gone";
  EXPECT_TRUE(bombRef);
  EXPECT_EQ(mPlayer->CurWeaponObj(), bomb);
  EXPECT_EQ(mPlayer->CurWeaponTypeState(), PLAYER_WEAPONTYPE_STATE::BOMB);
}

TEST_F(EquipmentTest, WeaponStatesSwapBackAndFallBackToBareHandsWithoutTheirModel) {
  mPlayer->SetWeaponTypeState(PLAYER_WEAPONTYPE_STATE::RIFLE);
  EXPECT_EQ(mPlayer->CurWeaponTypeState(), PLAYER_WEAPONTYPE_STATE::FREE) << "no rifle model: bare hands";

  WeaponBaseObj* bomb = GiveModel(kBomb);
  mPlayer->SetWeaponTypeState(PLAYER_WEAPONTYPE_STATE::BOMB);
  EXPECT_EQ(mPlayer->CurWeaponObj(), bomb);
  // Swaps the current state with the one before: first from BOMB to FREE, then, on the next call,
  // back to BOMB.
  mPlayer->SetPreWeaponType();
  EXPECT_EQ(mPlayer->CurWeaponTypeState(), PLAYER_WEAPONTYPE_STATE::FREE);
  EXPECT_EQ(mPlayer->CurWeaponObj(), nullptr);
  EXPECT_FALSE(bomb->GetObject().ActiveSelf()) << "put away, hidden";
  mPlayer->SetPreWeaponType();
  EXPECT_EQ(mPlayer->CurWeaponTypeState(), PLAYER_WEAPONTYPE_STATE::BOMB);
  EXPECT_TRUE(bomb->GetObject().ActiveSelf());

  World().Destroy(&bomb->GetObject());
  Steps(1);
  // Leaves BOMB as the state to swap back to, although its model no longer exists. The swap has to
  // notice this and end in FREE.
  mPlayer->SetWeaponTypeState(PLAYER_WEAPONTYPE_STATE::FREE);
  mPlayer->SetPreWeaponType();
  EXPECT_EQ(mPlayer->CurWeaponTypeState(), PLAYER_WEAPONTYPE_STATE::FREE) << "the bomb's model is gone";
}

TEST_F(EquipmentTest, ReplacingTheQuickUseItemPutsAHeldBombAwayFirst) {
  ASSERT_TRUE(mPlayer->EquipItem(Put(Pack(), kBomb, 3), nullptr));
  engine::Ref<WeaponBaseObj> bomb = GiveModel(kBomb);
  mPlayer->SetWeaponTypeState(PLAYER_WEAPONTYPE_STATE::BOMB);
  ASSERT_EQ(mPlayer->CurWeaponTypeState(), PLAYER_WEAPONTYPE_STATE::BOMB);

  // The bomb's model goes with its cell, so the player must leave the BOMB state too, or it would
  // hold a weapon that no longer exists. The whole stack of three returns to the pack.
  ASSERT_TRUE(mPlayer->EquipItem(Put(Pack(), kPotion, 2), nullptr));
  Steps(1);
  EXPECT_EQ(mPlayer->CurWeaponTypeState(), PLAYER_WEAPONTYPE_STATE::FREE);
  EXPECT_FALSE(bomb);
  EXPECT_EQ(mPlayer->CurWeaponObj(), nullptr);
  EXPECT_EQ(Worn(EQUIP_PART_TYPE::ITEM), kPotion);
  EXPECT_EQ(Pack().GetItemStackNumById(kBomb), 3);
}

struct SavedWeaponCase {
  const char* what;
  int worn;  // 0 for an empty weapon cell
  PLAYER_WEAPONTYPE_STATE state;
  // At most one is true. A cold weapon is in hand while the state stays FREE; a gun brings a state
  // of its own.
  bool coldInHand, gunInHand;
};

TEST_F(EquipmentTest, TheSavedWeaponIsArmedWhenThePlayerIsMade) {
  const SavedWeaponCase cases[] = {
      {"an empty weapon cell", 0, PLAYER_WEAPONTYPE_STATE::FREE, false, false},
      {"a cold weapon", kSword, PLAYER_WEAPONTYPE_STATE::FREE, true, false},
      {"a shotgun", kShotgun, PLAYER_WEAPONTYPE_STATE::SHOTGUN, false, true},
  };
  for (const SavedWeaponCase& c : cases) {
    SCOPED_TRACE(c.what);
    Equip().ClearContainer();
    if (c.worn) Wear(c.worn);
    // Each case makes a new player, since the saved weapon is read as the component is added. The
    // checks follow without a step, so the arming has to be finished by then.
    auto* player = World().CreateObject("PlayerRoot")->AddComponent<MainPlayerCtl>();
    EXPECT_EQ(player->CurWeaponTypeState(), c.state);
    EXPECT_EQ(player->CurWeaponObj() != nullptr, c.coldInHand || c.gunInHand);
    EXPECT_EQ(player->CurColdWeaponObj() != nullptr, c.coldInHand);
    if (c.gunInHand) {
      ASSERT_NE(player->CurGunWeaponObj(), nullptr);
      EXPECT_EQ(player->CurWeaponObj(), player->CurGunWeaponObj());
      EXPECT_TRUE(player->CurGunWeaponObj()->GetObject().ActiveSelf());
      EXPECT_EQ(player->CurGunWeaponObj()->CurBullet(), 8) << "a full magazine";
      EXPECT_EQ(player->CurFightingState(), PLAYER_FIGHTING_STATE::AIM);
    }
  }
}

TEST_F(EquipmentTest, AGunTakenInHandKeepsItsModelForTheSameTemplateAndGoesWhenTakenOff) {
  ASSERT_TRUE(mPlayer->EquipItem(Put(Pack(), kShotgun), nullptr));
  EXPECT_EQ(mPlayer->CurWeaponTypeState(), PLAYER_WEAPONTYPE_STATE::SHOTGUN);
  // Held as a Ref, so the last part of the test can see that the model is destroyed.
  engine::Ref<WeaponGunObj> gun = mPlayer->CurGunWeaponObj();
  ASSERT_TRUE(gun);
  auto firstRecord = gun->WeaponData();

  ASSERT_TRUE(mPlayer->EquipItem(Put(Pack(), kShotgun), nullptr));  // a second shotgun over the first
  Steps(1);
  EXPECT_EQ(mPlayer->CurGunWeaponObj(), gun.Get()) << "the same model";
  EXPECT_NE(gun->WeaponData(), firstRecord) << "with the new stack's record";
  EXPECT_EQ(Pack().GetItemStackNumById(kShotgun), 1) << "the first went back into the pack";

  ASSERT_TRUE(mPlayer->UnEquipItem(Equip().GetItemByIndex(static_cast<int>(EQUIP_PART_TYPE::WEAPON)), nullptr, false));
  Steps(1);
  EXPECT_FALSE(gun);
  EXPECT_EQ(mPlayer->CurWeaponTypeState(), PLAYER_WEAPONTYPE_STATE::FREE);
  EXPECT_EQ(mPlayer->CurWeaponObj(), nullptr);
  // One shotgun came back with the swap and one with the take-off. They do not stack, so they fill
  // two cells.
  EXPECT_EQ(Pack().GetItemStackNumById(kShotgun), 2);
}

TEST_F(EquipmentTest, TheTargetTheMapOffersIsCircled) {
  auto* circle = World().CreateObject("SelectCircle")->AddComponent<SelectCircle>();
  auto* other = World().CreateObject("Other")->AddComponent<MainPlayerCtl>();  // any object of the map
  mPlayer->UpdatePreSelectTarget(other);
  EXPECT_EQ(mPlayer->PreSelectTarget(), other);
  EXPECT_EQ(circle->TargetObj(), other);
  // Null clears the circle as well, which would otherwise stay on the last target.
  mPlayer->UpdatePreSelectTarget(nullptr);
  EXPECT_EQ(mPlayer->PreSelectTarget(), nullptr);
  EXPECT_EQ(circle->TargetObj(), nullptr);
}

TEST_F(EquipmentTest, AFullPushWhileAimingRunsUnlessFireIsHeldOrTheLastRunJustEnded) {
  auto* input = mPlayer->GetObject().AddComponent<MainPlayerInputCtl>();
  ASSERT_TRUE(mPlayer->EquipItem(Put(Pack(), kShotgun), nullptr));
  ASSERT_EQ(mPlayer->CurFightingState(), PLAYER_FIGHTING_STATE::AIM);
  Steps(1);
  // Sets the pressed flag together with the axis, so a value of 0 stands for a finger lifted off
  // the stick.
  auto stick = [&](float vertical) {
    input->SetIsJoyStickPress(vertical != 0.0f);
    input->SetVerticalRaw(vertical);
  };

  input->OnPressFire(true);
  stick(1.0f);
  Steps(2);
  EXPECT_FALSE(mPlayer->IsForceForwardRun()) << "fire held";
  input->OnPressFire(false);
  stick(0.0f);
  // At 60 steps a second, 30 steps are half a second; one more gets past the hold-off.
  Steps(31);  // every shot holds the run off for half a second
  stick(0.8f);
  Steps(2);
  EXPECT_FALSE(mPlayer->IsForceForwardRun()) << "not pushed far enough";
  stick(1.0f);
  Steps(2);
  EXPECT_TRUE(mPlayer->IsForceForwardRun());

  stick(0.0f);
  Steps(2);
  EXPECT_FALSE(mPlayer->IsForceForwardRun()) << "let go: the run ends";
  stick(1.0f);
  // With the two steps before, about 12 frames or 0.2 s have passed since the run ended. The 30
  // steps that follow bring it to about 0.7 s, past the half second.
  Steps(10);
  EXPECT_FALSE(mPlayer->IsForceForwardRun()) << "within half a second of its end";
  Steps(30);
  EXPECT_TRUE(mPlayer->IsForceForwardRun());
}

TEST_F(EquipmentTest, TheTutorialCallbackRunsOnceAndOnlyForTheCurrentStep) {
  int calls = 0;
  // Starts as true, so the later check proves that the callback was given false.
  bool delayed = true;
  mPlayer->RegisterTutorialEvent([&](bool needDelay) {
    ++calls;
    delayed = needDelay;
  });
  TutorialManager::CurStep() = TUTORIAL_STEP::WAIT_BOX_OPEN;
  mPlayer->CheckTutorialEvent(TUTORIAL_STEP::WAIT_COLLECT_TREE);
  EXPECT_EQ(calls, 0);
  mPlayer->CheckTutorialEvent(TUTORIAL_STEP::WAIT_BOX_OPEN);
  mPlayer->CheckTutorialEvent(TUTORIAL_STEP::WAIT_BOX_OPEN);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(delayed);
  // The step is shared by the whole program and would carry over into other tests.
  TutorialManager::CurStep() = TUTORIAL_STEP::INVALID;
}

TEST_F(EquipmentTest, EveryHitWearsTheArmourAndThrowsAwayAWornOutPieceButNotOnceDead) {
  Wear(kCap);
  Wear(kJacket);
  auto cap = Equip().GetItemByIndex(static_cast<int>(EQUIP_PART_TYPE::HEAD));
  auto jacket = Equip().GetItemByIndex(static_cast<int>(EQUIP_PART_TYPE::BODY));
  // A hit takes one point from each piece worn: the cap goes from 40 to 39, the jacket from 1 to
  // 0, which wears it out.
  cap->SetEndurance(40);
  jacket->SetEndurance(1);
  mPlayer->ChangeHpDamage(10, 0);
  EXPECT_EQ(cap->Endurance(), 39);
  EXPECT_EQ(Worn(EQUIP_PART_TYPE::BODY), -1) << "worn out: gone, not back in the pack";
  EXPECT_TRUE(Pack().GetItemByItemId(kJacket).empty());
  // The cap would drop to 38 if a hit on a dead player still counted.
  mPlayer->IsDie = true;
  mPlayer->ChangeHpDamage(10, 0);
  EXPECT_EQ(cap->Endurance(), 39);
}

}  // namespace
