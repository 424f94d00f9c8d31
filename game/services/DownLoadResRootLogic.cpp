/*
 * Drives the window from two sides. The updater's step callback sets a target width and a step
 * text, and the frame tick moves the bar towards that target, derives the percent from the width
 * and closes the window when a successful run fills the bar. OnCreate must read the full bar width
 * and add the updater before it starts the check, because targets are shares of that width and the
 * run goes through the updater. A failed run starts again through the same listener until the
 * retry limit.
 */
#include "game/services/DownLoadResRootLogic.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "game/core/GameDefine.h"
#include "game/core/tables/DataManager.h"
#include "game/services/EasyDownloadFireManager.h"
#include "game/services/FileUpdateHelper.h"
#include "game/ui/MessageBoxLogic.h"
#include "game/ui/UIWidgetControl.h"

#include <algorithm>
#include <cstdio>

namespace {
// Kept outside the class instance because it must outlive the window: a later copy reads it after
// the first has destroyed itself.
bool gRanThisLaunch = false;
constexpr float kMebibyte = 1048576.0f;

}  // namespace

// The widget parts are optional, so each use below tests its reference first.
void DownLoadResRootLogic::Describe(engine::Fields<DownLoadResRootLogic>& fields) {
  fields.Optional("ProgressPercentLabel", &DownLoadResRootLogic::ProgressPercentLabel);
  fields.Optional("ProgressRoot", &DownLoadResRootLogic::ProgressRoot);
  fields.Optional("ProgressLinePic", &DownLoadResRootLogic::ProgressLinePic);
  fields.Optional("ProgressInfoLabel", &DownLoadResRootLogic::ProgressInfoLabel);
  fields.Handler("ContinueDownLoad", &DownLoadResRootLogic::ContinueDownLoad);
  fields.Handler("OnClickDownloadFinishBtn", &DownLoadResRootLogic::OnClickDownloadFinishBtn);
  fields.Handler("OnClickDownLoadBtn", &DownLoadResRootLogic::OnClickDownLoadBtn);
  fields.Handler("OnClickExitGame", &DownLoadResRootLogic::OnClickExitGame);
}

void DownLoadResRootLogic::OnCreate() {
  // Tested before the base's OnCreate and the updater's creation, so a copy starts no second
  // check; its empty updateHelper makes OnFrame return at once.
  if (gRanThisLaunch) {
    // The first scene again, after a map change: the check ran at launch.
    engine::World::Current().Destroy(&GetObject());
    return;
  }
  gRanThisLaunch = true;
  SingletonVireo::OnCreate();
  // Kept until it closes, so the check is not cut off by the first change of scene.
  engine::World::Current().KeepAcrossScenes(&GetObject().Root());
  curAutoReDownloadTimes = 0;
  DownLoadFinishFlag = false;
  if (ProgressLinePic) {
    // The full width has to be taken before the bar is collapsed to 0. For a width of 600 the
    // sprite is placed at x = -300.
    mProgressLineWidth = UIWidgetControl::GetFitWidth(ProgressLinePic->Width());
    ProgressLinePic->GetObject().SetLocalPosition(
        engine::Vec3(-static_cast<float>(mProgressLineWidth) / 2.0f, 0.0f, 0.0f));
    SetProgressLineWidth(0);
  }
  updateHelper = engine::Ref<FileUpdateHelper>(GetObject().AddComponent<FileUpdateHelper>());
  updateHelper->SetIsNeedCopyRes(true);
  SetPercent("2%");
  BeginDownload();
}

void DownLoadResRootLogic::BeginDownload() {
  // The listener holds a Ref and tests it, since the updater may report a step when this window
  // has gone.
  engine::Ref<DownLoadResRootLogic> me(this);
  updateHelper->StartCheckRes(
      updateHelper->mServerUrl,
      [me](UPDATE_STEP step) {
        if (me) me->OnChangeUpdateStep(step);
      },
      true, true);
}

void DownLoadResRootLogic::ReDownLoad() {
  // OnFrame only ever widens the bar, so without this reset a retry would show no movement until
  // its target passed the old width.
  SetProgressLineWidth(0);
  BeginDownload();
}

int DownLoadResRootLogic::LineWidth() const { return ProgressLinePic ? ProgressLinePic->Width() : 0; }

