/*
 * Drives a real player controller through melee swings, gunshots, reloads and bomb throws in a
 * small world, and checks who was hit, what wore out and which state follows. The fixture writes
 * its own item and weapon tables, starts the game manager and creates the player. A test then arms
 * the player, places NPCs that count their hits, presses or releases fire and lets frames run.
 * Wear is tracked in two places, the record held by the weapon model and the equipment cell that
 * is saved, and several tests compare the two. Clip-end callbacks such as OnReloadFinished are
 * called by hand.
 */
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/characters/CharacterRootCtl.h"
#include "game/characters/combat/CombatComponents.h"
#include "game/characters/combat/FireTargetLogic.h"
#include "game/characters/combat/MuzzleFlash.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/combat/WeaponBaseObj.h"
#include "game/characters/combat/WeaponGunObj.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameEnums.h"
#include "game/core/GameManager.h"
#include "game/core/tables/ItemData.h"
#include "game/state/AttributeGameData.h"
#include "game/state/EquipBaseGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/world/GameSceneManager.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::Vec3;

constexpr int kSword = 100012;    // cold weapon: interval 0.3 s, sector 90°, 3 m
constexpr int kPistol = 100021;   // one pellet, spread 2° to 10°, walk speed 2 m/s
constexpr int kShotgun = 100020;  // five pellets, no spread, 8 rounds
constexpr int kBomb = 100030;     // stacks of 5
// Differs from the Atk column of the weapons (20, 30, 30 and 80), so a hit noted with 17 shows
// that the damage came from the player's attributes and not from the weapon's row.
constexpr int kPlayerAtk = 17;

/// An NPC that only notes the hits it takes.
class Dummy : public CharacterRootCtl {
 public:
  Dummy() { mObjType = OBJ_TYPE::NPC; }
  // The base class is not called, so a hit takes no health here and the same dummy can count one
  // blow after another.
  void ChangeHpDamage(int atk, int /*param*/) override {
    ++Hits;
    LastAtk = atk;
  }
  int Hits = 0;
  int LastAtk = -1;
};

class PlayerCombatTest : public testing_support::EngineFixture {
 protected:
  // The order matters: the tables are on disk before the GameManager object is created, and a
  // frame runs before Instance() is used. The scene manager is in place before the player exists,
  // and the player gets a frame before its attributes are touched.
  void SetUp() override {
    EngineFixture::SetUp();
    engine::RegisterPhysicsComponents();
    mPhysics = std::make_unique<engine::PhysicsWorld>(*mEngine);
    WriteContent("Data/ItemData.csv",
                 "*,ID,MinLevel,ItemType,SubType,Stack\n*,100012,1,0,4,1\n*,100020,1,0,4,1\n*,100021,1,0,4,1\n"
                 "*,100030,1,0,5,5\n");
    // Intervals, angles, distances and speeds are in tenths: the sword's 3, 900 and 30 are 0.3 s,
    // 90° and 3 m, and the pistol's 20 and 100 are its 2° to 10° spread. Both guns have interval
    // 0, so a test may fire again without waiting.
    WriteContent("Data/EquipData.csv",
                 "*,ID,WeaponType,Endurance,Atk,HeavyAtk,BulletNum,ShotBulletNum,AttackInterval,AtkAngleMin,"
                 "AtkAngleMax,AtkDis,WalkSpeed,RecoilAngle,RecoilAngleMax,ExploreTime,PrefabName\n"
                 "*,100012,0,50,20,0,0,1,3,900,900,30,20,0,0,0,Sword\n"
                 "*,100020,3,200,30,0,8,5,0,0,0,500,20,50,200,0,Shotgun\n"
                 "*,100021,1,200,30,0,12,1,0,20,100,500,20,10,50,0,Pistol\n"
                 "*,100030,4,1,80,60,0,1,0,0,0,40,20,0,0,20,Bomb\n");
    WriteContent("Data/TextData.csv", "*,ID,English_Text\n*,1001,Reloading\n");
    WriteContent("Data/ExpData.csv", "*,ID,Exp\n*,1,100\n");
    RegisterCombatComponents();
    Steps(1);
    World().CreateObject("GameManager")->AddComponent<GameManager>();
    Steps(1);
    mMap = std::make_shared<GameSceneManager>();
    GameManager::Instance()->SetCurSceneManager(mMap);
    mPlayer = World().CreateObject("PlayerRoot")->AddComponent<MainPlayerCtl>();
    Steps(1);
    mPlayer->GetAttributeGameData()->SetCurAtk(kPlayerAtk);
    // Set by hand because the fixture builds no floor; a player in the air would get the widest
    // spread and a fully open crosshair.
    mPlayer->mIsGrounded = true;
  }
  // Tears down in reverse: the objects with their colliders go first, then the physics world, and
  // last the engine it was built on.
  void TearDown() override {
    World().Clear();
    mPhysics.reset();
    EngineFixture::TearDown();
  }

