#pragma once
// The callback types that several parts of the game pass around.

#include <functional>

class ItemRootLogic;

namespace engine {
class Object;
}

class DelegateDefine {
 public:
  /// A completion or click with nothing to say.
  using NoParamDelegate = std::function<void()>;
  /// A click on an item cell.
  using OnClickItemUIDelegate = std::function<void(ItemRootLogic* item)>;
  /// Something about one scene object.
  using OnSceneObjDelegate = std::function<void(engine::Object* obj)>;
};
