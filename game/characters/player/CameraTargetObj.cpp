/*
 * Holds the look target at an offset from the object it follows. UpdatePos runs on the first frame
 * and on each one after; while there is no player it returns early and tries again next frame. A
 * FollowTarget that is already set skips the one-time alignment, because firstFollow becomes true
 * only when the player is looked up here.
 */
#include "game/characters/player/CameraTargetObj.h"

#include "engine/object/Object.h"
#include "engine/render/Camera.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/CameraCtl.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/characters/player/SmoothFollow.h"

void CameraTargetObj::OnFirstFrame() {
  if (engine::Camera* camera = engine::Camera::Main()) mCamTrans = &camera->GetObject();
  UpdatePos();
}

MainPlayerCtl* CameraTargetObj::MainPlayer() {
  if (!mMainPlayer) mMainPlayer = ObjManager::MainPlayer();
  return mMainPlayer.Get();
}

void CameraTargetObj::UpdatePos() {
  engine::Object& self = GetObject();
  bool firstFollow = false;
  if (!FollowTarget) {
    MainPlayerCtl* player = MainPlayer();
    if (!player) return;
    FollowTarget = &player->GetObject();
    firstFollow = true;
  }
  // The side shift follows the camera's current right axis; without a camera it is dropped.
  engine::Vec3 side = mCamTrans ? mCamTrans->Right() * XOffset : engine::Vec3(0.0f);
  self.SetPosition(FollowTarget->Position() + engine::axis::Up * HeightOffset + side);
  if (!firstFollow) return;
  // The first frame with a player on the map: face its way and set the camera straight behind it.
  self.SetEulerAngles(FollowTarget->EulerAngles());
  if (CameraCtl* rig = CameraCtl::Instance())
    if (SmoothFollow* follow = rig->GetObject().GetComponent<SmoothFollow>()) follow->ResetPos();
}
