/*
 * Draws a list of slots into a grid of cells and changes that list when a tab or the sort button
 * is pressed. Init stores the window's handlers, which OnFirstFrame then passes on to the cells.
 * Reset draws a list and remembers its container; the tab handlers build a view from that
 * container and send it through ShowView, which draws it and reports the change. Until a container
 * has been set, the tabs and the sort do nothing.
 */
#include "game/ui_inventory/ItemPackLogic.h"

#include "engine/object/World.h"
#include "engine/widget/Toggle.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemContainerTools.h"
#include "game/ui_inventory/ItemRootLogic.h"

namespace {

constexpr const char* kItemRoot = "ItemRoot";
// The equipment tab lists every part that wears out or is worn (bags first, as the sort keeps them); the items
// tab lists the usable ones.
const std::vector<int> kEquipSubTypes = {3, 0, 1, 2, 4};
const std::vector<int> kUsableSubTypes = {5};

}  // namespace

void ItemPackLogic::Describe(engine::Fields<ItemPackLogic>& fields) {
  fields.Optional("ItemUIList", &ItemPackLogic::ItemUIList);
  fields.Optional("CellWith", &ItemPackLogic::CellWith);
  fields.Optional("CellHeight", &ItemPackLogic::CellHeight);
  fields.Optional("LineNumCount", &ItemPackLogic::LineNumCount);
  fields.Optional("LineCount", &ItemPackLogic::LineCount);
  fields.Optional("AllTab", &ItemPackLogic::AllTab);
  fields.Handler("OnClickShowAllBtn", &ItemPackLogic::OnClickShowAllBtn);
  fields.Handler("OnClickShowEquipBtn", &ItemPackLogic::OnClickShowEquipBtn);
  fields.Handler("OnClickShowItemBtn", &ItemPackLogic::OnClickShowItemBtn);
  fields.Handler("OnClickShowMaterialBtn", &ItemPackLogic::OnClickShowMaterialBtn);
  fields.Handler("OnClickSortBtn", &ItemPackLogic::OnClickSortBtn);
}

void ItemPackLogic::Init(DelegateDefine::OnClickItemUIDelegate clickItem,
                         DelegateDefine::OnClickItemUIDelegate doubleClick) {
  onClickItem = std::move(clickItem);
  onDoubleClickItem = std::move(doubleClick);
}

void ItemPackLogic::OnFirstFrame() {
  engine::Ref<ItemPackLogic> self(this);
  // The click goes through the grid, so a handler set later still hears it; the double click is taken as it is now.
  for (auto& cell : ItemUIList) {
    if (!cell) continue;
    // The lambda holds a tested Ref, so a click that arrives after the grid has gone does nothing.
    // Only the cells in ItemUIList at this moment are wired.
    cell->Init(
        [self](ItemRootLogic* item) {
          if (self) self->OnClickItem(item);
        },
        onDoubleClickItem);
  }
}

void ItemPackLogic::OnClickItem(ItemRootLogic* item) {
  if (onClickItem) onClickItem(item);
}

void ItemPackLogic::OnDoubleClickItem(ItemRootLogic* item) {
  if (onDoubleClickItem) onDoubleClickItem(item);
}

void ItemPackLogic::Reset(const std::vector<Slot>* itemDataList, std::shared_ptr<ItemContainer> curContainer) {
  mCurContainer = std::move(curContainer);
  for (size_t i = 0; i < ItemUIList.size(); ++i) {
    if (!ItemUIList[i]) continue;
    bool shown = itemDataList && i < itemDataList->size();
    // With 10 slots and 25 cells, cells 0 to 9 draw slots and 10 to 24 get null; slots past the
    // last cell are not drawn.
    ItemUIList[i]->Reset(shown ? (*itemDataList)[i] : nullptr);
  }
  // Compared by address, not content: the container's own vector matches, while a filtered copy
  // does not, even if it holds the same slots.
  bool wholeContainer = itemDataList && mCurContainer && itemDataList == &mCurContainer->ItemList();
  if (wholeContainer && AllTab && !AllTab->Value()) AllTab->SetValue(true);
}

void ItemPackLogic::ShowView(const std::vector<Slot>& view) {
  Reset(view, mCurContainer);
  if (onViewChanged) onViewChanged();
}

void ItemPackLogic::OnClickShowAllBtn() {
  if (!mCurContainer) return;
  ShowView(mCurContainer->ItemList());
}

void ItemPackLogic::OnClickShowEquipBtn() {
  if (!mCurContainer) return;
  std::vector<Slot> view =
      ItemContainerTools::GetTargetTypeSubTypeItem(*mCurContainer, ITEM_TYPE::EQUIP, kEquipSubTypes, true);
  ShowView(view);
}

void ItemPackLogic::OnClickShowItemBtn() {
  if (!mCurContainer) return;
  std::vector<Slot> view =
      ItemContainerTools::GetTargetTypeSubTypeItem(*mCurContainer, ITEM_TYPE::EQUIP, kUsableSubTypes, true);
  ShowView(view);
}

void ItemPackLogic::OnClickShowMaterialBtn() {
  if (!mCurContainer) return;
  std::vector<Slot> view = ItemContainerTools::GetTargetTypeItem(*mCurContainer, ITEM_TYPE::RESOURCE, true);
  ShowView(view);
}

void ItemPackLogic::OnClickSortBtn() {
  if (!mCurContainer) return;
  // The container's own order changes: the sort is kept.
  std::vector<Slot>& slots = mCurContainer->ItemList();
  ItemContainerTools::SortItemList(slots);
  // This is the container's own list, so sorting from a filtered tab also goes back to the view of
  // everything.
  ShowView(slots);
}

void ItemPackLogic::ResetItemUI() {
  ItemUIList.clear();
  if (LineCount <= 0) return;
  engine::Object* root = GetObject().Find(kItemRoot);
  if (!root || root->ChildCount() == 0) return;
  engine::World& world = engine::World::Current();
  engine::Object* first = root->Child(0);
  // Runs from the last child down to index 1, so with four children it destroys 3, 2 and 1. Child
  // 0 stays as the pattern for the clones.
  for (size_t i = root->ChildCount(); i-- > 1;) world.Destroy(root->Child(i));
  for (int row = 0; row < LineCount; ++row) {
    for (int column = 0; column < LineNumCount; ++column) {
      engine::Object* cell = row == 0 && column == 0 ? first : world.Clone(*first, root, false);
      cell->SetParent(root, false);
      // Rows go downwards, hence the negative y: with 72-unit cells, column 2 of row 1 sits at
      // (144, -72).
      cell->SetLocalPosition({static_cast<float>(column * CellWith), static_cast<float>(-row * CellHeight), 0.0f});
      cell->SetLocalScale(engine::Vec3(1.0f));
      ItemUIList.emplace_back(cell->GetComponent<ItemRootLogic>());
    }
  }
}
