/*
 * Runs SkillLogic between two Recorder characters, a sender that uses skills and a target that
 * takes the blows. UseSkill either refuses, fails or starts a skill and queues its effects, and
 * each Frame then moves time on and lets UpdateSkill land those that are due. The queue outlives
 * the skill that filled it, unless that skill is broken. Recorder notes the callbacks in order,
 * and a log listener gathers the runner's warnings about missing rows.
 */
#include "engine/core/Log.h"
#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/CharacterRootCtl.h"
#include "game/characters/combat/BulletPool.h"
#include "game/characters/combat/CombatComponents.h"
#include "game/characters/combat/MissileObj.h"
#include "game/characters/npc/ai/SkillLogic.h"
#include "game/state/AttributeGameData.h"
#include "game/state/SkillGameData.h"
#include "tests/support/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

/// A character that writes down what the skill runner asks of it.
class Recorder : public CharacterRootCtl {
 public:
  // All callbacks write to one list, so a test can compare their order across methods and not just
  // their number.
  void OnSkillUseSuccess(int skillId) override { calls.push_back("success " + std::to_string(skillId)); }
  void OnSkillUseFail(int skillId) override { calls.push_back("fail " + std::to_string(skillId)); }
  void StopMove() override {
    calls.push_back("stop");
    // The flag is cleared here because this override replaces the base method, and the sender
    // would otherwise go on counting as moving.
    SetIsMoving(false);
  }
  void FaceToPub(const engine::Vec3& /*pos*/) override { calls.push_back("face"); }
  void OnSkillFinished() override { calls.push_back("finished"); }
  void ChangeHpDamage(int atk, int param) override {
    // The blow is only noted and health is left alone, so the target does not die from it.
    hits.push_back(atk);
    lastParam = param;
  }
  std::vector<std::string> calls;
  std::vector<int> hits;
  int lastParam = 0;
};

// Kept outside the fixture because the listener lambda captures nothing. SetUp empties it, so
// warnings do not carry over between tests.
std::vector<std::string> gWarnings;

class SkillRunnerTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Skill 1: three effects at 0, 300 and 300 ms (rows 2 and 3 are missing, so each logs as it falls due).
    // Skill 2: may be broken; skill 3: its first effect spares the target; skill 4: no action for it.
    WriteContent("Data/SkillData.csv",
                 "*,ID,ActionName,CastAction,CD,TraceDistance,HoldTime,EffId_0,EffId_1,EffId_2,EffTime_0,"
                 "EffTime_1,EffTime_2,CanBeBreak\n"
                 "*,1,attack,,2000,80,500,1,2,3,0,300,300,1\n"
                 "*,2,attack,,1000,80,0,1,-1,-1,500,0,0,1\n"
                 "*,3,attack,,1000,80,0,4,-1,-1,0,0,0,0\n"
                 "*,4,leap,,1000,80,0,1,-1,-1,0,0,0,0\n"
                 "*,5,attack,,1000,80,0,1,-1,-1,100,0,0,0\n"
                 "*,6,attack,,1000,80,0,2,-1,-1,500,0,0,0\n");
    WriteContent("Data/EffInfoData.csv",
                 "*,ID,Name,HitAction,Target,AreaType\n*,1,Blow,hit,0,0\n*,4,Roar,hit,1,0\n*,5,Stone,hit,0,6\n");
    // The action is looked up as the character's IndexName, an underscore and the skill's
    // ActionName. Skill 1 finds zombie_attack, while skill 4 would need zombie_leap, which has no
    // row.
    WriteContent("Data/ActionData.csv", "*,ID,AnimName,AnimWrapMode\n*,zombie_attack,attack,0\n");
    mSender = Make("Zombie", 12);
    mTarget = Make("Player", 0);
    // Only skill 1 gets a cooldown record. The other skills start without one.
    auto cd = std::make_shared<SkillGameData>(1);
    mSender->SetSkillGameDataList({cd});
    gWarnings.clear();
    engine::Log::SetListener([](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Warning && text.find("SkillLogic") != std::string_view::npos)
        gWarnings.emplace_back(text);
    });
  }
  void TearDown() override {
    // Taken off before the base class tears the world down, so that messages logged on the way out
    // are not collected.
    engine::Log::SetListener(nullptr);
    EngineFixture::TearDown();
  }

  Recorder* Make(const char* name, int atk) {
    auto* character = World().CreateObject(name)->AddComponent<Recorder>();
    auto attributes = std::make_shared<AttributeGameData>();
    attributes->SetMaxHp(100);
    attributes->SetCurHp(100);
    attributes->SetCurAtk(atk);
    character->SetAttributeGameData(attributes);
    character->IndexName = "zombie";
    return character;
  }

  /// One frame of the runner, as the NPC steps it.
  void Frame() {
    // Time moves before the runner looks at its queue, so an effect at 0 ms lands in the first
    // Frame.
    Steps(1);
    mRunner.UpdateSkill();
  }

  SkillLogic mRunner;
  Recorder* mSender = nullptr;
  Recorder* mTarget = nullptr;
};

