/*
 * Enters the resource update components in the engine's type registry, which must happen before a
 * scene that names them is loaded.
 */
#include "game/services/UpdateComponents.h"

#include "engine/object/ComponentType.h"
#include "game/services/DownLoadResRootLogic.h"
#include "game/services/EasyDownloadFireManager.h"
#include "game/services/FileUpdateHelper.h"

void RegisterUpdateComponents() {
  engine::ComponentType::Register<FileUpdateHelper>("FileUpdateHelper");
  engine::ComponentType::Register<EasyDownloadFireManager>("EasyDownloadFireManager");
  engine::ComponentType::Register<DownLoadResRootLogic>("DownLoadResRootLogic");
}
