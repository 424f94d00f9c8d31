/*
 * Drives an AnimatorGraph directly, with no engine, objects or real clips. The fixture parses a
 * two-layer controller from JSON and gives the graph a table of clip lengths in place of loaded
 * animations. Tests set parameters or ask for states, advance time through Run, and then read the
 * state info, the collected samples or the handler names gathered in mEvents. A last test loads a
 * faulty controller and counts the errors it logs.
 */
#include "engine/animation/AnimatorGraph.h"
#include "engine/core/Log.h"
#include "engine/object/Json.h"

#include <gtest/gtest.h>

#include <map>

using namespace engine;

namespace {

// The base layer moves on parameters alone; the upper one starts in a state without a clip and has
// weight 0. OnGround defaults to true because the any-state transition to AirBorne fires as soon
// as it is false. A state inside a sub-machine is addressed as "FreeState.AirBorne", one directly
// in a layer by the layer's name, as in "Upper.Shoot".
constexpr const char* kPlayerLike = R"({"animator": {
  "parameters": [{"name": "Forward", "type": "float"}, {"name": "OnGround", "type": "bool", "default": true},
                 {"name": "WeaponTypeState", "type": "int"}, {"name": "Hit", "type": "trigger"}],
  "layers": [
    {"name": "Base Layer", "machine": {
      "default": "FreeState_Grounded",
      "states": [
        {"name": "FreeState_Grounded", "blend": {"x": "Forward", "motions": [{"clip": "idle", "at": 0}, {"clip": "run", "at": 1}]}},
        {"name": "Idle", "clip": "idle", "tag": "Grounded"}],
      "machines": [{"name": "FreeState", "states": [{"name": "AirBorne", "clip": "fall"}],
                    "transitions": [{"from": "AirBorne", "to": "FreeState_Grounded", "duration": 0.1,
                                     "conditions": [{"param": "OnGround", "op": "true"}]}]}],
      "transitions": [
        {"from": "FreeState_Grounded", "to": "Idle", "duration": 0.2, "conditions": [{"param": "WeaponTypeState", "op": "greater", "value": 0}]},
        {"from": "Idle", "to": "FreeState_Grounded", "duration": 0.2, "conditions": [{"param": "WeaponTypeState", "op": "equals", "value": 0}]}],
      "any": [{"to": "FreeState.AirBorne", "duration": 0, "conditions": [{"param": "OnGround", "op": "false"}]}]}},
    {"name": "Upper", "weight": 0, "mask": ["spine"], "machine": {
      "default": "EmptyState",
      "states": [{"name": "EmptyState"},
                 {"name": "Shoot", "clip": "shoot", "loop": false, "events": [{"time": 1.0, "handler": "ShootFinished"}]},
                 {"name": "Flinch", "clip": "flinch", "loop": false}],
      "transitions": [{"from": "Shoot", "to": "EmptyState", "exitTime": 1.0, "duration": 0},
                      {"from": "EmptyState", "to": "Flinch", "duration": 0, "conditions": [{"param": "Hit", "op": "true"}]}]}}]}})";

// Lengths in seconds. Every clip the controller names is listed, so the fallback of 0 in the
// lookup is not reached with this data.
const std::map<std::string, float> kClipLengths = {
    {"idle", 2.0f}, {"run", 1.0f}, {"fall", 1.0f}, {"shoot", 0.5f}, {"flinch", 0.3f}};

class AnimatorGraphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(mDocument.Parse(kPlayerLike, error)) << error;
    mController = AnimatorController::FromJson(mDocument, "Animators/Player");
    ASSERT_NE(mController, nullptr);
    // The graph learns lengths only through this callback, which is why it can run without any
    // animation data.
    mGraph = std::make_unique<AnimatorGraph>(mController, [](const std::string& clip) {
      auto it = kClipLengths.find(clip);
      return it == kClipLengths.end() ? 0.0f : it->second;
    });
  }
  // Updates in fixed steps and adds the handlers that fire to mEvents, which is not cleared
  // between calls.
  void Run(float seconds, float step = 1.0f / 60.0f) {
    // The small margin absorbs rounding in the summed t, so that Run(1.0f / 60.0f) is exactly one
    // update and not two.
    for (float t = 0; t < seconds - 1e-6f; t += step)
      mGraph->Update(step, [this](const std::string& handler) { mEvents.push_back(handler); });
  }

  JsonDocument mDocument;
  std::shared_ptr<AnimatorController> mController;
  std::unique_ptr<AnimatorGraph> mGraph;
  std::vector<std::string> mEvents;
};

