/*
 * Registers the component classes of the windows, their list lines and their widget helpers with
 * the engine, each under a text name. The names are plain strings, separate from the C++ class
 * names, so renaming a class does not change what it is registered as. It keeps no state of its
 * own and does all its work in one call.
 */
#include "game/ui/WindowComponents.h"

#include "engine/object/ComponentType.h"
#include "game/ui/DailyRootLogic.h"
#include "game/ui/DeadUIRootLogic.h"
#include "game/ui/EventTipRootLogic.h"
#include "game/ui/ExitUIRoot.h"
#include "game/ui/GetItemTipLogic.h"
#include "game/ui/IconMessageBoxLogic.h"
#include "game/ui/MailBoxItem.h"
#include "game/ui/MailBoxRootLogic.h"
#include "game/ui/MessageBoxLogic.h"
#include "game/ui/PlayerDialog.h"
#include "game/ui/RateRootLogic.h"
#include "game/ui/RelifeRootLogic.h"
#include "game/ui/ScaleUI.h"
#include "game/ui/SettingRootLogic.h"
#include "game/ui/SystemTipRootLogic.h"
#include "game/ui/TweenStretch.h"
#include "game/ui/UIController.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPlaySoundTool.h"
#include "game/ui/UIWidgetControl.h"
#include "game/ui_inventory/PackWorkShopRootLogic.h"
#include "game/ui_inventory/WorkShopItemObj.h"
#include "game/ui_inventory/WorkShopRootLogic.h"

// A new component of this group needs its header included above and a line here; each class must
// be a complete type for the template call.
void RegisterWindowComponents() {
  using engine::ComponentType;
  ComponentType::Register<UIController>("UIController");
  ComponentType::Register<UIManager>("UIManager");
  ComponentType::Register<MessageBoxLogic>("MessageBoxLogic");
  ComponentType::Register<RelifeRootLogic>("RelifeRootLogic");
  ComponentType::Register<SettingRootLogic>("SettingRootLogic");
  ComponentType::Register<ExitUIRoot>("ExitUIRoot");
  ComponentType::Register<RateRootLogic>("RateRootLogic");
  ComponentType::Register<EventTipRootLogic>("EventTipRootLogic");
  ComponentType::Register<DailyRootLogic>("DailyRootLogic");
  ComponentType::Register<MailBoxRootLogic>("MailBoxRootLogic");
  ComponentType::Register<MailBoxItem>("MailBoxItem");
  ComponentType::Register<DeadUIRootLogic>("DeadUIRootLogic");
  ComponentType::Register<IconMessageBoxLogic>("IconMessageBoxLogic");
  ComponentType::Register<SystemTipRootLogic>("SystemTipRootLogic");
  // Has no include of its own name above; it comes in through the other headers, as GetItemline
  // does.
  ComponentType::Register<SystemTipLine>("SystemTipLine");
  ComponentType::Register<GetItemTipLogic>("GetItemTipLogic");
  // The lower-case l is part of the registered name, so the spelling must be kept exactly.
  ComponentType::Register<GetItemline>("GetItemline");
  ComponentType::Register<PlayerDialog>("PlayerDialog");
  ComponentType::Register<UIWidgetControl>("UIWidgetControl");
  ComponentType::Register<ScaleUI>("ScaleUI");
  ComponentType::Register<UIPlaySoundTool>("UIPlaySoundTool");
  // Here the registered name differs from the class: TweenStretch is known as
  // "TweenRelativeStretch".
  ComponentType::Register<TweenStretch>("TweenRelativeStretch");
  ComponentType::Register<WorkShopRootLogic>("WorkShopRootLogic");
  ComponentType::Register<PackWorkShopRootLogic>("PackWorkShopRootLogic");
  ComponentType::Register<WorkShopItemObj>("WorkShopItemObj");
}
