// The hunted survivor on the first home map: zombies and animals placed on the meadow notice the player, strike,
// throw stones and fire, circle, give up and walk home, and a deer runs from a blow of the fists.

#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/characters/combat/FireBombObj.h"
#include "game/characters/combat/MissileObj.h"
#include "game/characters/npc/AnimationLogic.h"
#include "game/characters/npc/NPCCtl.h"
#include "game/characters/npc/ai/AILogic.h"
#include "game/characters/npc/ai/AIStates.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/tables/AIData.h"
#include "game/core/tables/ActionData.h"
#include "game/state/AttributeGameData.h"
#include "tests/play/PlayFixture.h"

#include <cmath>
#include <string>

namespace play {
namespace {

constexpr int kToAMap = 60 * 20;  // frames
constexpr int kSettle = 40;       // frames
constexpr int kSecond = 60;       // frames
constexpr const char* kStick = "JoyStickRoot/Ring";
constexpr const char* kFire = "PlayerCtlRoot/FireBtn";

constexpr int kShambler = 1;
constexpr int kStoneThrower = 4;
constexpr int kFirebrand = 5;
constexpr int kDeer = 7;

class HuntTest : public PlayFixture {
 protected:
  /// A returning player's game on the first home map, the HUD up and the greeting's remark gone.
  void ToTheHomeMap() {
    ASSERT_NO_FATAL_FAILURE(EnterHomeReturning(960, 540));
    ASSERT_TRUE(Until([&] { return Touchable(kStick); }, kToAMap, "the stick"));
    Steps(kSettle);
    for (int frame = 0; frame < 60 * 4 && FindWidget("PlayerDialog/Bubble").is_null(); ++frame) Steps(1);
    ASSERT_TRUE(Until([&] { return FindWidget("PlayerDialog/Bubble").is_null(); }, 60 * 15, "the remark gone"));
  }

  engine::World& World() { return mGame->GetEngine().GetWorld(); }
  int Hp() { return Player()->GetAttributeGameData()->CurHp(); }
  static int StateOf(NPCCtl* npc) { return npc->GetAILogic()->CurState(); }
  static constexpr int Id(AISTATE state) { return static_cast<int>(state); }
  static std::string Clip(NPCCtl* npc) {
    AnimationLogic* animation = npc->GetAnimationLogic().Get();
    return animation && animation->CurActionData() ? animation->CurActionData()->AnimName : "";
  }

  /// The camera's forward, flat on the ground.
  engine::Vec3 Ahead() {
    engine::Vec3 forward = engine::Camera::Main()->GetObject().Forward();
    forward.y = 0.0f;
    return engine::Normalize(forward);
  }

  /// An NPC placed on the ground a distance from the player along a flat direction, turned towards the player as
  /// if it had just looked up.
  NPCCtl* PlaceFacing(int npcId, const engine::Vec3& direction, float metres) {
    engine::Vec3 at = Player()->Position() + engine::Normalize(direction) * metres;
    NPCCtl* npc = SpawnNpc(npcId, at.x, at.z);
    if (npc) npc->FaceToPub(Player()->Position());
    return npc;
  }

  /// Holds the stick pushed fully towards a flat world direction as the camera sees it now.
  void PushTowards(const engine::Vec3& world) {
    engine::Object& camera = engine::Camera::Main()->GetObject();
    engine::Vec3 forward = camera.Forward(), right = camera.Right();
    forward.y = right.y = 0.0f;
    forward = engine::Normalize(forward);
    right = engine::Normalize(right);
    auto rect = FindWidget(kStick)["rect"];
    float reach = rect[2].get<float>() / 2;
    float x = rect[0].get<float>() + reach, y = rect[1].get<float>() + rect[3].get<float>() / 2;
    engine::Vec3 d = engine::Normalize(world);
    MoveTo(x + glm::dot(d, right) * reach, y - glm::dot(d, forward) * reach);
  }

