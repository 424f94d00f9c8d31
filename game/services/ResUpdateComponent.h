#pragma once
// The face that both resource updaters show their callers: the run's operations and state, forwarded to the machine
// that the component keeps. The machine is made on first use with the updater's own rules.

#include "game/services/ResUpdateMachine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

template <class Base>
class ResUpdateComponent : public Base {
 public:
  using OnChangeUpdateStepDelegate = ResUpdateMachine::OnChangeUpdateStepDelegate;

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

  ResUpdateMachine& Machine() {
    if (!mMachine) mMachine = std::make_unique<ResUpdateMachine>(*this, mRules);
    return *mMachine;
  }

 protected:
  explicit ResUpdateComponent(ResUpdateMachine::Rules rules) : mRules(rules) {}
  /// Drops the machine's download pools, so that nothing reports to a component going away.
  void DisposePools() {
    if (mMachine) mMachine->DisposePools();
  }

 private:
  ResUpdateMachine::Rules mRules;
  std::unique_ptr<ResUpdateMachine> mMachine;
};
