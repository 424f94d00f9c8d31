// The player's templates and the combat pool's items, as the game loads them: each builds without a fault, carries
// what the code takes from it, and the pool hands out working elements.

#include "engine/animation/Animator.h"
#include "engine/object/World.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/Decal.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Loader.h"
#include "game/characters/combat/BulletPool.h"
#include "game/characters/combat/FireBombObj.h"
#include "game/characters/combat/MissileObj.h"
#include "game/characters/combat/PlayerBombObj.h"
#include "game/characters/combat/SelectCircle.h"
#include "game/characters/combat/TrapObj.h"
#include "game/characters/player/BoneSave.h"
#include "game/characters/player/CameraTargetObj.h"
#include "game/core/Obj.h"
#include "tests/play/PlayFixture.h"

namespace play {
namespace {

class PlayerContentTest : public PlayFixture {
 protected:
  // Builds one template in the running game's world. Each test here calls Launch() before its
  // first Make(), because the world is reached through mGame.
  engine::Object* Make(const std::string& path) { return mGame->GetEngine().GetWorld().Instantiate(path); }
};

TEST_F(PlayerContentTest, PoolItemsCameraTargetAndClothingBuildWithWhatTheCodeTakesFromThem) {
  Launch();
  // The fault count is a running total, so the test takes it after launch and expects the same
  // number at the end. With 2 faults at launch, one bad template would make it 3 and fail the last
  // check.
  int faults = engine::Loader::FaultCount();

  engine::Object* target = Make("Items/CameraTargetObj");
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->Name(), "CameraTargetObj") << "the camera finds its target by this exact name";
  // The asserts stop the test here, since the next line reads through the same component pointer.
  ASSERT_NE(target->GetComponent<CameraTargetObj>(), nullptr);
  EXPECT_FLOAT_EQ(target->GetComponent<CameraTargetObj>()->HeightOffset, 1.5f);

  for (const char* effect : {"Items/BulletEffect", "Items/BloodBullet"}) {
    engine::Object* made = Make(effect);
    ASSERT_NE(made, nullptr) << effect;
    EXPECT_NE(made->GetComponent<engine::ParticleSystem>(), nullptr) << effect;
  }
  engine::Object* stone = Make("Items/MissileStone");
  ASSERT_NE(stone, nullptr);
  EXPECT_NE(stone->GetComponent<MissileObj>(), nullptr);
  engine::Object* fire = Make("Items/FireBomb");
  ASSERT_NE(fire, nullptr);
  ASSERT_NE(fire->GetComponent<FireBombObj>(), nullptr);
  // The four links are checked in one expression, so a failure says that at least one is unset but
  // not which one.
  auto* fireBomb = fire->GetComponent<FireBombObj>();
  EXPECT_TRUE(fireBomb->MeshObj && fireBomb->TrailEffect && fireBomb->ExplosionEffect && fireBomb->BurningEffect);
  engine::Object* bomb = Make("Items/PlayerBomb");
  ASSERT_NE(bomb, nullptr);
  ASSERT_NE(bomb->GetComponent<PlayerBombObj>(), nullptr);
  EXPECT_TRUE(bomb->GetComponent<PlayerBombObj>()->MeshObj && bomb->GetComponent<PlayerBombObj>()->ExplosionEffect);
  engine::Object* trap = Make("Items/Trap");
  ASSERT_NE(trap, nullptr);
  ASSERT_NE(trap->GetComponent<TrapObj>(), nullptr);
  EXPECT_TRUE(trap->GetComponent<TrapObj>()->MeshObj && trap->GetComponent<TrapObj>()->ExplosionEffect);