// Follows the base layer through a timed transition and then an immediate one.
TEST_F(AnimatorGraphTest, ParametersDriveTransitionsAndStateQueriesUseFullPathHashes) {
  EXPECT_TRUE(mGraph->CurrentStateInfo(0).IsName("Base Layer.FreeState_Grounded"));
  mGraph->SetInt("WeaponTypeState", 2);
  Run(1.0f / 60.0f);
  EXPECT_TRUE(mGraph->IsInTransition(0));
  EXPECT_TRUE(mGraph->NextStateInfo(0).IsName("Base Layer.Idle"));
  // With the step before it, this goes past the 0.2 s duration, so the blend is over.
  Run(0.25f);
  EXPECT_FALSE(mGraph->IsInTransition(0));
  EXPECT_TRUE(mGraph->CurrentStateInfo(0).IsTag("Grounded"));

  mGraph->SetBool("OnGround", false);  // from any state, at once, into the sub-machine
  Run(1.0f / 60.0f);
  EXPECT_TRUE(mGraph->CurrentStateInfo(0).IsName("FreeState.AirBorne"));
  Run(0.5f);
  EXPECT_TRUE(mGraph->CurrentStateInfo(0).IsName("FreeState.AirBorne")) << "any-state does not restart itself";
  // The fall clip lasts 1 s, so half a second in the state gives about 0.5. If the any-state
  // transition fired again on each update while OnGround is false, the time would stay near 0.
  EXPECT_GT(mGraph->CurrentStateInfo(0).normalizedTime, 0.45f);
}

// "Shoot" is given without a layer, so the graph has to look for it and finds it on layer 1.
TEST_F(AnimatorGraphTest, CrossFadeFindsTheLayerAndClipEndEventsFireOnce) {
  mGraph->SetLayerWeight(1, 1);
  EXPECT_TRUE(mGraph->CrossFade("Shoot", 0.0f));
  EXPECT_TRUE(mGraph->CurrentStateInfo(1).IsName("Upper.Shoot"));
  EXPECT_TRUE(mGraph->CrossFade("Shoot", 0.0f)) << "asking again changes nothing";
  // The event's time of 1.0 is a share of the clip, so it is due at 0.5 s: not yet at 0.45 s, but
  // passed at 0.55 s. The exit transition is due at the same moment and must not swallow the
  // event.
  Run(0.45f);
  EXPECT_TRUE(mEvents.empty());
  Run(0.1f);
  EXPECT_EQ(mEvents, std::vector<std::string>{"ShootFinished"});
  EXPECT_TRUE(mGraph->CurrentStateInfo(1).IsName("Upper.EmptyState")) << "the exit-time transition left the clip";
  Run(1.0f);
  EXPECT_EQ(mEvents.size(), 1u);
  // This first miss uses up the one report, before the listener is set; the five below must then
  // add nothing.
  EXPECT_FALSE(mGraph->CrossFade("NoSuchState", 0.1f));
  int warnings = 0;
  // The lambda captures nothing, so it reaches the local counter through a static pointer. The
  // listener has to be removed before the counter goes out of scope.
  static int* sink;
  sink = &warnings;
  Log::SetListener([](LogLevel level, std::string_view) { *sink += level == LogLevel::Warning; });
  for (int i = 0; i < 5; ++i) mGraph->CrossFade("NoSuchState", 0.1f);
  Log::SetListener(nullptr);
  EXPECT_EQ(warnings, 0) << "a missing state is reported once";
}

// No update runs between the two calls, so the first fade has had no time to show. The layer must
// still stand in its old state and head for the second target only.
TEST_F(AnimatorGraphTest, ASecondCrossFadeInOneFrameReplacesTheFirst) {
  mGraph->CrossFade("Idle", 0.2f);
  mGraph->CrossFade("FreeState.AirBorne", 0.2f);
  EXPECT_TRUE(mGraph->CurrentStateInfo(0).IsName("Base Layer.FreeState_Grounded")) << "no snap to the first target";
  EXPECT_TRUE(mGraph->NextStateInfo(0).IsName("FreeState.AirBorne"));
}

