/*
 * Plays clips by name and blends them into a pose on the object's bones. Load makes one State per
 * clip of the set; Play, CrossFade and Stop change those states, and Advance, run by the animation
 * system while the component is enabled, moves weights and times, adds each playing clip to mPose
 * and writes the result. The states point into mClipSet, so the set has to stay held as long as
 * they are used.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/object/Object.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

void ClipPlayer::Describe(Fields<ClipPlayer>& fields) {
  fields.Required("Clips", &ClipPlayer::Clips);
  fields.Optional("DefaultClip", &ClipPlayer::DefaultClip);
  fields.Optional("Unscaled", &ClipPlayer::Unscaled);
}

void ClipPlayer::OnCreate() {
  Load();
  if (!DefaultClip.empty()) Play(DefaultClip);
}

// Runs from OnCreate and again from each GetState, so a clip can be asked for before OnCreate and
// a failed load is tried again. Once a set is held it returns early, so mStates stops growing and
// pointers from GetState stay valid.
void ClipPlayer::Load() {
  mPose.SetRoot(GetObject());
  if (mClipSet || Clips.empty()) return;
  mClipSet = ClipSet::Load(Clips);
  if (!mClipSet) return;
  for (const AnimationClip& clip : mClipSet->clips) {
    State state;
    state.clip = &clip;
    mStates.push_back(state);
  }
}

void ClipPlayer::OnEnable() { AnimationSystem::Instance().Add(*this); }
void ClipPlayer::OnDisable() { AnimationSystem::Instance().Remove(*this); }

ClipPlayer::State* ClipPlayer::GetState(const std::string& clip) {
  Load();
  for (State& state : mStates)
    if (state.clip->name == clip) return &state;
  static std::vector<std::string> reported;
  std::string key = Clips + ":" + clip;
  if (std::find(reported.begin(), reported.end(), key) == reported.end()) {
    reported.push_back(key);
    Log::Warn(Str("no clip '", clip, "' in ", Clips, " for ", GetObject().Name()));
  }
  return nullptr;
}

bool ClipPlayer::Play(const std::string& clip) {
  State* target = GetState(clip);
  if (!target) return false;
  for (State& state : mStates) {
    state.playing = false;
    state.weight = state.targetWeight = 0;
  }
  target->playing = true;
  target->time = 0;
  target->weight = target->targetWeight = 1;
  return true;
}

bool ClipPlayer::CrossFade(const std::string& clip, float seconds) {
  State* target = GetState(clip);
  if (!target) return false;
  if (seconds <= 0) return Play(clip);
  if (!target->playing) {
    target->playing = true;
    target->time = 0;
  }
  // With seconds at 0.5 the rate is 2 per second, so a clip at weight 0.4 reaches 1 in 0.3 s. Each
  // state gets a new target, which makes clips in the middle of another fade turn towards this
  // one.
  for (State& state : mStates) {
    state.targetWeight = &state == target ? 1.0f : 0.0f;
    state.fadeRate = 1.0f / seconds;
  }
  return true;
}

void ClipPlayer::Stop(const std::string& clip) {
  if (State* state = GetState(clip)) {
    state->playing = false;
    state->time = 0;
    state->weight = state->targetWeight = 0;
  }
}

void ClipPlayer::StopAll() {
  for (State& state : mStates) {
    state.playing = false;
    state.time = 0;
    state.weight = state.targetWeight = 0;
  }
}

bool ClipPlayer::IsPlaying(const std::string& clip) const {
  for (const State& state : mStates)
    if (state.clip->name == clip) return state.playing;
  return false;
}

bool ClipPlayer::IsPlaying() const {
  return std::any_of(mStates.begin(), mStates.end(), [](const State& s) { return s.playing; });
}

void ClipPlayer::SetWrap(const std::string& clip, Wrap wrap) {
  if (State* state = GetState(clip)) state->wrap = wrap;
}

void ClipPlayer::SetSpeed(const std::string& clip, float speed) {
  if (State* state = GetState(clip)) state->speed = speed;
}

void ClipPlayer::Advance() {
  float dt = Unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  bool any = false;
  mPose.Begin();
  for (State& state : mStates) {
    if (!state.playing) continue;
    state.weight = MoveTowards(state.weight, state.targetWeight, state.fadeRate * dt);
    state.time += dt * state.speed;
    float length = state.Length();
    float sampleAt = state.time;
    switch (state.wrap) {
      case Wrap::Loop:
        // Only the sampled time wraps, state.time runs on; the floor avoids a zero period for a
        // clip without length.
        sampleAt = Repeat(state.time, std::max(length, 1e-3f));
        break;
      case Wrap::Hold:
        sampleAt = std::min(state.time, length);
        break;
      case Wrap::Once:
        if (state.time >= length) {
          // Ends and rewinds, leaving the last pose on the bones.
          mPose.Add(*state.clip, length, std::max(state.weight, 1e-3f));
          any = true;
          state.playing = false;
          state.time = 0;
          state.weight = state.targetWeight = 0;
          continue;
        }
        break;
    }
    // The target is checked too, since a clip just starting its fade still has weight 0 when dt is
    // 0.
    if (state.weight <= 0 && state.targetWeight <= 0) {
      state.playing = false;  // faded out
      state.time = 0;
      continue;
    }
    mPose.Add(*state.clip, sampleAt, state.weight);
    any = true;
  }
  // With nothing added the pose isn't written, so an idle player leaves the bones to whatever else
  // moves them.
  if (any) mPose.Apply(1.0f, false);
}

}  // namespace engine
