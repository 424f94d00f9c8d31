/*
 * Turns the player's recoil rate into one offset each frame and eases the four marks out to it,
 * each along its own axis.
 */
#include "game/characters/combat/FireTargetLogic.h"

#include "engine/object/Object.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/MainPlayerCtl.h"

void FireTargetLogic::Describe(engine::Fields<FireTargetLogic>& fields) {
  fields.Optional("Up", &FireTargetLogic::Up);
  fields.Optional("Down", &FireTargetLogic::Down);
  fields.Optional("Left", &FireTargetLogic::Left);
  fields.Optional("Right", &FireTargetLogic::Right);
  fields.Optional("MaxDis", &FireTargetLogic::MaxDis);
}

// Looks again on every call until a player is found, so the crosshair may exist before he does.
MainPlayerCtl* FireTargetLogic::MainPlayer() {
  if (!mMainPlayer) mMainPlayer = ObjManager::MainPlayer();
  return mMainPlayer.Get();
}

void FireTargetLogic::OnFrame() {
  MainPlayerCtl* player = MainPlayer();
  if (!player) return;
  // The rate is held to 0 to 1; with MaxDis 40, a rate of 0.5 gives 20.
  targetPos = engine::Lerp(0.0f, static_cast<float>(MaxDis), engine::Clamp01(player->GetCurRecoilRate()));
  auto ease = [this](const engine::Ref<engine::Object>& mark, const engine::Vec3& dir) {
    if (!mark) return;
    // From the centre towards 20 a mark goes to 16, then 19.2.
    mark->SetLocalPosition(engine::Lerp(mark->LocalPosition(), dir * targetPos, kEase));
  };
  ease(Up, engine::Vec3(0.0f, 1.0f, 0.0f));
  ease(Down, engine::Vec3(0.0f, -1.0f, 0.0f));
  ease(Left, engine::Vec3(-1.0f, 0.0f, 0.0f));
  ease(Right, engine::Vec3(1.0f, 0.0f, 0.0f));
}
