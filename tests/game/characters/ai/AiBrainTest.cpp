/*
 * Runs an AILogic brain frame by frame and checks when it ticks, which state it lands in and which
 * events reach that state. The tests first call ResetAI with the ID of an AIData row, then put
 * ProbeState objects under real state ids so that entries, updates and messages can be counted.
 * Registering a probe does not enter it, so a state change or another reset has to follow. Time
 * passes only through Steps, while events and ChangeState act at once between frames.
 */
#include "engine/core/Log.h"
#include "engine/object/World.h"
#include "engine/time/Random.h"
#include "game/characters/npc/NPCCtl.h"
#include "game/characters/npc/ai/AILogic.h"
#include "game/characters/npc/ai/DecisionState.h"
#include "game/core/tables/AIData.h"
#include "game/state/AttributeGameData.h"
#include "tests/support/EngineFixture.h"

#include <memory>
#include <vector>

namespace {

/// A stand-in state that counts what the machine asks of it.
class ProbeState : public FSMState<AILogic> {
 public:
  // Keeps the id of the state being left, so a test can tell an entry from the decision state from
  // an entry out of patrol.
  void Enter(AILogic* /*owner*/, int previous) override { entries.push_back(previous); }
  void Update(AILogic* /*owner*/) override { ++updates; }
  void Notify(int messageID, const StateParams& params) override {
    messages.push_back(messageID);
    // The owner is expected as an AILogic pointer in the first parameter. any_cast throws if
    // another type is stored there, which fails the test, while an empty list is let through
    // uncounted.
    if (!params.empty() && std::any_cast<AILogic*>(params[0]) == nullptr) ++nullOwners;
  }
  std::vector<int> entries;
  std::vector<int> messages;
  int updates = 0;
  int nullOwners = 0;
};

class AiBrainTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The four rows differ only in ID and AroundProb (100, 50, -1 and 0), so a difference between
    // rows in the decision tests comes from that chance alone.
    WriteContent("Data/AIData.csv",
                 "*,ID,LockType,LockDistance,AroundProb,AroundTimeMin,AroundTimeMax,ActionMinTime,ActionMaxTime,"
                 "ReturnDistance,PatrolType,PatrolDistance,LockAngle\n"
                 "*,1,0,1000,100,1000,2000,1000,2000,0,0,0,90\n"
                 "*,2,0,1000,50,1000,2000,1000,2000,0,0,0,90\n"
                 "*,3,0,1000,-1,1000,2000,1000,2000,0,0,0,90\n"
                 "*,4,0,1000,0,1000,2000,1000,2000,0,0,0,90\n");
    engine::Object* object = World().CreateObject("Npc");
    mNpc = object->AddComponent<NPCCtl>();
    // This brain is added by hand and the tests call its event methods directly. The test of real
    // NPC events takes the brain from GetAILogic instead.
    mAi = object->AddComponent<AILogic>();
  }

  /// Puts a probe under id and returns it.
  std::shared_ptr<ProbeState> Probe(AISTATE id) {
    // The machine and the test share the probe, so its counts can still be read after the brain
    // has been destroyed.
    auto probe = std::make_shared<ProbeState>();
    mAi->GetStateMachine()->AddState(probe, static_cast<int>(id));
    return probe;
  }

  NPCCtl* mNpc = nullptr;
  AILogic* mAi = nullptr;
};

TEST_F(AiBrainTest, TheBrainTicksOnlyOnceMoreThanItsPeriodHasPassedAndStopsWhenTheNpcDies) {
  // Thirty frames are more than two periods, so a brain that ticked without a reset would have
  // left -1 by now.
  Steps(30);
  EXPECT_EQ(mAi->CurState(), -1) << "a brain never reset does not tick";
  mAi->ResetAI("", 1, "");
  EXPECT_EQ(mAi->CurState(), static_cast<int>(AISTATE::PATROL_STATE));
  auto probe = Probe(AISTATE::PATROL_STATE);
  mAi->ChangeState(AISTATE::PATROL_STATE);
  // At 60 frames a second, 12 frames are 0.2 s. The tick needs strictly more than that, so frame
  // 13 is the first to reach Update.
  Steps(12);
  EXPECT_EQ(probe->updates, 0) << "twelve frames make exactly the period, not more";
  Steps(1);
  EXPECT_EQ(probe->updates, 1);
  Steps(13);
  EXPECT_EQ(probe->updates, 2) << "the remainder is dropped at each tick";

  mNpc->IsDie = true;
  // A living brain would tick three times in 40 frames, at 13 frames a tick.
  Steps(40);
  EXPECT_EQ(probe->updates, 2) << "a dead NPC's brain stands still";
  // No frame runs between these calls and the check, so the events reach the state without waiting
  // for a tick, and in the order they were raised.
  mAi->OnBeaton();
  mAi->OnSkillFinished();
  EXPECT_EQ(probe->messages,
            (std::vector<int>{static_cast<int>(AI_EVENT::ON_BEATON), static_cast<int>(AI_EVENT::ON_SKILLFINISHED)}))
      << "events raised during a death still reach the state";
  EXPECT_EQ(probe->nullOwners, 0);
}

