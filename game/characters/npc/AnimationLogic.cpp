/*
 * Turns action requests into cross-fades on the NPC's clip player and decides each frame what
 * comes next. Requests by id, name or row end in StartAction, which checks whether the owner may
 * act, records the action and works out its follow-up. AnimationLogicUpdate then watches the time
 * left, runs the finish callback, moves to the follow-up and plays queued actions that are due.
 * Init must supply the clip player first; until then one repeating request is remembered.
 * AnimationFit shifts the model's height in step with the fades StartAction begins.
 */
#include "game/characters/npc/AnimationLogic.h"

#include "engine/core/Log.h"
#include "engine/object/Object.h"
#include "engine/time/Time.h"
#include "game/characters/npc/NPCCtl.h"
#include "game/core/GameDefine.h"
#include "game/core/tables/ActionData.h"
#include "game/core/tables/DataManager.h"

#include <algorithm>
#include <set>

namespace {
engine::ClipPlayer::Wrap WrapOf(const ActionData& row) {
  switch (row.AnimationWrapMode()) {
    case ActionData::WrapMode::Loop:
      return engine::ClipPlayer::Wrap::Loop;
    case ActionData::WrapMode::ClampForever:
      return engine::ClipPlayer::Wrap::Hold;
    default:
      return engine::ClipPlayer::Wrap::Once;
  }
}

// A held clip counts as repeating too: it has no natural end, so it must not drop back to idle by
// itself.
bool Repeats(const ActionData& row) { return row.AnimationWrapMode() != ActionData::WrapMode::Once; }

float CrossOutOf(const ActionData& row) {
  // -1 marks a time the row leaves open.
  return row.CrossOutTime == -1 ? GameDefine::DefaultCrossOutTime : row.CrossOutTimeSecond();
}

// A row naming a clip the model lacks is a content fault; it is told once per clip, not every frame.
void ReportMissingClip(const ActionData& row) {
  // Static, so all NPCs share it; the key joins row and clip, so two rows naming the same absent
  // clip are each told once.
  static std::set<std::string> told;
  if (told.insert(row.ID + "/" + row.AnimName).second)
    engine::Log::Warn("action " + row.ID + " names clip " + row.AnimName + ", which the model does not have");
}
}  // namespace

void AnimationLogic::Describe(engine::Fields<AnimationLogic>& /*fields*/) {}

float AnimationLogic::Now() const { return static_cast<float>(engine::Time::TimeSinceStart()); }

void AnimationLogic::Init(NPCCtl* npc) {
  engine::Object& obj = GetObject();
  mAnimation = obj.GetComponentInChildren<engine::ClipPlayer>(true);
  owner = npc;
  if (mAnimation && mNpcBeforeLoadAction) {
    // A pending held action, such as a fall, joins at 90 percent, so a model that loads late shows
    // nearly the final pose instead of acting it out again. Looping ones start at 0.
    std::shared_ptr<ActionData> pending = std::move(mNpcBeforeLoadAction);
    mNpcBeforeLoadAction = nullptr;
    PlayAnimation(pending, nullptr, -1.0f,
                  pending->AnimationWrapMode() == ActionData::WrapMode::ClampForever ? 0.9f : 0.0f);
  }
  mAnimaFitCtl = obj.GetComponentInChildren<AnimationFit>(true);
}

void AnimationLogic::PlayAnimation(int id, OnAnimFinished animFinished) {
  // An id outside the list is ignored without a message, and the callback is not called.
  if (id < 0 || id >= static_cast<int>(animationName.size())) return;
  PlayAnimation(DataManager::GetActionDataByName(animationName[id]), std::move(animFinished), -1.0f, 0.0f);
}

void AnimationLogic::PlayAnimation(const std::string& actionName, OnAnimFinished animFinished, float duration) {
  std::string name = owner ? owner->GetActionName(actionName) : actionName;
  std::shared_ptr<ActionData> row = DataManager::GetActionDataByName(name);
  if (!row) {
    engine::Log::Info("actionName == null !!!! actionName :: " + actionName);
    return;
  }
  PlayAnimation(row, std::move(animFinished), duration, 0.0f);
}

