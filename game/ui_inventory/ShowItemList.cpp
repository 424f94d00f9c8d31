/*
 * Shows a row of item cells, one per id, and clones the first cell when there are too few. Cells
 * are not removed again: those beyond the ids are switched off and reused by a later, longer list.
 */
#include "game/ui_inventory/ShowItemList.h"

#include "engine/object/World.h"
#include "engine/widget/Grid.h"
#include "game/ui_inventory/ShowItemRootLogic.h"

void ShowItemList::Describe(engine::Fields<ShowItemList>& fields) {
  fields.Optional("RootGride", &ShowItemList::RootGride);
  fields.Optional("ItemList", &ShowItemList::ItemList);
}

void ShowItemList::Reset(const std::vector<int>& idList, const std::vector<int>& targetNumList,
                         const std::vector<int>* hasNumList) {
  // The first cell is the template, so without it nothing can be drawn.
  if (ItemList.empty() || !ItemList[0]) return;
  engine::Object& first = ItemList[0]->GetObject();
  // One cell and three ids give two clones, named "1" and "2" after their index.
  while (ItemList.size() < idList.size()) {
    engine::Object* copy = engine::World::Current().Clone(first, first.Parent(), false);
    copy->SetLocalScale(engine::Vec3(1.0f));
    copy->SetLocalPosition(engine::Vec3(0.0f));
    copy->SetLocalRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    copy->SetName(std::to_string(ItemList.size()));
    ItemList.emplace_back(copy->GetComponent<ShowItemRootLogic>());
  }
  for (size_t i = 0; i < ItemList.size(); ++i) {
    if (!ItemList[i]) continue;
    bool shown = i < idList.size();
    ItemList[i]->GetObject().SetActive(shown);
    if (!shown) continue;
    int need = i < targetNumList.size() ? targetNumList[i] : 0;
    // -1 makes the cell show the need alone instead of "held/need".
    int held = hasNumList && i < hasNumList->size() ? (*hasNumList)[i] : -1;
    ItemList[i]->Reset(idList[i], need, 0, held);
  }
  if (RootGride) RootGride->Reposition();
}
