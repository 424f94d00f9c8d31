#pragma once
// A display-only item cell: an item with a plain count or a have/need count, for lists of required items.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <memory>

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class ItemDataGameData;
class ItemData;
class EquipData;

class ShowItemRootLogic : public engine::Component {
 public:
  static void Describe(engine::Fields<ShowItemRootLogic>& fields);

  /// An item by id: hasNum below 0 shows targetNum alone, otherwise "have/need" with a short count in red.
  void Reset(int itemId, int targetNum, int endurance, int hasNum);
  /// A slot record; null draws the locked look.
  void Reset(const std::shared_ptr<ItemDataGameData>& itemData);
  void SetLockItem();
  void SetEmptyItem();

  const std::shared_ptr<ItemDataGameData>& ItemGameData() const { return mItemGameData; }

  engine::Ref<engine::Sprite> ItemPic;
  engine::Ref<engine::Label> NumLabel;
  engine::Ref<engine::Label> CheckNumLabel;
  engine::Ref<engine::Sprite> LockPic;
  engine::Ref<engine::Sprite> EndurancePic;
  engine::Ref<engine::Sprite> EnduranceBottomPic;

 private:
  void ShowEndurance(const ItemData* row, const EquipData* equip, int endurance);

  std::shared_ptr<ItemDataGameData> mItemGameData;
};
