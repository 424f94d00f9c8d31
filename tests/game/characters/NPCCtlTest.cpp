/*
 * Checks an NPC's life from its reset to its corpse: movement orders, skills, wounds, loot and the
 * choice of animation actions. Tests spawn an NPC from a small record, and its data row supplies
 * the rest. The first fixture uses NPCs without a model and calls skill events by hand, while
 * NpcActionsTest adds clips of known length so that hand-overs can be counted in frames. Death is
 * the state that overrules all others: orders, stuns and late skill events must not bring a dead
 * NPC back.
 */
#include "game/characters/npc/NPCCtl.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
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
#include <cstring>

namespace {

constexpr int kZombie = 1;
constexpr int kDeer = 2;
constexpr int kLootless = 3;
constexpr int kBite = 1;
constexpr int kHowl = 3;

/// Notes the loot boxes the dead ask for.
class BoxSceneManager : public testing_support::RecordingSceneManager {
 public:
  // Notes the request without making a box, so a test can count the boxes and see which NPC asked.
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
    // Lengths are in hundredths or tenths of the engine's metres: Radius 40 becomes 0.4 and
    // MoveSpeed 20 becomes 2.0. The third row is the zombie again, except for its DropID of -1,
    // which means no loot box.
    WriteContent("Data/NpcData.csv",
                 "*,ID,Name,ActionIndex,Type,SkillGroup,AIID,DropID,MoveSpeed,Atk,Hp,Def,Radius\n"
                 "*,1,Shambler,Zombie_Shambler,1,1,1,50,20,6,60,0,40\n"
                 "*,2,Deer,Animal_Deer,2,,2,50,50,0,40,20,50\n"
                 "*,3,Ghost,Zombie_Shambler,1,1,1,-1,20,6,60,0,40\n");
    // CD is in milliseconds and TraceDistance in centimetres, so the attack has a 2 s cooldown and
    // 2 m of reach. A distance of 0 means no limit.
    WriteContent("Data/SkillData.csv", "*,ID,ActionName,CD,TraceDistance\n*,1,attack,2000,200\n*,3,howl,1000,0\n");
    // An action is looked up under the kind's name first and then under its bare name: a deer's
    // run finds Animal_Deer_run, a zombie's falls back to run. Times are in milliseconds and -1
    // means not given. No row is called howl, and the clip named by the roar row is not in the
    // test model; both gaps are needed by tests below.
    WriteContent("Data/ActionData.csv",
                 "*,ID,AnimName,AnimWrapMode,AnimDurationTime,AnimCanBeBreak,NextActionName,CrossInTime,CrossOutTime\n"
                 "*,idle,idle,1,0,1,,-1,-1\n*,run,run,1,0,1,,-1,-1\n*,walk,walk,1,0,1,,-1,-1\n"
                 "*,die,die,2,0,0,,200,-1\n*,Zombie_Shambler_attack,attack,0,0,0,,150,-1\n"
                 "*,Zombie_Shambler_lunge,attack,0,500,0,,-1,-1\n*,Zombie_Shambler_stun,hit,0,0,0,idle,100,-1\n"
                 "*,Animal_Deer_run,run,1,500,1,,-1,-1\n*,Animal_Deer_die,die,2,0,0,,200,-1\n"
                 "*,Animal_Deer_roar,roar,0,0,1,,-1,-1\n");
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
    // Reset reads the data row named in the record, so the record must be complete by now.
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
  // The count already stands at the full 2 s although the skill is ready. The count alone does not
  // tell whether a skill can be used; the enabled list does.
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
    // The qualified call runs CharacterRootCtl's own StunBegin, whichever version a plain call
    // would pick.
    if (block == Block::Stunned) npc->CharacterRootCtl::StunBegin(5.0f);
    int calls = 0;
    // The target is 0.5 m away and the range is 1 m, so a free NPC would arrive at once and call
    // back. The refusal therefore has to come before the check for arrival.
    npc->MoveTo({10.0f, 0.0f, 0.5f}, 1.0f, [&](NPCCtl*) { ++calls; });
    npc->WalkMoveTo({20.0f, 0.0f, 0.0f}, 1.0f, [&](NPCCtl*) { ++calls; });
    // Stopping fires the callback of a pending order, so this also shows that the refused ones
    // were not kept.
    npc->StopMove();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(npc->IsMoving());
  }
}

