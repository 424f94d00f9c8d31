// The player's animator graph, run on its own over the player's real clip set: the parameters the player code
// writes must reach the states it expects, the clip events it listens for must fire when the clips end, and the
// unarmed run must carry the body at its speed.

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/object/Json.h"
#include "tests/support/BakedContent.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr float kStep = 1.0f / 60.0f;  // seconds, one frame

class PlayerAnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mEvents.clear();
    mTime = 0;
    std::string text = testing_support::BakedContent::Read("Animators/Player.json");
    ASSERT_FALSE(text.empty()) << "the player's animator was not baked";
    std::string error;
    ASSERT_TRUE(mDocument.Parse(text, error)) << error;
    mController = AnimatorController::FromJson(mDocument, "Animators/Player");
    ASSERT_NE(mController, nullptr);
    mClips = ClipSet::FromGltf(std::string(FOGBOUND_CONTENT_DIR) + "/Models/Characters/Humanoid.gltf", error);
    ASSERT_NE(mClips, nullptr) << error;
    mGraph = std::make_unique<AnimatorGraph>(mController, [this](const std::string& name) {
      const AnimationClip* clip = mClips->Find(name);
      return clip ? clip->length : 0.0f;
    });
  }

  /// Runs frames for a while; each event is recorded with the time it fired and handed to onEvent.
  void Run(float seconds, const std::function<void(const std::string&)>& onEvent = {}) {
    for (float t = 0; t < seconds - 1e-6f; t += kStep) {
      mTime += kStep;
      mGraph->Update(kStep, [&](const std::string& handler) {
        mEvents.push_back({handler, mTime});
        if (onEvent) onEvent(handler);
      });
    }
  }
  bool In(int layer, const std::string& fullName) const { return mGraph->CurrentStateInfo(layer).IsName(fullName); }
  const AnimatorState* State(const std::string& fullName, int* layer = nullptr) const {
    const auto& layers = mController->Layers();
    for (size_t l = 0; l < layers.size(); ++l)
      for (const AnimatorState& state : layers[l].states)
        if (state.fullName == fullName) {
          if (layer) *layer = static_cast<int>(l);
          return &state;
        }
    return nullptr;
  }
  /// Metres per second the root of a clip travels on the ground, along the game's axes.
  Vec3 GroundVelocity(const std::string& name) const {
    const AnimationClip* clip = mClips->Find(name);
    if (!clip || clip->length <= 0) return Vec3(-1.0f);
    const AnimationChannel* root = clip->Find("hips", AnimationChannel::Path::Translation);
    if (!root) return Vec3(0.0f);
    Vec3 travel = Vec3(AnimationClip::Sample(*root, clip->length) - AnimationClip::Sample(*root, 0));
    travel.y = 0;
    return travel / clip->length;
  }
  float GroundSpeed(const std::string& name) const { return glm::length(GroundVelocity(name)); }

  JsonDocument mDocument;
  std::shared_ptr<AnimatorController> mController;
  std::shared_ptr<ClipSet> mClips;
  std::unique_ptr<AnimatorGraph> mGraph;
  struct Fired {
    std::string handler;
    float time;
  };
  std::vector<Fired> mEvents;
  float mTime = 0;
};

TEST_F(PlayerAnimatorTest, EveryStateTheCodeNamesIsThereOnItsLayerWithAClipThatExists) {
  struct Expect {
    const char* name;
    int layer;
    bool grounded;  // carries the tag the locomotion code reads
  };
  const Expect kStates[] = {{"Base Layer.FreeState_Grounded", 0, true},
                            {"Base Layer.Idle", 0, true},
                            {"Base Layer.WalkForward", 0, true},
                            {"Base Layer.WalkBack", 0, true},
                            {"Base Layer.WalkLeft", 0, true},
                            {"Base Layer.WalkRight", 0, true},
                            {"Base Layer.RifleRun", 0, true},
                            {"Base Layer.ArmedRun", 0, true},
                            {"FreeState.JumpHigh", 0, false},
                            {"ArmedState.JumpHigh", 0, false},
                            {"FreeState.AirBorne", 0, false},
                            {"ArmedState.AirBorne", 0, false},
                            {"FreeState.Crouching", 0, false},
                            {"ArmedState.Crouching", 0, false},
                            {"Base Layer.ComboAttack1", 0, false},
                            {"Base Layer.CollectItemLoop", 0, false},
                            {"Base Layer.CollectWoodLoop", 0, false},
                            {"Base Layer.CollectStoneLoop", 0, false},
                            {"Base Layer.GetItem", 0, false},
                            {"Base Layer.UseTrap", 0, false},
                            {"Base Layer.Die", 0, false},
                            {"UpperBody.EmptyState", 1, false},
                            {"HitReaction.NotAttackedState", 2, false},
                            {"HitReaction.AttackedState", 2, false}};
  for (const Expect& expect : kStates) {
    int layer = -1;
    const AnimatorState* state = State(expect.name, &layer);
    ASSERT_NE(state, nullptr) << expect.name;
    EXPECT_EQ(layer, expect.layer) << expect.name;
    EXPECT_EQ(state->tag == "Grounded", expect.grounded) << expect.name;
  }
  // Every clip the graph plays is in the clip set and lasts.
  for (const auto& layer : mController->Layers())
    for (const AnimatorState& state : layer.states) {
      std::vector<std::string> clips;
      if (!state.clip.empty()) clips.push_back(state.clip);
      for (const BlendMotion& motion : state.motions) clips.push_back(motion.clip);
      for (const std::string& clip : clips) {
        const AnimationClip* found = mClips->Find(clip);
        ASSERT_NE(found, nullptr) << state.fullName << " plays a missing clip " << clip;
        EXPECT_GT(found->length, 0.1f) << clip;
      }
    }
  EXPECT_EQ(mController->Layers()[1].mask, std::vector<std::string>{"spine"});
  EXPECT_TRUE(mController->Layers()[1].lookAt);
  EXPECT_TRUE(In(0, "Base Layer.FreeState_Grounded"));
  EXPECT_TRUE(In(1, "UpperBody.EmptyState"));
  EXPECT_TRUE(In(2, "HitReaction.NotAttackedState"));
}

