/*
 * Spawns whole NPCs from small data tables and follows their own brains through patrol, flight,
 * fighting, circling and the walk home. Spawn links an NPC to its NpcData row, whose AIID picks
 * the AIData row that decides its temper. The tests then hit it, move it by hand or change what it
 * can see, let some frames pass and read the state, the flags and the move target. A hit shows in
 * the state at once, whereas distance, sight and timers are noticed on a brain tick, so those
 * checks come after at least a quarter of a second.
 */
#include "engine/object/Object.h"
#include "engine/physics/BoxCollider.h"
#include "game/characters/npc/NPCCtl.h"
#include "game/characters/npc/ai/AILogic.h"
#include "game/core/records/NPCInitData.h"
#include "tests/game/world/SceneObjectsFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kDeer = 1;     // flees when hit
constexpr int kLeashed = 2;  // fights back when hit, gives up 5 m from home
constexpr int kWatcher = 3;  // attacks on sight: 10 m, 90 degrees
constexpr int kCircler = 4;  // fights back, never gives up, always circles after an attack

class AiStatesTest : public testing_support::SceneObjectsFixture {
 protected:
  void SetUp() override {
    SceneObjectsFixture::SetUp();
    // ID and AIID are the same in each row, so one constant names both the NPC and its AI row. The
    // deer has no skill group, and the others share group 1.
    WriteContent("Data/NpcData.csv",
                 "*,ID,Name,ActionIndex,Type,SkillGroup,AIID,DropID,MoveSpeed,Atk,Hp,Def,Radius\n"
                 "*,1,Deer,Animal_Deer,2,,1,-1,50,0,400,0,50\n"
                 "*,2,Shambler,Zombie_Shambler,1,1,2,-1,20,6,600,0,40\n"
                 "*,3,Watcher,Zombie_Shambler,1,1,3,-1,20,6,600,0,40\n"
                 "*,4,Circler,Zombie_Shambler,1,1,4,-1,20,6,600,0,40\n");
    // Distances are in hundredths of a metre and times in milliseconds: LockDistance 1000 is 10 m,
    // ReturnDistance 500 is 5 m, and -1 means no leash. Minimum and maximum are equal in the
    // around columns, so the circling time, angle and distance are fixed instead of random.
    WriteContent("Data/AIData.csv",
                 "*,ID,LockType,LockDistance,AroundProb,AroundTimeMin,AroundTimeMax,AroundMaxAngel,AroundMinAngel,"
                 "AroundMinDistance,AroundMaxDistance,ActionMinTime,ActionMaxTime,ReturnDistance,PatrolType,"
                 "PatrolDistance,LockAngle\n"
                 "*,1,2,1000,0,1000,1000,0,0,0,0,10000,10000,-1,0,0,90\n"
                 "*,2,3,1000,0,1000,1000,0,0,0,0,10000,10000,500,0,0,90\n"
                 "*,3,1,1000,0,1000,1000,0,0,0,0,10000,10000,-1,0,0,90\n"
                 "*,4,3,1000,100,1000,1000,90,90,200,200,10000,10000,-1,0,0,90\n");
    WriteContent("Data/SkillData.csv", "*,ID,ActionName,CD,TraceDistance\n*,1,attack,2000,200\n");
    // The player stands 20 m or more from where the deer and the leashed NPC start, well beyond
    // their 10 m lock distance.
    mPlayer = MakePlayer({0.0f, 0.0f, 30.0f});
  }

  NPCCtl* Spawn(int npcId, engine::Vec3 at) {
    engine::Object* body = World().CreateObject("NPC");
    body->SetPosition(at);
    auto* npc = body->AddComponent<NPCCtl>();
    NPCInitData record;
    // The record repeats the body's position, so an NPC's home is the place where it was spawned.
    record.Pos = at;
    record.NpcDataId = npcId;
    record.Hp = 400;
    npc->Reset(record);
    return npc;
  }

  static int State(NPCCtl* npc) { return npc->GetAILogic()->CurState(); }
  static constexpr int Id(AISTATE state) { return static_cast<int>(state); }
  // Rounds to whole 60 Hz frames. A quarter of a second is 15 frames, two more than the 13 a brain
  // needs for a tick.
  void Seconds(float s) { Steps(static_cast<int>(std::lround(s * 60.0f))); }

  MainPlayerCtl* mPlayer = nullptr;
};

