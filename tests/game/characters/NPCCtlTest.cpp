#include "game/characters/npc/NPCCtl.h"

#include "engine/navigation/NavAgent.h"
#include "game/characters/npc/AnimationLogic.h"
#include "game/core/records/NPCInitData.h"
#include "game/core/tables/ActionData.h"
#include "game/core/tables/NpcData.h"
#include "game/core/tables/SkillData.h"
#include "game/state/AttributeGameData.h"
#include "game/state/SkillGameData.h"
#include "tests/game/world/SceneObjectsFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kZombie = 1;
constexpr int kDeer = 2;
constexpr int kLootless = 3;
constexpr int kBite = 1;

/// Notes the loot boxes the dead ask for.
class BoxSceneManager : public testing_support::RecordingSceneManager {
 public:
  void CreateBox(int sceneItemId, const engine::Vec3& pos, const ItemList&, int npcId) override {
    Boxes.push_back({sceneItemId, pos, npcId});
  }
  struct Box {
    int sceneItemId;
    engine::Vec3 pos;
    int npcId;
  };
  std::vector<Box> Boxes;
};

class NPCCtlTest : public testing_support::SceneObjectsFixture {
 protected:
  void SetUp() override {
    SceneObjectsFixture::SetUp();
    WriteContent("Data/NpcData.csv",
                 "*,ID,Name,ActionIndex,Type,SkillGroup,AIID,DropID,MoveSpeed,Atk,Hp,Def,Radius\n"
                 "*,1,Shambler,Zombie_Shambler,1,1,1,50,20,6,60,0,40\n"
                 "*,2,Deer,Animal_Deer,2,,2,50,50,0,40,20,50\n"
                 "*,3,Ghost,Zombie_Shambler,1,1,1,-1,20,6,60,0,40\n");
    WriteContent("Data/SkillData.csv", "*,ID,ActionName,CD,TraceDistance\n*,1,attack,2000,200\n*,2,spit,1000,0\n");
    mBoxes = std::make_shared<BoxSceneManager>();
    mGame->SetCurSceneManager(mBoxes);
    mPlayer = MakePlayer({0.0f, 0.0f, 0.0f});
  }

  NPCCtl* Spawn(int npcId, engine::Vec3 at, int hp = 60) {
    engine::Object* body = World().CreateObject("NPC");
    body->SetPosition(at);
    auto* npc = body->AddComponent<NPCCtl>();
    NPCInitData record;
    record.Pos = at;
    record.NpcDataId = npcId;
    record.Hp = hp;
    npc->Reset(record);
    return npc;
  }

  int Hp(NPCCtl* npc) { return npc->GetAttributeGameData()->CurHp(); }

  std::shared_ptr<BoxSceneManager> mBoxes;
  MainPlayerCtl* mPlayer = nullptr;
};

TEST_F(NPCCtlTest, AResetTakesTheRowButKeepsTheRecordsWoundsAndReadiesEverySkill) {
  NPCCtl* npc = Spawn(kZombie, {5.0f, 0.0f, 5.0f}, 25);
  const auto& attributes = *npc->GetAttributeGameData();
  EXPECT_EQ(attributes.CurHp(), 25);
  EXPECT_EQ(attributes.MaxHp(), 60);
  EXPECT_EQ(attributes.CurAtk(), 6);
  EXPECT_FLOAT_EQ(attributes.CurSpeed, 2.0f);
  EXPECT_FLOAT_EQ(npc->Radius(), 0.4f);
  EXPECT_EQ(npc->IndexName, "Zombie_Shambler");
  EXPECT_EQ(npc->BornPos, engine::Vec3(5.0f, 0.0f, 5.0f));
  EXPECT_EQ(npc->EnableSkillIDList(), std::vector<int>{kBite});
  ASSERT_EQ(npc->SkillGameDataList().size(), 1u);
  EXPECT_FLOAT_EQ(npc->SkillGameDataList()[0]->CDTimeCount, 2.0f);
  ASSERT_NE(npc->NavMeshAgent(), nullptr);
  EXPECT_FLOAT_EQ(npc->NavMeshAgent()->Radius(), 0.4f);

  NPCCtl* tough = Spawn(kZombie, {0.0f, 0.0f, 9.0f}, 90);
  EXPECT_EQ(Hp(tough), 90) << "a record above the row's health keeps its higher value";
}

