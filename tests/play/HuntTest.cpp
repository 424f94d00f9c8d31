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
#include "game/characters/npc/ai/SkillLogic.h"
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

// The patrolling zombie's home, west of the camp, and the open way east the player runs off along.
const engine::Vec3 kHome{-20.0f, 0.0f, 1.0f};
const engine::Vec3 kWayOut{1.0f, 0.0f, 0.0f};
constexpr float kWayOutEnd = 19.0f;  // x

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
  // The end of a blow reaches the brain within the frame it ends in, not at its next tick: it decides at once.
  SkillLogic* skills = zombie->GetSkillLogic();
  ASSERT_TRUE(Until([&] { return !skills->IsUsingSkill(); }, 3 * kSecond, "the end of the blow"));
  AILogic* brain = zombie->GetAILogic();
  EXPECT_TRUE(StateOf(zombie) == Id(AISTATE::AROUND_STATE) ||
              std::abs(brain->EnterAttackStateTime() - AINow()) < 0.5f * engine::Time::kStep)
      << "entered its attack at " << brain->EnterAttackStateTime() << ", now " << AINow();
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

TEST_F(HuntTest, AZombiePatrolsNoticesThePlayerCirclesGivesUpTheChaseAndWalksHome) {
  ToTheHomeMap();
  // The map's own dazed shambler stands by the way out; it is taken off the map so it does not join in.
  for (NPCCtl* other : Npcs()) {
    other->DisableNavMeshAgent();
    other->SetPosition(other->Position() + engine::Vec3(0.0f, -200.0f, 0.0f));
    other->GetObject().SetActive(false);
  }
  NPCCtl* zombie = SpawnNpc(kShambler, kHome.x, kHome.z);
  ASSERT_NE(zombie, nullptr);
  AILogic* brain = zombie->GetAILogic();
  const float patrol = brain->AiData()->PatrolDistanceMeter();
  const float leash = brain->AiData()->ReturnDistanceMeter();
  const engine::Vec3 home = zombie->BornPos;

  // It wanders round its home while the player is far off.
  int walks = 0;
  engine::Vec3 lastTarget = zombie->TargetPos();
  for (int frame = 0; frame < 12 * kSecond; ++frame) {
    Steps(1);
    if (zombie->IsMoving() && zombie->TargetPos() != lastTarget) {
      ++walks;
      lastTarget = zombie->TargetPos();
      EXPECT_LE(std::abs(lastTarget.x - home.x), patrol + 0.01f);
      EXPECT_LE(std::abs(lastTarget.z - home.z), patrol + 0.01f);
    }
    if (frame == 3 * kSecond) {
      EXPECT_EQ(Clip(zombie), zombie->IsMoving() ? "walk" : "idle");
    }
  }
  EXPECT_GE(walks, 2) << "a new point every five seconds";
  ASSERT_EQ(StateOf(zombie), Id(AISTATE::PATROL_STATE)) << "it has not seen the player yet";
  EXPECT_LT(FlatDistance(zombie->Position(), home), patrol * 1.5f);

  // The player walks up to it until it sees him.
  Press(kStick);
  for (int frame = 0; frame < 15 * kSecond && StateOf(zombie) == Id(AISTATE::PATROL_STATE); ++frame) {
    if (frame % 10 == 0) PushTowards(zombie->Position() - Player()->Position());
    Steps(1);
  }
  Release();
  ASSERT_EQ(StateOf(zombie), Id(AISTATE::ATTACK_STATE)) << "it has noticed the player";
  Steps(kSettle);
  Shot("hunt_zombie_notices");

  // Between its blows it now and then circles the player.
  ASSERT_TRUE(Until([&] { return StateOf(zombie) == Id(AISTATE::AROUND_STATE) || Player()->IsDie; }, 40 * kSecond,
                    "the zombie circling"));
  ASSERT_FALSE(Player()->IsDie);
  ASSERT_TRUE(Until([&] { return zombie->IsMoving() || StateOf(zombie) != Id(AISTATE::AROUND_STATE); }, kSecond,
                    "a circling run"));
  if (zombie->IsMoving()) {
    float round = FlatDistance(zombie->TargetPos(), Player()->Position());
    EXPECT_GT(round, 1.0f);
    EXPECT_LT(round, 3.5f) << "its circling points lie round the player";
    Steps(15);
    Shot("hunt_zombie_circles");
  }

  // The player runs off; once the zombie is pulled further than its leash it chases a moment, then gives up.
  Press(kStick);
  bool pulledOut = false;
  bool running = true;
  for (int frame = 0; frame < 30 * kSecond && !brain->ReturnBackFlag(); ++frame) {
    if (running && Player()->Position().x > kWayOutEnd) {
      Release();  // far enough, short of the tree at the end of the way
      running = false;
    } else if (running && frame % 10 == 0) {
      PushTowards(kWayOut);
    }
    Steps(1);
    if (brain->OutOffRangeFlag() && !pulledOut) {
      pulledOut = true;
      EXPECT_GT(FlatDistance(zombie->Position(), home), leash - 0.5f);
    }
  }
  if (running) Release();
  ASSERT_TRUE(pulledOut) << "the zombie was drawn past its leash";
  ASSERT_TRUE(brain->ReturnBackFlag()) << "it gave up the chase";
  ASSERT_TRUE(Until([&] { return Clip(zombie) == "walk"; }, kSecond, "the walk home"));
  EXPECT_EQ(zombie->TargetPos(), home);
  // The player turns round to watch it go.
  Press(kStick);
  PushTowards(zombie->Position() - Player()->Position());
  Steps(kSecond / 2);
  Release();
  Steps(kSecond);
  EXPECT_TRUE(brain->ReturnBackFlag()) << "a look back does not call it back";
  Shot("hunt_zombie_walks_home");
  // Walking is a third of its running pace: the way back is long.
  ASSERT_TRUE(Until([&] { return StateOf(zombie) == Id(AISTATE::PATROL_STATE); }, 70 * kSecond, "home and patrolling"));
  EXPECT_LT(FlatDistance(zombie->Position(), home), 1.6f);
  EXPECT_FALSE(brain->OutOffRangeFlag());
  EXPECT_FALSE(brain->ReturnBackFlag());
  EXPECT_FALSE(Player()->IsDie);
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

}  // namespace
}  // namespace play
