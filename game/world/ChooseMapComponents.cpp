/*
 * Ties each world map component class to a string name in the engine's component table, in one
 * function that has to run before anything looks those names up.
 */
#include "game/world/ChooseMapComponents.h"

#include "engine/object/ComponentType.h"
#include "game/ui/ChooseMapBaseRootLogic.h"
#include "game/ui/ChooseMapBottomRootLogic.h"
#include "game/ui/ChooseMapScreenBtn.h"
#include "game/ui/FollowTargetUIPic.h"
#include "game/ui/InSceneMapBtn.h"
#include "game/ui/MapInfoRootLogic.h"
#include "game/world/ChooseMapCamMoveCtl.h"
#include "game/world/FootStepLineCtl.h"
#include "game/world/MapFogEffects.h"
#include "game/world/MapItemObj.h"
#include "game/world/PlayerChooseMapObj.h"

void RegisterChooseMapComponents() {
  using engine::ComponentType;
  // Each string repeats its class name exactly; renaming a class leaves the string as it was, so
  // data that uses the name keeps working only while the string stays. ChooseMapScreenBtnRoot and
  // FollowSceneBtn have no include under their own names, because other headers above declare
  // them.
  ComponentType::Register<ChooseMapCamMoveCtl>("ChooseMapCamMoveCtl");
  ComponentType::Register<MapFogEffects>("MapFogEffects");
  ComponentType::Register<MapItemObj>("MapItemObj");
  ComponentType::Register<PlayerChooseMapObj>("PlayerChooseMapObj");
  ComponentType::Register<FootStepLineCtl>("FootStepLineCtl");
  ComponentType::Register<ChooseMapScreenBtn>("ChooseMapScreenBtn");
  ComponentType::Register<ChooseMapScreenBtnRoot>("ChooseMapScreenBtnRoot");
  ComponentType::Register<FollowTargetUIPic>("FollowTargetUIPic");
  ComponentType::Register<ChooseMapBaseRootLogic>("ChooseMapBaseRootLogic");
  ComponentType::Register<ChooseMapBottomRootLogic>("ChooseMapBottomRootLogic");
  ComponentType::Register<MapInfoRootLogic>("MapInfoRootLogic");
  ComponentType::Register<InSceneMapBtn>("InSceneMapBtn");
  ComponentType::Register<FollowSceneBtn>("FollowSceneBtn");
}
