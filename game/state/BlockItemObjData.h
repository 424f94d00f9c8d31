#pragma once
// The scene objects standing in one cell of a map's block grid.

#include "engine/object/Ref.h"

#include <vector>

class SceneItemObj;

class BlockItemObjData {
 public:
  void AddItemObj(SceneItemObj* itemObj);
  /// Removes the first occurrence; nothing when absent.
  void RemoveItemObj(SceneItemObj* itemObj);

  std::vector<engine::Ref<SceneItemObj>> ItemList;
};
