#pragma once
// One resource update run, step by step: read the versions, fetch the file list, compare the installed files with
// it, wait for the go-ahead, download what differs into the cache, check every download by its digest, copy them
// into the bundle folder, rewrite the local list and version, and clear the cache. Each step change goes to one
// listener; the run ends in FINISH with a result. The start-up updater and the per-map updater both run this
// machine on their own component and differ only in the few rules below.
//
// Folders: the bundle folder (installed files) and the local list folder are in the persistent folder, the cache
// root in the cache folder; the file list comes from the shipped content, the data files from the server root.
// Nothing is written or deleted anywhere else: a list's paths are checked to stay below the folder they join.

#include "game/services/UpdateDefine.h"

#include "engine/object/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Component;
}
class DownloadHelper;
class DownloadUrlInfo;

class ResUpdateMachine {
 public:
  using OnChangeUpdateStepDelegate = std::function<void(UPDATE_STEP nStep)>;

  /// How the two updaters differ.
  struct Rules {
    bool readsVersionFiles = true;  // the start-up updater reads and may reset the local and shipped versions
    bool listGoesOn = false;        // a fetched list goes on to the comparison instead of ending the run
    bool laterLineWins = false;     // a repeated path in a list replaces the earlier line instead of failing
  };

  ResUpdateMachine(engine::Component& host, Rules rules);
  ~ResUpdateMachine();

  void StartCheckRes(const std::string& resServerUrl, OnChangeUpdateStepDelegate func, bool isNeedSameVersion,
                     bool isNeedCopyRes);
  /// Starts the data download of a run that waits in CHECK_IS_DOWNLOAD; a second call only reports the step.
  void DownloadFileList();
  void ContinueDownload();
  float GetDownloadProgress() const;
  /// Drops both pools, so neither reports again.
  void DisposePools();

  UPDATE_STEP CurUpdateStep() const { return mCurUpdateStep; }
  UPDATE_RESULT CurUpdateResult() const { return mCurUpdateResult; }
  int64_t NeedDownloadSize() const { return mNeedDownloadSize; }
  int64_t CurDownloadSize() const;
  bool IsNeedCopyRes() const { return mIsNeedCopyRes; }
  void SetIsNeedCopyRes(bool copy) { mIsNeedCopyRes = copy; }
  bool IsNeedSameVersion = false;
  const std::string& ServerUrl() const { return mServerUrl; }
  const std::string& ServerDataPath() const { return mServerDataPath; }
  int LocalVersion() const { return mLocalVersion; }
  int ServerVersion() const { return mServerVersion; }
  const UpdateFileDic& LocalFileDic() const { return mLocalFileDic; }
  const std::vector<std::string>& UpdateFilesList() const { return mUpdateFilesList; }
  const std::vector<std::string>& UpdateErrorFilesList() const { return mUpdateErrorFilesList; }
  const std::vector<DownloadUrlInfo>& DownloadUrlList() const { return mDownloadUrlList; }
  const std::shared_ptr<DownloadHelper>& DataPool() const { return mDataFileDownloadHelper; }
  OnChangeUpdateStepDelegate OnChangeUpdateStep;

  void ChangeUpdateStep(UPDATE_STEP newStep);
  void UpdateFinish(UPDATE_RESULT result);

  // The completion handlers, each given the outcome of the step before.
  void OnGetResVersion(bool isSuccess);
  void OnDownloadServerResFileList(bool isSuccess);
  void OnDownloadLocalResFileListLocalCheck(bool isSuccess);
  void OnDownloadLocalResFileList(bool isSuccess);
  void OnDownloadRes(bool isSuccess);

  // Folders and files.
  static std::string GetResCachePath();      // cache root
  static std::string GetCacheVersionPath();  // cache list folder
  static std::string GetCacheDataPath();     // downloads before their digests are checked
  static std::string GetLocalVersionPath();  // local list folder
  static std::string GetLocalPathRoot();     // bundle folder
  static std::string GetLocalVersionFile();
  static std::string GetLocalFileList();
  static std::string GetCachedFileList();
  static std::string GetShippedVersionFile();
  /// Where the file list of a server version is fetched from: the shipped content.
  std::string GetServerResFileUrl() const;