  ItemContainer& Equip() { return *GameManager::Instance()->PlayerData().EquipPackContainer(); }
  std::shared_ptr<ItemDataGameData> Cell(EQUIP_PART_TYPE part) {
    return Equip().GetItemByIndex(static_cast<int>(part));
  }

  /// Wears an item as a saved game would, and hands the player its model with a record copied from the cell.
  template <class Model = WeaponBaseObj>
  Model* Arm(int id, int count = 1, int endurance = 100) {
    ItemDataGameData stack(ITEM_CONTAINER_TYPE::EQUIP_PACK);
    stack.SetItemId(id);
    stack.SetStackNum(count);
    stack.SetEndurance(endurance);
    // The item's SubType is the cell index, so the sword and both guns share cell 4 and arming one
    // replaces another there. The bomb goes to cell 5 and can be worn beside any of them.
    Equip().SetItemByIndex(stack.GetItemData()->SubType, stack);
    engine::Object* obj = World().CreateObject("Model");
    auto* model = obj->AddComponent<Model>();
    auto record = std::make_shared<EquipBaseGameData>();
    // The record gets its own copy of the item, not the cell's pointer. Wear on the model
    // therefore doesn't show in the cell unless the player code writes it there too, which is what
    // the endurance checks rely on.
    record->Reset(std::make_shared<ItemDataGameData>(*Equip().GetItemByIndex(stack.GetItemData()->SubType)), 0);
    mPlayer->OnLoadWeaponFinished(obj, record);
    return model;
  }

  Dummy* Npc(const Vec3& pos) {
    engine::Object* object = World().CreateObject("Zombie");
    object->SetPosition(pos);
    object->SetLayer(static_cast<int>(LAYER_DEFINE::NPC));
    auto* npc = object->AddComponent<Dummy>();
    // The list holds plain pointers, so a test that destroys an NPC midway must take it off the
    // list first.
    mMap->CurSceneNpcList.push_back(npc);
    return npc;
  }

  // Rounds down and adds a frame, so slightly more than the asked time passes and a deadline at
  // exactly s is behind us.
  void Seconds(float s) { Steps(static_cast<int>(s / engine::Time::kStep) + 1); }

  std::unique_ptr<engine::PhysicsWorld> mPhysics;
  std::shared_ptr<GameSceneManager> mMap;
  MainPlayerCtl* mPlayer = nullptr;
};

