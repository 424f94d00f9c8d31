/*
 * Tests the bullet pool and what it hands out: effects, traps, bombs and stones, along with the
 * gun's muzzle flash and the aim line. Templates are written to a content folder, the pool loads
 * them in its first frame, and a test then takes an element, resets it with a place, range, fuse
 * or speed, and steps the world while watching its state. Blasts reach NPCs through the scene
 * manager's list held by the game manager, so tests with blasts set up a map first. Time is
 * counted in frames of a sixtieth of a second.
 */
#include "engine/object/Object.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/RenderComponents.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Loader.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "game/characters/CharacterRootCtl.h"
#include "game/characters/combat/BallisticEffect.h"
#include "game/characters/combat/BulletPool.h"
#include "game/characters/combat/CombatComponents.h"
#include "game/characters/combat/FireBombObj.h"
#include "game/characters/combat/MissileObj.h"
#include "game/characters/combat/PlayerBombObj.h"
#include "game/characters/combat/TrapObj.h"
#include "game/characters/combat/WeaponGunObj.h"
#include "game/core/GameEnums.h"
#include "game/core/GameManager.h"
#include "game/world/GameSceneManager.h"
#include "tests/game/core/LogCapture.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

using engine::Object;
using engine::Vec3;

// Both the trap's search for ground and the aim line are tested against boxes on this layer.
constexpr int kFloorLayer = 9;

/// An NPC that only notes the hits it takes.
class HitDummy : public CharacterRootCtl {
 public:
  // Counts a hit even when IsDie is set, so a count of 0 on a dead NPC proves that the attacker
  // skipped it. It touches no health, so the dummy needs no attribute data.
  void ChangeHpDamage(int atk, int param) override {
    ++Hits;
    LastAtk = atk;
    LastParam = param;
  }
  int Hits = 0;
  int LastAtk = -1;
  int LastParam = -1;
};

// PlayOnStart is off, so an effect seen playing was started by the pool. At a rate of 50, five
// frames are enough for a few particles.
const char* kParticles = R"({"type": "ParticleSystem", "PlayOnStart": false, "Rate": 50, "Loop": true})";

// Pastes the parts in as they are: components is the inside of a list without its brackets, while
// children must bring its own.
std::string Template(const std::string& name, const std::string& components, const std::string& children = "[]") {
  return R"({"object": {"name": ")" + name + R"(", "components": [)" + components + R"(], "children": )" + children +
         "}}";
}

class CombatPiecesTest : public testing_support::EngineFixture {
 protected:
  // The component types must be registered before a pool loads templates, since the templates name
  // them as text.
  void SetUp() override {
    EngineFixture::SetUp();
    engine::RegisterParticleComponents();
    engine::RegisterPhysicsComponents();
    RegisterCombatComponents();
    mPhysics = std::make_unique<engine::PhysicsWorld>(*mEngine);
    Steps(1);  // latches the clocks
    // Keeps saved settings inside the fixture's folder.
    mPrefs = std::make_unique<engine::Prefs>((mFolder / "user").string());
  }
  void TearDown() override {
    // Objects are destroyed while the physics world and the preferences still exist for their
    // components.
    World().Clear();
    mPrefs.reset();
    mPhysics.reset();
    EngineFixture::TearDown();
  }

  void WritePoolTemplates(bool withProjectiles = true) {
    WriteContent("Items/BulletEffect.json", Template("BulletEffect", kParticles));
    WriteContent("Items/BloodBullet.json", Template("BloodBullet", kParticles));
    if (!withProjectiles) return;
    WriteContent("Items/MissileStone.json", Template("MissileStone", R"({"type": "MissileObj"})"));
    WriteContent("Items/FireBomb.json", Template("FireBomb", R"({"type": "FireBombObj"})"));
    // The mesh is written as inactive so that a test can see the pool turn the children on. A
    // value starting with @ refers to the child of that name.
    WriteContent("Items/PlayerBomb.json", Template("PlayerBomb", R"({"type": "PlayerBombObj", "MeshObj": "@Mesh"})",
                                                   R"([{"name": "Mesh", "active": false}])"));
    WriteContent(
        "Items/Trap.json",
        Template("Trap", R"({"type": "TrapObj", "ExplosionEffect": "@Explosion", "MeshObj": "@Mesh"})",
                 std::string(R"([{"name": "Explosion", "components": [)") + kParticles + R"(]}, {"name": "Mesh"}])"));
  }

