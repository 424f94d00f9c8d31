/*
 * Keeps the scene objects of one cell in the order they were added, duplicates included, so a
 * removal undoes one addition.
 */
#include "game/state/BlockItemObjData.h"

#include "game/world/SceneItemObj.h"

#include <algorithm>

void BlockItemObjData::AddItemObj(SceneItemObj* itemObj) { ItemList.emplace_back(itemObj); }

void BlockItemObjData::RemoveItemObj(SceneItemObj* itemObj) {
  auto it = std::find_if(ItemList.begin(), ItemList.end(), [&](auto& ref) { return ref.Get() == itemObj; });
  if (it != ItemList.end()) ItemList.erase(it);
}
