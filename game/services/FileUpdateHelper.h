#pragma once
// The start-up resource updater: the start-up download window adds it to its own object and listens to its steps.
// A run reads the local and shipped versions (downloads older than the shipped data are discarded) and fetches the
// file list; a list that arrives ends the run. The comparison, download, check, copy and clear run where they are
// asked for (OnDownloadLocalResFileList).

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Object.h"
#include "game/services/ResUpdateMachine.h"

#include <memory>
#include <string>

class FileUpdateHelper : public engine::Component {
 public:
  using OnChangeUpdateStepDelegate = ResUpdateMachine::OnChangeUpdateStepDelegate;

  static void Describe(engine::Fields<FileUpdateHelper>&) {}

  void OnCreate() override;
  void OnDestroy() override;

  void StartCheckRes(const std::string& resServerUrl, OnChangeUpdateStepDelegate func, bool isNeedSameVersion,
                     bool isNeedCopyRes) {
    Machine().StartCheckRes(resServerUrl, std::move(func), isNeedSameVersion, isNeedCopyRes);
  }
  void DownloadFileList() { Machine().DownloadFileList(); }
  void ContinueDownload() { Machine().ContinueDownload(); }
  float GetDownloadProgress() const { return mMachine ? mMachine->GetDownloadProgress() : 0.0f; }

  UPDATE_STEP CurUpdateStep() const { return mMachine ? mMachine->CurUpdateStep() : UPDATE_STEP::INVALID; }
  UPDATE_RESULT CurUpdateResult() const { return mMachine ? mMachine->CurUpdateResult() : UPDATE_RESULT::INVALID; }
  int64_t NeedDownloadSize() const { return mMachine ? mMachine->NeedDownloadSize() : 0; }
  int64_t CurDownloadSize() const { return mMachine ? mMachine->CurDownloadSize() : 0; }
  bool IsNeedCopyRes() const { return mMachine && mMachine->IsNeedCopyRes(); }
  void SetIsNeedCopyRes(bool copy) { Machine().SetIsNeedCopyRes(copy); }
  /// The server root given to the last run; "" until then.
  std::string mServerUrl;

  ResUpdateMachine& Machine();

 private:
  std::unique_ptr<ResUpdateMachine> mMachine;
};