  // The templates must be in place before this call, because the pool has tried to load them by
  // the time the step ends.
  BulletPool* MakePool() {
    BulletPool* pool = World().CreateObject("BulletPool")->AddComponent<BulletPool>();
    Steps(1);
    return pool;
  }

  /// A game manager on a map whose manager lists the given NPCs.
  std::shared_ptr<GameSceneManager> MapWith(std::initializer_list<HitDummy*> npcs) {
    // A second call in a test keeps the game manager and only gives it a new map. Instance() is
    // used again below without a step, so it has to be set as soon as the component is added.
    if (!GameManager::Instance()) World().CreateObject("GameManager")->AddComponent<GameManager>();
    auto manager = std::make_shared<GameSceneManager>();
    for (HitDummy* npc : npcs) manager->CurSceneNpcList.push_back(npc);
    GameManager::Instance()->SetCurSceneManager(manager);
    return manager;
  }

  HitDummy* Npc(const Vec3& pos) {
    Object* object = World().CreateObject("Zombie");
    object->SetPosition(pos);
    return object->AddComponent<HitDummy>();
  }

  std::unique_ptr<engine::PhysicsWorld> mPhysics;
  std::unique_ptr<engine::Prefs> mPrefs;
};

TEST_F(CombatPiecesTest, EachPoolClonesItsHiddenModelAndAFullOneReusesTheOldest) {
  WritePoolTemplates();
  BulletPool* pool = MakePool();
  Object& root = pool->GetObject();
  // Points at the pool's own handles instead of copying them, so one loop can check the six
  // models.
  for (const auto* model : {&pool->mBulletPrefabObj, &pool->mBloodBulletPrefabObj, &pool->mMissileStonePrefabObj,
                            &pool->mFireBombPrefabObj, &pool->mPlayerBombPrefabObj, &pool->mTrapPrefabObj}) {
    ASSERT_TRUE(*model);
    EXPECT_EQ((*model)->Parent(), &root);
    EXPECT_FALSE((*model)->ActiveSelf()) << (*model)->Name() << " stays hidden";
  }

  engine::ParticleSystem* first = pool->GetBullet();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetObject().Parent(), &root);
  EXPECT_TRUE(first->GetObject().ActiveInHierarchy());
  EXPECT_TRUE(first->IsPlaying());
  // Starts at 1 because the first effect is already out; after the loop the pool is exactly full.
  for (int i = 1; i < BulletPool::kEffectCapacity; ++i) EXPECT_NE(pool->GetBullet(), first);
  first->GetObject().SetPosition({3.0f, 0.0f, 3.0f});
  // Lets particles build up, so that the restart below has something to clear.
  Steps(5);
  ASSERT_FALSE(first->Particles().empty());
  EXPECT_EQ(pool->GetBullet(), first) << "the 21st in use is the oldest again";
  EXPECT_TRUE(first->Particles().empty()) << "restarted from the beginning";
  EXPECT_TRUE(first->IsPlaying());
  // Reuse must not add an entry, so the count stays at the capacity after one call too many.
  EXPECT_EQ(pool->BulletSimplePool.EnableObjList().size(), static_cast<size_t>(BulletPool::kEffectCapacity));

  for (int i = 0; i < BulletPool::kProjectileCapacity; ++i) pool->GetMissileStone();
  // The list is in order of handing out, so its front has been in use longest.
  MissileObj* oldest = pool->MissileStonePool.EnableObjList().front().Get();
  EXPECT_EQ(pool->GetMissileStone(), oldest) << "stones are never handed back: the oldest flies again";
  EXPECT_TRUE(oldest->GetObject().ActiveSelf());
}