  // The clothing, the default and every worn jacket, coat, pair of trousers and bag: a skinned part that names the
  // rig's bones for the player's skeleton.
  for (const char* part :
       {"Model/Player_0_S", "Model/Player_0_X", "Model/Body_WornJacket", "Model/Body_LeatherJacket",
        "Model/Body_FurCoat", "Model/Body_IronBreastplate", "Model/Leg_LeatherTrousers", "Model/Leg_FurLeggings",
        "Model/Leg_IronGreaves", "Model/Bag_FibrePouch", "Model/Bag_LeatherSatchel", "Model/Bag_HikersPack"}) {
    engine::Object* made = Make(part);
    ASSERT_NE(made, nullptr) << part;
    ASSERT_NE(made->GetComponent<BoneSave>(), nullptr) << part;
    // Body, leg and bag parts alike must list 19 bones. A part whose list differs in length fails
    // here under its own path.
    EXPECT_EQ(made->GetComponent<BoneSave>()->BoneNames.size(), 19u) << part;
    // The renderer is searched for through the part's hierarchy, while BoneSave must sit on the
    // part's root object.
    EXPECT_NE(made->GetComponentInChildren<engine::SkinnedMeshRenderer>(true), nullptr) << part;
  }
  // Hats hang on the head attachment whole.
  for (const char* hat : {"Model/Head_LeatherCap", "Model/Head_FurHat", "Model/Head_IronHelmet"})
    EXPECT_NE(Make(hat), nullptr) << hat;
  EXPECT_EQ(engine::Loader::FaultCount(), faults);
}

TEST_F(PlayerContentTest, ThePoolBuildsFromItsTemplatesAndHandsOutEveryKind) {
  Launch();
  Steps(5);  // past the loading scene, which hands over to the first map at once
  // The baseline is taken after the five steps, so faults logged during the loading scene and the
  // change of map are not charged to the pool.
  int faults = engine::Loader::FaultCount();
  ASSERT_NE(Make("Items/BulletPool"), nullptr);
  Steps(2);
  // The pool is reached through Instance(), as a caller without the object would reach it, after
  // two steps in which the new object can start.
  BulletPool* pool = BulletPool::Instance();
  ASSERT_NE(pool, nullptr);
  // Each getter is called once, so this proves that a first element of each kind can be had. It
  // does not cover handing elements back or asking for more than the pool holds.
  EXPECT_NE(pool->GetBullet(), nullptr);
  EXPECT_NE(pool->GetBloodBullet(), nullptr);
  EXPECT_NE(pool->GetMissileStone(), nullptr);
  EXPECT_NE(pool->GetFireBomb(), nullptr);
  EXPECT_NE(pool->GetPlayerBomb(), nullptr);
  EXPECT_NE(pool->GetTrap(), nullptr);
  EXPECT_EQ(engine::Loader::FaultCount(), faults);
  // The error count is held to zero rather than to a baseline, unlike the loader's faults above.
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(PlayerContentTest, TheSelectionCircleHangsUnderItsTargetSizedToItAndHidesForNone) {
  Launch();
  int faults = engine::Loader::FaultCount();
  // Two handles on the template are kept: the object, whose parent, position and active state are
  // checked, and the component, which does the work.
  engine::Object* made = Make("Items/SelectCircle");
  ASSERT_NE(made, nullptr);
  SelectCircle* circle = SelectCircle::Instance();
  ASSERT_NE(circle, nullptr);
  ASSERT_NE(circle->CirclePorjector, nullptr);
  // A bare object with an Obj on it is enough of a target. Its position is off the origin on two
  // axes, so a circle left at the origin would fail the distance check.
  engine::Object* thing = mGame->GetEngine().GetWorld().CreateObject("Crate");
  thing->SetPosition({4.0f, 0.0f, -2.0f});
  Obj* target = thing->AddComponent<Obj>();

  circle->UpdateSelectTarget(target);
  EXPECT_EQ(circle->TargetObj(), target);
  EXPECT_EQ(made->Parent(), thing);
  EXPECT_TRUE(made->ActiveInHierarchy());
  // The circle sits 0.3 above its target's origin: a crate at (4, 0, -2) puts it at (4, 0.3, -2).
  EXPECT_NEAR(glm::distance(made->Position(), engine::Vec3(4.0f, 0.3f, -2.0f)), 0.0f, 1e-4f);
  // Size is a full width, so it is twice the radius: a radius of 0.5 asks for a size of 1.
  EXPECT_FLOAT_EQ(circle->CirclePorjector->Size, target->Radius() * 2.0f);

  // Selecting nothing must also unhang the circle. If it stayed a child of the crate, it would
  // share the crate's fate when that object is destroyed.
  circle->UpdateSelectTarget(nullptr);
  EXPECT_EQ(circle->TargetObj(), nullptr);
  EXPECT_EQ(made->Parent(), nullptr);
  EXPECT_FALSE(made->ActiveInHierarchy());
  EXPECT_EQ(engine::Loader::FaultCount(), faults);
}

}  // namespace
}  // namespace play
