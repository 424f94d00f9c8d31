/*
 * Ties component classes to the strings by which the engine's ComponentType registry knows them,
 * so that a class can be reached from its name alone. RegisterInventoryComponents keeps no state
 * of its own; it must run before anything looks one of these names up. Register takes the class as
 * a template argument, which is why the component headers are included here.
 */
#include "game/ui_inventory/InventoryComponents.h"
#include "game/ui_inventory/ShopItemLogic.h"
#include "game/ui_inventory/ShopRootLogic.h"
#include "game/ui_inventory/UpgradeLineRoot.h"
#include "game/ui_inventory/UpgradeRootLogic.h"

#include "engine/object/ComponentType.h"
#include "game/ui_inventory/BackPackRootLogic.h"
#include "game/ui_inventory/BoxRootLogic.h"
#include "game/ui_inventory/BuildingRootLogic.h"
#include "game/ui_inventory/ItemInfoRootLogic.h"
#include "game/ui_inventory/ItemLineLogic.h"
#include "game/ui_inventory/ItemPackLogic.h"
#include "game/ui_inventory/ItemRootLogic.h"
#include "game/ui_inventory/ProduceLine.h"
#include "game/ui_inventory/ProduceRootLogic.h"
#include "game/ui_inventory/Recipeline.h"
#include "game/ui_inventory/ShowItemList.h"
#include "game/ui_inventory/ShowItemRootLogic.h"
#include "game/ui_inventory/StoreHouseRootLogic.h"
#include "game/ui_inventory/StoreHouseTopBtnLine.h"

// A new component needs its include and a line here. The string is given apart from the class, so
// renaming a class leaves the registered name as it was, while changing the string cuts off
// whatever still refers to the old one.
void RegisterInventoryComponents() {
  using engine::ComponentType;
  ComponentType::Register<ItemRootLogic>("ItemRootLogic");
  ComponentType::Register<ShopRootLogic>("ShopRootLogic");
  ComponentType::Register<ShopItemLogic>("ShopItemLogic");
  ComponentType::Register<UpgradeRootLogic>("UpgradeRootLogic");
  ComponentType::Register<UpgradeLineRoot>("UpgradeLineRoot");
  ComponentType::Register<ItemPackLogic>("ItemPackLogic");
  ComponentType::Register<ItemLineLogic>("ItemLineLogic");
  ComponentType::Register<ItemInfoRootLogic>("ItemInfoRootLogic");
  ComponentType::Register<ShowItemRootLogic>("ShowItemRootLogic");
  ComponentType::Register<ShowItemList>("ShowItemList");
  ComponentType::Register<BackPackRootLogic>("BackPackRootLogic");
  ComponentType::Register<BoxRootLogic>("BoxRootLogic");
  ComponentType::Register<StoreHouseRootLogic>("StoreHouseRootLogic");
  ComponentType::Register<StoreHouseTopBtnLine>("StoreHouseTopBtnLine");
  ComponentType::Register<BuildingRootLogic>("BuildingRootLogic");
  ComponentType::Register<ProduceRootLogic>("ProduceRootLogic");
  ComponentType::Register<Recipeline>("Recipeline");
  ComponentType::Register<ProduceLine>("ProduceLine");
}