TEST_F(SkillRunnerTest, AStartedSkillSetsItsTimersAndItsEffectsLandInTurnAfterTheSkillEnds) {
  // The sender has to be moving for the stop call to be made. Skills started from a standstill in
  // the later tests show none.
  mSender->SetIsMoving(true);
  ASSERT_TRUE(mRunner.UseSkill(1, mSender, mTarget));
  EXPECT_TRUE(mRunner.IsUsingSkill());
  EXPECT_EQ(mSender->calls, (std::vector<std::string>{"stop", "success 1", "face"}));
  // The table's milliseconds become seconds: CD 2000 gives 2.0 and HoldTime 500 gives 0.5.
  EXPECT_FLOAT_EQ(mSender->GetSkillGameDataByID(1)->CDTimeCount, 2.0f);
  EXPECT_FLOAT_EQ(mSender->HoldTimeCount(), 0.5f);
  ASSERT_EQ(mRunner.PendingEffects().size(), 3u);

  mSender->GetAttributeGameData()->SetCurAtk(20);  // the attack is read when the blow lands
  Frame();
  EXPECT_EQ(mTarget->hits, (std::vector<int>{20}));
  EXPECT_EQ(mTarget->lastParam, -1) << "a sender without an NPC row passes no NPC id";
  EXPECT_TRUE(gWarnings.empty());
  // The skill is already over after one frame although two of its effects are still queued, so the
  // queue must not be emptied when a skill ends normally.
  EXPECT_FALSE(mRunner.IsUsingSkill());
  EXPECT_EQ(mSender->calls.back(), "finished");
  EXPECT_EQ(mSender->CurUseSkillId(), -1);

  // With the first one this makes 17 frames, about 283 ms. The three that follow reach 333 ms and
  // so pass the 300 ms mark.
  for (int i = 0; i < 16; ++i) Frame();
  EXPECT_EQ(gWarnings.size(), 0u) << "the later two wait their 300 ms";
  for (int i = 0; i < 3; ++i) Frame();
  ASSERT_EQ(gWarnings.size(), 2u) << "both fall due in the same frame; missing rows are logged and skipped";
  // The order matters to anyone changing how the queue is walked: of two effects due together, the
  // one queued later is handled first.
  EXPECT_NE(gWarnings[0].find("row 3"), std::string::npos) << "the last queued lands first";
  EXPECT_NE(gWarnings[1].find("row 2"), std::string::npos);
  EXPECT_TRUE(mRunner.PendingEffects().empty());
  EXPECT_EQ(mTarget->hits.size(), 1u);
}

TEST_F(SkillRunnerTest, ARunningSkillRefusesItselfAndGivesWayOnlyWhenItMayBeBroken) {
  ASSERT_TRUE(mRunner.UseSkill(2, mSender, mTarget));
  mSender->calls.clear();
  EXPECT_FALSE(mRunner.UseSkill(2, mSender, mTarget)) << "the same skill again, breakable or not";
  // A refused start makes no callback at all, unlike a bad start, which reports a failure to the
  // sender.
  EXPECT_TRUE(mSender->calls.empty()) << "a refusal is no failure";

  // The flag of the running skill decides, not that of the newcomer. Skill 2 has CanBeBreak 1 and
  // gives way to skill 3, whose own 0 then keeps skill 5 out.
  ASSERT_TRUE(mRunner.UseSkill(3, mSender, mTarget)) << "another skill breaks a breakable one";
  EXPECT_EQ(mSender->calls, (std::vector<std::string>{"finished", "success 3"}))
      << "the break ends the old skill; a spared target is not faced";
  ASSERT_EQ(mRunner.PendingEffects().size(), 1u) << "the broken skill's blow is dropped";
  // Skill 2 had queued effect 1 for 500 ms. Only effect 4, from skill 3, may be left, or the
  // broken skill would still strike.
  EXPECT_EQ(mRunner.PendingEffects()[0].EffInfoId, 4);

  mSender->calls.clear();
  EXPECT_FALSE(mRunner.UseSkill(5, mSender, mTarget)) << "skill 3 may not be broken";
  EXPECT_TRUE(mSender->calls.empty());
  Frame();
  EXPECT_TRUE(mTarget->hits.empty()) << "an effect on target 1 does no damage";
}