  /// Whether a stone or a fire bomb of the pools is out in the world, as `pick` says.
  template <typename T, typename Pick>
  bool AnyOut(Pick pick) {
    for (T* item : World().FindComponents<T>())
      if (pick(*item)) return true;
    return false;
  }
};

TEST_F(HuntTest, AShamblerThatSeesThePlayerComesUpAndLandsItsBlows) {
  ToTheHomeMap();
  NPCCtl* zombie = PlaceFacing(kShambler, Ahead(), 6.0f);
  ASSERT_NE(zombie, nullptr);
  ASSERT_TRUE(Until([&] { return StateOf(zombie) == Id(AISTATE::ATTACK_STATE); }, kSecond, "the zombie noticing"));
  EXPECT_TRUE(Until([&] { return Clip(zombie).find("run") != std::string::npos; }, kSecond, "the zombie running"));
  int hp = Hp();
  ASSERT_TRUE(Until([&] { return Hp() < hp; }, 8 * kSecond, "a blow"));
  EXPECT_LT(FlatDistance(zombie->Position(), Player()->Position()), 2.5f) << "a blow is struck from close by";
  Shot("hunt_shambler_blow");
  int afterFirst = Hp();
  EXPECT_TRUE(Until([&] { return Hp() < afterFirst; }, 8 * kSecond, "another blow"));
  EXPECT_FALSE(Player()->IsDie);
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(HuntTest, AStoneThrowerHitsThePlayerFromAfarWithAThrownStone) {
  ToTheHomeMap();
  NPCCtl* thrower = PlaceFacing(kStoneThrower, Ahead(), 8.0f);
  ASSERT_NE(thrower, nullptr);
  ASSERT_TRUE(Until([&] { return StateOf(thrower) == Id(AISTATE::ATTACK_STATE); }, kSecond, "the thrower noticing"));
  int hp = Hp();
  auto flying = [](MissileObj& stone) { return !stone.HitFlag(); };
  ASSERT_TRUE(Until([&] { return AnyOut<MissileObj>(flying); }, 6 * kSecond, "a stone in the air"));
  float apart = FlatDistance(thrower->Position(), Player()->Position());
  EXPECT_GT(apart, 5.0f) << "the stone is thrown from afar";
  Steps(6);
  Shot("hunt_stone_flight");
  ASSERT_TRUE(Until([&] { return Hp() < hp; }, 2 * kSecond, "the stone's hit"));
  EXPECT_GT(FlatDistance(thrower->Position(), Player()->Position()), 5.0f) << "it was the stone, not a blow";
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(HuntTest, AFirebrandsBombSetsTheGroundAblazeAndBurnsThePlayerStandingInIt) {
  ToTheHomeMap();
  NPCCtl* firebrand = PlaceFacing(kFirebrand, Ahead(), 7.0f);
  ASSERT_NE(firebrand, nullptr);
  ASSERT_TRUE(
      Until([&] { return StateOf(firebrand) == Id(AISTATE::ATTACK_STATE); }, kSecond, "the firebrand noticing"));
  int hp = Hp();
  auto inFlight = [](FireBombObj& bomb) { return bomb.IsMoving(); };
  ASSERT_TRUE(Until([&] { return AnyOut<FireBombObj>(inFlight); }, 6 * kSecond, "a fire bomb in the air"));
  Steps(10);
  Shot("hunt_fire_bomb_flight");
  auto burning = [](FireBombObj& bomb) { return bomb.IsBurning(); };
  ASSERT_TRUE(Until([&] { return AnyOut<FireBombObj>(burning); }, 2 * kSecond, "the flames"));
  EXPECT_EQ(Hp(), hp) << "the bomb itself does not hurt";
  ASSERT_TRUE(Until([&] { return Hp() < hp; }, 2 * kSecond, "the first burn"));
  // Its blow reaches less than 2 m: further off, a loss of health is the fire's.
  EXPECT_GT(FlatDistance(firebrand->Position(), Player()->Position()), 2.5f) << "burnt by fire, not struck";
  Shot("hunt_fire_burning");
  int burnt = Hp();
  EXPECT_TRUE(Until([&] { return Hp() < burnt; }, 3 * kSecond, "a second burn")) << "the flames burn on";
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(HuntTest, ADeerStruckByTheFistsBoltsAndThenWandersAgain) {
  ToTheHomeMap();
  engine::Vec3 facing = Player()->GetObject().Forward();
  facing.y = 0.0f;
  NPCCtl* deer = PlaceFacing(kDeer, facing, 1.3f);
  ASSERT_NE(deer, nullptr);
  Steps(kSettle);
  ASSERT_EQ(StateOf(deer), Id(AISTATE::PATROL_STATE));
  int hp = deer->GetAttributeGameData()->CurHp();
  Press(kFire);
  Steps(6);
  Release();
  ASSERT_TRUE(Until([&] { return deer->GetAttributeGameData()->CurHp() < hp; }, kSecond, "the blow on the deer"));
  EXPECT_EQ(StateOf(deer), Id(AISTATE::RUNAWAY_STATE)) << "the blow reaches its brain at once";
  engine::Vec3 struck = deer->Position();
  ASSERT_TRUE(Until([&] { return deer->IsMoving() && Clip(deer) == "run"; }, kSecond, "the deer bolting"));
  Steps(20);
  Shot("hunt_deer_flees");
  ASSERT_TRUE(Until([&] { return !deer->IsMoving(); }, 8 * kSecond, "the end of the flight"));
  float fled = FlatDistance(deer->Position(), struck);
  EXPECT_GT(fled, 1.5f) << "it ran off";
  ASSERT_TRUE(Until([&] { return StateOf(deer) == Id(AISTATE::PATROL_STATE); }, 3 * kSecond, "the deer settling"));
  ASSERT_TRUE(Until([&] { return deer->IsMoving() && Clip(deer) == "walk"; }, 7 * kSecond, "the deer wandering again"));
  EXPECT_FALSE(deer->IsDie);
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

}  // namespace
}  // namespace play
