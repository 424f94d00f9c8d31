#pragma once
// The running state of one animator graph: parameter values, each layer's current state and transition, times,
// and the clip-end events. It knows clips only by name and length, so it can be driven and tested without any model;
// the Animator component turns what it plays into poses.

#include "engine/animation/AnimatorController.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One clip the graph wants played, at a time and a weight within its layer (a layer's weights sum to 1).
struct MotionSample {
  const std::string* clip;
  float time;  // seconds into the clip (already wrapped for looping clips, clamped for the others)
  float weight;
};

/// What a layer is playing, as the game asks it.
struct AnimatorStateInfo {
  uint32_t fullPathHash = 0;  // of "<machine>.<state>"
  uint32_t shortNameHash = 0;
  uint32_t tagHash = 0;
  float normalizedTime = 0;  // grows past 1 as the state runs on
  float length = 0;          // seconds of one cycle
  bool IsTag(std::string_view tag) const { return tagHash == AnimatorHash(tag); }
  bool IsName(std::string_view fullName) const { return fullPathHash == AnimatorHash(fullName); }
};

class AnimatorGraph {
 public:
  /// Seconds of a clip by name; 0 when the model has no such clip.
  using ClipLength = std::function<float(const std::string& clip)>;

  AnimatorGraph(std::shared_ptr<const AnimatorController> controller, ClipLength clipLength);

  // Parameters. Unknown names are logged once and ignored.
  void SetFloat(std::string_view name, float value);
  /// Moves a float towards value, taking about dampTime seconds, over this step of dt seconds.
  void SetFloat(std::string_view name, float value, float dampTime, float dt);
  float GetFloat(std::string_view name) const;
  void SetInt(std::string_view name, int value);
  int GetInt(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  /// Blends to a state named by short name, "<machine>.<state>" or either's hash, over seconds, on whichever layer
  /// holds it. Asking for the state already playing or being blended to changes nothing. False when none has it.
  bool CrossFade(std::string_view state, float seconds);
  bool CrossFade(uint32_t stateHash, float seconds);
  /// Switches at once and starts the state from its beginning.
  bool Play(std::string_view state);

  size_t LayerCount() const { return mLayers.size(); }
  float LayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);
  /// The layer's index by name; -1 when there is none.
  int LayerIndex(std::string_view name) const;

  /// Advances every layer by dt seconds; each clip event that passes calls onEvent with its handler's name.
  void Update(float dt, const std::function<void(const std::string& handler)>& onEvent);

  bool IsInTransition(int layer) const;
  AnimatorStateInfo CurrentStateInfo(int layer) const;
  /// The state being blended to; all zero outside a transition.
  AnimatorStateInfo NextStateInfo(int layer) const;
  /// The clips a layer plays now with their weights.
  void Collect(int layer, std::vector<MotionSample>& out) const;

  const AnimatorController& Controller() const { return *mController; }

 private:
  struct Playing {
    int state = -1;
    // Cycles since the state began, not wrapped. A blend tree's length follows its weights, so the state keeps its
    // place in the cycle rather than a clock in seconds: its clips stay in step as the blend moves.
    float normalized = 0;
  };
  struct Layer {
    Playing current;
    Playing next;  // state -1 outside a transition
    float transitionTime = 0;
    float transitionLength = 0;
    float weight = 1;
  };

  int Parameter(std::string_view name, AnimatorParameter::Type type) const;
  bool Find(std::string_view name, uint32_t hash, int& layer, int& state) const;
  void StartTransition(int layer, int state, float seconds);
  float StateLength(const AnimatorState& state) const;
  void BlendWeights(const AnimatorState& state, std::vector<float>& weights) const;
  AnimatorStateInfo Info(int layer, const Playing& playing) const;
  bool ConditionsHold(const AnimatorTransition& transition) const;
  void FireEvents(int layer, const Playing& playing, float before, float after,
                  const std::function<void(const std::string&)>& onEvent) const;
  void CollectState(const AnimatorState& state, float normalized, float weight, std::vector<MotionSample>& out) const;

  std::shared_ptr<const AnimatorController> mController;
  ClipLength mClipLength;
  std::vector<float> mValues;
  std::vector<float> mVelocities;  // for damped floats
  std::vector<Layer> mLayers;
};

}  // namespace engine