TEST_F(CombatPiecesTest, RecyclingHidesAnElementAndTwiceChangesNothing) {
  WritePoolTemplates();
  BulletPool* pool = MakePool();
  PlayerBombObj* bomb = pool->GetPlayerBomb();
  ASSERT_NE(bomb, nullptr);
  EXPECT_TRUE(bomb->MeshObj->ActiveSelf()) << "a bomb comes out with all its children on";
  TrapObj* trap = pool->GetTrap();
  ASSERT_NE(trap, nullptr);
  pool->RecycleTrap(trap);
  // If the second call added another entry, the pool could later hand the same trap to two
  // callers. One free entry and none in use show that it did not.
  pool->RecycleTrap(trap);
  EXPECT_FALSE(trap->GetObject().ActiveSelf());
  EXPECT_EQ(pool->TrapPool.DisableObjList().size(), 1u);
  EXPECT_TRUE(pool->TrapPool.EnableObjList().empty());
  EXPECT_EQ(pool->GetTrap(), trap) << "the free one is taken first";
  EXPECT_TRUE(trap->GetObject().ActiveSelf());
  EXPECT_NE(pool->GetFireBomb(), nullptr);
  // Unlike the other elements tested here, a fire bomb is still inactive when it leaves the pool.
  EXPECT_FALSE(pool->FireBombPool.EnableObjList().front()->GetObject().ActiveSelf()) << "its own reset turns it on";
}

TEST_F(CombatPiecesTest, AMissingTemplateLeavesItsPoolAndTheLaterOnesEmpty) {
  WritePoolTemplates(false);
  // Must exist before the pool is made, or the message about the missing template would go by
  // unseen.
  LogCapture log;
  BulletPool* pool = MakePool();
  EXPECT_NE(pool->GetBloodBullet(), nullptr);
  EXPECT_EQ(pool->GetMissileStone(), nullptr);
  EXPECT_EQ(pool->GetTrap(), nullptr);
  bool reported = false;
  for (const std::string& line : log.Texts()) reported |= line.find("Items/MissileStone") != std::string::npos;
  EXPECT_TRUE(reported);
}

TEST_F(CombatPiecesTest, ATrapStandsOnTheFloorBelowItOrUprightWhereThereIsNone) {
  WritePoolTemplates();
  BulletPool* pool = MakePool();
  // The empty NPC list keeps both traps from arming, so only their placement is tested.
  MapWith({});
  Object* floor = World().CreateObject("Slope");
  floor->SetLayer(kFloorLayer);
  floor->SetPosition({10.0f, 1.0f, 0.0f});
  floor->SetEulerAngles({0.0f, 0.0f, 20.0f});
  // The slope covers about 3 units either side of x = 10, so there is no ground below the first
  // trap at x = -20.
  floor->AddComponent<engine::BoxCollider>()->SetSize({6.0f, 0.2f, 6.0f});
  Steps(1);

  TrapObj* bare = pool->GetTrap();
  bare->ResetTrap({-20.0f, 3.0f, 4.0f}, 1.0f, 2.0f, 10);
  EXPECT_EQ(bare->GetObject().Position(), Vec3(-20.0f, 3.0f, 4.0f));
  EXPECT_NEAR(bare->GetObject().Up().y, 1.0f, 1e-4f);

  TrapObj* sloped = pool->GetTrap();
  sloped->ResetTrap({10.0f, 5.0f, 0.0f}, 1.0f, 2.0f, 10);
  // Dropped from y 5, the trap meets the top face at about 1.1: the box's centre at 1 plus half
  // its thickness.
  EXPECT_LT(sloped->GetObject().Position().y, 2.0f) << "down on the slope";
  EXPECT_NEAR(engine::Angle(sloped->GetObject().Up(), floor->Up()), 0.0f, 0.5f) << "along the ground's normal";
  EXPECT_FALSE(sloped->IsActive());
  EXPECT_TRUE(sloped->MeshObj->ActiveSelf());
  EXPECT_FALSE(sloped->ExplosionEffect->GetObject().ActiveSelf());
}