void DownLoadResRootLogic::SetProgressLineWidth(int width) {
  if (ProgressLinePic) ProgressLinePic->SetWidth(width);
}

void DownLoadResRootLogic::SetProgressLineVal(float val, bool /*isForce*/) {
  // Sets the target only; OnFrame moves the sprite. With a full width of 1000, a val of 0.5 gives
  // a target of 500.
  mProgressTargetWidth = static_cast<int>(static_cast<float>(mProgressLineWidth) * val);
  curProgress = val;
}

void DownLoadResRootLogic::SetInfo(const std::string& text) {
  if (ProgressInfoLabel) ProgressInfoLabel->SetText(text);
}

void DownLoadResRootLogic::SetPercent(const std::string& text) {
  if (ProgressPercentLabel) ProgressPercentLabel->SetText(text);
}

std::string DownLoadResRootLogic::SizeText(float done) const {
  return EasyDownloadFireManager::FormatOneDecimal(done) + "/" +
         EasyDownloadFireManager::FormatOneDecimal(mNeedDownLoadSize) + mDownLoadUnit;
}

float DownLoadResRootLogic::GetDownloadProgress() const {
  // Maps the download onto the stretch between COMPARE_RES at 0.3 and CHECK_RES at 0.8: a quarter
  // downloaded gives 0.3 + 0.4 * 0.25 = 0.4.
  return 0.3f + 0.4f * (updateHelper ? updateHelper->GetDownloadProgress() : 0.0f);
}

void DownLoadResRootLogic::OnChangeUpdateStep(UPDATE_STEP newStep) {
  // Destruction may still be pending after Close, so a marked or inactive window ignores late
  // steps instead of opening a prompt or starting a retry.
  if (!GetObject().ActiveInHierarchy() || IsMarkedForDestruction()) return;
  switch (newStep) {
    case UPDATE_STEP::CHECK_VERSION:
      SetProgressLineVal(0.1f, false);
      SetInfo("CheckVersion");
      break;
    case UPDATE_STEP::GET_FILELIST:
      SetProgressLineVal(0.2f, false);
      SetInfo("GetFileList");
      break;
    case UPDATE_STEP::COMPARE_RES:
      SetProgressLineVal(0.3f, false);
      SetInfo("COMPARE_RES");
      break;
    case UPDATE_STEP::CHECK_IS_DOWNLOAD: {
      // The size and unit are set together, before the prompt reads them, and SizeText uses them
      // again later. 1,572,864 bytes become 1.5 MB; exactly 1,048,576 bytes stay in KB and show as
      // 1,024.0KB.
      float bytes = static_cast<float>(updateHelper->NeedDownloadSize());
      if (bytes > kMebibyte) {
        mNeedDownLoadSize = bytes / 1024.0f / 1024.0f;
        mDownLoadUnit = "MB";
      } else {
        mNeedDownLoadSize = bytes / 1024.0f;
        mDownLoadUnit = "KB";
      }
      CheckDownloadRes();
      break;
    }
    case UPDATE_STEP::DOWNLOAD_RES:
      break;  // the bar follows the download each frame
    case UPDATE_STEP::CHECK_RES:
      SetProgressLineVal(0.8f, false);
      SetInfo("CHECK_RES");
      break;
    case UPDATE_STEP::COPY_RES:
      SetProgressLineVal(0.9f, false);
      SetInfo("COPY_RES");
      break;
    case UPDATE_STEP::CLEAR_CACHE:
      SetProgressLineVal(0.93f, false);
      SetInfo("CLEAR_CACHE");
      break;
    case UPDATE_STEP::FINISH:
      if (updateHelper->CurUpdateResult() == UPDATE_RESULT::SUCCESS) {
        SetProgressLineVal(0.95f, false);
        SetInfo("SUCCESS");
      } else {
        SetProgressLineVal(0.3f, false);
        // The count is raised before the new run begins, so a run that fails at once still uses up
        // one retry.
        if (curAutoReDownloadTimes < GameDefine::AutoReDownloadTimes) {
          ++curAutoReDownloadTimes;
          mLastUpdateStep = newStep;
          ReDownLoad();
          // Returns early because the new run may already have reported steps; falling through
          // would overwrite mLastUpdateStep with FINISH.
          return;
        }
      }
      break;
    default:
      engine::Log::Info(std::string("CURSTATE :: ") + NameOf(newStep));
      break;
  }
  mLastUpdateStep = newStep;
}