TEST_F(PlayerAnimatorTest, UnarmedSpeedComesFromTheRunAndArmedClipsMatchTheirWalkingSpeeds) {
  // The unarmed blend at Forward 1 is the run alone; at 0 the idle, which does not travel.
  mGraph->SetFloat("Forward", 1.0f);
  Run(0.5f);
  std::vector<MotionSample> samples;
  mGraph->Collect(0, samples);
  ASSERT_EQ(samples.size(), 1u);
  EXPECT_EQ(*samples[0].clip, "run");
  EXPECT_NEAR(GroundSpeed("run"), 5.0f, 0.3f);
  EXPECT_NEAR(GroundSpeed("idle"), 0.0f, 0.01f);
  // The armed walks travel at the walking speed the way their move entries say (+x is the player's right); the
  // forced runs straight ahead.
  const std::pair<const char*, Vec3> kVelocities[] = {{"walk_forward", {0, 0, 2}}, {"walk_back", {0, 0, -2}},
                                                      {"walk_left", {-2, 0, 0}},   {"walk_right", {2, 0, 0}},
                                                      {"rifle_run", {0, 0, 6}},    {"armed_run", {0, 0, 6}}};
  for (const auto& [clip, velocity] : kVelocities)
    EXPECT_LT(glm::distance(GroundVelocity(clip), velocity), 0.1f) << clip;
}

TEST_F(PlayerAnimatorTest, WeaponAndFightingStatesDriveBothLayersAndGunClipsReportTheirEnds) {
  struct Gun {
    int type;
    const char* prefix;
    float reload;  // seconds: the gun's reload time
  };
  const Gun kGuns[] = {{1, "Pistol", 1.8f}, {2, "Rifle", 3.0f}, {3, "Shotgun", 3.5f}};
  for (const Gun& gun : kGuns) {
    SetUp();
    mGraph->SetInt("WeaponTypeState", gun.type);
    mGraph->SetInt("FightingState", 1);
    Run(0.5f);
    std::string prefix = std::string("UpperBody.") + gun.prefix;
    EXPECT_TRUE(In(0, "Base Layer.Idle")) << gun.prefix;
    EXPECT_TRUE(In(1, prefix + "Aim")) << gun.prefix;
    // A shot: the clip's end calls ShootFinished, and the code goes back to aiming.
    mGraph->SetInt("FightingState", 2);
    auto backToAim = [&](const std::string& handler) {
      if (handler == "ShootFinished") mGraph->SetInt("FightingState", 1);
    };
    float shotAt = mTime;
    Run(1.0f, backToAim);
    ASSERT_EQ(mEvents.size(), 1u) << gun.prefix;
    EXPECT_EQ(mEvents[0].handler, "ShootFinished");
    EXPECT_LT(mEvents[0].time - shotAt, 0.75f) << gun.prefix << ": the shot must end before the next may fire";
    EXPECT_TRUE(In(1, prefix + "Aim")) << gun.prefix;
    EXPECT_FALSE(mGraph->IsInTransition(1));
    // A reload lasts the gun's reload time.
    mEvents.clear();
    mGraph->SetInt("FightingState", 3);
    float reloadAt = mTime;
    Run(gun.reload + 0.5f, [&](const std::string& handler) {
      if (handler == "OnReloadFinished") mGraph->SetInt("FightingState", 1);
    });
    ASSERT_EQ(mEvents.size(), 1u) << gun.prefix;
    EXPECT_EQ(mEvents[0].handler, "OnReloadFinished");
    EXPECT_NEAR(mEvents[0].time - reloadAt, gun.reload, 0.15f) << gun.prefix;
    EXPECT_TRUE(In(1, prefix + "Aim")) << gun.prefix;
    // Back to bare hands: both layers let go.
    mGraph->SetInt("WeaponTypeState", 0);
    mGraph->SetInt("FightingState", 0);
    Run(0.5f);
    EXPECT_TRUE(In(0, "Base Layer.FreeState_Grounded")) << gun.prefix;
    EXPECT_TRUE(In(1, "UpperBody.EmptyState")) << gun.prefix;
  }
}

