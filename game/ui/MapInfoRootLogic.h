#pragma once
// The map information window: a place's day or night map (by the time of day) with its name, description, threat
// and loading picture, and exactly one of its panels: the time lock with the day it opens, the item lock with the
// items it takes, or the trip's offers (walk and run times, the run's energy, the map's resources) that start the
// trip.

#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"
#include "game/ui/UIBase.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class Label;
class Object;
class Sprite;
class TextureWidget;
class Widget;
}  // namespace engine
class ChooseMapGameData;
class MapData;

class MapInfoRootLogic : public UIBase<MapInfoRootLogic> {
 public:
  static void Describe(engine::Fields<MapInfoRootLogic>& fields);

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  /// Fills the window for a place.
  void Reset(std::shared_ptr<ChooseMapGameData> mapData);
  /// Enables the walk and run buttons; a bonus place checks each second that the trip ends before it closes.
  void UpdateBtn();
  /// Shows exactly the first val sprites.
  static void ResetPic(const std::vector<engine::Ref<engine::Sprite>>& pics, int val);

  void OnClickWalkBtn();
  void OnClickRunBtn();
  void OnClickItemUnlockBtn();
  void OnClickTimeUnlockBtn();
  void OnClickCloseBtn();

  /// Whether the trip's offers are what the window shows.
  bool TravelPanelShown() const;
  const std::shared_ptr<ChooseMapGameData>& CurData() const { return mCurData; }

  engine::Ref<engine::Label> MapNameLabel;
  engine::Ref<engine::Label> MapDescLabel;
  std::vector<engine::Ref<engine::Sprite>> ThreatPic;
  engine::Ref<engine::TextureWidget> LoadingPicTex;
  engine::Ref<engine::Object> ItemLockRoot;
  std::vector<engine::Ref<engine::Sprite>> ItemLockPic;
  std::vector<engine::Ref<engine::Label>> ItemLockNumLabel;
  engine::Ref<engine::Button> ItemUnLockBtn;
  engine::Ref<engine::Object> TimeLockRoot;
  engine::Ref<engine::Label> TimeLockLabel;
  engine::Ref<engine::Button> TimeUnLockBtn;
  engine::Ref<engine::Object> DownloadRoot;
  engine::Ref<engine::Object> UnlockRoot;
  std::vector<engine::Ref<engine::Sprite>> UnlockItemPic;
  engine::Ref<engine::Label> RunTimeLabel;
  engine::Ref<engine::Label> WalkTimeLabel;
  engine::Ref<engine::Label> RunActivityValLabel;
  engine::Ref<engine::Button> RunBtn;
  engine::Ref<engine::Button> WalkBtn;
  engine::Ref<engine::Widget> RunBtnRoot;

 private:
  void Close();
  void SaveUnlock();

  std::shared_ptr<ChooseMapGameData> mCurData;
  std::shared_ptr<MapData> mCurMapData;
  int mWalkTime = 0;
  int mRunTime = 0;
  float timeCount = 0.0f;
};
