#pragma once
// One recipe line of the workshop windows: the item's icon and name, its lock, its new mark, the selection frame
// and the mark of an order under way. A tap hands the line to whichever workshop window is open.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <memory>

namespace engine {
class Label;
class Object;
class Sprite;
}  // namespace engine
class ItemData;
class ProduceDataGameData;

class WorkShopItemObj : public engine::Component {
 public:
  static void Describe(engine::Fields<WorkShopItemObj>& fields);

  /// Shows a recipe with the order it carries (or none), locked or available, new or seen.
  void Reset(int recipeId, const std::shared_ptr<ProduceDataGameData>& produceData, bool isLock, bool isNew);
  void SelectItem();
  void UnSelectItem();
  /// Bound to the line's button: the open workshop window, else the open hand workshop, takes the line.
  void OnClickItem();
  /// Hides the new mark once the recipe has been looked at.
  void HideNewMark();

  const std::shared_ptr<ProduceDataGameData>& CurProduceData() const { return mCurProduceData; }
  const std::shared_ptr<ItemData>& CurItemData() const { return mCurItemData; }
  /// The recipe's item id; -1 before the first Reset.
  int RecipeId() const;
  bool IsLock() const { return mIsLock; }

  engine::Ref<engine::Sprite> ItemPic;
  engine::Ref<engine::Object> LockPic;
  engine::Ref<engine::Sprite> ItemTipPic;
  engine::Ref<engine::Sprite> SelectPic;
  engine::Ref<engine::Sprite> ProducingPic;
  engine::Ref<engine::Label> NameLabel;  // optional: the recipe's name beside its icon

 private:
  std::shared_ptr<ProduceDataGameData> mCurProduceData;
  std::shared_ptr<ItemData> mCurItemData;
  bool mIsLock = false;
};
