#pragma once
// A scene: a named list of root objects. The world holds the active scene and one persistent scene for objects that
// survive scene loads.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;

class Scene {
 public:
  explicit Scene(std::string name) : mName(std::move(name)) {}
  const std::string& Name() const { return mName; }
  size_t RootCount() const { return mRoots.size(); }
  Object* Root(size_t index) const { return index < mRoots.size() ? mRoots[index].get() : nullptr; }
  /// A root object by exact name; nullptr when there is none.
  Object* FindRoot(const std::string& name) const;

 private:
  friend class World;
  friend class Object;
  std::string mName;
  std::vector<std::unique_ptr<Object>> mRoots;
};

}  // namespace engine
