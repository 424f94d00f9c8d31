#pragma once
// Loading from the shipped content by path. Assets are never unloaded.

#include "engine/object/Ref.h"
#include "engine/resource/Resources.h"

#include <memory>
#include <string>

namespace engine {
class Object;
}

class ResourcesManager {
 public:
  /// What LoadAndInstantiate gives: a new object for a template or a model, the stored asset itself for the rest.
  struct Loaded {
    std::shared_ptr<engine::Asset> asset;
    engine::Ref<engine::Object> instance;
    explicit operator bool() const { return asset != nullptr; }
  };

  /// The asset at path, or null.
  static std::shared_ptr<engine::Asset> Load(const std::string& path);
  static std::shared_ptr<engine::Asset> LoadAnimation(const std::string& path) { return Load(path); }
  /// A template or a model at path is instantiated in the current scene; a texture (or any other asset that cannot
  /// stand in a scene) comes back as stored.
  static Loaded LoadAndInstantiate(const std::string& path);
};
