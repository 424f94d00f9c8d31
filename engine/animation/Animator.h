#pragma once
// The animator: runs an animator graph over the clips of a clip set and poses the bones under its object, once a
// step (step 5, after OnFrame). It extracts root motion from the root bone: a component that overrides OnRootMotion
// takes it (reading DeltaPosition and DeltaRotation), otherwise with ApplyRootMotion on it moves the object.
// Layers marked for look-at call OnLookAt(layer) on the object's components, which may set a look-at target.

#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/BonePose.h"
#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class Animator : public Component {
 public:
  static void Describe(Fields<Animator>& fields);

  std::string Controller;  // animator file, e.g. "Animators/Player"
  std::string Clips;       // clip set, e.g. "Models/Characters/Humanoid"
  std::string RootBone = "hips";
  bool ApplyRootMotion = true;
  bool Unscaled = false;  // runs on unscaled time, so it animates behind a paused window
  std::string LookAtBodyBone = "chest";
  std::string LookAtHeadBone = "head";

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  /// The running graph; null when the controller could not be read.
  AnimatorGraph* Graph() { return mGraph.get(); }

  // The graph's operations, for convenience.
  void SetFloat(std::string_view name, float value);
  void SetFloat(std::string_view name, float value, float dampTime, float dt);
  float GetFloat(std::string_view name) const;
  void SetInt(std::string_view name, int value);
  int GetInt(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);
  bool CrossFade(std::string_view state, float seconds);
  bool CrossFade(uint32_t stateHash, float seconds);
  bool Play(std::string_view state);
  float LayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);
  bool IsInTransition(int layer) const;
  AnimatorStateInfo CurrentStateInfo(int layer) const;
  AnimatorStateInfo NextStateInfo(int layer) const;

  /// World-space movement of the root in the last update, and its turn.
  const Vec3& DeltaPosition() const { return mDeltaPosition; }
  const Quat& DeltaRotation() const { return mDeltaRotation; }

  /// Look-at, set from OnLookAt: where to look, and how much body and head turn (0..1).
  void SetLookAtPosition(const Vec3& position);
  void SetLookAtWeight(float weight, float body = 0, float head = 1, float eyes = 0);

  /// Moves the object so that a bone reaches a point by the end of a window of the current state's normalised time
  /// on layer 0 (the hand on a ledge while climbing).
  void MatchTarget(const Vec3& target, const std::string& bone, float startNormalized, float endNormalized);
  bool IsMatchingTarget() const { return mMatch.active; }

  /// One update; the animation system calls it.
  void Advance();
  /// Length of a clip of the clip set; 0 for a missing one.
  float ClipLength(const std::string& clip) const;

 private:
  void Bind();
  void ExtractRootMotion(const std::vector<MotionSample>& samples, bool vertical, float dt);
  void RunLookAt(int layer);
  void RunTargetMatch();
  void FireEvent(const std::string& handler);

  std::shared_ptr<const AnimatorController> mController;
  std::shared_ptr<const ClipSet> mClipSet;
  std::unique_ptr<AnimatorGraph> mGraph;
  BonePose mPose;
  std::unordered_map<const AnimationClip*, float> mLastTimes;  // root motion: where each clip was last update
  Vec3 mDeltaPosition{0.0f};
  Quat mDeltaRotation{1, 0, 0, 0};
  bool mHasLookAt = false;
  Vec3 mLookAtPosition{0.0f};
  float mLookAtWeight = 0, mLookAtBody = 0, mLookAtHead = 1;
  struct Match {
    bool active = false;
    Vec3 target{0.0f};
    std::string bone;
    float start = 0, end = 1;
    uint32_t state = 0;
  } mMatch;
};

}  // namespace engine