TEST_F(AiStatesTest, AHitDeerFleesAfterAMomentAndSettlesWhereItStands) {
  NPCCtl* deer = Spawn(kDeer, {0.0f, 0.0f, 4.0f});
  EXPECT_EQ(State(deer), Id(AISTATE::PATROL_STATE));
  Seconds(3.0f);
  // The deer is moved away from its birthplace before the hit, so that a home reset to where it
  // stands can be told from the old one.
  deer->GetObject().SetPosition({2.0f, 0.0f, 6.0f});
  deer->ChangeHpDamage(10, 0);
  EXPECT_EQ(State(deer), Id(AISTATE::RUNAWAY_STATE)) << "the hit reaches the state at once";
  Seconds(0.25f);
  EXPECT_EQ(State(deer), Id(AISTATE::PATROL_STATE)) << "the last patrol pick lies more than 2 s back";
  EXPECT_EQ(deer->BornPos, engine::Vec3(2.0f, 0.0f, 6.0f)) << "home moves to where it stands";
  EXPECT_FALSE(deer->IsMoving());
  engine::Vec3 before = deer->TargetPos();
  // Together with the quarter second above this makes 0.75 s since the hit, just past the 0.7 s
  // delay. The earlier reading of the target was taken before it.
  Seconds(0.5f);
  EXPECT_NE(deer->TargetPos(), before) << "the flight still starts 0.7 s after the hit";
  EXPECT_LE(std::abs(deer->TargetPos().x - 2.0f), 10.0f);
  EXPECT_LE(std::abs(deer->TargetPos().z - 6.0f), 10.0f);
}

TEST_F(AiStatesTest, ALeashedNpcPulledFromHomeFightsForTheChaseWindowThenWalksHomeAndPatrols) {
  NPCCtl* npc = Spawn(kLeashed, {0.0f, 0.0f, 10.0f});
  AILogic* ai = npc->GetAILogic();
  npc->ChangeHpDamage(10, 0);
  EXPECT_EQ(State(npc), Id(AISTATE::ATTACK_STATE)) << "a hit turns a patroller to fight";

  // Home is at z = 10, so z = 16 is 6 m away and outside the 5 m leash.
  npc->GetObject().SetPosition({0.0f, 0.0f, 16.0f});
  Seconds(0.25f);
  EXPECT_TRUE(ai->OutOffRangeFlag());
  EXPECT_FALSE(ai->ReturnBackFlag());
  Seconds(1.5f);
  EXPECT_FALSE(ai->ReturnBackFlag()) << "inside the chase window it still fights";
  // The NPC has been out of range for 1.75 s at the previous check and for 2.5 s at the next one,
  // and the chase window ends between the two.
  Seconds(0.75f);
  EXPECT_TRUE(ai->ReturnBackFlag()) << "the window is over: home";
  EXPECT_EQ(npc->TargetPos(), npc->BornPos);
  // Walking home is not a state of its own: the NPC stays in attack and only ReturnBackFlag tells
  // the two apart.
  EXPECT_EQ(State(npc), Id(AISTATE::ATTACK_STATE));

  npc->ChangeHpDamage(10, 0);
  EXPECT_FALSE(ai->ReturnBackFlag()) << "a hit turns it back to the fight with a fresh window";
  Seconds(2.25f);
  // The arrival checks below mean something only while the NPC is on its way home, so the test
  // stops here if it is not.
  ASSERT_TRUE(ai->ReturnBackFlag());
  npc->GetObject().SetPosition({0.0f, 0.0f, 12.0f});
  Seconds(0.25f);
  EXPECT_EQ(State(npc), Id(AISTATE::ATTACK_STATE)) << "2 m is not home yet";
  // This is 1.2 m from home, against 2 m in the step before. Arriving clears both flags as well as
  // bringing patrol back.
  npc->GetObject().SetPosition({0.0f, 0.0f, 11.2f});
  Seconds(0.25f);
  EXPECT_EQ(State(npc), Id(AISTATE::PATROL_STATE)) << "within the stop range + 0.5 m of home";
  EXPECT_FALSE(ai->OutOffRangeFlag());
  EXPECT_FALSE(ai->ReturnBackFlag());
}

