/*
 * Loads assets by path and, for those that can stand in a scene, puts a new object into the
 * current world.
 */
#include "game/core/util/ResourcesManager.h"

#include "engine/object/World.h"
#include "engine/render/Model.h"
#include "engine/scene/Template.h"

std::shared_ptr<engine::Asset> ResourcesManager::Load(const std::string& path) { return engine::Resources::Load(path); }

ResourcesManager::Loaded ResourcesManager::LoadAndInstantiate(const std::string& path) {
  Loaded loaded;
  loaded.asset = Load(path);
  // A null asset fails both casts, so the result holds neither asset nor instance.
  if (auto tmpl = std::dynamic_pointer_cast<engine::Template>(loaded.asset)) {
    loaded.instance = engine::World::Current().Instantiate(*tmpl);
  } else if (auto model = std::dynamic_pointer_cast<engine::Model>(loaded.asset)) {
    // A bare model stands in the scene like a template would, named after its file.
    size_t slash = path.rfind('/');
    // "props/tree" gives "tree"; a path without a slash is used whole.
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    loaded.instance = engine::InstantiateModel(engine::World::Current(), model, name);
  }
  return loaded;
}