TEST_F(CombatPiecesTest, ATrapArmsOnAnNpcInRangeBlowsAfterItsFuseAndGoesBackToThePool) {
  WritePoolTemplates();
  BulletPool* pool = MakePool();
  HitDummy* armer = Npc({1.0f, 0.0f, 0.0f});
  MapWith({armer});
  for (int round = 0; round < 2; ++round) {  // the second round reuses the trap from the pool
    armer->GetObject().SetPosition({1.0f, 0.0f, 0.0f});
    TrapObj* trap = pool->GetTrap();
    // After the place come the fuse in seconds, the range and the attack.
    trap->ResetTrap({0.0f, 0.0f, 0.0f}, 0.5f, 2.0f, 25);
    Steps(1);
    EXPECT_TRUE(trap->IsActive()) << "armed in its first frame, round " << round;
    armer->GetObject().SetPosition({20.0f, 0.0f, 0.0f});  // walks off before the fuse ends
    // 29 frames after arming are 0.483 s, short of the fuse; the two steps further on make 0.517
    // s.
    Steps(29);
    EXPECT_FALSE(trap->IsExplore()) << "half a second of fuse has not passed yet";
    Steps(2);
    ASSERT_TRUE(trap->IsExplore()) << "it blows even though the NPC has left";
    EXPECT_FALSE(trap->MeshObj->ActiveSelf());
    EXPECT_TRUE(trap->ExplosionEffect->GetObject().ActiveSelf());
    Steps(60);
    EXPECT_TRUE(trap->GetObject().ActiveSelf());
    // The 60 steps before reach about one second after the blast, and these carry it past two,
    // when the trap returns itself.
    Steps(62);
    EXPECT_FALSE(trap->GetObject().ActiveSelf()) << "back in the pool two seconds after the blast";
    // A count of 1 after both rounds shows that the second one reused the same trap.
    EXPECT_EQ(pool->TrapPool.DisableObjList().size(), 1u);
  }
  TrapObj* idle = pool->GetTrap();
  idle->ResetTrap({0.0f, 0.0f, 0.0f}, 0.5f, 2.0f, 25);
  // The NPC still stands at x = 20 from the last round, far outside the range of 2.
  Steps(60);
  EXPECT_FALSE(idle->IsActive()) << "nobody near: it waits";
}

TEST_F(CombatPiecesTest, ATrapBlastHitsTheLiveNpcsInRangeAtThatMoment) {
  WritePoolTemplates();
  BulletPool* pool = MakePool();
  HitDummy* armer = Npc({1.0f, 0.0f, 0.0f});
  HitDummy* late = Npc({30.0f, 0.0f, 0.0f});
  HitDummy* dead = Npc({0.5f, 0.0f, 0.5f});
  // This one stands about 0.7 from the trap throughout, so only being dead keeps it from being
  // hit.
  dead->IsDie = true;
  MapWith({armer, late, dead});
  TrapObj* trap = pool->GetTrap();
  trap->ResetTrap({0.0f, 0.0f, 0.0f}, 0.5f, 2.0f, 25);
  Steps(1);
  ASSERT_TRUE(trap->IsActive());
  armer->GetObject().SetPosition({20.0f, 0.0f, 0.0f});  // walks off before the fuse ends
  // At 1.5 it is inside the range of 2, though it had no part in arming the trap.
  late->GetObject().SetPosition({0.0f, 0.0f, 1.5f});    // and another walks in
  Steps(31);
  ASSERT_TRUE(trap->IsExplore());
  EXPECT_EQ(armer->Hits, 0) << "gone when it blew";
  EXPECT_EQ(dead->Hits, 0) << "the dead take nothing";
  EXPECT_EQ(late->Hits, 1);
  EXPECT_EQ(late->LastAtk, 25);
  EXPECT_EQ(late->LastParam, 0) << "the player's own hit";
  // Stops well before the two seconds after which the trap would go back, so an exploded trap that
  // is still out is tested.
  Steps(60);
  EXPECT_EQ(late->Hits, 1) << "an exploded trap does nothing more";
}