void DownLoadResRootLogic::CheckDownloadRes() {
  engine::Ref<DownLoadResRootLogic> me(this);
  MessageBoxLogic::OpenOKCancelWaitBox(
      "Download:" + EasyDownloadFireManager::FormatOneDecimal(mNeedDownLoadSize) + mDownLoadUnit, kTitle,
      kPromptWaitSeconds,
      [me] {
        if (me) me->OnClickDownLoadBtn();
      },
      [me] {
        if (me) me->OnClickExitGame();
      },
      nullptr);
}

void DownLoadResRootLogic::OnClickDownLoadBtn() {
  StartDownload();
  if (ProgressPercentLabel) ProgressPercentLabel->GetObject().SetActive(true);
}

void DownLoadResRootLogic::StartDownload() {
  // The text is set before the request, so the label shows a zero amount against the total until
  // OnFrame updates it.
  SetInfo(SizeText(0.0f));
  updateHelper->DownloadFileList();
}

void DownLoadResRootLogic::OnClickExitGame() { engine::Engine::Current().GetHost().RequestQuit(); }

void DownLoadResRootLogic::ContinueDownLoad() {
  if (updateHelper) updateHelper->ContinueDownload();
}

void DownLoadResRootLogic::OnFrame() {
  // mProgressLineWidth is -1 until a bar sprite has been measured; the test also keeps the percent
  // division below from a zero width.
  if (!updateHelper || mProgressLineWidth <= 0) return;
  UPDATE_STEP step = updateHelper->CurUpdateStep();
  float downloaded = 0.0f;
  if (step == UPDATE_STEP::DOWNLOAD_RES) {
    downloaded = updateHelper->GetDownloadProgress();
    curProgress = 0.3f + 0.4f * downloaded;
    mProgressTargetWidth = static_cast<int>(curProgress * static_cast<float>(mProgressLineWidth));
  }
  bool succeeded = step == UPDATE_STEP::FINISH && updateHelper->CurUpdateResult() == UPDATE_RESULT::SUCCESS;
  // A successful run alone stops at 0.95. The rest of the bar waits for the tables, whichever of
  // the two ends last, so the window cannot close before both are ready.
  if (succeeded && DataManager::DataInitFinishFlag()) {
    mProgressTargetWidth = mProgressLineWidth;
    curProgress = 1.0f;
  }
  int width = LineWidth();
  // Everything below runs only in a frame in which the bar grows, including the labels and the
  // closing. From 950 towards 1000 the bar goes to 990, then 1000, and that last frame closes the
  // window.
  if (width >= mProgressTargetWidth) return;
  width = std::min(width + kBarStepPixels, mProgressTargetWidth);
  SetProgressLineWidth(width);
  int percent = static_cast<int>(static_cast<float>(width) / static_cast<float>(mProgressLineWidth) * 100.0f);
  // The lower bound of 2 matches the text set in OnCreate, so the first small widths do not show a
  // lower number. During the download the plain value is shown: 500 of 1000 gives 50.
  if (step != UPDATE_STEP::DOWNLOAD_RES) percent = std::clamp(percent, 2, 100);
  SetPercent(std::to_string(percent));
  if (step == UPDATE_STEP::DOWNLOAD_RES) SetInfo(SizeText(mNeedDownLoadSize * downloaded));
  if (width < mProgressLineWidth) return;
  if (step == UPDATE_STEP::CHECK_IS_DOWNLOAD)
    CheckDownloadRes();
  else if (step == UPDATE_STEP::FINISH)
    ResetDownloadSuccess();
}

void DownLoadResRootLogic::ResetDownloadSuccess() {
  DownLoadFinishFlag = true;
  if (ProgressRoot) ProgressRoot->SetActive(true);
  SetPercent("100%");
  SetProgressLineWidth(mProgressLineWidth);
  Close();
}

void DownLoadResRootLogic::Close() {
  // The window manager never opened this window, so closing it there would leave it on screen: it goes itself.
  GetObject().SetActive(false);
  engine::World::Current().Destroy(&GetObject().Root());
}