// Forward at 0.25 lies between idle at 0 and run at 1, giving weights of 0.75 and 0.25. The
// state's length is weighted the same way: 0.75 * 2 + 0.25 * 1 = 1.75 s.
TEST_F(AnimatorGraphTest, BlendTreesWeighTheirMotionsAndTransitionsBlendLayers) {
  std::vector<MotionSample> samples;
  mGraph->SetFloat("Forward", 0.25f);
  mGraph->Collect(0, samples);
  ASSERT_EQ(samples.size(), 2u);
  EXPECT_NEAR(samples[0].weight, 0.75f, 1e-4f);
  EXPECT_NEAR(samples[1].weight, 0.25f, 1e-4f);
  EXPECT_NEAR(mGraph->CurrentStateInfo(0).length, 0.75f * 2.0f + 0.25f * 1.0f, 1e-4f);

  mGraph->SetInt("WeaponTypeState", 1);
  // One step starts the transition, and 0.1 s more brings it to about the middle of its 0.2 s.
  Run(0.1f + 1.0f / 60.0f);
  samples.clear();
  mGraph->Collect(0, samples);
  float total = 0;
  for (auto& sample : samples) total += sample.weight;
  EXPECT_NEAR(total, 1.0f, 1e-4f);
  // Two samples come from the blend tree and one from Idle. The idle clip appears in both states
  // and is not merged, while the weights still add up to 1.
  EXPECT_EQ(samples.size(), 3u) << "halfway through the blend both states play";
}

// The damped SetFloat moves the value by the time step passed to it, so no Update is needed here.
// Six calls make 0.1 s, as long as the damping time, and leave the value partway; 60 more bring it
// close to 1.
TEST_F(AnimatorGraphTest, DampedFloatsApproachTheirTargetAndTriggersAreSpent) {
  for (int i = 0; i < 6; ++i) mGraph->SetFloat("Forward", 1.0f, 0.1f, 1.0f / 60.0f);
  float halfway = mGraph->GetFloat("Forward");
  EXPECT_GT(halfway, 0.2f);
  EXPECT_LT(halfway, 0.9f);
  for (int i = 0; i < 60; ++i) mGraph->SetFloat("Forward", 1.0f, 0.1f, 1.0f / 60.0f);
  EXPECT_NEAR(mGraph->GetFloat("Forward"), 1.0f, 0.01f);

  mGraph->SetTrigger("Hit");
  // Layer 1 still has its weight of 0 here, yet its states go on changing.
  Run(1.0f / 60.0f);
  EXPECT_TRUE(mGraph->CurrentStateInfo(1).IsName("Upper.Flinch"));
  // Back in EmptyState, a trigger that was still set would lead straight to Flinch again on the
  // next update.
  mGraph->Play("EmptyState");
  Run(1.0f / 60.0f);
  EXPECT_TRUE(mGraph->CurrentStateInfo(1).IsName("Upper.EmptyState")) << "the trigger was spent";
}

// The document holds a parameter type that does not exist, a default state that does not exist, a
// transition to a missing state, and one from S to itself with neither condition nor exit time.
// Loading still returns a controller with its one good state, and both transitions are dropped.
TEST(AnimatorControllerTest, FaultsNameTheFileAndTheRestLoads) {
  JsonDocument document;
  std::string error;
  ASSERT_TRUE(document.Parse(R"({"animator": {"parameters": [{"name": "A", "type": "colour"}],
    "layers": [{"machine": {"default": "Nope", "states": [{"name": "S"}],
                "transitions": [{"from": "S", "to": "Gone", "conditions": []}, {"from": "S", "to": "S"}]}}]}})",
                             error));
  // The error count keeps running across tests, so it is compared with its value before loading.
  int before = Log::ErrorCount();
  auto controller = AnimatorController::FromJson(document, "Animators/Bad");
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(Log::ErrorCount() - before, 4);
  EXPECT_EQ(controller->Layers()[0].states.size(), 1u);
  EXPECT_TRUE(controller->Layers()[0].transitions.empty());
}

}  // namespace