TEST_F(NPCCtlTest, AnOrderWithinReachArrivesAtOnceAndALaterOrderReplacesTheEarlierCallback) {
  NPCCtl* npc = Spawn(kZombie, {10.0f, 0.0f, 0.0f});
  int near = 0;
  // Half a metre up and half a metre aside make about 0.71 m, inside the range of 1 m. The
  // callback runs within the call itself, without a step.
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
  // Replacing an order drops its callback without calling it; only the later one is left for
  // StopMove to fire.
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

  // With a range of 0 the NPC is placed exactly on the point, unlike the order above, which ends
  // where the NPC happens to stand.
  npc->MoveTo({20.0f, 1.0f, 0.0f}, 0.0f, [&](NPCCtl*) { ++arrived; });
  npc->SetPosition({19.68f, 0.0f, 0.0f});  // 0.32 m: 3 m/s covers it within a frame and the slack
  Steps(1);
  EXPECT_EQ(arrived, 2);
  EXPECT_EQ(npc->GetObject().Position(), engine::Vec3(20.0f, 1.0f, 0.0f)) << "placed on the point, height too";
}

TEST_F(NPCCtlTest, FacingTurnsOnTheGroundOnlyAndSkillReachCountsBothBodies) {
  NPCCtl* npc = Spawn(kZombie, {0.0f, 0.0f, 5.0f});
  // The target is 4 units away along +x and z in all, but only its x differs on the ground from
  // the NPC's place, so the NPC must face +x without tilting up.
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
  // A distance of 0 puts no limit on the skill, so even 50 m is in reach. For 200 the limit lies
  // at 3 m: the row's 2 m plus 1 m for the bodies.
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
  // Below the 3 m limit for this skill, so the NPC can use it from where it stops.
  EXPECT_FLOAT_EQ(npc->StopRange(), 2.5f);
  EXPECT_EQ(npc->TargetPos(), mPlayer->Position());

  // Held and stunned NPCs stand just as far away as the first one, so it is not the distance that
  // keeps them from running.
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
  // Reports the start of the skill by hand. It takes the skill off the enabled list and switches
  // the agent off until OnSkillFinished.
  npc->OnSkillUseSuccess(kBite);
  EXPECT_TRUE(npc->EnableSkillIDList().empty());
  EXPECT_FALSE(npc->NavMeshAgent()->Enabled()) << "a skill in use holds the NPC still";
  npc->OnSkillFinished();
  EXPECT_TRUE(npc->NavMeshAgent()->Enabled());

  // The count runs down. At 60 steps a second 0.05 s are three frames, so five steps are enough.
  npc->SkillGameDataList()[0]->CDTimeCount = 0.05f;
  Steps(5);
  EXPECT_EQ(npc->EnableSkillIDList(), std::vector<int>{kBite});
  npc->OnSkillEnable(kBite);
  EXPECT_EQ(npc->EnableSkillIDList().size(), 1u) << "no duplicate";

  // Adds up the ids passed in, so the total tells which callback ran: 1 for the bite alone, 4 if
  // the howl's had run as well.
  int started = 0;
  // The howl has no distance limit and the NPC is not held, so the missing action row is what
  // makes it fail.
  npc->UseSkill(kHowl, [&](int id) { started += id; });  // the kind has no such action
  EXPECT_EQ(started, 0);
  EXPECT_FALSE(npc->HasSkillUseCallback(kHowl)) << "a skill that fails to start drops its callback";
  npc->UseSkill(kBite, [&](int id) { started += id; });
  // The start hands the id to the waiting callback and then forgets it.
  npc->OnSkillUseSuccess(kBite);
  EXPECT_FALSE(npc->HasSkillUseCallback(kBite));
  EXPECT_EQ(started, kBite);
}

