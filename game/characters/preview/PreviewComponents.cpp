/*
 * Registers the preview stage and the inventory panel component, each under a string equal to its
 * class name.
 */
#include "game/characters/preview/PreviewComponents.h"

#include "engine/object/ComponentType.h"
#include "game/characters/preview/FakeObjRootLogic.h"
#include "game/ui_inventory/ModelUIRootLogic.h"

void RegisterPreviewComponents() {
  engine::ComponentType::Register<FakeObjRootLogic>("FakeObjRootLogic");
  engine::ComponentType::Register<ModelUIRootLogic>("ModelUIRootLogic");
}
