#pragma once
// The item pop-up that a cell opens while a finger rests on it: name and description and, by kind of item, its
// attack, its defence and cold protection, or the effects of a usable item, each with an attribute icon. Its
// action handlers (close, delete, equip, take off, use, take from the box, put into the box) are bound by the
// template.

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "game/core/GameEnums.h"
#include "game/ui/UIBase.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Grid;
class Label;
class Object;
class Sprite;
}  // namespace engine

class ItemDataGameData;

class ItemInfoRootLogic : public UIBase<ItemInfoRootLogic> {
 public:
  static constexpr const char* kName = "ItemInfoRoot";
  // Where the body sits from the cell, in UI units: beside it, on the side towards the reference point.
  static constexpr float kRightOffset = 60.0f;
  static constexpr float kLeftOffset = 90.0f;
  static constexpr float kVerticalOffset = 90.0f;
  static constexpr float kScreenMargin = 12.0f;  // units the body keeps from the screen's edges

  static void Describe(engine::Fields<ItemInfoRootLogic>& fields);

  /// Fills the pop-up for a record and places it beside the cell at clickPos (world position).
  void Reset(engine::Vec3 clickPos, const std::shared_ptr<ItemDataGameData>& data);

  void OnClickCloseBtn();
  void OnClickDeleteBtn();
  void OnClickEquipBtn();
  void OnClickUnEquipBtn();
  void OnClickUseBtn();
  void OnClickPickBtn();
  void OnClickDropBtn();

  const std::shared_ptr<ItemDataGameData>& CurItemData() const { return mCurItemData; }

  engine::Ref<engine::Object> CenterPos;
  engine::Ref<engine::Object> RootTrans;
  engine::Ref<engine::Label> ItemNameLabel;
  engine::Ref<engine::Label> ItemDescLabel;
  engine::Ref<engine::Object> EquipRoot;
  engine::Ref<engine::Object> ItemsRoot;
  engine::Ref<engine::Grid> EquipGride;
  std::vector<engine::Ref<engine::Sprite>> EquipPicList;
  std::vector<engine::Ref<engine::Label>> EquipLabelList;
  engine::Ref<engine::Grid> ItemsGride;
  std::vector<engine::Ref<engine::Sprite>> ItemsPicList;
  std::vector<engine::Ref<engine::Label>> ItemsLabelList;

 private:
  /// Puts the body beside a cell at p, in the reference frame.
  void Place(engine::Vec3 p);
  /// Attribute row `row` of equipment: an icon and its text.
  void ShowEquipRow(size_t row, const std::string& icon, const std::string& text);
  /// One row per effect of a usable item, as far as the template has rows.
  void ShowEffectRows(const std::vector<std::pair<ATTRIBUTE_TYPE, int>>& effects);

  std::shared_ptr<ItemDataGameData> mCurItemData;
};
