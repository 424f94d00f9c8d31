#pragma once
// One recipe row of the production window: the output, each ingredient with what is needed for the amount against
// what the back pack holds, the time for the amount, and buttons to raise and lower the amount.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class ItemContainer;
class ItemData;

class Recipeline : public engine::Component {
 public:
  using ClickLineDelegate = std::function<void(Recipeline* line)>;

  static void Describe(engine::Fields<Recipeline>& fields);

  /// Draws recipe recipeId for produceNum units (at least 1).
  void Reset(int recipeId, int produceNum);
  /// The same, and keeps the window's row handler.
  void Reset(int recipeId, int produceNum, ClickLineDelegate clickLine);
  /// One more unit while the amount is covered; the row is chosen either way.
  void OnClickAddBtn();
  /// One unit fewer, never below 1; the row is chosen.
  void OnClickReduceBtn();
  void OnClickLine();
  void SelectLine();
  void UnSelectLine();

  bool IsCanProduce() const { return mIsCanProduce; }
  const std::shared_ptr<ItemData>& CurItemData() const { return mCurItemData; }
  int CurProduceNum() const { return mCurProduceNum; }

  engine::Ref<engine::Sprite> TargetItemIcon;
  std::vector<engine::Ref<engine::Sprite>> ResourceIconList;
  std::vector<engine::Ref<engine::Label>> ResourceNumLabelList;
  engine::Ref<engine::Sprite> BottomPic;
  engine::Ref<engine::Label> CostTimeLabel;
  engine::Ref<engine::Label> ProduceNumLabel;
  ClickLineDelegate onClickLine;

 private:
  bool mIsCanProduce = true;
  std::shared_ptr<ItemData> mCurItemData;
  std::shared_ptr<ItemContainer> mBackPackContainer;
  int mCurProduceNum = 1;
};
