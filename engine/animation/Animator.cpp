/*
 * Drives an animator graph over a clip set and turns the result into bone poses and object
 * movement. Bind loads the controller and the clips and builds the graph; the set and get calls
 * just forward to it. Advance then runs one step in a fixed order: graph update with its events,
 * sampling and posing per layer, root motion, target matching, look-at. Event, root-motion and
 * look-at callbacks run in the middle of that step and may destroy the animator, so Advance
 * watches itself through a Ref. The last clip times, the motion deltas and the pending match are
 * carried between steps.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/object/Object.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float kMaxLookAtAngle = 70.0f;  // degrees a look-at may turn a bone
constexpr float kMaxWrapShare = 0.25f;    // of a clip's length: a larger jump back is a restart, not a loop
}  // namespace

void Animator::Describe(Fields<Animator>& fields) {
  fields.Required("Controller", &Animator::Controller);
  fields.Required("Clips", &Animator::Clips);
  fields.Optional("RootBone", &Animator::RootBone);
  fields.Optional("ApplyRootMotion", &Animator::ApplyRootMotion);
  fields.Optional("Unscaled", &Animator::Unscaled);
  fields.Optional("LookAtBodyBone", &Animator::LookAtBodyBone);
  fields.Optional("LookAtHeadBone", &Animator::LookAtHeadBone);
}

void Animator::OnCreate() { Bind(); }

// Each part is loaded only if it is not there yet, so a repeated call does not build a second
// graph. The clip set comes before the graph because the graph's length callback reads it. That
// callback keeps a plain this, which holds because the animator owns the graph. Without a
// controller mGraph stays null and Advance does nothing.
void Animator::Bind() {
  mPose.SetRoot(GetObject());
  if (!mController && !Controller.empty()) {
    mController = Resources::Load<AnimatorController>(Controller);
    if (!mController) Log::Error(Str("no animator controller at ", Controller, " for ", GetObject().Name()));
  }
  if (!mClipSet && !Clips.empty()) mClipSet = ClipSet::Load(Clips);
  if (mController && !mGraph)
    mGraph = std::make_unique<AnimatorGraph>(mController, [this](const std::string& clip) { return ClipLength(clip); });
}

void Animator::OnEnable() { AnimationSystem::Instance().Add(*this); }
void Animator::OnDisable() { AnimationSystem::Instance().Remove(*this); }

float Animator::ClipLength(const std::string& clip) const {
  if (!mClipSet) return 0;
  const AnimationClip* found = mClipSet->Find(clip);
  if (!found) {
    // The list is static and so shared by all animators: a missing clip is reported once per clip
    // set, not once per character or per step.
    static std::vector<std::string> reported;
    std::string key = Clips + ":" + clip;
    if (std::find(reported.begin(), reported.end(), key) == reported.end()) {
      reported.push_back(key);
      Log::Warn(Str("no clip '", clip, "' in ", Clips));
    }
    return 0;
  }
  return found->length;
}

// ---- graph pass-throughs ----

void Animator::SetFloat(std::string_view name, float value) {
  // Without a graph, the setters here do nothing and the getters answer 0, false or an empty state
  // info, so callers need not test whether the controller loaded.
  if (mGraph) mGraph->SetFloat(name, value);
}
void Animator::SetFloat(std::string_view name, float value, float dampTime, float dt) {
  if (mGraph) mGraph->SetFloat(name, value, dampTime, dt);
}
float Animator::GetFloat(std::string_view name) const { return mGraph ? mGraph->GetFloat(name) : 0.0f; }
void Animator::SetInt(std::string_view name, int value) {
  if (mGraph) mGraph->SetInt(name, value);
}
int Animator::GetInt(std::string_view name) const { return mGraph ? mGraph->GetInt(name) : 0; }
void Animator::SetBool(std::string_view name, bool value) {
  if (mGraph) mGraph->SetBool(name, value);
}
bool Animator::GetBool(std::string_view name) const { return mGraph && mGraph->GetBool(name); }
void Animator::SetTrigger(std::string_view name) {
  if (mGraph) mGraph->SetTrigger(name);
}
bool Animator::CrossFade(std::string_view state, float seconds) { return mGraph && mGraph->CrossFade(state, seconds); }
bool Animator::CrossFade(uint32_t hash, float seconds) { return mGraph && mGraph->CrossFade(hash, seconds); }
bool Animator::Play(std::string_view state) { return mGraph && mGraph->Play(state); }
float Animator::LayerWeight(int layer) const { return mGraph ? mGraph->LayerWeight(layer) : 0.0f; }
void Animator::SetLayerWeight(int layer, float weight) {
  if (mGraph) mGraph->SetLayerWeight(layer, weight);
}
bool Animator::IsInTransition(int layer) const { return mGraph && mGraph->IsInTransition(layer); }
AnimatorStateInfo Animator::CurrentStateInfo(int layer) const {
  return mGraph ? mGraph->CurrentStateInfo(layer) : AnimatorStateInfo{};
}
AnimatorStateInfo Animator::NextStateInfo(int layer) const {
  return mGraph ? mGraph->NextStateInfo(layer) : AnimatorStateInfo{};
}

// The target lasts for one look-at pass only, since RunLookAt clears mHasLookAt before its
// callbacks. A component has to set it again in each OnLookAt.
void Animator::SetLookAtPosition(const Vec3& position) {
  mHasLookAt = true;
  mLookAtPosition = position;
}

// Unlike the target, the weights stay until they are set again. The overall weight starts at 0, so
// no bone turns before this has been called. The fourth value is ignored.
void Animator::SetLookAtWeight(float weight, float body, float head, float) {
  mLookAtWeight = Clamp01(weight);
  mLookAtBody = Clamp01(body);
  mLookAtHead = Clamp01(head);
}

// Remembers the state that is current on layer 0 at this moment, so call it once the intended
// state has become current. The end is kept at least 0.001 after the start so that the window is
// never empty.
void Animator::MatchTarget(const Vec3& target, const std::string& bone, float startNormalized, float endNormalized) {
  mMatch = {true,
            target,
            bone,
            startNormalized,
            std::max(startNormalized + 1e-3f, endNormalized),
            CurrentStateInfo(0).fullPathHash};
}

// ---- the update ----

void Animator::FireEvent(const std::string& handler) {
  Object& object = GetObject();
  bool taken = false;
  // Every component with a handler of that name is called, not just the first. The count is read
  // again on each pass because a handler may change the list.
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    Ref<Component> component(object.ComponentAt(i));
    if (const HandlerInfo* info = component->Type().FindHandler(handler)) {
      info->call(*component, &object);
      taken = true;
    }
  }
  if (!taken) {
    static std::vector<std::string> reported;
    std::string key = object.Name() + ":" + handler;
    if (std::find(reported.begin(), reported.end(), key) == reported.end()) {
      reported.push_back(key);
      Log::Warn(Str("clip event ", handler, " has no receiver on ", object.Name()));
    }
  }
}

// Adds up, by weight, how far the root bone moved and turned in each clip since the last step, and
// leaves the result in mDeltaPosition and mDeltaRotation.
void Animator::ExtractRootMotion(const std::vector<MotionSample>& samples, bool vertical, float dt) {
  mDeltaPosition = Vec3(0.0f);
  mDeltaRotation = Quat(1, 0, 0, 0);
  // The deltas are already zero here, so a paused step moves nothing. mLastTimes is kept, and the
  // next running step measures from the same place.
  if (!mClipSet || dt <= 0) return;
  Vec3 delta(0.0f);
  float yaw = 0;
  // Replaces mLastTimes afterwards. A clip that is not sampled in this step drops out and counts
  // as just begun when it returns.
  std::unordered_map<const AnimationClip*, float> now;
  for (const MotionSample& sample : samples) {
    const AnimationClip* clip = mClipSet->Find(*sample.clip);
    if (!clip) continue;
    now[clip] = sample.time;
    auto last = mLastTimes.find(clip);
    if (last == mLastTimes.end()) continue;  // it just began: no movement yet
    const AnimationChannel* move = clip->Find(RootBone, AnimationChannel::Path::Translation);
    const AnimationChannel* turn = clip->Find(RootBone, AnimationChannel::Path::Rotation);
    float from = last->second, to = sample.time;
    auto positionAt = [&](float t) { return move ? Vec3(AnimationClip::Sample(*move, t)) : Vec3(0.0f); };
    auto yawAt = [&](float t) {
      if (!turn) return 0.0f;
      Vec4 q = AnimationClip::Sample(*turn, t);
      // Only the heading of the root's forward direction counts as turning; pitch and roll of the
      // bone do not turn the object.
      return Heading(Quat(q.w, q.x, q.y, q.z) * axis::Forward);
    };
    Vec3 step;
    float turned;
    // Tells forward play, a loop and a restart apart by the two times. In a clip of length 1,
    // going from 0.95 to 0.05 covers 0.05 + 0.05 = 0.1, which is within 0.25 and so a loop. Going
    // from 0.5 to 0 would need 0.5 and is taken as a restart.
    if (to >= from) {
      step = positionAt(to) - positionAt(from);
      turned = DeltaAngle(yawAt(from), yawAt(to));
    } else if ((clip->length - from) + to <= clip->length * kMaxWrapShare) {
      // The loop wrapped: to the end, then from the start.
      step = positionAt(clip->length) - positionAt(from) + positionAt(to) - positionAt(0);
      turned = DeltaAngle(yawAt(from), yawAt(clip->length)) + DeltaAngle(yawAt(0), yawAt(to));
    } else {
      // The state began again (played anew, or faded back into): only the travel since its start counts.
      step = positionAt(to) - positionAt(0);
      turned = DeltaAngle(yawAt(0), yawAt(to));
    }
    // Two clips at weight 0.5 that moved 0.04 and 0.02 give a step of 0.03.
    delta += step * sample.weight;
    yaw += turned * sample.weight;
  }
  mLastTimes = std::move(now);
  if (!vertical) delta.y = 0;
  Object& object = GetObject();
  // The movement is in the object's own axes, so it is scaled first and then rotated into world
  // space.
  mDeltaPosition = object.Rotation() * (delta * object.LossyScale());
  mDeltaRotation = glm::angleAxis(yaw * kDegToRad, axis::Up);
}

void Animator::RunLookAt(int layer) {
  Object& object = GetObject();
  // Cleared for each layer, so that a target left from an earlier call does not count when no
  // component sets one now.
  mHasLookAt = false;
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    Component* component = object.ComponentAt(i);
    if (component->Type().Moments() & kMomentLookAt) component->OnLookAt(layer);
  }
  if (!mHasLookAt || mLookAtWeight <= 0) return;
  auto turnBone = [&](const std::string& name, float amount) {
    Object* bone = mPose.Bone(name);
    if (!bone || amount <= 0) return;
    Vec3 direction = Normalize(mLookAtPosition - bone->Position());
    if (direction == Vec3(0.0f)) return;
    // The turn is measured from the object's forward direction, not the bone's, and is added to
    // whatever the animation already did with the bone.
    Vec3 facing = object.Forward();
    // The limit applies before the weights: a target 90 degrees to the side with amount 0.5 and
    // full weight gives 70 * 0.5 = 35 degrees.
    float angle = std::min(Angle(facing, direction), kMaxLookAtAngle) * amount * mLookAtWeight;
    Vec3 turnAxis = Normalize(glm::cross(facing, direction));
    // A target straight ahead or straight behind leaves no axis to turn about, so the bone keeps
    // its pose.
    if (turnAxis == Vec3(0.0f) || angle <= 0) return;
    bone->SetRotation(glm::angleAxis(angle * kDegToRad, turnAxis) * bone->Rotation());
  };
  // The body goes first, at half its weight. The head's direction is worked out after that, from
  // wherever the body's turn has carried it.
  turnBone(LookAtBodyBone, mLookAtBody * 0.5f);
  turnBone(LookAtHeadBone, mLookAtHead);
}

void Animator::RunTargetMatch() {
  if (!mMatch.active) return;
  AnimatorStateInfo info = CurrentStateInfo(0);
  // Leaving the state or passing the end of the window drops the match, even if the bone has not
  // arrived.
  if (info.fullPathHash != mMatch.state || info.normalizedTime >= mMatch.end) {
    mMatch.active = false;
    return;
  }
  if (info.normalizedTime < mMatch.start) return;
  Object* bone = mPose.Bone(mMatch.bone);
  if (!bone) {
    mMatch.active = false;
    return;
  }
  // Close the gap in even parts over what is left of the window.
  float step = (Unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime()) / std::max(1e-3f, info.length);
  float left = mMatch.end - info.normalizedTime;
  // With the end at 0.8, the time at 0.6 and steps of 0.05, the shares are 1/4, 1/3, 1/2 and 1 of
  // the remaining gap, which is a quarter of the original gap each time. The max makes a last,
  // shorter step close it fully.
  float share = Clamp01(step / std::max(step, left));
  Object& object = GetObject();
  object.SetPosition(object.Position() + (mMatch.target - bone->Position()) * share);
}

void Animator::Advance() {
  if (!mGraph) return;
  float dt = Unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  Ref<Animator> self(this);
  mGraph->Update(dt, [this, &self](const std::string& handler) {
    if (self) FireEvent(handler);
  });
  // An event handler may have destroyed the animator, so no member may be touched before this
  // check.
  if (!self || !mGraph) return;

  const auto& layers = mGraph->Controller().Layers();
  std::vector<MotionSample> samples;
  for (size_t l = 0; l < layers.size(); ++l) {
    samples.clear();
    mGraph->Collect(static_cast<int>(l), samples);
    if (l == 0) {
      bool vertical = false;  // a climb rises with its root; walking leaves the hips' bob in the pose
      AnimatorStateInfo info = mGraph->CurrentStateInfo(0);
      for (const auto& state : layers[0].states)
        if (state.fullHash == info.fullPathHash) vertical = state.rootMotionY;
      // Runs before the weight and clip set test below, so the deltas are reset in each step even
      // when nothing is posed.
      ExtractRootMotion(samples, vertical, dt);
    }
    // The base layer counts fully whatever weight it was given, and it is posed without a mask;
    // the layers above it use both.
    float weight = l == 0 ? 1.0f : mGraph->LayerWeight(static_cast<int>(l));
    if (weight <= 0 || !mClipSet) continue;
    mPose.Begin();
    for (const MotionSample& sample : samples)
      if (const AnimationClip* clip = mClipSet->Find(*sample.clip))
        mPose.Add(*clip, sample.time, sample.weight, l == 0 ? nullptr : &layers[l].mask);
    mPose.Apply(weight, l == 0);
  }
  // Root motion stays with the object: the root bone keeps its rest place on the ground plane.
  if (Object* root = mPose.Bone(RootBone)) {
    Vec3 restPosition;
    Quat restRotation;
    if (mPose.RestPose(RootBone, restPosition, restRotation)) {
      Vec3 posed = root->LocalPosition();
      bool vertical = false;
      AnimatorStateInfo info = mGraph->CurrentStateInfo(0);
      for (const auto& state : layers[0].states)
        if (state.fullHash == info.fullPathHash) vertical = state.rootMotionY;
      // The travel has gone into the deltas, and leaving it in the bone would count it twice. With
      // rest (0, 1, 0) and pose (0.1, 0.95, 1.4) the bone goes to (0, 0.95, 0), or to height 1 if
      // the state takes vertical motion from the root.
      root->SetLocalPosition({restPosition.x, vertical ? restPosition.y : posed.y, restPosition.z});
    }
  }

  Object& object = GetObject();
  if (mDeltaPosition != Vec3(0.0f) || mDeltaRotation != Quat(1, 0, 0, 0)) {
    bool taken = false;
    // A component that handles root motion replaces the default movement, even when it chooses to
    // move nothing. The loop ends as soon as a handler has destroyed the animator.
    for (size_t i = 0; i < object.ComponentCount() && self; ++i) {
      Component* component = object.ComponentAt(i);
      if (component->Type().Moments() & kMomentRootMotion) {
        component->OnRootMotion();
        taken = true;
      }
    }
    if (!self) return;
    if (!taken && ApplyRootMotion) {
      object.SetPosition(object.Position() + mDeltaPosition);
      object.SetRotation(mDeltaRotation * object.Rotation());
    }
  }
  // Matching comes after root motion because it closes the gap that is left once the object has
  // moved. Look-at follows, so it measures from the object's final place and facing.
  RunTargetMatch();
  for (size_t l = 0; l < layers.size() && self; ++l)
    if (layers[l].lookAt) RunLookAt(static_cast<int>(l));
}

}  // namespace engine
