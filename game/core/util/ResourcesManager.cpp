#include "game/core/util/ResourcesManager.h"

#include "engine/object/World.h"
#include "engine/scene/Template.h"

std::shared_ptr<engine::Asset> ResourcesManager::Load(const std::string& path) { return engine::Resources::Load(path); }

ResourcesManager::Loaded ResourcesManager::LoadAndInstantiate(const std::string& path) {
  Loaded loaded;
  loaded.asset = Load(path);
  if (auto tmpl = std::dynamic_pointer_cast<engine::Template>(loaded.asset))
    loaded.instance = engine::World::Current().Instantiate(*tmpl);
  return loaded;
}
