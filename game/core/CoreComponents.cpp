/*
 * Registers the core components in one call: first the game-wide ones, then bones, platform and
 * scene controllers, then scene objects, the minimap and teleports. Weather and update components
 * follow through their own functions. Each direct entry pairs a class with the string it is
 * registered under.
 */
#include "game/core/CoreComponents.h"

#include "engine/object/ComponentType.h"
#include "game/characters/player/BoneSave.h"
#include "game/core/DontDestory.h"
#include "game/core/GameManager.h"
#include "game/core/records/ContainerTypeRoot.h"
#include "game/core/records/SceneMatList.h"
#include "game/core/sound/SoundManager.h"
#include "game/services/Platform.h"
#include "game/services/UpdateComponents.h"
#include "game/world/BoxObj.h"
#include "game/world/BuildingItemObj.h"
#include "game/world/CullDistance.h"
#include "game/world/DisappearTreeObj.h"
#include "game/world/LoadingSceneCtl.h"
#include "game/world/MainSceneController.h"
#include "game/world/MenuSceneController.h"
#include "game/world/MiniMapCtl.h"
#include "game/world/QuenbyAnimaListTool.h"
#include "game/world/ResourceItemObj.h"
#include "game/world/SceneController.h"
#include "game/world/SceneFireObj.h"
#include "game/world/TeleportController.h"
#include "game/world/TeleportPoint.h"
#include "game/world/TeleportPointTriggerType.h"
#include "game/world/TransDicts.h"
#include "game/world/weather/WeatherComponents.h"

void RegisterCoreComponents() {
  // The string repeats the class name exactly, unusual spelling included. The two are separate, so
  // renaming the class does not change the registered name, and changing the string does.
  engine::ComponentType::Register<DontDestory>("DontDestory");
  engine::ComponentType::Register<SceneMatList>("SceneMatList");
  engine::ComponentType::Register<ContainerTypeRoot>("ContainerTypeRoot");
  engine::ComponentType::Register<GameManager>("GameManager");
  engine::ComponentType::Register<SoundManager>("SoundManager");
  // Until their own folders register their components, the asset queue's, the part models', the bridge's and
  // the loading scene's components are named here.
  engine::ComponentType::Register<TransDicts>("TransDicts");
  // A new component named in this list needs both its header included above and a line here,
  // because the template needs the class itself.
  engine::ComponentType::Register<QuenbyAnimaListTool>("QuenbyAnimaListTool");
  engine::ComponentType::Register<BoneSave>("BoneSave");
  engine::ComponentType::Register<Platform>("Platform");
  engine::ComponentType::Register<LoadingSceneCtl>("LoadingSceneCtl");
  // The shared controller and the main and menu ones are separate entries, each with its own name.
  engine::ComponentType::Register<SceneController>("SceneController");
  engine::ComponentType::Register<MainSceneController>("MainSceneController");
  engine::ComponentType::Register<MenuSceneController>("MenuSceneController");
  engine::ComponentType::Register<CullDistance>("CullDistance");
  // The scene objects and the minimap.
  engine::ComponentType::Register<ResourceItemObj>("ResourceItemObj");
  engine::ComponentType::Register<BuildingItemObj>("BuildingItemObj");
  engine::ComponentType::Register<BoxObj>("BoxObj");
  engine::ComponentType::Register<SceneFireObj>("SceneFireObj");
  engine::ComponentType::Register<DisappearTreeObj>("DisappearTreeObj");
  engine::ComponentType::Register<MiniMapCtl>("MiniMapCtl");
  engine::ComponentType::Register<TeleportController>("TeleportController");
  engine::ComponentType::Register<TeleportPoint>("TeleportPoint");
  engine::ComponentType::Register<TeleportPointTriggerType>("TeleportPointTriggerType");
  // The weather types are not listed here by name; a new one belongs in that function, which keeps
  // this list free of their headers.
  RegisterWeatherComponents();
  RegisterUpdateComponents();  // the first scene holds the updaters
}
