#include "game/core/CoreComponents.h"

#include "engine/object/ComponentType.h"
#include "game/core/DontDestory.h"
#include "game/core/records/ContainerTypeRoot.h"
#include "game/core/records/SceneMatList.h"

void RegisterCoreComponents() {
  engine::ComponentType::Register<DontDestory>("DontDestory");
  engine::ComponentType::Register<SceneMatList>("SceneMatList");
  engine::ComponentType::Register<ContainerTypeRoot>("ContainerTypeRoot");
}