void AnimationLogic::PlayAnimation(const std::shared_ptr<ActionData>& actionData, OnAnimFinished animFinished,
                                   float duration, float startTime) {
  if (!actionData) return;
  if (!mAnimation) {
    // Just the newest request is kept, without its callback. A one-shot clears it: after "walk"
    // and then a single blow, nothing waits, since the blow would be stale by the time the model
    // appears.
    mNpcBeforeLoadAction = Repeats(*actionData) ? actionData : nullptr;
    return;
  }
  StartAction(actionData, std::move(animFinished), duration, startTime);
}

void AnimationLogic::ForcePlayAnimation(const std::string& actionName, OnAnimFinished animFinished, float duration,
                                        float startTime) {
  std::shared_ptr<ActionData> row = DataManager::GetActionDataByName(actionName);
  if (!row) {
    engine::Log::Info("(actionData == null) " + actionName);
    return;
  }
  if (!mAnimation) {
    mNpcBeforeLoadAction = Repeats(*row) ? row : nullptr;
    return;
  }
  // Tested before Stop, so a refused request leaves the running clip untouched.
  if (Blocked(row->AnimName)) return;
  mAnimation->Stop(row->AnimName);
  StartAction(row, std::move(animFinished), duration, startTime);
}

void AnimationLogic::AddPlayAnimationData(const std::string& actionName, float delayTime) {
  PlayAnimationData entry;
  // The owner's prefix is added here, because ForcePlayAnimation later looks the name up exactly
  // as stored.
  entry.ActionName = owner ? owner->GetActionName(actionName) : actionName;
  entry.DelayTime = delayTime;
  mPlayAnimationDataList.push_back(std::move(entry));
}

// Tells whether the owner's condition forbids starting a clip. Knock-down refuses everything, even
// "die" and "knockDown", so the falling clip has to start before IsKnockDown turns true. Stun and
// sleep let those two through. It compares clip names, not action names.
bool AnimationLogic::Blocked(const std::string& clip) const {
  if (!owner) return false;
  if (owner->IsKnockDown()) return true;
  if (clip == dieAction || clip == knockDownAnimationName) return false;
  return owner->IsStun() || owner->IsSleep();
}

void AnimationLogic::FireFinished() {
  if (!onAnimFinished) return;
  // The member is emptied before the call, because the callback may start an action, which comes
  // back here through StartAction; otherwise it would run twice.
  OnAnimFinished callback = std::move(onAnimFinished);
  onAnimFinished = nullptr;
  callback();
}

void AnimationLogic::StartAction(const std::shared_ptr<ActionData>& actionData, OnAnimFinished animFinished,
                                 float duration, float startTime) {
  // A refusal here or a missing clip below leaves the current action and its callback as they
  // were, and the new callback is dropped.
  if (Blocked(actionData->AnimName)) return;
  engine::ClipPlayer::State* state = mAnimation->GetState(actionData->AnimName);
  if (!state) {
    ReportMissingClip(*actionData);
    return;
  }
  mPreActionData = mCurActionData;
  mCurActionData = actionData;
  state->wrap = WrapOf(*actionData);
  mCurAnimationName = actionData->AnimName;
  mCurAnimationLength = state->Length();
  state->speed = 1.0f;
  if (actionData->AnimDurationTime > 0) {
    float stretched = actionData->AnimDurationTimeSecond();
    // A 2 s clip with a play time of 4 s runs at speed 0.5, and the length used for the hand-over
    // becomes 4 s.
    if (state->Length() > 0.0f) state->speed = state->Length() / stretched;
    mCurAnimationLength = stretched;
  }
  if (startTime > 0.0f) state->SetNormalizedTime(startTime);
  float cross = GetCrossFadeTime(mCurActionData.get(), mPreActionData.get());
  mAnimation->CrossFade(mCurAnimationName, cross);
  if (mAnimaFitCtl) mAnimaFitCtl->UpdateAnim(mCurAnimationName, cross);
  mCurActionCrossOutTime = CrossOutOf(*actionData);
  mCurAnimationStartTime = Now();
  // The replaced action's callback runs now, even if that action was cut short, and must do so
  // before the new one takes its place.
  FireFinished();
  onAnimFinished = std::move(animFinished);
  mDuration = duration;
  // The action's own voice: a kind's roar with its blow, a yelp with its flinch, its cry as it falls.
  if (owner && actionData->SoundID >= 0) owner->PlayVoice(actionData->SoundID);
  // The row's own follow-up wins. Without one, a one-shot goes to "idle", a repeating action with
  // a duration goes to "idle_attack", and a repeating action without a duration runs until
  // something replaces it.
  if (!actionData->NextActionName.empty())
    mNextActionName = actionData->NextActionName;
  else if (!Repeats(*actionData))
    mNextActionName = idleAction;
  else
    mNextActionName = duration < 0.0f ? "" : idleAttackAction;
}