TEST_F(NPCCtlTest, AHitOfNothingStillShowsButOnlyAWoundFiresTheHitEvent) {
  NPCCtl* npc = Spawn(kDeer, {0.0f, 0.0f, 4.0f}, 40);
  int hits = 0;
  auto listener = npc->RegisterOnBeaton([&] { ++hits; });
  // Damage of 0 must leave both the health and the listener count as they are.
  npc->ChangeHpDamage(0, 0);
  EXPECT_EQ(hits, 0);
  EXPECT_EQ(Hp(npc), 40);
  npc->ChangeHpDamage(10, 0);  // defence 20: 8
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(Hp(npc), 32);
  npc->DeRegisterOnBeaton(listener);
  // Removing the same listener twice must do no harm.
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
  // Loot and kill count are independent. The deer leaves a box but is no zombie, while the third
  // row counts as a zombie and leaves nothing.
  const Case cases[] = {{kZombie, 1, 1}, {kDeer, 1, 0}, {kLootless, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.npcId);
    mBoxes->Boxes.clear();
    // The counter lives in the player's data and goes on across the cases, so only the difference
    // is checked.
    int killsBefore = Player().KillZombieNum;
    NPCCtl* npc = Spawn(c.npcId, {3.0f, 0.0f, 3.0f});
    npc->ChangeHpDamage(500, 0);
    EXPECT_TRUE(npc->IsDie);
    EXPECT_EQ(Hp(npc), 0) << "never below 0";
    EXPECT_EQ(npc->CurAnimationState(), ANIMATION_STATE::DIE);
    // Neither a further hit nor a direct OnDie may add a second box or kill.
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
  // Gives the NPC an order under way at the moment of death, which must end it.
  npc->MoveTo({30.0f, 0.0f, 3.0f}, 1.0f, nullptr);
  npc->ChangeHpDamage(500, 0);
  EXPECT_FALSE(npc->IsMoving());
  npc->OnSkillFinished();  // a skill's end reported after death
  EXPECT_EQ(finished, 1) << "the AI still hears of it";
  // On a living NPC OnSkillFinished switches the agent back on, so a late call has to check for
  // death first.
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
  // A check on the wrong step must leave the callback in place, ready for the right one.
  TutorialManager::CurStep() = TUTORIAL_STEP::INVALID;
  npc->CheckTutorialEvent(TUTORIAL_STEP::KILL_NPC);
  EXPECT_EQ(fired, 0);
  TutorialManager::CurStep() = TUTORIAL_STEP::KILL_NPC;
  npc->ChangeHpDamage(500, 0);
  // The callback is used up by its first call, so the count stays at one across the death and this
  // check.
  npc->CheckTutorialEvent(TUTORIAL_STEP::KILL_NPC);
  EXPECT_EQ(fired, 1);
  TutorialManager::CurStep() = TUTORIAL_STEP::INVALID;
}

TEST_F(NPCCtlTest, TheSkinIsLitWhiteAtNightAndGreyByDay) {
  auto skin = engine::Material::Create("Diffuse");
  const engine::Color plain{0.2f, 0.4f, 0.6f, 1.0f};
  for (bool night : {false, true}) {
    SCOPED_TRACE(night);
    mGame->CurDayTime = night ? 1 : 0;
    // Sets the colour back, so a tint from the pass before cannot satisfy the check.
    skin->SetColor("_Color", plain);
    engine::Object* body = World().CreateObject("NPC");
    // The model has to hang below the body before Reset, which looks for the skins to tint; Spawn
    // would reset too early.
    engine::Object* model = World().CreateObject("Model", body);
    model->SetActive(false);  // an inactive skin is tinted too
    model->AddComponent<engine::SkinnedMeshRenderer>()->Materials = {skin};
    auto* npc = body->AddComponent<NPCCtl>();
    NPCInitData record;
    record.NpcDataId = kZombie;
    record.Hp = 60;
    npc->Reset(record);
    float grey = night ? 1.0f : 0.5f;
    EXPECT_EQ(skin->GetColor("_Color"), engine::Color(grey, grey, grey, 1.0f));
  }
  // The game object is shared with the rest of the test, so the time of day goes back to day.
  mGame->CurDayTime = 0;
}

TEST(AnimationCrossFade, TheLongerGivenTimeTheOneGivenOrTheDefault) {
  struct Case {
    int curIn, prevOut;
    bool hasPrev;
    float seconds;
  };
  // Of 200 in and 500 out the longer wins, giving 0.5 s. With one of them at -1 the other counts,
  // and with neither given, or no previous action, the result is the default of 0.3 s.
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

// Packs three bytes at a time into a 24-bit number and writes it as four digits of six bits.
// Missing bytes at the end count as 0 and their digits become padding. The 32 bytes used here make
// ten full groups and a rest of two, so 44 characters with one padding sign at the end.
std::string Base64(const std::vector<uint8_t>& bytes) {
  static const char* kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t n = bytes[i] << 16;
    if (i + 1 < bytes.size()) n |= bytes[i + 1] << 8;
    if (i + 2 < bytes.size()) n |= bytes[i + 2];
    out += kDigits[(n >> 18) & 63];
    out += kDigits[(n >> 12) & 63];
    // A rest of one byte fills two digits and leaves two padding signs; a rest of two bytes leaves
    // one.
    out += i + 1 < bytes.size() ? kDigits[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kDigits[n & 63] : '=';
  }
  return out;
}

/// A one-bone body whose clips each last 1 s: the NPC's locomotion, death, attack and hit.
std::string OneSecondClips() {
  // Two key times, 0 and 1, followed by two positions, (0, 0, 0) and (0, 0.1, 0). The last key
  // time makes each clip 1 s long.
  std::vector<float> floats = {0, 1, 0, 0, 0, 0, 0.1f, 0};
  std::vector<uint8_t> bytes(floats.size() * 4);
  std::memcpy(bytes.data(), floats.data(), bytes.size());
  std::string animations;
  // The clips differ only in name and share the same keys. There is none called roar, so that
  // action has nothing to play.
  for (const char* name : {"idle", "run", "walk", "die", "attack", "hit"}) {
    if (!animations.empty()) animations += ",";
    animations += std::string(R"({"name": ")") + name +
                  R"(", "samplers": [{"input": 0, "output": 1}], "channels": [{"sampler": 0, "target": {"node": 0,
                  "path": "translation"}}]})";
  }
  // The sizes below repeat the layout of the floats: 8 bytes of times and 24 bytes of positions,
  // 32 in all. Adding a key means changing the byte lengths, the offset and the counts as well.
  return R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}], "nodes": [{"name": "spine"}],
    "buffers": [{"byteLength": 32, "uri": "data:application/octet-stream;base64,)" +
         Base64(bytes) + R"("}],
    "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 8}, {"buffer": 0, "byteOffset": 8, "byteLength": 24}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 2, "type": "SCALAR", "min": [0], "max": [1]},
                  {"bufferView": 1, "componentType": 5126, "count": 2, "type": "VEC3"}],
    "animations": [)" +
         animations + "]}";
}