TEST_F(NPCCtlTest, MoveOrdersAreRefusedWhileTheNpcMayNotMoveAndNeverCallBack) {
  enum class Block { Dead, Stunned };
  for (Block block : {Block::Dead, Block::Stunned}) {
    SCOPED_TRACE(static_cast<int>(block));
    NPCCtl* npc = Spawn(kZombie, {10.0f, 0.0f, 0.0f});
    if (block == Block::Dead) npc->IsDie = true;
    if (block == Block::Stunned) npc->CharacterRootCtl::StunBegin(5.0f);
    int calls = 0;
    npc->MoveTo({10.0f, 0.0f, 0.5f}, 1.0f, [&](NPCCtl*) { ++calls; });
    npc->WalkMoveTo({20.0f, 0.0f, 0.0f}, 1.0f, [&](NPCCtl*) { ++calls; });
    npc->StopMove();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(npc->IsMoving());
  }
}

TEST_F(NPCCtlTest, AnOrderWithinReachArrivesAtOnceAndALaterOrderReplacesTheEarlierCallback) {
  NPCCtl* npc = Spawn(kZombie, {10.0f, 0.0f, 0.0f});
  int near = 0;
  npc->MoveTo({10.0f, 0.5f, 0.5f}, 1.0f, [&](NPCCtl* who) {
    EXPECT_EQ(who, npc);
    ++near;
  });
  EXPECT_EQ(near, 1);
  EXPECT_FALSE(npc->IsMoving());
  EXPECT_EQ(npc->CurAnimationState(), ANIMATION_STATE::IDLE);

  int first = 0, second = 0;
  npc->MoveTo({30.0f, 0.0f, 0.0f}, 1.0f, [&](NPCCtl*) { ++first; });
  EXPECT_TRUE(npc->IsMoving());
  EXPECT_EQ(npc->CurAnimationState(), ANIMATION_STATE::RUN);
  npc->WalkMoveTo({0.0f, 0.0f, 30.0f}, 2.0f, [&](NPCCtl*) { ++second; });
  EXPECT_EQ(npc->CurAnimationState(), ANIMATION_STATE::WALK);
  EXPECT_FLOAT_EQ(npc->NavMeshAgent()->Speed(), 2.0f / 3.0f) << "a walk goes at a third of the run";
  npc->StopMove();
  npc->StopMove();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1) << "fired once, by the first stop";
  EXPECT_EQ(npc->CurAnimationState(), ANIMATION_STATE::IDLE);
}

TEST_F(NPCCtlTest, TheFrameStepStopsWithinTheRangeAndSnapsOntoAPointItWouldReachThisFrame) {
  NPCCtl* npc = Spawn(kZombie, {10.0f, 0.0f, 0.0f});
  // The test map has no navigation mesh, so the NPC stays put unless the test carries it.
  int arrived = 0;
  npc->MoveTo({14.0f, 0.0f, 0.0f}, 1.0f, [&](NPCCtl*) { ++arrived; });
  Steps(1);
  EXPECT_EQ(arrived, 0);
  npc->SetPosition({12.75f, 0.0f, 0.0f});  // 1.25 m: within the range and its slack
  Steps(1);
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(npc->GetObject().Position(), engine::Vec3(12.75f, 0.0f, 0.0f)) << "stopped where it stood";

  npc->MoveTo({20.0f, 1.0f, 0.0f}, 0.0f, [&](NPCCtl*) { ++arrived; });
  npc->SetPosition({19.68f, 0.0f, 0.0f});  // 0.32 m: 3 m/s covers it within a frame and the slack
  Steps(1);
  EXPECT_EQ(arrived, 2);
  EXPECT_EQ(npc->GetObject().Position(), engine::Vec3(20.0f, 1.0f, 0.0f)) << "placed on the point, height too";
}