// The times are compared in the table's units and returned in seconds. A fade-in of 200 after a
// fade-out of 300 uses the 300; if the fade-in is -1, the 300 is used as well; if both are -1, the
// default applies.
float AnimationLogic::GetCrossFadeTime(const ActionData* cur, const ActionData* prev) {
  if (!cur) return GameDefine::DefaultCrossInTime;
  if (cur->CrossInTime == -1) {
    if (!prev || prev->CrossOutTime == -1) return GameDefine::DefaultCrossInTime;
    return prev->CrossOutTimeSecond();
  }
  if (prev && prev->CrossOutTime != -1 && prev->CrossOutTime > cur->CrossInTime) return prev->CrossOutTimeSecond();
  return cur->CrossInTimeSecond();
}

void AnimationLogic::GoNextAnimation(const std::string& actionName) {
  GoNextAnimation(DataManager::GetActionDataByName(actionName));
}

// Switches without asking Blocked and leaves the finish callback, the duration and the voice
// alone. It also clears the follow-up, so a row reached this way does not go on to its own
// NextActionName; it lasts until its clip stops or another action replaces it.
void AnimationLogic::GoNextAnimation(const std::shared_ptr<ActionData>& actionData) {
  if (!actionData || !mAnimation) return;
  engine::ClipPlayer::State* state = mAnimation->GetState(actionData->AnimName);
  if (!state) {
    ReportMissingClip(*actionData);
    return;
  }
  mPreActionData = mCurActionData;
  mCurActionData = actionData;
  state->wrap = WrapOf(*actionData);
  mCurActionCrossOutTime = CrossOutOf(*actionData);
  mCurAnimationName = actionData->AnimName;
  mAnimation->CrossFade(mCurAnimationName, GetCrossFadeTime(mCurActionData.get(), mPreActionData.get()));
  mCurAnimationStartTime = Now();
  mCurAnimationLength = state->Length();
  mNextActionName.clear();
}

void AnimationLogic::BreakCurAnima() {
  if (owner && owner->IsDie) return;
  GoNextAnimation(std::string(idleAction));
}

