/*
 * Ties each camera component class to the name it is registered under. The names are plain
 * strings, so renaming a class leaves its registered name unchanged until the string is edited
 * too.
 */
#include "game/characters/player/CameraComponents.h"

#include "engine/object/ComponentType.h"
#include "game/characters/player/CamRaycast.h"
#include "game/characters/player/CameraCtl.h"
#include "game/characters/player/CameraTargetObj.h"
#include "game/characters/player/CheckBelow.h"
#include "game/characters/player/SmoothFollow.h"

void RegisterCameraComponents() {
  engine::ComponentType::Register<CameraCtl>("CameraCtl");
  engine::ComponentType::Register<CameraTargetObj>("CameraTargetObj");
  engine::ComponentType::Register<SmoothFollow>("SmoothFollow");
  engine::ComponentType::Register<CheckBelow>("CheckBelow");
  engine::ComponentType::Register<CamRaycast>("CamRaycast");
}