TEST_F(NPCCtlTest, FacingTurnsOnTheGroundOnlyAndSkillReachCountsBothBodies) {
  NPCCtl* npc = Spawn(kZombie, {0.0f, 0.0f, 5.0f});
  npc->FaceToPub({3.0f, 7.0f, 5.0f});
  engine::Vec3 forward = npc->GetObject().Forward();
  EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
  EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
  npc->FaceToPub({0.0f, 9.0f, 5.0f});
  EXPECT_NEAR(npc->GetObject().Forward().x, 1.0f, 1e-4f) << "a point straight above leaves the turn";

  SkillData touch, reach;
  touch.TraceDistance = 0;
  reach.TraceDistance = 200;
  struct Case {
    const SkillData* skill;
    float distance;
    bool inReach;
  };
  const Case cases[] = {{&touch, 50.0f, true}, {&reach, 3.0f, true}, {&reach, 3.01f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    mPlayer->GetObject().SetPosition({c.distance, 4.0f, 5.0f});  // the height does not count
    EXPECT_EQ(npc->CheckSkillDistance(*c.skill, *mPlayer), c.inReach);
  }
}

TEST_F(NPCCtlTest, OutOfReachTheNpcRunsToItsTargetAndStunsAndHoldsIgnoreSkillRequests) {
  NPCCtl* npc = Spawn(kZombie, {0.0f, 0.0f, 10.0f});
  npc->UseSkill(kBite, nullptr);
  EXPECT_EQ(npc->SelectedTarget(), mPlayer) << "the player is the one target";
  EXPECT_TRUE(npc->IsMoving());
  EXPECT_FLOAT_EQ(npc->StopRange(), 2.5f);
  EXPECT_EQ(npc->TargetPos(), mPlayer->Position());

  NPCCtl* held = Spawn(kZombie, {0.0f, 0.0f, 10.0f});
  held->SetHoldTimeCount(0.5f);
  held->UseSkill(kBite, [](int) {});
  NPCCtl* stunned = Spawn(kZombie, {0.0f, 0.0f, 10.0f});
  stunned->CharacterRootCtl::StunBegin(2.0f);
  stunned->UseSkill(kBite, [](int) {});
  for (NPCCtl* idle : {held, stunned}) {
    EXPECT_FALSE(idle->IsMoving());
    EXPECT_EQ(idle->CurUseSkillId(), -1);
    EXPECT_FALSE(idle->HasSkillUseCallback(kBite)) << "the request is not remembered";
  }
}

TEST_F(NPCCtlTest, ASkillComesOffCooldownOnceAndStartAndFailCallbacksAreSpentOnce) {
  NPCCtl* npc = Spawn(kZombie, {0.0f, 0.0f, 1.0f});
  npc->OnSkillUseSuccess(kBite);
  EXPECT_TRUE(npc->EnableSkillIDList().empty());
  EXPECT_FALSE(npc->NavMeshAgent()->Enabled()) << "a skill in use holds the NPC still";
  npc->OnSkillFinished();
  EXPECT_TRUE(npc->NavMeshAgent()->Enabled());

  npc->SkillGameDataList()[0]->CDTimeCount = 0.05f;
  Steps(5);
  EXPECT_EQ(npc->EnableSkillIDList(), std::vector<int>{kBite});
  npc->OnSkillEnable(kBite);
  EXPECT_EQ(npc->EnableSkillIDList().size(), 1u) << "no duplicate";

  npc->UseSkill(kBite, [](int) {});  // in reach: the (pending) runner does not start it
  ASSERT_TRUE(npc->HasSkillUseCallback(kBite));
  npc->OnSkillUseFail(kBite);
  EXPECT_FALSE(npc->HasSkillUseCallback(kBite));
  int started = 0;
  npc->UseSkill(kBite, [&](int id) { started += id; });
  npc->OnSkillUseSuccess(kBite);
  npc->OnSkillUseSuccess(kBite);
  EXPECT_EQ(started, kBite);
}

TEST_F(NPCCtlTest, AHitOfNothingStillShowsButOnlyAWoundFiresTheHitEvent) {
  NPCCtl* npc = Spawn(kDeer, {0.0f, 0.0f, 4.0f}, 40);
  int hits = 0;
  auto listener = npc->RegisterOnBeaton([&] { ++hits; });
  npc->ChangeHpDamage(0, 0);
  EXPECT_EQ(hits, 0);
  EXPECT_EQ(Hp(npc), 40);
  npc->ChangeHpDamage(10, 0);  // defence 20: 8
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(Hp(npc), 32);
  npc->DeRegisterOnBeaton(listener);
  npc->DeRegisterOnBeaton(listener);
  npc->ChangeHpDamage(10, 0);
  EXPECT_EQ(hits, 1);
}

TEST_F(NPCCtlTest, DeathComesOnceLeavesALootBoxAndOnlyZombiesCount) {
  struct Case {
    int npcId;
    size_t boxes;
    int kills;
  };
  const Case cases[] = {{kZombie, 1, 1}, {kDeer, 1, 0}, {kLootless, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.npcId);
    mBoxes->Boxes.clear();
    int killsBefore = Player().KillZombieNum;
    NPCCtl* npc = Spawn(c.npcId, {3.0f, 0.0f, 3.0f});
    npc->ChangeHpDamage(500, 0);
    EXPECT_TRUE(npc->IsDie);
    EXPECT_EQ(Hp(npc), 0) << "never below 0";
    EXPECT_EQ(npc->CurAnimationState(), ANIMATION_STATE::DIE);
    npc->ChangeHpDamage(500, 0);
    npc->OnDie();
    ASSERT_EQ(mBoxes->Boxes.size(), c.boxes);
    if (c.boxes) {
      EXPECT_EQ(mBoxes->Boxes[0].sceneItemId, NPCCtl::kLootBoxItemId);
      EXPECT_EQ(mBoxes->Boxes[0].npcId, npc->ID);
    }
    EXPECT_EQ(Player().KillZombieNum - killsBefore, c.kills);
  }
}

TEST_F(NPCCtlTest, ACorpseStaysStillWhateverEndsAfterItsDeath) {
  NPCCtl* npc = Spawn(kZombie, {3.0f, 0.0f, 3.0f});
  int finished = 0;
  npc->RegisterOnSkillFinished([&] { ++finished; });
  npc->MoveTo({30.0f, 0.0f, 3.0f}, 1.0f, nullptr);
  npc->ChangeHpDamage(500, 0);
  EXPECT_FALSE(npc->IsMoving());
  npc->OnSkillFinished();  // a skill's end reported after death
  EXPECT_EQ(finished, 1) << "the AI still hears of it";
  EXPECT_FALSE(npc->NavMeshAgent()->Enabled()) << "the dead NPC's agent stays off";
  npc->MoveTo({3.0f, 0.0f, 30.0f}, 1.0f, nullptr);
  EXPECT_FALSE(npc->IsMoving());
}

TEST_F(NPCCtlTest, TheKillTutorialFiresOnlyOnItsStepAndOnlyOnce) {
  NPCCtl* npc = Spawn(kZombie, {3.0f, 0.0f, 3.0f});
  int fired = 0;
  npc->RegisterTutorialEvent([&](bool needDelay) {
    EXPECT_FALSE(needDelay);
    ++fired;
  });
  TutorialManager::CurStep() = TUTORIAL_STEP::INVALID;
  npc->CheckTutorialEvent(TUTORIAL_STEP::KILL_NPC);
  EXPECT_EQ(fired, 0);
  TutorialManager::CurStep() = TUTORIAL_STEP::KILL_NPC;
  npc->ChangeHpDamage(500, 0);
  npc->CheckTutorialEvent(TUTORIAL_STEP::KILL_NPC);
  EXPECT_EQ(fired, 1);
  TutorialManager::CurStep() = TUTORIAL_STEP::INVALID;
}

TEST(AnimationCrossFade, TheLongerGivenTimeTheOneGivenOrTheDefault) {
  struct Case {
    int curIn, prevOut;
    bool hasPrev;
    float seconds;
  };
  const Case cases[] = {{200, 500, true, 0.5f}, {-1, 150, true, 0.15f}, {-1, -1, true, 0.3f},
                        {-1, 0, false, 0.3f},   {400, 150, true, 0.4f}, {100, -1, true, 0.1f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.curIn << " after " << c.prevOut);
    ActionData cur, prev;
    cur.CrossInTime = c.curIn;
    prev.CrossOutTime = c.prevOut;
    EXPECT_FLOAT_EQ(AnimationLogic::GetCrossFadeTime(&cur, c.hasPrev ? &prev : nullptr), c.seconds);
  }
}

}  // namespace