void AnimationLogic::AnimationLogicUpdate() {
  if (!mAnimation || !Enabled()) return;
  float dt = engine::Time::DeltaTime();
  float left = mCurAnimationLength - (Now() - static_cast<float>(mCurAnimationStartTime));

  if (!mNextActionName.empty()) {
    if (mDuration < 0.0f) {
      // A 1 s action with a cross-out of 0.3 s hands over once 0.7 s have passed, so the next clip
      // fades in over its tail. If a callback is waiting, the return also holds the queue's
      // countdown for this frame.
      if (left < mCurActionCrossOutTime) {
        if (onAnimFinished) {
          // The hand-over waits a frame, so the callback may start an action of its own first.
          FireFinished();
          return;
        }
        GoNextAnimation(std::string(mNextActionName));
      }
    } else {
      // With a duration given, the countdown alone ends the action, however often the clip has
      // looped; -1 afterwards returns to timing by clip length.
      mDuration -= dt;
      if (mDuration <= 0.0f) {
        FireFinished();
        GoNextAnimation(std::string(mNextActionName));
        mDuration = -1.0f;
      }
    }
  } else if (onAnimFinished && left < mCurActionCrossOutTime) {
    // An action without a follow-up reports its end once, near the end of its first pass, and
    // keeps playing.
    FireFinished();
  }

  bool alive = !(owner && owner->IsDie);
  // Walking backwards keeps the remaining indices valid after an erase. If two entries fall due
  // together, the later one in the list plays first, and the earlier one then replaces it only if
  // that new action may be interrupted.
  for (int i = static_cast<int>(mPlayAnimationDataList.size()) - 1; i >= 0; --i) {
    // Playing an entry can run a finish callback, which may change the list, so the index is
    // checked again.
    if (i >= static_cast<int>(mPlayAnimationDataList.size())) continue;
    PlayAnimationData& entry = mPlayAnimationDataList[i];
    entry.DelayTime -= dt;
    if (entry.DelayTime > 0.0f) continue;
    // Copied because the erase below invalidates entry.
    std::string name = entry.ActionName;
    mPlayAnimationDataList.erase(mPlayAnimationDataList.begin() + i);
    // Only an interruptible action gives way; otherwise the queued one is dropped, not postponed.
    if (alive && mCurActionData && mCurActionData->AnimCanBeBreak == 1) {
      ForcePlayAnimation(name, nullptr, -1.0f, 0.0f);
      onAnimFinished = nullptr;
    }
  }

  engine::ClipPlayer::State* state = mCurAnimationName.empty() ? nullptr : mAnimation->GetState(mCurAnimationName);
  // Nothing has played yet, or the clip is unknown to the model: a living NPC falls back to idle,
  // a dead one stays as it is.
  if (!state) {
    if (alive) GoNextAnimation(std::string(idleAction));
    return;
  }
  if (!mAnimation->IsPlaying(mCurAnimationName)) {
    const std::string& clip = mCurAnimationName;
    // Movement and death clips start over with the same row, so a walker keeps walking and a body
    // does not stand up. Any other stopped clip reports its end, and a living NPC goes to idle.
    if (clip == walkAction || clip == runAction || clip == attackRunAction || clip == dieAction) {
      GoNextAnimation(std::shared_ptr<ActionData>(mCurActionData));
    } else {
      FireFinished();
      if (alive) GoNextAnimation(std::string(idleAction));
    }
  }
}

// ---------------------------------------------------------------- AnimationFit

void AnimationFit::Describe(engine::Fields<AnimationFit>& fields) {
  fields.Optional("defaultHight", &AnimationFit::defaultHight);
  fields.Optional("AnimNameList", &AnimationFit::AnimNameList);
}

void AnimationFit::OnCreate() {
  AnimNameDict.clear();
  AnimNameDict.insert(AnimNameList.begin(), AnimNameList.end());
  AnimNameDict.insert(AnimationLogic::dieAction);
}

// The set holds the list plus "die", so a list of 3 names needs 4 entries. A list with duplicates
// stays below that and is rebuilt on each call, with the same result.
void AnimationFit::UpdateAnim(const std::string& name, float crossTime) {
  // Template fields arrive after creation; the set follows the list.
  if (AnimNameDict.size() < AnimNameList.size() + 1) OnCreate();
  targetPos = AnimNameDict.count(name) ? engine::Vec3(0.0f) : engine::Vec3(0.0f, defaultHight, 0.0f);
  // Starting from the present position lets a new action interrupt a move halfway without a jump.
  startPos = GetObject().LocalPosition();
  mCrossTime = crossTime;
  mCountTime = 0.0f;
}

void AnimationFit::OnFrame() {
  if (mCrossTime <= 0.0f) return;
  mCountTime += engine::Time::DeltaTime();
  // Capped at 1 so that a long frame does not overshoot: 0.4 s into a 0.3 s fade lands exactly on
  // the target. The -1 set below then ends the move until the next UpdateAnim.
  float t = std::min(mCountTime / mCrossTime, 1.0f);
  GetObject().SetLocalPosition(startPos + (targetPos - startPos) * t);
  if (mCountTime >= mCrossTime) mCrossTime = -1.0f;
}