  static constexpr const char* VersionFileName = "Version.info";
  static constexpr const char* ResFileListName = "UpdateFileList.info";
  static constexpr const char* DownloadDataFolderName = "StreamingAssets";
  static constexpr const char* ApkVersionFolderName = "/UpdateInfo";
  static constexpr const char* mServerResRoot = "/RES";

 private:
  void GetResVersion();
  void CheckLocalFileList();
  void GetFileList();
  void CopyResToDataPath();
  bool GenerateLocalFileList();
  bool GenerateVersionFile();
  void ClearCacheFiles();
  bool ReadList(const std::string& path, UpdateFileDic& dic) const;
  bool HostActive() const;

  engine::Ref<engine::Component> mHost;
  Rules mRules;
  UPDATE_STEP mCurUpdateStep = UPDATE_STEP::INVALID;
  UPDATE_RESULT mCurUpdateResult = UPDATE_RESULT::INVALID;
  std::string mServerUrl;
  std::string mCacheDataPath;
  std::string mServerDataPath;
  int mLocalVersion = -1;
  int mServerVersion = -1;
  UpdateFileDic mLocalFileDic;
  UpdateFileDic mServerFileDic;
  std::vector<std::string> mUpdateFilesList;
  std::vector<std::string> mUpdateErrorFilesList;
  std::vector<DownloadUrlInfo> mDownloadUrlList;
  std::shared_ptr<DownloadHelper> mDataFileDownloadHelper;
  std::shared_ptr<DownloadHelper> mVersionFileDownloadHelper;
  int64_t mNeedDownloadSize = 0;
  bool mIsNeedCopyRes = true;
};

/// The calls that the two updater components pass straight to their machine. The machine is made on first use by the
/// owner's Machine(), with the owner's rules; what only reads it answers as an idle machine until then.
template <class Owner>
class ResUpdateCalls {
 public:
  using OnChangeUpdateStepDelegate = ResUpdateMachine::OnChangeUpdateStepDelegate;

  void StartCheckRes(const std::string& resServerUrl, OnChangeUpdateStepDelegate func, bool isNeedSameVersion,
                     bool isNeedCopyRes) {
    Made().StartCheckRes(resServerUrl, std::move(func), isNeedSameVersion, isNeedCopyRes);
  }
  void DownloadFileList() { Made().DownloadFileList(); }
  void ContinueDownload() { Made().ContinueDownload(); }
  float GetDownloadProgress() const { return mMachine ? mMachine->GetDownloadProgress() : 0.0f; }

  UPDATE_STEP CurUpdateStep() const { return mMachine ? mMachine->CurUpdateStep() : UPDATE_STEP::INVALID; }
  UPDATE_RESULT CurUpdateResult() const { return mMachine ? mMachine->CurUpdateResult() : UPDATE_RESULT::INVALID; }
  int64_t NeedDownloadSize() const { return mMachine ? mMachine->NeedDownloadSize() : 0; }
  int64_t CurDownloadSize() const { return mMachine ? mMachine->CurDownloadSize() : 0; }
  bool IsNeedCopyRes() const { return mMachine && mMachine->IsNeedCopyRes(); }
  void SetIsNeedCopyRes(bool copy) { Made().SetIsNeedCopyRes(copy); }

 protected:
  /// The machine of this owner, made with its rules on the first call.
  ResUpdateMachine& MachineFor(engine::Component& host, ResUpdateMachine::Rules rules) {
    if (!mMachine) mMachine = std::make_unique<ResUpdateMachine>(host, rules);
    return *mMachine;
  }
  /// Ends the machine's downloads, if it was ever made.
  void DisposeMachine() {
    if (mMachine) mMachine->DisposePools();
  }

  std::unique_ptr<ResUpdateMachine> mMachine;

 private:
  ResUpdateMachine& Made() { return static_cast<Owner&>(*this).Machine(); }
};
