/*
 * Registers the component classes of the in-game display with the engine under string names. It
 * holds a single function without state of its own, and every name equals its class name. Other
 * window classes, such as EventTipRootLogic and ExitUIRoot, are not in this list.
 */
#include "game/ui/HudComponents.h"

#include "engine/object/ComponentType.h"
#include "game/ui/BeginGameRootLogic.h"
#include "game/ui/BloodRootLogic.h"
#include "game/ui/BottomUICtl.h"
#include "game/ui/ChangeSceneLoading.h"
#include "game/ui/CtlBtnLogic.h"
#include "game/ui/GameTopInfoRootLogic.h"
#include "game/ui/HpLineLogic.h"
#include "game/ui/HudTouchListener.h"
#include "game/ui/InSceneFoodBtn.h"
#include "game/ui/InSceneHPLineLogic.h"
#include "game/ui/InSceneIcon.h"
#include "game/ui/JoyStickLogic.h"
#include "game/ui/LoadingUI.h"
#include "game/ui/MainSceneMenuRootLogic.h"
#include "game/ui/MainSceneTopLineRootLogic.h"
#include "game/ui/MiniMapUILogic.h"
#include "game/ui/MoveTargetRootLogic.h"
#include "game/ui/ProgressLineLogic.h"
#include "game/ui/ReduceHpLine.h"
#include "game/ui/ReduceHpUILogic.h"
#include "game/ui/TaskInfoRootLogic.h"
#include "game/ui/TutorialUIRootLogic.h"
#include "game/ui/UIHpLineLogic.h"
#include "game/ui_inventory/PlayerInfoRootLogic.h"

// Has to run before one of these types is looked up by name. A new component of this group needs
// its header included above and a line here; none of the calls uses the result of another.
void RegisterHudComponents() {
  using engine::ComponentType;
  ComponentType::Register<HudTouchListener>("HudTouchListener");
  ComponentType::Register<JoyStickLogic>("JoyStickLogic");
  ComponentType::Register<CtlBtnLogic>("CtlBtnLogic");
  ComponentType::Register<BottomUICtl>("BottomUICtl");
  ComponentType::Register<BloodRootLogic>("BloodRootLogic");
  // BloodPic has no include of its own name above; its declaration arrives through the other
  // headers, as does that of UIHpLineRootLogic.
  ComponentType::Register<BloodPic>("BloodPic");
  ComponentType::Register<HpLineLogic>("HpLineLogic");
  ComponentType::Register<UIHpLineLogic>("UIHpLineLogic");
  ComponentType::Register<UIHpLineRootLogic>("UIHpLineRootLogic");
  ComponentType::Register<InSceneIcon>("InSceneIcon");
  ComponentType::Register<InSceneFoodBtn>("InSceneFoodBtn");
  ComponentType::Register<InSceneHPLineLogic>("InSceneHPLineLogic");
  ComponentType::Register<MiniMapUILogic>("MiniMapUILogic");
  ComponentType::Register<TaskInfoRootLogic>("TaskInfoRootLogic");
  ComponentType::Register<MainSceneMenuRootLogic>("MainSceneMenuRootLogic");
  ComponentType::Register<MainSceneTopLineRootLogic>("MainSceneTopLineRootLogic");
  ComponentType::Register<ChangeSceneLoading>("ChangeSceneLoading");
  ComponentType::Register<LoadingUI>("LoadingUI");
  ComponentType::Register<BeginGameRootLogic>("BeginGameRootLogic");
  // The one class here whose header lies in the inventory folder; it is registered along with the
  // display classes all the same.
  ComponentType::Register<PlayerInfoRootLogic>("PlayerInfoRootLogic");
  ComponentType::Register<MoveTargetRootLogic>("MoveTargetRootLogic");
  ComponentType::Register<TutorialUIRootLogic>("TutorialUIRootLogic");
  ComponentType::Register<ProgressLineLogic>("ProgressLineLogic");
  ComponentType::Register<ReduceHpUILogic>("ReduceHpUILogic");
  ComponentType::Register<ReduceHpLine>("ReduceHpLine");
  ComponentType::Register<GameTopInfoRootLogic>("GameTopInfoRootLogic");
}
