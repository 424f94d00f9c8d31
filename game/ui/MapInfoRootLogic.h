#pragma once
// The map information window: a place's day or night map (by the time of day) with its name, description, threat
// and loading picture, and exactly one of its panels: the time lock with the day it opens, the item lock with the
// items it takes, or the trip's offers (walk and run times, the run's energy, the map's resources) that start the
// trip. A map whose scene must be downloaded first shows the download panel instead, which drives the per-map
// resource updater and shows its progress.

#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"
#include "game/services/UpdateDefine.h"
#include "game/ui/UIBase.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class Label;
class Object;
class ProgressBar;
class Sprite;
class TextureWidget;
class Widget;
}  // namespace engine
class ChooseMapGameData;
class EasyDownloadFireManager;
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
  void OnClickDownloadBtn();
  void OnClickRedownloadBtn();

  /// The resource updater's step listener.
  void OnChangeUpdateStep(UPDATE_STEP step);
  /// Shows a download share, 0 to 1, on the bar and the percent label.
  void SetDownloadPercentLine(float percent);
  void SetDownloadTargetPercent(float percent) { mDownloadTargetPercent = percent; }
  float DownloadCurPercent() const { return mDownloadCurPercent; }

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
  engine::Ref<engine::Object> DownloadNormalRoot;
  engine::Ref<engine::Object> DownloadFailRoot;
  engine::Ref<engine::Label> DownloadPercentLabel;
  engine::Ref<engine::Label> DownloadSizeLabel;
  engine::Ref<engine::ProgressBar> DownloadSlider;
  engine::Ref<engine::Button> DownloadBtn;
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
  void UpdateDownload();
  /// Hands the updater this window's listener, or takes it back.
  void ListenToUpdater(bool listen);

  std::shared_ptr<ChooseMapGameData> mCurData;
  std::shared_ptr<MapData> mCurMapData;
  int mWalkTime = 0;
  int mRunTime = 0;
  float timeCount = 0.0f;
  engine::Ref<EasyDownloadFireManager> mEasyDownloadManager;
  float mDownloadTargetPercent = 0.0f;
  float mDownloadCurPercent = 0.0f;
  bool mIsDownloading = false;
};