TEST_F(AiStatesTest, APatrollerAttacksOnlyWhenThePlayerIsInItsViewAndNothingStandsBetween) {
  // The player's body, and a wall that can be put in the way.
  auto* body = mPlayer->GetObject().AddComponent<engine::BoxCollider>();
  // The box is raised by half its height, so it reaches from the player's feet to 2 m up.
  body->SetSize({1.0f, 2.0f, 1.0f});
  body->SetCenter({0.0f, 1.0f, 0.0f});
  mPlayer->GetObject().SetLayer(static_cast<int>(LAYER_DEFINE::MAINPLAYER));
  engine::Object* wall = World().CreateObject("Wall");
  // The wall stands at z = 26, between the watcher at 22 and the player at 30, and it is wider and
  // taller than the player's box.
  wall->SetPosition({0.0f, 1.0f, 26.0f});
  auto* stone = wall->AddComponent<engine::BoxCollider>();
  stone->SetSize({6.0f, 4.0f, 0.5f});
  wall->SetLayer(static_cast<int>(LAYER_DEFINE::WALL));

  // One sighting: where the watcher stands and looks, whether the wall is up, and whether it
  // should attack.
  struct Case {
    const char* what;
    engine::Vec3 at, facing;
    bool wallUp;
    bool attacks;
  };
  // The player is at z = 30, so z = 22 is 8 m away and within the 10 m reach, while z = 18 is 12 m
  // away and out of it.
  const Case cases[] = {
      {"in view, wall between", {0.0f, 0.0f, 22.0f}, {0.0f, 0.0f, 1.0f}, true, false},
      {"in view, clear", {0.0f, 0.0f, 22.0f}, {0.0f, 0.0f, 1.0f}, false, true},
      {"facing away", {0.0f, 0.0f, 22.0f}, {0.0f, 0.0f, -1.0f}, false, false},
      {"too far", {0.0f, 0.0f, 18.0f}, {0.0f, 0.0f, 1.0f}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    wall->SetActive(c.wallUp);
    NPCCtl* npc = Spawn(kWatcher, c.at);
    npc->GetObject().SetForward(c.facing);
    Seconds(0.5f);
    EXPECT_EQ(State(npc) == Id(AISTATE::ATTACK_STATE), c.attacks);
    // The watchers are spawned along the same line, so a finished one is switched off before the
    // next case begins.
    npc->GetObject().SetActive(false);
  }
}

TEST_F(AiStatesTest, WithEverySkillCoolingAFighterCirclesItsTargetAndWithoutOneStandsOutThePeriod) {
  NPCCtl* npc = Spawn(kCircler, {0.0f, 0.0f, 24.0f});
  AILogic* ai = npc->GetAILogic();
  // Skill 1 is the only row in the skill table, so disabling it leaves the NPC nothing to attack
  // with.
  npc->OnSkillDisable(1);
  npc->ChangeHpDamage(10, 0);
  ASSERT_EQ(State(npc), Id(AISTATE::ATTACK_STATE));
  Seconds(0.25f);
  EXPECT_EQ(State(npc), Id(AISTATE::AROUND_STATE)) << "no usable skill: decide at once, and this one always circles";
  // The entry time is kept because the state id reads the same before and after a new round. Only
  // a later time shows that the NPC has left circling and come back.
  float entered = ai->EnterAroundStateTime();
  EXPECT_FALSE(npc->IsMoving()) << "nobody selected: nothing to circle";
  Seconds(0.75f);
  EXPECT_EQ(ai->EnterAroundStateTime(), entered);
  EXPECT_FALSE(npc->IsMoving());
  // The circling period is 1000 ms. It is still running 0.75 s after the first check and is over
  // after 1.5 s.
  Seconds(0.75f);
  EXPECT_GT(ai->EnterAroundStateTime(), entered) << "the period ran out: attack, then around again";

  npc->SetSelectedTarget(mPlayer);
  Seconds(0.25f);
  ASSERT_TRUE(npc->IsMoving()) << "a standing circler picks a point round its target";
  engine::Vec3 offset = npc->TargetPos() - mPlayer->Position();
  // The around distance is 200 to 200, which is 2 m. Height is left out, as the point is picked on
  // the ground plane.
  EXPECT_NEAR(glm::length(engine::Vec2(offset.x, offset.z)), 2.0f, 0.01f);
  engine::Vec3 side = glm::normalize(engine::Vec3(offset.x, 0.0f, offset.z));
  // The point may lie to the left or the right of the target, so only the size of the dot product
  // counts, and it is zero at 90 degrees.
  EXPECT_NEAR(std::abs(glm::dot(side, mPlayer->GetObject().Forward())), 0.0f, 0.01f) << "90 degrees off its facing";
}

}  // namespace
