#pragma once
// The character panel on the left of the back pack window: a picture of the player dressed in what is worn and
// holding the weapon, turned by dragging it; the equipment cells round it; health, hunger and thirst with their
// gauges; attack, defence and speed; the poison, cold and sickness icons. The picture is drawn by the preview stage
// into a texture. It is a plain component of the back pack's layout, not a window of its own.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "game/core/DelegateDefine.h"
#include "game/ui_inventory/VitalGauges.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Label;
class Sprite;
class ProgressBar;
class Grid;
class TextureWidget;
}  // namespace engine

class ItemRootLogic;
class ItemDataGameData;
class FakeObjRootLogic;
class FakeObjLogic;
class PlayerDataManager;
class HudTouchListener;

class ModelUIRootLogic : public engine::Component {
 public:
  static constexpr const char* kFakeObjRootPath = "Items/FakeObjRoot";
  static constexpr const char* kFakeObjLayer = "FakeObj";
  static constexpr int kWeaponSlot = 4;
  static constexpr float kDegreesPerDragUnit = 1.0f;  // yaw per UI unit of horizontal drag

  static void Describe(engine::Fields<ModelUIRootLogic>& fields);
  ModelUIRootLogic();
  ~ModelUIRootLogic() override;

  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFrame() override;

  /// Keeps the owner window's cell handlers (the back pack passes its own on its first frame).
  void Init(DelegateDefine::OnClickItemUIDelegate func, DelegateDefine::OnClickItemUIDelegate doubleClick);
  /// Makes this panel the handler of every equipment cell.
  void Init();
  void OnClickItem(ItemRootLogic* curItemUI);
  void OnDoubleClickItem(ItemRootLogic* curItemUI);

  /// Redraws the whole panel: dresses the figure in the equip pack and shows the cells and values.
  void Reset(const std::vector<std::shared_ptr<ItemDataGameData>>& curItemList, bool canShowItem, bool canClickItem);
  void UpdateEquipPack(const std::vector<std::shared_ptr<ItemDataGameData>>& itemList);
  void HideEquipPack();

  /// Animated changes, forwarded by the back pack while it is open.
  void UpdateHPUI(int newVal, int preVal);
  void UpdateHungryUI(int newVal, int curVal);
  void UpdateThirstyUI(int newVal, int curVal);

  /// Turns the figure: one degree of yaw per unit of horizontal drag; vertical drag is ignored.
  void OnDragModelBtn(engine::Object* btn, engine::Vec2 delta);
  /// Hides the panel and the figure.
  void Hide();

  /// The stage and the dressed figure, for tests and the owner window.
  FakeObjRootLogic* GetFakeObjRoot() const;
  FakeObjLogic* CurFakeObj() const { return mCurFakeObj.get(); }

  DelegateDefine::OnClickItemUIDelegate onClickItem;
  DelegateDefine::OnClickItemUIDelegate onDoubleClickItem;
  bool CanShowItemFlag = false;
  bool CanClickItemFlag = false;
  std::vector<engine::Ref<ItemRootLogic>> EquipItemList;
  std::vector<engine::Ref<engine::Object>> SlotOutlineList;  // cell i's outline of its part, shown while it is empty
  engine::Ref<engine::TextureWidget> ModelPic;
  engine::Ref<HudTouchListener> ModelBtn;  // the turn area over the picture
  engine::Ref<engine::Label> HpLabel;
  engine::Ref<engine::ProgressBar> HpTopSlider;
  engine::Ref<engine::ProgressBar> HpReduceSlider;
  engine::Ref<engine::Label> HungryLabel;
  engine::Ref<engine::Sprite> HungryPic;
  engine::Ref<engine::Label> ThirstyLabel;
  engine::Ref<engine::Sprite> ThirstyPic;
  engine::Ref<engine::Label> AtkLabel;
  engine::Ref<engine::Label> DefLabel;
  engine::Ref<engine::Label> SpeedLabel;
  engine::Ref<engine::Object> PoisonPic;
  engine::Ref<engine::Object> ColdPic;
  engine::Ref<engine::Object> SickPic;
  engine::Ref<engine::Grid> StatePicGrid;

 private:
  /// The player's state, or null before the game manager exists.
  PlayerDataManager* PlayerData();

  std::vector<std::shared_ptr<ItemDataGameData>> mCurItemDataList;
  engine::Ref<FakeObjRootLogic> mFakeObjRoot;
  std::unique_ptr<FakeObjLogic> mCurFakeObj;
  bool mInitFlag = false;
  int64_t mHpFlashFrameCount = -1;
  int64_t mHungryFlashFrameCount = -1;
  int64_t mThirstyFlashFrameCount = -1;
  // Health, hunger and thirst animate as on the status panel; hunger and thirst start idle at progress 99.
  VitalGauges mGauges{{HpLabel, HpTopSlider, HpReduceSlider, HungryLabel, HungryPic, ThirstyLabel, ThirstyPic}, 99.0f};
};
