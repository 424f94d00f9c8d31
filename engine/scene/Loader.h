#pragma once
// Builds object trees from JSON (scenes and templates) and copies live ones. Every fault names the file and the place
// in it, and the rest still loads.
//
// An entry: {"name", "layer", "active", "position": [x,y,z], "rotation": [Euler degrees], "scale": [x,y,z] or s,
//            "components": [{"type": "Button", "style": "Styles/Button", "enabled": true, <fields>}],
//            "children": [entries],
//            "template": "UI/Frame", "overrides": {"Title/Label": {<entry without name>}}}
// A reference is "@" (the file's top object) or "@Path/To/Object" from there (in a scene, from its roots).
// In an instance, a component entry whose type the instance already has sets that component's fields.

#include <memory>
#include <string_view>

namespace engine {

class JsonView;
class Object;
class Scene;
class Template;
class World;
class CloneContext;

class Loader {
 public:
  static Object* Instantiate(World& world, const Template& tmpl, Object* parent);
  static Object* Clone(World& world, const Object& original, Object* parent);
  /// Builds a scene file's objects into a fresh scene that has just become the active one.
  static void BuildScene(World& world, const JsonView& root, Scene& scene, std::string_view file);
  /// Faults reported since start, for tests.
  static int FaultCount();

  class Build;

 private:
  static std::unique_ptr<Object> CopyTree(World& world, const Object& original, CloneContext& map);
  /// Puts a built tree into the world and runs its creation moments.
  static Object* Place(World& world, std::unique_ptr<Object> object, Object* parent);
};

}  // namespace engine