// Adds the animation system and a model, so that actions really play and end. Without them no clip
// advances and no hand-over to idle can be seen.
class NpcActionsTest : public NPCCtlTest {
 protected:
  void SetUp() override {
    NPCCtlTest::SetUp();
    engine::RegisterAnimationComponents();
    mEngine->AddSystem(engine::AnimationSystem::Instance());
    WriteContent("Models/Body.gltf", OneSecondClips());
  }
  void TearDown() override {
    // The system is a shared instance that outlives this engine, so it is taken out before the
    // base fixture shuts down.
    mEngine->RemoveSystem(engine::AnimationSystem::Instance());
    NPCCtlTest::TearDown();
  }
  /// A zombie whose model plays the clips; it stands idle after its reset.
  NPCCtl* SpawnWithModel(int npcId = kZombie) {
    engine::Object* body = World().CreateObject("NPC");
    engine::Object* model = World().CreateObject("Model", body);
    // Must bear the name of the node the clips move.
    World().CreateObject("spine", model);
    // Inactive while the component is added, so the clip path is set before the player wakes up
    // and needs it.
    model->SetActive(false);
    model->AddComponent<engine::ClipPlayer>()->Clips = "Models/Body";
    model->SetActive(true);
    auto* npc = body->AddComponent<NPCCtl>();
    NPCInitData record;
    record.NpcDataId = npcId;
    record.Hp = 60;
    npc->Reset(record);
    // Points to the logic of the NPC spawned last; after a second spawn the helpers no longer look
    // at the first one.
    mActions = npc->GetAnimationLogic().Get();
    return npc;
  }
  std::string Current() const { return mActions->CurActionData() ? mActions->CurActionData()->ID : ""; }
  AnimationLogic* mActions = nullptr;
};