TEST_F(CombatPiecesTest, ATrapPlacedAgainBeforeItsBlastSentItBackStaysPut) {
  WritePoolTemplates();
  BulletPool* pool = MakePool();
  HitDummy* npc = Npc({1.0f, 0.0f, 0.0f});
  MapWith({npc});
  TrapObj* trap = pool->GetTrap();
  trap->ResetTrap({0.0f, 0.0f, 0.0f}, 0.1f, 2.0f, 25);
  // The fuse of 0.1 s is 6 frames, so 10 are enough to arm and explode.
  Steps(10);
  ASSERT_TRUE(trap->IsExplore());
  // Moved away so that the newly placed trap finds nobody and cannot arm.
  npc->GetObject().SetPosition({30.0f, 0.0f, 0.0f});
  trap->ResetTrap({5.0f, 0.0f, 5.0f}, 1.0f, 2.0f, 25);  // the full pool hands the oldest out again
  // 150 frames are 2.5 s, past the moment when the first blast would have sent the trap back.
  Steps(150);
  EXPECT_TRUE(trap->GetObject().ActiveSelf()) << "the earlier blast's return was called off";
  EXPECT_TRUE(trap->MeshObj->ActiveSelf());
  EXPECT_TRUE(pool->TrapPool.DisableObjList().empty());
}

TEST_F(CombatPiecesTest, RapidShotsKeepTheMuzzleFlashOnUntilATenthAfterTheLast) {
  Object* gunObject = World().CreateObject("Pistol");
  Object* flash = World().CreateObject("Flash", gunObject);
  gunObject->SetActive(false);  // as a weapon model waits in the hand
  WeaponGunObj* gun = gunObject->AddComponent<WeaponGunObj>();
  // Set while the gun is off, so that turning it on already finds the flash to hide.
  gun->MuzzleFlash = flash;
  gunObject->SetActive(true);
  Steps(1);
  EXPECT_FALSE(flash->ActiveSelf()) << "hidden when the gun comes on";
  // The six shots last 0.3 s. A shot must restart the 0.1 s wait, or the flash would go out on the
  // first shot's timer while firing goes on.
  for (int shot = 0; shot < 6; ++shot) {  // every 0.05 s
    gun->Shot();
    for (int frame = 0; frame < 3; ++frame) {
      Steps(1);
      EXPECT_TRUE(flash->ActiveSelf()) << "shot " << shot << " frame " << frame;
    }
  }
  Steps(2);  // five frames after the last shot
  EXPECT_TRUE(flash->ActiveSelf());
  // Makes seven frames since the last shot, 0.117 s, where the five before were only 0.083 s.
  Steps(2);
  EXPECT_FALSE(flash->ActiveSelf()) << "out 0.1 s after the last shot";

  gun->Shot();
  gunObject->SetActive(false);
  // Off and on again with no frame between, so turning the gun on has to hide the flash itself.
  // The ten steps after it give a leftover timer the chance to show.
  gunObject->SetActive(true);
  EXPECT_FALSE(flash->ActiveSelf()) << "a gun turned off while flashing comes back dark";
  Steps(10);
  EXPECT_FALSE(flash->ActiveSelf());
}

TEST_F(CombatPiecesTest, TheShippedTemplatesFillEveryPool) {
  engine::RegisterRenderComponents();
  engine::Resources::SetContentRoot(FOGBOUND_CONTENT_DIR);
  // The templates have the same paths under either root, so anything already cached must go before
  // the pool loads.
  engine::Resources::ClearCache();
  // The count runs on across loads, so it is compared with its value before the pool was made
  // rather than with zero.
  int faults = engine::Loader::FaultCount();
  LogCapture log;
  BulletPool* pool = MakePool();
  EXPECT_EQ(engine::Loader::FaultCount(), faults);
  EXPECT_NE(pool->GetBullet(), nullptr);
  EXPECT_NE(pool->GetBloodBullet(), nullptr);
  EXPECT_NE(pool->GetMissileStone(), nullptr);
  EXPECT_NE(pool->GetFireBomb(), nullptr);
  EXPECT_NE(pool->GetPlayerBomb(), nullptr);
  TrapObj* trap = pool->GetTrap();
  ASSERT_NE(trap, nullptr);
  EXPECT_TRUE(trap->ExplosionEffect) << "the blast is wired";
  EXPECT_TRUE(trap->MeshObj) << "and the mesh it hides";
  // Searches the messages for the pool's name, so a complaint from the pool fails the test and is
  // printed with it.
  for (const std::string& line : log.Texts()) EXPECT_EQ(line.find("BulletPool"), std::string::npos) << line;
}

}  // namespace