TEST_F(PlayerCombatTest, AMeleePressSwingsWithinTwoMetresAndWalksToAFartherNpcFirst) {
  struct Case {
    float distance;
    bool walks;
  };
  // Both distances lie within the sword's 3 m reach, so 2.5 m shows that the walk is decided by
  // the 2 m limit and not by the reach. The walking case comes last because z is the distance only
  // while the player stands at the origin.
  for (Case c : {Case{1.9f, false}, Case{2.5f, true}}) {
    SCOPED_TRACE(c.distance);
    Arm(kSword);
    mPlayer->SetWeaponTypeState(PLAYER_WEAPONTYPE_STATE::FREE);
    Dummy* npc = Npc({0, 0, c.distance});
    mPlayer->UpdatePreSelectTarget(npc);
    mPlayer->Fire(true);
    EXPECT_EQ(mPlayer->IsAutoMoving(), c.walks);
    EXPECT_EQ(mPlayer->CurFightingState(),
              c.walks ? PLAYER_FIGHTING_STATE::IDLE : PLAYER_FIGHTING_STATE::COMBO_ATTACK_1);
    Seconds(0.7f);
    EXPECT_EQ(npc->Hits, c.walks ? 0 : 1);
    if (!c.walks) {
      EXPECT_EQ(npc->LastAtk, kPlayerAtk);
      EXPECT_EQ(mPlayer->CurFightingState(), PLAYER_FIGHTING_STATE::IDLE);
    }
    mPlayer->StopMove();
    mMap->CurSceneNpcList.clear();
    World().Destroy(&npc->GetObject());
    // Longer than the sword's 0.3 s interval, so the next case's press is not held back by this
    // swing.
    Seconds(0.5f);
  }
}

TEST_F(PlayerCombatTest, ASwingsLateHitWearsTheWeaponCellEvenWithABombInHandByThen) {
  WeaponBaseObj* sword = Arm(kSword, 1, 60);
  Arm(kBomb, 3);
  mPlayer->SetWeaponTypeState(PLAYER_WEAPONTYPE_STATE::FREE);
  ASSERT_EQ(mPlayer->CurWeaponObj(), sword);
  Dummy* npc = Npc({0, 0, 1.0f});
  mPlayer->UpdatePreSelectTarget(npc);
  mPlayer->Fire(true);
  mPlayer->Fire(false);
  // The swing has started but its blow has not landed, so the hit arrives with the bomb as the
  // current weapon. The wear must still go to the sword that swung: 60 becomes 59 in its record
  // and in its cell.
  mPlayer->SetWeaponTypeState(PLAYER_WEAPONTYPE_STATE::BOMB);
  ASSERT_NE(mPlayer->CurWeaponObj(), sword);
  Seconds(0.5f);
  EXPECT_EQ(npc->Hits, 1) << "listed once though it stands in the sector and is the chosen one";
  EXPECT_EQ(sword->WeaponData()->CurEndurance(), 59);
  EXPECT_EQ(Cell(EQUIP_PART_TYPE::WEAPON)->Endurance(), 59);
  EXPECT_EQ(Cell(EQUIP_PART_TYPE::ITEM)->Endurance(), 100) << "the bomb in hand is not worn";
}

TEST_F(PlayerCombatTest, ShotgunPelletsEachHitButWearTheGunOnceAndAMissWearsOnlyTheModel) {
  engine::Object* eye = World().CreateObject("MainCamera");
  eye->SetPosition({0, 1.5f, 0});
  mPlayer->mMainCamera = eye->AddComponent<engine::Camera>();
  auto* gun = Arm<WeaponGunObj>(kShotgun, 1, 100);
  mPlayer->SetWeaponTypeState(PLAYER_WEAPONTYPE_STATE::SHOTGUN);
  ASSERT_EQ(mPlayer->CurWeaponObj(), gun);
  gun->SetCurBullet(8);
  Dummy* npc = Npc({0, 1.5f, 10.0f});
  // Pellets need a collider to strike, unlike the sword, which hits dummies that have none. The
  // frame after it lets physics take the box in before the shot.
  npc->GetObject().AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
  Steps(1);

  mPlayer->Fire(true);
  // One press fires five pellets: five hits, but one point of wear (100 to 99) and one round (8 to
  // 7).
  EXPECT_EQ(npc->Hits, 5);
  EXPECT_EQ(gun->WeaponData()->CurEndurance(), 99);
  EXPECT_EQ(Cell(EQUIP_PART_TYPE::WEAPON)->Endurance(), 99);
  EXPECT_EQ(gun->CurBullet(), 7);
  EXPECT_GT(mPlayer->CurRecoilAngle(), 0.0f);

  mPlayer->Fire(false);
  npc->GetObject().SetPosition({40, 1.5f, 0});  // out of the line of fire
  Steps(1);
  mPlayer->Fire(true);
  EXPECT_EQ(npc->Hits, 5);
  EXPECT_EQ(gun->WeaponData()->CurEndurance(), 98) << "a miss wears the model's record";
  EXPECT_EQ(Cell(EQUIP_PART_TYPE::WEAPON)->Endurance(), 99) << "but not the saved cell";
}