TEST_F(AiBrainTest, TheNpcsHitAndSkillEndReachTheStateOnceEachUntilTheBrainIsGone) {
  // The NPC's own brain, listening to the NPC's real events.
  AILogic* own = mNpc->GetAILogic();
  ASSERT_NE(own, nullptr);
  own->ResetAI("", 1, "");
  own->ResetAI("", 1, "");  // a second reset must not listen twice
  auto probe = std::make_shared<ProbeState>();
  own->GetStateMachine()->AddState(probe, static_cast<int>(AISTATE::PATROL_STATE));
  own->ChangeState(AISTATE::PATROL_STATE);
  // With 100 health there is room for both hits of 10, so death does not get in the way of the
  // events.
  mNpc->GetAttributeGameData()->SetMaxHp(100);
  mNpc->GetAttributeGameData()->SetCurHp(100);

  mNpc->ChangeHpDamage(10, 0);
  mNpc->OnSkillFinished();
  EXPECT_EQ(probe->messages,
            (std::vector<int>{static_cast<int>(AI_EVENT::ON_BEATON), static_cast<int>(AI_EVENT::ON_SKILLFINISHED)}));
  EXPECT_EQ(probe->nullOwners, 0);

  // One frame passes before the events are raised again. The count must stay at the two messages
  // from before the destroy.
  World().Destroy(own);
  Steps(1);
  mNpc->ChangeHpDamage(10, 0);
  mNpc->OnSkillFinished();
  EXPECT_EQ(probe->messages.size(), 2u) << "a brain that is gone hears nothing";
}

TEST_F(AiBrainTest, AResetKeepsTheMachineAndAnEmptyStateFallsBackToPatrol) {
  mAi->ResetAI("", 1, "");
  StateMachine<AILogic>* machine = mAi->GetStateMachine();
  auto probe = Probe(AISTATE::PATROL_STATE);
  // The probe went in after the first reset and has no entry yet, so the single entry counted
  // below belongs to this second reset.
  mAi->ResetAI("", 2, "");
  EXPECT_EQ(mAi->GetStateMachine(), machine);
  EXPECT_EQ(probe->entries.size(), 1u) << "a reset enters patrol again";
  EXPECT_EQ(mAi->AiData()->ID, 2);
  EXPECT_EQ(mAi->AttackState(), AISTATE::ATTACK_STATE);

  // The id -1 leaves the machine without a current state. The tick on frame 13 finds that and
  // enters patrol, and Update has to wait for the tick after it.
  mAi->ChangeState(-1);
  EXPECT_EQ(mAi->GetStateMachine()->CurrentState(), nullptr);
  Steps(13);
  EXPECT_EQ(mAi->CurState(), static_cast<int>(AISTATE::PATROL_STATE));
  EXPECT_EQ(probe->entries.size(), 2u);
  EXPECT_EQ(probe->updates, 0) << "the falling-back tick only enters";
}

TEST_F(AiBrainTest, AnAiIdWithoutARowIsLoggedAndTheNpcStandsIdle) {
  // The listener lambda captures nothing, so the counter must be static for it to be reachable.
  static int warnings = 0;
  engine::Log::SetListener([](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Warning && text.find("AILogic") != std::string_view::npos) ++warnings;
  });
  mAi->ResetAI("", 99, "");
  // The listener is shared by the whole process, so it is taken off before the checks and before
  // later log output could reach the counter.
  engine::Log::SetListener(nullptr);
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(mAi->AiData(), nullptr);
  auto around = Probe(AISTATE::AROUND_STATE);
  auto attack = Probe(AISTATE::ATTACK_STATE);
  // Attack followed by decision is the path that circles when the chance is 100, so an untouched
  // around probe shows that the missing row rules circling out.
  mAi->ChangeState(AISTATE::ATTACK_STATE);
  mAi->ChangeState(AISTATE::DECISION_STATE);
  EXPECT_TRUE(around->entries.empty()) << "without a row there is no circling";
  Steps(60);  // nothing read from the missing row may crash
}

