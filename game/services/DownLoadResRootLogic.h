#pragma once
// The start-up download window: a bar that eases towards the target of each update step, a line of step text and a
// percent label, a prompt before any download, up to five automatic retries of a failed check, and its own closing
// once the check has succeeded and the tables are loaded. It owns the start-up updater on its own object and is its
// only listener. It runs once a launch: it keeps itself across the first scene change so the check can end, and a
// copy that a later visit to the first scene brings removes itself. It never holds back the scene flow.

#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"
#include "game/core/SingletonVireo.h"
#include "game/services/UpdateDefine.h"

#include <string>

namespace engine {
class Label;
class Object;
class Sprite;
}  // namespace engine
class FileUpdateHelper;

class DownLoadResRootLogic : public SingletonVireo<DownLoadResRootLogic> {
 public:
  static constexpr int kBarStepPixels = 40;  // the most the bar grows in one frame
  static constexpr float kPromptWaitSeconds = 10.0f;
  static constexpr const char* kTitle = "Download";

  static void Describe(engine::Fields<DownLoadResRootLogic>& fields);

  void OnCreate() override;
  void OnFrame() override;

  /// The updater's listener; ignored while the window's object is gone or inactive.
  void OnChangeUpdateStep(UPDATE_STEP newStep);
  /// The prompt's yes: starts the download and shows the percent label.
  void OnClickDownLoadBtn();
  void StartDownload();
  /// The prompt's cancel: quits.
  void OnClickExitGame();
  void ContinueDownLoad();
  void OnClickDownloadFinishBtn() {}
  void BeginDownload();
  void ReDownLoad();
  /// The share of the bar that the download has reached: 0.3 to 0.7.
  float GetDownloadProgress() const;
  void SetProgressLineWidth(int width);
  void SetProgressLineVal(float val, bool isForce);
  /// Opens the download prompt.
  void CheckDownloadRes();
  /// Finishes and closes the window.
  void ResetDownloadSuccess();

  engine::Ref<engine::Label> ProgressPercentLabel;
  int curAutoReDownloadTimes = 0;
  engine::Ref<engine::Object> ProgressRoot;
  engine::Ref<engine::Sprite> ProgressLinePic;
  int mProgressLineWidth = -1;
  int mProgressTargetWidth = 0;
  engine::Ref<engine::Label> ProgressInfoLabel;
  engine::Ref<FileUpdateHelper> updateHelper;
  UPDATE_STEP mLastUpdateStep = UPDATE_STEP::INVALID;
  float mNeedDownLoadSize = 0.0f;
  std::string mDownLoadUnit = "KB";
  float curProgress = 0.0f;
  bool DownLoadFinishFlag = false;

 private:
  void SetInfo(const std::string& text);
  void SetPercent(const std::string& text);
  void Close();
  std::string SizeText(float done) const;
  int LineWidth() const;
};
