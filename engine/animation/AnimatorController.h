#pragma once
// The animator's graph, as a data file describes it: parameters, layers, states (a clip or a blend tree), sub-machines
// and transitions. It is read once and shared; each Animator keeps its own running state.
//
// {"animator": {
//   "parameters": [{"name": "Forward", "type": "float", "default": 0}, {"name": "OnGround", "type": "bool"},
//                  {"name": "WeaponTypeState", "type": "int"}, {"name": "Hit", "type": "trigger"}],
//   "layers": [{"name": "Base Layer", "weight": 1, "mask": ["spine", "chest"], "machine": {
//     "default": "FreeState_Grounded",
//     "states": [{"name": "Idle", "clip": "idle", "tag": "Grounded", "loop": true, "speed": 1, "rootMotionY": false,
//                 "events": [{"time": 1.0, "handler": "ShootFinished"}]},
//                {"name": "Move", "blend": {"x": "Turn", "y": "Forward", "motions": [{"clip": "run", "at": [0, 1]}]}}],
//     "machines": [{"name": "FreeState", "default": "AirBorne", "states": [...], "transitions": [...]}],
//     "transitions": [{"from": "Idle", "to": "FreeState.AirBorne", "duration": 0.1, "exitTime": 0.8,
//                      "conditions": [{"param": "OnGround", "op": "false"}]}],
//     "any": [{"to": "Die", "conditions": [{"param": "Dead", "op": "true"}]}]}}]}}
// Condition ops: "true", "false", "equals", "notEqual", "greater", "less" (value for the last four). Event times are
// normalised (1.0 is the clip's end). A state's hash is that of "<innermost machine>.<state>", the machine of a
// top-level state being its layer ("Base Layer.Idle", "FreeState.JumpHigh").

#include "engine/math/Math.h"
#include "engine/resource/Resources.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class JsonDocument;

/// The hash the animator uses for state names.
uint32_t AnimatorHash(std::string_view text);

struct AnimatorParameter {
  enum class Type { Float, Int, Bool, Trigger } type = Type::Float;
  std::string name;
  float defaultValue = 0;
};

struct AnimatorCondition {
  enum class Op { True, False, Equals, NotEqual, Greater, Less } op = Op::True;
  int parameter = -1;
  float value = 0;
};

struct AnimatorTransition {
  int from = -1;  // state index; -1 for a transition from any state
  int to = -1;
  float duration = 0.1f;   // seconds
  float exitTime = -1.0f;  // normalised; below 0 means none
  std::vector<AnimatorCondition> conditions;
};

/// One motion of a blend tree, placed at a point of the tree's parameter space.
struct BlendMotion {
  std::string clip;
  Vec2 at{0.0f};
  float speed = 1.0f;
};

struct AnimatorEvent {
  float time = 1.0f;  // normalised
  std::string handler;
};

struct AnimatorState {
  std::string name;      // short name
  std::string fullName;  // "<machine>.<name>"
  uint32_t shortHash = 0;
  uint32_t fullHash = 0;
  std::string tag;
  uint32_t tagHash = 0;
  std::string clip;  // empty when it is a blend tree (or an empty state)
  std::vector<BlendMotion> motions;
  int blendX = -1;  // parameter indices of a blend tree; -1 for none
  int blendY = -1;
  bool loop = true;
  bool rootMotionY = false;  // the root's rise is motion (a climb), not pose
  float speed = 1.0f;
  std::vector<AnimatorEvent> events;
};

struct AnimatorLayer {
  std::string name;
  float weight = 1.0f;
  std::vector<std::string> mask;  // bones this layer moves (children included); empty: all
  bool lookAt = false;            // the layer runs the look-at pass
  int defaultState = 0;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;  // in the order they are tried; from any state first
};

class AnimatorController : public Asset {
 public:
  /// Reads the "animator" entry; faults are logged with the file's path and the rest still loads.
  static std::shared_ptr<AnimatorController> FromJson(const JsonDocument& document, const std::string& path);

  const std::vector<AnimatorParameter>& Parameters() const { return mParameters; }
  const std::vector<AnimatorLayer>& Layers() const { return mLayers; }
  int FindParameter(std::string_view name) const;

 private:
  std::vector<AnimatorParameter> mParameters;
  std::vector<AnimatorLayer> mLayers;
  friend class AnimatorControllerReader;
};

/// Teaches the resource store to read animator files.
void RegisterAnimatorLoader();

}  // namespace engine
