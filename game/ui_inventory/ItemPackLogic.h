#pragma once
// A grid of item cells showing one container, with four filter tabs (all, equipment, usable items, materials) and
// a sort button. A filtered view holds the container's own slots, so dragging from it moves the real contents;
// cells beyond the view show the locked look.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "game/core/DelegateDefine.h"

#include <memory>
#include <vector>

namespace engine {
class Toggle;
}

class ItemContainer;
class ItemDataGameData;
class ItemRootLogic;

class ItemPackLogic : public engine::Component {
 public:
  using Slot = std::shared_ptr<ItemDataGameData>;

  static void Describe(engine::Fields<ItemPackLogic>& fields);

  /// Stores the window's handlers; call before the grid's first frame, when the cells take the double click.
  void Init(DelegateDefine::OnClickItemUIDelegate clickItem, DelegateDefine::OnClickItemUIDelegate doubleClick);
  void OnFirstFrame() override;
  void OnClickItem(ItemRootLogic* item);
  void OnDoubleClickItem(ItemRootLogic* item);
  /// Cell i shows element i, the locked look beyond the list (every cell for none); keeps the container.
  void Reset(const std::vector<Slot>* itemDataList, std::shared_ptr<ItemContainer> curContainer);
  void Reset(const std::vector<Slot>& itemDataList, std::shared_ptr<ItemContainer> curContainer) {
    Reset(&itemDataList, std::move(curContainer));
  }
  void OnClickShowAllBtn();
  void OnClickShowEquipBtn();
  void OnClickShowItemBtn();
  void OnClickShowMaterialBtn();
  void OnClickSortBtn();
  /// Lays out LineCount rows of LineNumCount cells under "ItemRoot" by cloning the first cell.
  void ResetItemUI();

  const std::shared_ptr<ItemContainer>& CurContainer() const { return mCurContainer; }

  std::vector<engine::Ref<ItemRootLogic>> ItemUIList;
  DelegateDefine::OnClickItemUIDelegate onClickItem;
  DelegateDefine::OnClickItemUIDelegate onDoubleClickItem;
  /// Told when a tab or the sort has put other slots under the cells, so the window lets go of its chosen cell.
  DelegateDefine::NoParamDelegate onViewChanged;
  /// The tab of the whole container; switched on whenever the whole container is drawn.
  engine::Ref<engine::Toggle> AllTab;
  int CellWith = 72;  // UI units between cell centres
  int CellHeight = 72;
  int LineNumCount = 0;  // cells per row
  int LineCount = 0;     // rows

 private:
  /// Draws a view of the container and tells the window.
  void ShowView(const std::vector<Slot>& view);

  std::shared_ptr<ItemContainer> mCurContainer;
};