TEST_F(PlayerAnimatorTest, TheBombIsHeldAndThrownAndTheThrowReportsItsEnd) {
  mGraph->SetInt("WeaponTypeState", 4);
  Run(0.4f);
  EXPECT_TRUE(In(0, "Base Layer.Idle"));
  EXPECT_TRUE(In(1, "UpperBody.BombIdle"));
  mGraph->SetInt("FightingState", 7);
  Run(0.4f);
  EXPECT_TRUE(In(1, "UpperBody.BombHold"));
  mGraph->SetInt("FightingState", 8);
  Run(1.0f, [&](const std::string& handler) {
    if (handler == "HeavyAttackShootFinished") mGraph->SetInt("FightingState", 0);
  });
  ASSERT_EQ(mEvents.size(), 1u);
  EXPECT_EQ(mEvents[0].handler, "HeavyAttackShootFinished");
  EXPECT_TRUE(In(1, "UpperBody.BombIdle"));
}

TEST_F(PlayerAnimatorTest, BareHandedActionsPlayWhileTheirStateLastsAndReturnToTheGround) {
  // (fighting state, state it plays, seconds the code keeps the state)
  const std::tuple<int, const char*, float> kActions[] = {{2, "Base Layer.Punch", 0.6f},
                                                          {4, "Base Layer.Gather", 0.5f},
                                                          {5, "Base Layer.Fell", 0.9f},
                                                          {6, "Base Layer.Mine", 1.3f}};
  for (const auto& [fighting, state, lasts] : kActions) {
    mGraph->SetInt("FightingState", fighting);
    Run(0.3f);
    EXPECT_TRUE(In(0, state)) << state;
    Run(lasts - 0.3f);
    EXPECT_TRUE(In(0, state)) << state << " must not end before the code does";
    mGraph->SetInt("FightingState", 0);
    Run(0.4f);
    EXPECT_TRUE(In(0, "Base Layer.FreeState_Grounded")) << state;
  }
  // The melee swing is asked for by name and ends when the fighting state moves on.
  ASSERT_TRUE(mGraph->CrossFade("ComboAttack1", 0.2f));
  mGraph->SetInt("FightingState", 9);
  Run(0.6f);
  EXPECT_TRUE(In(0, "Base Layer.ComboAttack1"));
  mGraph->SetInt("FightingState", 0);
  Run(0.4f);
  EXPECT_TRUE(In(0, "Base Layer.FreeState_Grounded"));
  // Gathering with a gun in hand goes back to the armed stance.
  mGraph->SetInt("WeaponTypeState", 2);
  Run(0.4f);
  mGraph->SetInt("FightingState", 5);
  Run(0.4f);
  EXPECT_TRUE(In(0, "Base Layer.Fell"));
  mGraph->SetInt("FightingState", 1);
  Run(0.4f);
  EXPECT_TRUE(In(0, "Base Layer.Idle"));
}

TEST_F(PlayerAnimatorTest, FallingAndClimbingFollowTheGroundFlags) {
  for (int armed : {0, 2}) {
    SetUp();
    std::string machine = armed ? "ArmedState." : "FreeState.";
    std::string ground = armed ? "Base Layer.Idle" : "Base Layer.FreeState_Grounded";
    mGraph->SetInt("WeaponTypeState", armed);
    Run(0.4f);
    mGraph->SetBool("OnGround", false);
    Run(0.3f);
    EXPECT_TRUE(In(0, machine + "AirBorne"));
    mGraph->SetBool("OnGround", true);
    Run(0.3f);
    EXPECT_TRUE(In(0, ground));
    // The climb: entered on the flag (which the code clears once inside), on top and still climbing at 0.8,
    // back on the ground after the clip.
    mGraph->SetBool("JumpHigh", true);
    Run(0.2f);
    ASSERT_TRUE(In(0, machine + "JumpHigh"));
    mGraph->SetBool("JumpHigh", false);
    float length = mGraph->CurrentStateInfo(0).length;
    while (mGraph->CurrentStateInfo(0).normalizedTime < 0.8f && In(0, machine + "JumpHigh")) Run(kStep);
    EXPECT_TRUE(In(0, machine + "JumpHigh"));
    EXPECT_FALSE(mGraph->IsInTransition(0));
    Run(length * 0.2f + 0.3f);
    EXPECT_TRUE(In(0, ground));
  }
}

TEST_F(PlayerAnimatorTest, TheHitReactionIsALayerOfItsOwnAndReturnsByItself) {
  ASSERT_TRUE(mGraph->CrossFade("Die", 0.3f));
  ASSERT_TRUE(mGraph->CrossFade("AttackedState", 0.1f));
  EXPECT_TRUE(mGraph->IsInTransition(0));
  EXPECT_TRUE(mGraph->IsInTransition(2));
  Run(1.0f);
  EXPECT_TRUE(In(0, "Base Layer.Die")) << "nothing leads out of death but the code";
  EXPECT_TRUE(In(2, "HitReaction.NotAttackedState"));
  Run(2.0f);
  EXPECT_TRUE(In(0, "Base Layer.Die"));
}

}  // namespace