TEST_F(PlayerCombatTest, ACameraLookingDownOnThePlayerStillShootsAndThrowsStraightAhead) {
  // Behind and above, looking steeply down past the player's back into the ground a few metres ahead.
  engine::Object* eye = World().CreateObject("MainCamera");
  eye->SetPosition({0, 6.0f, -8.0f});
  // The view falls 6 m over 10 m forward, so from z = -8 it meets height 0 at z = 2, far short of
  // the NPC at z = 12. A shot that followed the camera would end in the ground.
  eye->SetRotation(engine::LookRotation(glm::normalize(Vec3(0, -6.0f, 10.0f))));
  mPlayer->mMainCamera = eye->AddComponent<engine::Camera>();
  auto* gun = Arm<WeaponGunObj>(kPistol, 1, 100);
  mPlayer->SetWeaponTypeState(PLAYER_WEAPONTYPE_STATE::PISTOL);
  ASSERT_EQ(mPlayer->CurWeaponObj(), gun);
  gun->SetCurBullet(12);
  Dummy* npc = Npc({0, 1.0f, 12.0f});
  npc->GetObject().AddComponent<engine::BoxCollider>()->SetSize({1, 2, 1});
  Steps(1);

  auto [from, ahead] = mPlayer->GunAimLine();
  EXPECT_NEAR(ahead.y, 0.0f, 1e-5f);
  EXPECT_NEAR(ahead.z, 1.0f, 1e-5f);
  EXPECT_GT(from.y, 1.0f) << "from the shoulder, not the feet";
  mPlayer->Fire(true);
  EXPECT_EQ(npc->Hits, 1) << "a zombie standing 12 m ahead is hit";

  mPlayer->BombRightDis = 0.0f;
  Vec3 throwDir = mPlayer->BombThrowDirection();
  EXPECT_NEAR(throwDir.y, 0.0f, 1e-5f) << "the throw does not follow the camera into the ground";
  EXPECT_NEAR(throwDir.z, 1.0f, 1e-5f);
}

TEST_F(PlayerCombatTest, ReloadingNeedsAGunInHand) {
  auto* gun = Arm<WeaponGunObj>(kShotgun);
  Arm(kBomb, 3);
  mPlayer->SetWeaponTypeState(PLAYER_WEAPONTYPE_STATE::BOMB);
  // With the bomb in hand the call must be ignored, although a shotgun model was loaded before.
  mPlayer->Reload();
  EXPECT_NE(mPlayer->CurFightingState(), PLAYER_FIGHTING_STATE::RELOAD);
  mPlayer->SetWeaponTypeState(PLAYER_WEAPONTYPE_STATE::SHOTGUN);
  ASSERT_EQ(mPlayer->CurWeaponObj(), gun);
  gun->SetCurBullet(0);
  mPlayer->Fire(true);
  EXPECT_EQ(mPlayer->CurFightingState(), PLAYER_FIGHTING_STATE::RELOAD) << "an empty magazine reloads";
  mPlayer->OnReloadFinished();
  EXPECT_EQ(gun->CurBullet(), 8);
  EXPECT_EQ(mPlayer->CurFightingState(), PLAYER_FIGHTING_STATE::AIM);
}