// ---- thrown weapons ----

TEST_F(CombatPiecesTest, AFireBombLandsExactlyOnItsTargetAndPeaksAQuarterOfGravityAboveLevelGround) {
  struct Case {
    Vec3 start, target;
  };
  const Case cases[] = {{{0, 1, 0}, {12, 1, 0}}, {{0, 3, 0}, {5, 0.5f, 5}}, {{0, 0, 0}, {3, 2, -8}}};
  for (const Case& c : cases) {
    World().Clear();
    FireBombObj* bomb = World().CreateObject("FireBomb")->AddComponent<FireBombObj>();
    bomb->ResetLogicFireBomb(c.start, c.target, 2.0f, 3.0f, 10, 7, 20.0f);
    float highest = c.start.y;
    // The limit of 600 frames, ten seconds, makes a bomb that never lands fail at the check below
    // instead of looping forever.
    for (int i = 0; i < 600 && bomb->IsMoving(); ++i) {
      Steps(1);
      highest = std::max(highest, bomb->GetObject().Position().y);
    }
    ASSERT_FALSE(bomb->IsMoving());
    EXPECT_TRUE(bomb->IsBurning());
    // Compared exactly, so landing has to set the position to the target itself, not merely come
    // close.
    EXPECT_EQ(bomb->GetObject().Position(), c.target) << "bursts on the target, not a step short of it";
    EXPECT_NEAR(bomb->ArcPosition(1.0f).y, c.target.y, 1e-4f);
    if (c.start.y == c.target.y) {
      // Only the first case starts and ends level, so only there is the peak plain: 9.81 / 4 is
      // about 2.45. The tolerance allows for the top of the arc falling between two frames.
      EXPECT_NEAR(highest - c.start.y, 9.81f / 4.0f, 0.05f);
    }
  }
}

TEST_F(CombatPiecesTest, AReusedFireBombStartsItsFlightFromTheBeginning) {
  FireBombObj* bomb = World().CreateObject("FireBomb")->AddComponent<FireBombObj>();
  bomb->ResetLogicFireBomb({0, 0, 0}, {20, 0, 0}, 2.0f, 3.0f, 10, 7, 20.0f);
  Steps(30);
  ASSERT_TRUE(bomb->IsMoving());
  // Reset in mid-flight without going through a pool. Flight time left over from the 30 frames
  // would put the bomb far along the path instead of within 1 of the start.
  bomb->ResetLogicFireBomb({0, 0, 0}, {20, 0, 0}, 2.0f, 3.0f, 10, 7, 20.0f);
  Steps(1);
  EXPECT_LT(bomb->GetObject().Position().x, 1.0f) << "one frame into the new flight";
}

