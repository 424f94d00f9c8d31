#include "game/ui_inventory/InventoryComponents.h"

#include "engine/object/ComponentType.h"
#include "game/ui_inventory/BackPackRootLogic.h"
#include "game/ui_inventory/ItemInfoRootLogic.h"
#include "game/ui_inventory/ItemLineLogic.h"
#include "game/ui_inventory/ItemPackLogic.h"
#include "game/ui_inventory/ItemRootLogic.h"
#include "game/ui_inventory/ShowItemList.h"
#include "game/ui_inventory/ShowItemRootLogic.h"

void RegisterInventoryComponents() {
  using engine::ComponentType;
  ComponentType::Register<ItemRootLogic>("ItemRootLogic");
  ComponentType::Register<ItemPackLogic>("ItemPackLogic");
  ComponentType::Register<ItemLineLogic>("ItemLineLogic");
  ComponentType::Register<ItemInfoRootLogic>("ItemInfoRootLogic");
  ComponentType::Register<ShowItemRootLogic>("ShowItemRootLogic");
  ComponentType::Register<ShowItemList>("ShowItemList");
  ComponentType::Register<BackPackRootLogic>("BackPackRootLogic");
}