TEST_F(PlayerCombatTest, TheSpreadGrowsFromHalfTheLeastToHalfTheWidestAngle) {
  EXPECT_EQ(mPlayer->GetCurGunFireDifAngle(), 0.0f) << "bare hands";
  Arm<WeaponGunObj>(kPistol);
  mPlayer->SetWeaponTypeState(PLAYER_WEAPONTYPE_STATE::PISTOL);
  struct Case {
    bool grounded;
    float speed, recoil, spread;
  };
  // Half of 2° to 10° gives a range of 1° to 5°. Speed 1 is half the 2 m/s walk and recoil 2.5 is
  // half the 5° maximum, so each gives 1 + 0.5 * 4 = 3. Speed 4 is twice the walk and stops at 5,
  // the same as being in the air.
  for (Case c : {Case{true, 0, 0, 1.0f}, Case{false, 0, 0, 5.0f}, Case{true, 1.0f, 0, 3.0f}, Case{true, 0, 2.5f, 3.0f},
                 Case{true, 4.0f, 0, 5.0f}}) {
    // No frame runs between setting these fields and reading the spread, since an update could
    // change them; the recoil, for one, decays.
    mPlayer->mIsGrounded = c.grounded;
    mPlayer->mCurSpeed = c.speed;
    mPlayer->mCurRecoilAngle = c.recoil;
    EXPECT_NEAR(mPlayer->GetCurGunFireDifAngle(), c.spread, 1e-4f) << c.grounded << " " << c.speed << " " << c.recoil;
  }
}

TEST_F(PlayerCombatTest, ABombThrowsAtATenthsLaterForATapAtReleaseForALongHoldAndTheLastReturnsToBareHands) {
  Arm(kBomb, 2);
  mPlayer->SetWeaponTypeState(PLAYER_WEAPONTYPE_STATE::BOMB);
  ASSERT_EQ(mPlayer->CurWeaponTypeState(), PLAYER_WEAPONTYPE_STATE::BOMB);
  // The last blow's targets stay listed; the hold must drop them.
  Dummy* npc = Npc({0, 0, 1.0f});
  // Planted as a leftover of an earlier blow. If the hold kept it, the end of the throw would
  // strike this NPC and the zero hits below would fail.
  mPlayer->mFireTarget.emplace_back(npc);

  mPlayer->Fire(true);
  ASSERT_EQ(mPlayer->CurFightingState(), PLAYER_FIGHTING_STATE::ATTACK_HOLD);
  Seconds(0.1f);
  // Released 0.1 s after the press, before the 0.3 s throw point, so the state changes at once but
  // the stack stays at 2. The next 0.25 s carries the time past 0.3 s and the bomb leaves.
  mPlayer->Fire(false);
  EXPECT_EQ(mPlayer->CurFightingState(), PLAYER_FIGHTING_STATE::HEAVY_ATTACK);
  EXPECT_EQ(Cell(EQUIP_PART_TYPE::ITEM)->StackNum(), 2);
  Seconds(0.25f);
  EXPECT_EQ(Cell(EQUIP_PART_TYPE::ITEM)->StackNum(), 1) << "a tap throws 0.3 s after the press";
  mPlayer->HeavyAttackShootFinished();
  EXPECT_EQ(npc->Hits, 0) << "the throw's end strikes nobody";
  EXPECT_EQ(mPlayer->CurFightingState(), PLAYER_FIGHTING_STATE::IDLE);

  mPlayer->Fire(true);
  EXPECT_NE(mPlayer->CurFightingState(), PLAYER_FIGHTING_STATE::ATTACK_HOLD) << "within 2 s of the last";
  mPlayer->Fire(false);
  Seconds(2.0f);
  mPlayer->Fire(true);
  ASSERT_EQ(mPlayer->CurFightingState(), PLAYER_FIGHTING_STATE::ATTACK_HOLD);
  // Well past the 0.3 s throw point, so the release has nothing left to wait for and the cell is
  // checked with no frame in between. Dropping the empty bomb and returning to bare hands takes
  // one more frame.
  Seconds(1.2f);
  mPlayer->Fire(false);
  EXPECT_TRUE(Cell(EQUIP_PART_TYPE::ITEM)->IsEmpty()) << "a long hold throws at release";
  Steps(1);
  EXPECT_EQ(mPlayer->CurWeaponTypeState(), PLAYER_WEAPONTYPE_STATE::FREE);
  EXPECT_EQ(mPlayer->CurBombObj(), nullptr);
  EXPECT_EQ(mPlayer->CurWeaponObj(), nullptr);
}

}  // namespace