TEST_F(CombatPiecesTest, APlayerBombFliesByPhysicsAloneOnAShortThrowAndBurstsInTheAirOnAShortFuse) {
  WritePoolTemplates();
  BulletPool* pool = MakePool();
  HitDummy* near = Npc({10.0f, 7.0f, 0.0f});
  HitDummy* far = Npc({30.0f, 0.0f, 0.0f});
  MapWith({near, far});
  PlayerBombObj* shortThrow = pool->GetPlayerBomb();
  // The test's template has no rigid body, so one is added before the reset, which is expected to
  // set its velocity.
  auto* body = shortThrow->GetObject().AddComponent<engine::Rigidbody>();
  // The fuse of 5 s outlasts the 3.2 s this test runs in total, so the hit counted below can only
  // come from the second bomb.
  shortThrow->ResetLogicPlayerBomb({0, 10, 0}, {2, 9, 0}, {4, 0, 0}, 3.0f, 5.0f, 40, 0.5f);
  EXPECT_FALSE(shortThrow->IsMoving());
  EXPECT_FALSE(body->IsKinematic());
  EXPECT_EQ(body->Velocity(), Vec3(4, 0, 0));

  PlayerBombObj* bomb = pool->GetPlayerBomb();
  // A fuse of 1 s ends well inside the longer flight. Thrown at 10 along x and 8 up from a height
  // of 5, the bomb is then near (10, 8.1), about 1.1 from the near NPC and within its range of 3.
  bomb->ResetLogicPlayerBomb({0, 5, 0}, {40, 0, 0}, {10, 8, 0}, 3.0f, 1.0f, 40, 3.0f);
  ASSERT_TRUE(bomb->IsMoving());
  // Converts seconds to whole frames, here about 66, which leaves a margin of a tenth of a second
  // past the fuse.
  Steps(static_cast<int>(1.1f / engine::Time::kStep));
  ASSERT_TRUE(bomb->IsExplore());
  EXPECT_GT(bomb->GetObject().Position().y, 6.0f) << "the fuse runs from the throw";
  EXPECT_FALSE(bomb->MeshObj->ActiveSelf());
  EXPECT_EQ(near->Hits, 1);
  EXPECT_EQ(near->LastAtk, 40);
  EXPECT_EQ(far->Hits, 0);
  Steps(static_cast<int>(2.1f / engine::Time::kStep));
  EXPECT_FALSE(bomb->GetObject().ActiveSelf()) << "back in the pool two seconds after the blast";
  // The count is still 1 after the return, so the blast hit once and not on each frame.
  EXPECT_EQ(near->Hits, 1);
}

TEST_F(CombatPiecesTest, AThrownBombThudsDownWhereItStrikesInsteadOfRollingAway) {
  WritePoolTemplates();
  BulletPool* pool = MakePool();
  MapWith({});
  Object* ground = World().CreateObject("Ground");
  // Half the box's height below zero, so its top face lies at y = 0.
  ground->SetPosition({0, -0.5f, 0});
  ground->AddComponent<engine::BoxCollider>()->SetSize({100, 1, 100});
  PlayerBombObj* bomb = pool->GetPlayerBomb();
  bomb->GetObject().AddComponent<engine::Rigidbody>();
  bomb->GetObject().AddComponent<engine::SphereCollider>()->SetRadius(0.12f);
  Steps(1);
  // Thrown flat from the hand: physics flies it all, and it meets the ground about 6 m out.
  bomb->ResetLogicPlayerBomb({0, 1.2f, 0}, {6, 0, 0}, {12, 0, 0}, 3.0f, 10.0f, 40, 0.5f);
  // Left to slide at 12 per second, the bomb would be about 24 out after these two seconds. Its
  // fuse of 10 s keeps a blast out of the test.
  Steps(static_cast<int>(2.0f / engine::Time::kStep));
  EXPECT_LT(bomb->GetObject().Position().x, 9.0f) << "it lies near where it struck, not rolling on at speed";
  EXPECT_GT(bomb->GetObject().Position().x, 4.0f);
}