TEST_F(SkillRunnerTest, ABreakDropsPendingEffectsAndABadStartFailsWithoutRunning) {
  ASSERT_TRUE(mRunner.UseSkill(2, mSender, mTarget));
  mRunner.BreakCurSkill();
  EXPECT_FALSE(mRunner.IsUsingSkill());
  // Sixty frames are a full second, twice the 500 ms after which the blow would have landed.
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_TRUE(mTarget->hits.empty()) << "a broken skill's blow never lands";

  struct BadStart {
    int skillId;
    bool dead;
  };
  // Skill 9 has no row, skill 4 has a row but no action, and skill 2 is sound but its sender is
  // dead. Each must report the failure exactly once and leave nothing queued.
  for (BadStart bad : {BadStart{9, false}, BadStart{4, false}, BadStart{2, true}}) {
    SCOPED_TRACE(testing::Message() << "skill " << bad.skillId << (bad.dead ? " dead" : ""));
    mSender->calls.clear();
    mSender->IsDie = bad.dead;
    EXPECT_FALSE(mRunner.UseSkill(bad.skillId, mSender, mTarget));
    EXPECT_EQ(mSender->calls, (std::vector<std::string>{"fail " + std::to_string(bad.skillId)}));
    EXPECT_FALSE(mRunner.IsUsingSkill());
    EXPECT_TRUE(mRunner.PendingEffects().empty());
  }
  mSender->IsDie = false;
  // Without a sender there is nobody to tell about the failure, so the return value is the only
  // sign.
  EXPECT_FALSE(mRunner.UseSkill(2, nullptr, mTarget));

  mTarget->InvincibleFlag = true;
  ASSERT_TRUE(mRunner.UseSkill(5, mSender, mTarget));
  // The blow of skill 5 is due after 100 ms, which is 6 frames, so ten frames are enough to see it
  // held back.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_TRUE(mTarget->hits.empty()) << "an invincible target takes no blow";
}

// Builds the JSON of an object without children. The components text goes into the array as it is,
// so several components must already be separated by commas.
std::string Template(const std::string& name, const std::string& components) {
  return R"({"object": {"name": ")" + name + R"(", "components": [)" + components + R"(], "children": []}})";
}

TEST_F(SkillRunnerTest, AStoneFliesFromAboveTheThrowerAtWhereTheTargetStandsWhenTheThrowComes) {
  // The templates below name their components by type, so the types are registered before an
  // object is built from them.
  engine::RegisterParticleComponents();
  engine::RegisterPhysicsComponents();
  RegisterCombatComponents();
  engine::PhysicsWorld physics(*mEngine);
  const char* particles = R"({"type": "ParticleSystem", "PlayOnStart": false})";
  WriteContent("Items/BulletEffect.json", Template("BulletEffect", particles));
  WriteContent("Items/BloodBullet.json", Template("BloodBullet", particles));
  WriteContent("Items/MissileStone.json", Template("MissileStone", R"({"type": "Rigidbody"}, {"type": "MissileObj"})"));
  WriteContent("Items/FireBomb.json", Template("FireBomb", R"({"type": "FireBombObj"})"));
  WriteContent("Items/PlayerBomb.json", Template("PlayerBomb", R"({"type": "PlayerBombObj"})"));
  WriteContent("Items/Trap.json", Template("Trap", R"({"type": "TrapObj"})"));
  BulletPool* pool = World().CreateObject("BulletPool")->AddComponent<BulletPool>();
  Steps(1);
  // Replaces the table from SetUp, which has no row 2. Skill 6 throws through this row, 500 ms
  // after its start.
  WriteContent("Data/EffInfoData.csv", "*,ID,Name,HitAction,Target,AreaType\n*,2,Stone,hit,0,6\n");

  mSender->GetObject().SetPosition({1.0f, 0.0f, 0.0f});
  mTarget->GetObject().SetPosition({1.0f, 0.0f, 10.0f});
  ASSERT_TRUE(mRunner.UseSkill(6, mSender, mTarget));
  mTarget->GetObject().SetPosition({6.0f, 0.0f, 10.0f});  // the target steps aside before the throw
  MissileObj* stone = nullptr;
  // Stops in the very frame the stone appears, so its position and velocity are read before it has
  // flown on. The 60 frames allow twice the delay of the throw.
  for (int i = 0; i < 60 && !stone; ++i) {
    Frame();
    if (!pool->MissileStonePool.EnableObjList().empty()) stone = pool->MissileStonePool.EnableObjList().back().Get();
  }
  ASSERT_NE(stone, nullptr);
  // The thrower stands at (1, 0, 0), so the stone starts 2 m above it.
  EXPECT_EQ(stone->GetObject().Position(), engine::Vec3(1.0f, 2.0f, 0.0f));
  auto* body = stone->GetObject().GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  // The vertical speed is dropped, as only the heading is compared. From x = 1 to the target's new
  // x = 6 the heading is (5, 0, 10). Aiming at the old place would give (0, 0, 10), with a dot
  // product of about 0.89, far outside the tolerance.
  engine::Vec3 flat(body->Velocity().x, 0.0f, body->Velocity().z);
  EXPECT_NEAR(glm::dot(glm::normalize(flat), glm::normalize(engine::Vec3(5.0f, 0.0f, 10.0f))), 1.0f, 1e-3f)
      << "aimed at where the target stands now";
  EXPECT_TRUE(mTarget->hits.empty()) << "the stone hurts on contact, not the effect";
}

}  // namespace