TEST_F(NpcActionsTest, AOneShotHandsOverToIdleBeforeItsEndAndAStretchedOneSooner) {
  struct Case {
    const char* action;
    int framesBefore;  // still playing after this many frames
    int framesAfter;   // idle after this many
  };
  // 1 s less the default 0.3 s cross-out; stretched to 0.5 s, 0.2 s.
  const Case cases[] = {{"attack", 40, 44}, {"lunge", 10, 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    SpawnWithModel();
    int finished = 0;
    mActions->PlayAnimation(
        c.action, [&] { ++finished; }, -1.0f);
    EXPECT_EQ(Current(), std::string("Zombie_Shambler_") + c.action);
    Steps(c.framesBefore);
    EXPECT_EQ(Current(), std::string("Zombie_Shambler_") + c.action);
    EXPECT_EQ(finished, 0);
    Steps(c.framesAfter - c.framesBefore);
    EXPECT_EQ(Current(), "idle");
    EXPECT_EQ(finished, 1) << "the finish comes once, a frame before the hand-over";
  }
  // The lunge came last and plays the attack clip: 1 s squeezed into 0.5 s is double speed.
  EXPECT_FLOAT_EQ(mActions->AnimaObj()->GetState("attack")->speed, 2.0f);
}

TEST_F(NpcActionsTest, RunningLoopsUntilReplacedAndAStunBlocksEverythingButDeath) {
  NPCCtl* npc = SpawnWithModel();
  npc->MoveTo({0.0f, 0.0f, 40.0f}, 1.0f, nullptr);
  EXPECT_EQ(Current(), "run");
  Steps(90);  // no hand-over from a loop asked for without a play time
  EXPECT_EQ(Current(), "run");
  EXPECT_TRUE(mActions->AnimaObj()->IsPlaying("run"));

  npc->StunBegin(5.0f);
  EXPECT_EQ(Current(), "Zombie_Shambler_stun") << "the stun clip starts before the stun";
  npc->ChangeIdleState();
  // Idle and walk requests are turned down during the stun. Death is the one request that gets
  // through.
  npc->StartWalk();
  EXPECT_EQ(Current(), "Zombie_Shambler_stun");
  npc->ChangeHpDamage(500, 0);
  EXPECT_EQ(Current(), "die");
  // Two seconds, twice the length of the fall, so a hand-over to idle would have come by now.
  Steps(120);
  EXPECT_EQ(Current(), "die") << "a corpse never stands up";
  EXPECT_TRUE(mActions->AnimaObj()->IsPlaying("die"));
}

TEST_F(NpcActionsTest, ADelayedActionCutsIntoIdleButIsDroppedDuringAnAttack) {
  SpawnWithModel();
  mActions->AddPlayAnimationData("stun", 0.1f);
  // The delay of 0.1 s is six frames; eight leave a margin.
  Steps(8);
  EXPECT_EQ(Current(), "Zombie_Shambler_stun") << "idle may be cut into";
  EXPECT_TRUE(mActions->PlayAnimationDataList().empty());

  // Lets the stun clip end and hand over to idle, so that the attack starts from rest.
  Steps(120);
  mActions->PlayAnimation("attack", nullptr, -1.0f);
  mActions->AddPlayAnimationData("stun", 0.1f);
  Steps(8);
  EXPECT_EQ(Current(), "Zombie_Shambler_attack");
  EXPECT_TRUE(mActions->PlayAnimationDataList().empty()) << "dropped, not postponed";
}

TEST_F(NpcActionsTest, AKindsOwnRowsTimeItsRunAndItsFallAndAClipTheModelLacksIsSkipped) {
  NPCCtl* deer = SpawnWithModel(2);
  deer->MoveTo({0.0f, 0.0f, 40.0f}, 1.0f, nullptr);
  EXPECT_EQ(Current(), "Animal_Deer_run") << "its own pace";
  // The deer's run row asks for 500 ms and the clip lasts 1 s, so it plays at double speed.
  EXPECT_FLOAT_EQ(mActions->AnimaObj()->GetState("run")->speed, 2.0f);
  mActions->PlayAnimation("roar", nullptr, -1.0f);
  EXPECT_EQ(Current(), "Animal_Deer_run") << "a clip the model lacks is skipped";
  Steps(5);
  EXPECT_EQ(Current(), "Animal_Deer_run");
  deer->ChangeHpDamage(500, 0);
  EXPECT_EQ(Current(), "Animal_Deer_die") << "its own fall";
  Steps(120);
  EXPECT_EQ(Current(), "Animal_Deer_die");
}

}  // namespace