TEST_F(CombatPiecesTest, AThrownStoneHurtsThePlayerOnceAndOnlyWhenFast) {
  Object* stoneObject = World().CreateObject("Stone");
  stoneObject->AddComponent<engine::Rigidbody>();
  MissileObj* stone = stoneObject->AddComponent<MissileObj>();
  Object* playerObject = World().CreateObject("Player");
  // The stone knows the player by this layer; the second dummy has the same class but not the
  // layer.
  playerObject->SetLayer(static_cast<int>(LAYER_DEFINE::MAINPLAYER));
  HitDummy* player = playerObject->AddComponent<HitDummy>();
  HitDummy* wall = Npc({0, 0, 0});
  stone->ResetPhysicsMissile({0, 0, 0}, {10, -0.2f, 0}, 25.0f, 12, 3);
  // Builds the contact by hand, so its speed is exact and no simulation is needed. It sets both
  // the velocity and the speed so that they agree.
  auto contact = [](Object* other, float speed) {
    engine::Collision c;
    c.other = other;
    c.otherLayer = other->Layer();
    c.relativeVelocity = Vec3(speed, 0, 0);
    c.relativeSpeed = speed;
    return c;
  };
  // Fast, but not the player. The hit further down still counts, so striking something else does
  // not use the stone up.
  stone->OnCollisionEnter(contact(&wall->GetObject(), 20.0f));
  stone->OnCollisionEnter(contact(playerObject, 9.9f));
  EXPECT_EQ(player->Hits, 0) << "a stone off the ground or rolling slowly does nothing";
  // With 9.9 ignored and 10.5 counted, the limit lies between them. The faster contact after it
  // adds nothing, because one hit disarms the stone.
  stone->OnCollisionEnter(contact(playerObject, 10.5f));
  stone->OnCollisionEnter(contact(playerObject, 20.0f));
  EXPECT_EQ(player->Hits, 1);
  EXPECT_EQ(player->LastAtk, 12);
  EXPECT_EQ(player->LastParam, 3);
  // The other way of throwing must arm the stone as well.
  stone->ResetPhysicsMissile2({0, 0, 0}, {1, 0, 0}, 25.0f, 12, 3);
  stone->OnCollisionEnter(contact(playerObject, 20.0f));
  EXPECT_EQ(player->Hits, 2) << "a new throw is armed again";
}

TEST_F(CombatPiecesTest, TheAimLineEndsOnTheFirstSurfaceOrKeepsItsLandingPointAfterTenSeconds) {
  Object* arcObject = World().CreateObject("Arc");
  BallisticEffect* arc = arcObject->AddComponent<BallisticEffect>();
  // A marker value: with nothing to strike, the line must leave the earlier landing point as it
  // is.
  arc->FinalPos = Vec3(7, 7, 7);
  arc->Reset({0, 100, 0}, {0, 1, 0}, 20.0f);
  EXPECT_FLOAT_EQ(arc->MoveTime, 10.0f);
  EXPECT_EQ(arc->FinalPos, Vec3(7, 7, 7));
  EXPECT_EQ(arc->Points().size(), BallisticEffect::kMaxPoints + 1);

  Object* floor = World().CreateObject("Floor");
  floor->SetLayer(kFloorLayer);
  floor->AddComponent<engine::BoxCollider>()->SetSize({200.0f, 1.0f, 200.0f});
  Object* player = World().CreateObject("Player");
  player->SetLayer(static_cast<int>(LAYER_DEFINE::MAINPLAYER));
  player->SetPosition({2, 2, 0});
  player->AddComponent<engine::BoxCollider>()->SetSize({3.0f, 3.0f, 3.0f});
  // Runs a frame before Reset, so that the new colliders are in place for its search.
  Steps(1);
  engine::Vec3 dir = glm::normalize(Vec3(1, 1, 0));
  // The line climbs at 45 degrees straight through the player's box, which starts at x = 0.5, so
  // that box has to be ignored.
  arc->Reset({0, 2, 0}, dir, 20.0f);
  EXPECT_NEAR(arc->FinalPos.y, 0.5f, 1e-3f) << "on the floor, through the thrower";
  // With 14.14 per second both along and up from a height of 2, it falls to the floor's top at 0.5
  // after about 2.986 s, and 14.14 times that is 42.22. The time reported is rounded up to the end
  // of that half second, 3.0.
  EXPECT_NEAR(arc->FinalPos.x, 42.22f, 0.1f);
  EXPECT_FLOAT_EQ(arc->MoveTime, 3.0f) << "the half second in which it met the floor";
  EXPECT_EQ(arc->Points().back(), arc->FinalPos);
}