// One row of the decision table: the AIData row in use, the state the NPC decides from and the
// state it must end in.
struct DecisionCase {
  int aiId;
  AISTATE from;
  AISTATE expected;
};

TEST_F(AiBrainTest, DecisionLeadsToCirclingOnlyAfterAnAttackAndByTheRowsChance) {
  const DecisionCase cases[] = {
      {1, AISTATE::ATTACK_STATE, AISTATE::AROUND_STATE},  // 100 % always circles
      {1, AISTATE::AROUND_STATE, AISTATE::ATTACK_STATE},  // not from an attack: no draw
      {1, AISTATE::PATROL_STATE, AISTATE::ATTACK_STATE},  //
      {3, AISTATE::ATTACK_STATE, AISTATE::ATTACK_STATE},  // below every draw
  };
  for (const DecisionCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.aiId << " from " << static_cast<int>(c.from));
    mAi->ResetAI("", c.aiId, "");
    auto around = Probe(AISTATE::AROUND_STATE);
    auto attack = Probe(AISTATE::ATTACK_STATE);
    auto patrol = Probe(AISTATE::PATROL_STATE);
    mAi->ChangeState(c.from);
    // The decision state picks its successor while it is being entered, so the result can be
    // checked without running a frame.
    mAi->ChangeState(AISTATE::DECISION_STATE);
    EXPECT_EQ(mAi->CurState(), static_cast<int>(c.expected)) << "the decision never stays current";
    auto& chosen = c.expected == AISTATE::AROUND_STATE ? around : attack;
    ASSERT_FALSE(chosen->entries.empty());
    // The last entry is compared, not the number of entries, because the chosen state may also be
    // the starting one. With row 3, attack is entered first as the starting state and again from
    // the decision, and only the second entry carries the decision's id.
    EXPECT_EQ(chosen->entries.back(), static_cast<int>(AISTATE::DECISION_STATE));
    mAi->ResetAI("", c.aiId, "");  // the real states again for the next case
  }
}

TEST_F(AiBrainTest, TheCirclingDrawIncludesItsBound) {
  // Each decision after an attack draws once from 0..99; replaying the same seed tells which draws circle.
  for (int aiId : {2, 4}) {
    SCOPED_TRACE(testing::Message() << "row " << aiId);
    int chance = aiId == 2 ? 50 : 0;
    const int decisions = 2000;
    engine::Random::Seed(12345);
    int expected = 0;
    // The draw is 0 to 99 and the comparison includes the bound. A chance of 50 accepts 51 values
    // out of 100, and a chance of 0 still accepts the draw 0, about 20 times in 2000.
    for (int i = 0; i < decisions; ++i) expected += engine::Random::Range(0, 100) <= chance;
    mAi->ResetAI("", aiId, "");
    auto around = Probe(AISTATE::AROUND_STATE);
    auto attack = Probe(AISTATE::ATTACK_STATE);
    // Seeded again only after the reset and the probes are in place, so that draws made during the
    // setup cannot shift the sequence. The probes draw nothing themselves, which keeps one
    // decision to one draw.
    engine::Random::Seed(12345);
    for (int i = 0; i < decisions; ++i) {
      // Attack is put back before each decision, because a decision reached from any other state
      // makes no draw.
      mAi->GetStateMachine()->SetInState(static_cast<int>(AISTATE::ATTACK_STATE));
      mAi->ChangeState(AISTATE::DECISION_STATE);
    }
    EXPECT_EQ(static_cast<int>(around->entries.size()), expected);
    EXPECT_GT(expected, 0) << "a chance of 0 still circles now and then";
    if (aiId == 2) {
      // Over 2000 draws the standard deviation of the share is about 0.011, so 0.04 leaves more
      // than three of them on either side of 0.51.
      EXPECT_NEAR(static_cast<double>(expected) / decisions, 0.51, 0.04);
    }
  }
}

}  // namespace
