/*
 * Runs a chain of moves in which each one sets the timer for the next. OnFirstFrame starts at
 * entry 0; PlayAnima starts the walk, the turn and the clip together, steps the index and waits
 * for the entry's UseTime. The codec reads the entries from scene JSON.
 */
#include "game/world/QuenbyAnimaListTool.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/object/Json.h"
#include "engine/object/Object.h"
#include "engine/time/Scheduler.h"
#include "engine/tween/Tweens.h"

bool engine::FieldCodec<AnimaListData>::Load(AnimaListData& value, const JsonView& json, LoadContext& context) {
  if (!json.IsObject()) {
    context.Error("expected a move: TargetPos, TargetAngle, UseTime, AnimaName");
    return false;
  }
  bool ok = true;
  // A missing key keeps its default. The load stands before "&& ok" so that it still runs after an
  // earlier failure and every bad field gets read.
  if (json.Has("TargetPos")) ok = codec::Load(value.TargetPos, json.Get("TargetPos"), context) && ok;
  if (json.Has("TargetAngle")) ok = codec::Load(value.TargetAngle, json.Get("TargetAngle"), context) && ok;
  if (json.Has("UseTime")) ok = codec::Load(value.UseTime, json.Get("UseTime"), context) && ok;
  if (json.Has("AnimaName")) ok = codec::Load(value.AnimaName, json.Get("AnimaName"), context) && ok;
  return ok;
}

void QuenbyAnimaListTool::OnFirstFrame() {
  mCurIndex = 0;
  PlayAnima();
}

void QuenbyAnimaListTool::PlayAnima() {
  // Returning without a new timer is what ends the chain; an empty list ends here too.
  if (mCurIndex >= static_cast<int>(DataList.size())) return;  // the list is done
  const AnimaListData entry = DataList[mCurIndex];
  engine::Ref<engine::Object> object(&GetObject());
  if (engine::Tweens::Exists()) {
    engine::Tweens& tweens = engine::Tweens::Current();
    tweens.Move(object, entry.TargetPos, entry.UseTime);
    tweens.Rotate(object, engine::EulerToQuat(entry.TargetAngle), kTurnSeconds);
  }
  if (auto* clips = GetObject().GetComponent<engine::ClipPlayer>())
    clips->CrossFade(entry.AnimaName, kCrossFadeSeconds);
  ++mCurIndex;
  // With 3 entries the index goes 0, 1, 2 and back to 0; without IsLoop it stays at 3 and the next
  // call stops.
  if (IsLoop && mCurIndex >= static_cast<int>(DataList.size())) mCurIndex = 0;
  // A free timer, as every delayed move of the scenery is; the ref keeps a dead object from being called.
  engine::Ref<QuenbyAnimaListTool> self(this);
  engine::Scheduler::Instance().AddTimer(entry.UseTime, [self] {
    if (self) self->PlayAnima();
  });
}