namespace {

TEST_F(PlayerCombatTest, TheCrosshairOpensFullyInTheAirByTheRecoilShareStandingAndClosesWithBareHands) {
  // The crosshair is handed no player of its own, so the player has to be registered here before
  // its first frame.
  ObjManager::SetMainPlayer(mPlayer);
  engine::Object* hud = World().CreateObject("Crosshair");
  auto* cross = hud->AddComponent<FireTargetLogic>();
  cross->MaxDis = 40;
  cross->Up = World().CreateObject("Up", hud);
  cross->Right = World().CreateObject("Right", hud);
  // Starts off centre on both axes, so the checks for zero prove that the crosshair moved it,
  // including the sideways mark's y.
  cross->Right->SetLocalPosition({10, 5, 0});
  auto settle = [&] { Steps(20); };

  settle();
  EXPECT_NEAR(glm::length(cross->Right->LocalPosition()), 0.0f, 1e-3f) << "bare hands";
  mPlayer->mIsGrounded = false;
  settle();
  EXPECT_NEAR(cross->Up->LocalPosition().y, 40.0f, 1e-3f) << "in the air";
  EXPECT_NEAR(cross->Right->LocalPosition().x, 40.0f, 1e-3f);
  EXPECT_NEAR(cross->Right->LocalPosition().y, 0.0f, 1e-3f);

  mPlayer->mIsGrounded = true;
  Arm<WeaponGunObj>(kPistol);
  mPlayer->SetWeaponTypeState(PLAYER_WEAPONTYPE_STATE::PISTOL);
  mPlayer->mCurSpeed = 0.0f;
  mPlayer->mCurRecoilAngle = 2.5f;  // half the pistol's widest kick; it decays as the frames run
  // A single frame, because the target is checked and not the eased marks. Half the widest kick
  // would open it to 0.5 * 40 = 20, and the decay can only bring it lower, hence a range instead
  // of an exact value.
  Steps(1);
  EXPECT_GT(cross->targetPos, 0.0f);
  EXPECT_LT(cross->targetPos, 20.0f + 1e-3f);
}

TEST_F(PlayerCombatTest, TheMuzzleFlashFlickersButKeepsItsLastLookWhilePaused) {
  engine::Object* flashObject = World().CreateObject("Flash");
  auto* flash = flashObject->AddComponent<MuzzleFlash>();
  flash->angle = engine::Vec2(10.0f, 20.0f);
  Steps(1);
  float scale = flashObject->LocalScale().x;
  EXPECT_GE(scale, 0.5f);
  EXPECT_LE(scale, 1.5f);
  EXPECT_NEAR(engine::QuatToEuler(flashObject->LocalRotation()).x, 10.0f, 0.01f);
  // The time scale is static and outlives the flash object, so it is set back to 1 at the end.
  // Exact equality is meant here: a paused flash must not be rolled again, not even to a close
  // value.
  engine::Time::SetTimeScale(0.0f);
  engine::Quat turn = flashObject->LocalRotation();
  Steps(5);
  EXPECT_EQ(flashObject->LocalScale().x, scale);
  EXPECT_EQ(flashObject->LocalRotation(), turn);
  engine::Time::SetTimeScale(1.0f);
}

}  // namespace
