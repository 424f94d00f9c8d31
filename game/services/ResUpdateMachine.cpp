/*
 * Runs a resource update as a chain of steps, each announced to one listener. StartCheckRes
 * settles the versions, and the run then either checks the installed files against the local list
 * or fetches the server's list. Comparing both lists gives the files to fetch; the machine then
 * waits at CHECK_IS_DOWNLOAD until DownloadFileList is called. Fetched files are checked in the
 * cache, copied to the bundle folder and recorded in a new list and version file, after which the
 * cache is cleared. The rules given at construction decide whether version files are read and
 * whether the run goes on after the list arrives.
 */
#include "game/services/ResUpdateMachine.h"

#include "engine/core/Log.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"
#include "game/core/GameDefine.h"
#include "game/services/DownloadHelper.h"
#include "game/services/MyFileUtil.h"

#include <charconv>
#include <cstdio>

namespace {
// Pads to at least three digits and never cuts: 7 gives "007" and 1234 gives "1234".
std::string ThreeDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%03d", value);
  return text;
}

std::string Below(const std::string& folder, const std::string& relative) { return folder + "/" + relative; }

// The text as one decimal number with white space around it, else 0: "12abc" or a number out of range is none.
int WholeNumberOrZero(const std::string& text) {
  const char* space = " \t\r\n\v\f";
  size_t first = text.find_first_not_of(space);
  if (first == std::string::npos) return 0;
  size_t last = text.find_last_not_of(space) + 1;
  // std::from_chars reads a minus sign but no plus. For " +12\n" first moves from 1 to 2 and last
  // is 4, which leaves "12".
  if (text[first] == '+') ++first;
  int value = 0;
  auto [end, error] = std::from_chars(text.data() + first, text.data() + last, value);
  return error == std::errc() && end == text.data() + last && first < last ? value : 0;
}
}  // namespace

const char* NameOf(UPDATE_STEP step) {
  switch (step) {
    case UPDATE_STEP::INVALID:
      return "INVALID";
    case UPDATE_STEP::CHECK_VERSION:
      return "CHECK_VERSION";
    case UPDATE_STEP::GET_FILELIST:
      return "GET_FILELIST";
    case UPDATE_STEP::COMPARE_RES:
      return "COMPARE_RES";
    case UPDATE_STEP::CHECK_IS_DOWNLOAD:
      return "CHECK_IS_DOWNLOAD";
    case UPDATE_STEP::DOWNLOAD_RES:
      return "DOWNLOAD_RES";
    case UPDATE_STEP::CHECK_RES:
      return "CHECK_RES";
    case UPDATE_STEP::COPY_RES:
      return "COPY_RES";
    case UPDATE_STEP::CLEAR_CACHE:
      return "CLEAR_CACHE";
    case UPDATE_STEP::FINISH:
      return "FINISH";
  }
  // Reached only by a value outside the listed steps, such as one cast from a number.
  return "UNKNOWN";
}

const char* NameOf(UPDATE_RESULT result) {
  switch (result) {
    case UPDATE_RESULT::INVALID:
      return "INVALID";
    case UPDATE_RESULT::SUCCESS:
      return "SUCCESS";
    case UPDATE_RESULT::GET_VERSION_FAIL:
      return "GET_VERSION_FAIL";
    case UPDATE_RESULT::GET_FILELIST_FAIL:
      return "GET_FILELIST_FAIL";
    case UPDATE_RESULT::GET_LOCAL_FILELIST_FAIL:
      return "GET_LOCAL_FILELIST_FAIL";
    case UPDATE_RESULT::DOWNLOAD_INCOMPLETE:
      return "DOWNLOAD_INCOMPLETE";
    case UPDATE_RESULT::DOWNLOAD_FAIL:
      return "DOWNLOAD_FAIL";
    case UPDATE_RESULT::COPY_FILE_FAIL:
      return "COPY_FILE_FAIL";
    case UPDATE_RESULT::GENERATE_VERSION_FILE_FAIL:
      return "GENERATE_VERSION_FILE_FAIL";
    case UPDATE_RESULT::GENERATE_FILELIST_FAIL:
      return "GENERATE_FILELIST_FAIL";
    case UPDATE_RESULT::CLEAN_CACHE_FAIL:
      return "CLEAN_CACHE_FAIL";
    case UPDATE_RESULT::LOAD_SERVER_FILELIST_ERROR:
      return "LOAD_SERVER_FILELIST_ERROR";
  }
  return "UNKNOWN";
}

// The cache data path is worked out once, here, while the other folders are asked for on each
// call, so engine::Folders::Cache() must already give its answer when the machine is made.
ResUpdateMachine::ResUpdateMachine(engine::Component& host, Rules rules)
    : mHost(&host), mRules(rules), mCacheDataPath(GetCacheDataPath()) {}

// The download callbacks capture this, so the pools have to go before the members they would
// reach.
ResUpdateMachine::~ResUpdateMachine() { DisposePools(); }

std::string ResUpdateMachine::GetResCachePath() { return engine::Folders::Cache() + "/CACHERES"; }
std::string ResUpdateMachine::GetCacheVersionPath() { return GetResCachePath() + "/UpdateInfo"; }
std::string ResUpdateMachine::GetCacheDataPath() { return GetResCachePath() + "/" + DownloadDataFolderName; }
std::string ResUpdateMachine::GetLocalVersionPath() { return engine::Folders::User() + "/UpdateInfo"; }
std::string ResUpdateMachine::GetLocalPathRoot() { return engine::Folders::User() + "/Bundle"; }
std::string ResUpdateMachine::GetLocalVersionFile() { return Below(GetLocalVersionPath(), VersionFileName); }
std::string ResUpdateMachine::GetLocalFileList() { return Below(GetLocalVersionPath(), ResFileListName); }
std::string ResUpdateMachine::GetCachedFileList() { return Below(GetCacheVersionPath(), ResFileListName); }
std::string ResUpdateMachine::GetShippedVersionFile() {
  return engine::Folders::Shipped() + mServerResRoot + ApkVersionFolderName + "/" + VersionFileName;
}

// Needs mServerVersion, which GetResVersion sets before a list can be asked for. Version 12 gives
// a folder ending in "_012".
std::string ResUpdateMachine::GetServerResFileUrl() const {
  return engine::Folders::Shipped() + mServerResRoot + "_" + ThreeDigits(mServerVersion) + "/" + ResFileListName;
}

bool ResUpdateMachine::HostActive() const { return mHost && mHost->GetObject().ActiveInHierarchy(); }

int64_t ResUpdateMachine::CurDownloadSize() const {
  return mDataFileDownloadHelper ? mDataFileDownloadHelper->AlreadyDownloadSize() : 0;
}

float ResUpdateMachine::GetDownloadProgress() const {
  return mDataFileDownloadHelper ? mDataFileDownloadHelper->GetDownloadProgress() : 0.0f;
}

// Leaves both pointers null, which DownloadFileList takes as leave to start a new pool.
void ResUpdateMachine::DisposePools() {
  for (auto* pool : {&mDataFileDownloadHelper, &mVersionFileDownloadHelper}) {
    if (*pool) (*pool)->DisposeWWW();
    pool->reset();
  }
}

// The step is stored before the listener hears of it. The listener runs inside this call and may
// call back into the machine, for instance DownloadFileList on CHECK_IS_DOWNLOAD, so the step can
// have moved on by the time this returns.
void ResUpdateMachine::ChangeUpdateStep(UPDATE_STEP newStep) {
  mCurUpdateStep = newStep;
  if (OnChangeUpdateStep) {
    auto listener = OnChangeUpdateStep;  // the listener may replace itself
    listener(newStep);
  }
}

void ResUpdateMachine::UpdateFinish(UPDATE_RESULT result) {
  if (result != UPDATE_RESULT::SUCCESS) engine::Log::Warn(std::string("DownloadError :: ") + NameOf(result));
  // Set before FINISH is announced, because listeners read CurUpdateResult on that step.
  // StartCheckRes does not reset it, so during a later run it still holds the earlier outcome.
  mCurUpdateResult = result;
  ChangeUpdateStep(UPDATE_STEP::FINISH);
}

void ResUpdateMachine::StartCheckRes(const std::string& resServerUrl, OnChangeUpdateStepDelegate func,
                                     bool isNeedSameVersion, bool isNeedCopyRes) {
  if (mRules.readsVersionFiles) IsNeedSameVersion = isNeedSameVersion;
  mServerVersion = -1;
  mIsNeedCopyRes = isNeedCopyRes;
  // Ends what an earlier run still had in progress, so that its callbacks do not report into this
  // one.
  DisposePools();
  mServerUrl = resServerUrl;
  mServerDataPath = resServerUrl + mServerResRoot + "_" + ThreeDigits(GameDefine::ServerDataVersion);
  mNeedDownloadSize = 0;
  OnChangeUpdateStep = std::move(func);
  ChangeUpdateStep(UPDATE_STEP::CHECK_VERSION);
  // With an inactive host the run stays at CHECK_VERSION and no FINISH follows.
  if (HostActive()) GetResVersion();
}

void ResUpdateMachine::GetResVersion() {
  // Without the game's own folders every path below would start at the root of the disk.
  if (engine::Folders::User().empty() || engine::Folders::Cache().empty() || engine::Folders::Shipped().empty()) {
    engine::Log::Warn("the resource check has no folders to work in");
    return OnGetResVersion(false);
  }
  if (mRules.readsVersionFiles) {
    mLocalVersion = -1;
    // A missing file is no error and leaves -1; a file that holds no number is logged and leaves
    // 0, which GetIntFromFile sets on failure.
    if (MyFileUtil::IsFileExist(GetLocalVersionFile()) &&
        !MyFileUtil::GetIntFromFile(GetLocalVersionFile(), mLocalVersion))
      engine::Log::Warn("parse version fail");
    int shipped = 0;
    std::string text;
    if (MyFileUtil::IsFileExist(GetShippedVersionFile())) {
      if (!MyFileUtil::GetStringFromFile(GetShippedVersionFile(), text)) engine::Log::Warn("parse version fail");
      shipped = WholeNumberOrZero(text);
    }
    // Downloads older than the data that shipped with the game are thrown away.
    if (mLocalVersion < shipped) {
      MyFileUtil::DeleteFolder(GetLocalVersionPath());
      MyFileUtil::DeleteFolder(GetLocalPathRoot());
      mLocalVersion = shipped;
    }
  }
  mServerVersion = GameDefine::ServerDataVersion;
  OnGetResVersion(true);
}

void ResUpdateMachine::OnGetResVersion(bool isSuccess) {
  if (!isSuccess) return UpdateFinish(UPDATE_RESULT::GET_VERSION_FAIL);
  // With local 8 and server 8 the installed files are only checked. With local 7 the server's list
  // is fetched, unless downloads are switched off. IsNeedSameVersion fetches it in either case.
  if (!IsNeedSameVersion && (mLocalVersion >= mServerVersion || !GameDefine::IsNeedDownload))
    CheckLocalFileList();
  else
    GetFileList();
}

void ResUpdateMachine::CheckLocalFileList() {
  ChangeUpdateStep(UPDATE_STEP::COMPARE_RES);
  // With no local list there is nothing to check against: the server's list is fetched if
  // downloads are on, and otherwise the run ends as a success.
  if (MyFileUtil::IsFileExist(GetLocalFileList()))
    OnDownloadLocalResFileListLocalCheck(true);
  else if (GameDefine::IsNeedDownload)
    OnDownloadLocalResFileListLocalCheck(false);
  else
    UpdateFinish(UPDATE_RESULT::SUCCESS);
}

void ResUpdateMachine::OnDownloadLocalResFileListLocalCheck(bool isSuccess) {
  if (!isSuccess) return GetFileList();
  mLocalFileDic.clear();
  mUpdateFilesList.clear();
  ReadList(GetLocalFileList(), mLocalFileDic);
  // The first missing or altered file ends the check; which files differ is worked out only once
  // the server's list is in.
  for (const auto& [path, info] : mLocalFileDic)
    if (!MyFileUtil::HasDigest(Below(GetLocalPathRoot(), path), info.md5)) return GetFileList();
  UpdateFinish(UPDATE_RESULT::SUCCESS);
}

bool ResUpdateMachine::ReadList(const std::string& path, UpdateFileDic& dic) const {
  return MyFileUtil::ReadFileListToDic(path, dic, mRules.laterLineWins);
}

void ResUpdateMachine::GetFileList() {
  // Removes the cached list so that an old one cannot be read as the new. The cached data lies in
  // a folder of its own and stays, so files fetched earlier can be used again.
  MyFileUtil::DeleteFolder(GetCacheVersionPath());
  ChangeUpdateStep(UPDATE_STEP::GET_FILELIST);
  if (!mHost) return;
  mVersionFileDownloadHelper = DownloadHelper::StartDownload(
      GetServerResFileUrl(), false, GetCachedFileList(), *mHost,
      [this](bool isSuccess) { OnDownloadServerResFileList(isSuccess); }, GameDefine::DownloadThreadCount);
}

void ResUpdateMachine::OnDownloadServerResFileList(bool isSuccess) {
  if (mRules.listGoesOn) return OnDownloadLocalResFileList(isSuccess);
  // At start-up a list that arrived ends the run; the rest runs where it is asked for.
  UpdateFinish(isSuccess ? UPDATE_RESULT::SUCCESS : UPDATE_RESULT::GET_FILELIST_FAIL);
}

// Compares three things: the local list, the server's list and the files on disk. With a and b
// local and b and c on the server, a is deleted, b is hashed and listed only if it differs, and c
// is listed as new.
void ResUpdateMachine::OnDownloadLocalResFileList(bool isSuccess) {
  if (!isSuccess) return UpdateFinish(UPDATE_RESULT::GET_FILELIST_FAIL);
  mLocalFileDic.clear();
  mServerFileDic.clear();
  mUpdateFilesList.clear();
  ReadList(GetLocalFileList(), mLocalFileDic);
  // Must succeed before the loop below, which deletes each local file that the server's list
  // lacks; half a list would cost good files. A local list that is missing only leaves its
  // dictionary empty, so every server path gets listed.
  if (!ReadList(GetCachedFileList(), mServerFileDic)) return UpdateFinish(UPDATE_RESULT::LOAD_SERVER_FILELIST_ERROR);

  const std::string bundle = GetLocalPathRoot();
  for (auto it = mLocalFileDic.begin(); it != mLocalFileDic.end();) {
    if (mServerFileDic.count(it->first)) {
      ++it;
      continue;
    }
    MyFileUtil::DeleteFile(Below(bundle, it->first));
    // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
    it = mLocalFileDic.erase(it);
  }
  // Being in the local list is not enough: the file on disk must also have the server's digest,
  // which catches files that were damaged or removed since.
  for (const auto& [path, info] : mServerFileDic)
    if (!mLocalFileDic.count(path) || !MyFileUtil::HasDigest(Below(bundle, path), info.md5))
      mUpdateFilesList.push_back(path);

  if (!mUpdateFilesList.empty()) {
    mDownloadUrlList.clear();
    mNeedDownloadSize = 0;
    for (const std::string& path : mUpdateFilesList) {
      const UpdateFileInfo& info = mServerFileDic[path];
      std::string cached = Below(mCacheDataPath, path);
      // A skipped file stays in mUpdateFilesList and is still copied later. With files of 10, 20
      // and 30 bytes and the second one cached, two are fetched and the needed size is 40.
      if (MyFileUtil::HasDigest(cached, info.md5)) continue;  // kept from a run that failed later
      mDownloadUrlList.emplace_back(Below(mServerDataPath, path), cached, info.size);
      mNeedDownloadSize += info.size;
    }
    // The run pauses here until the listener or its owner calls DownloadFileList.
    if (!mDownloadUrlList.empty()) return ChangeUpdateStep(UPDATE_STEP::CHECK_IS_DOWNLOAD);
  }
  // Nothing is left to fetch, so the run goes on as after a finished download.
  OnDownloadRes(true);
}

void ResUpdateMachine::DownloadFileList() {
  ChangeUpdateStep(UPDATE_STEP::DOWNLOAD_RES);
  // A pool that exists is not started twice; ContinueDownload is the way to resume it, and
  // StartCheckRes drops it for a new run.
  if (mDataFileDownloadHelper || !mHost) return;
  mDataFileDownloadHelper = DownloadHelper::StartDownload(
      mDownloadUrlList, false, *mHost, mNeedDownloadSize, [this](bool isSuccess) { OnDownloadRes(isSuccess); },
      GameDefine::DownloadThreadCount);
}

void ResUpdateMachine::ContinueDownload() {
  ChangeUpdateStep(UPDATE_STEP::DOWNLOAD_RES);
  if (mDataFileDownloadHelper) mDataFileDownloadHelper->ContinueDownload();
}

void ResUpdateMachine::OnDownloadRes(bool isSuccess) {
  if (!mIsNeedCopyRes) return UpdateFinish(UPDATE_RESULT::SUCCESS);
  if (!isSuccess) return UpdateFinish(UPDATE_RESULT::DOWNLOAD_FAIL);
  ChangeUpdateStep(UPDATE_STEP::CHECK_RES);
  mUpdateErrorFilesList.clear();
  // Hashes each file in the cache again, whether it was fetched now or kept from before. The local
  // dictionary takes on the new entries in memory only; it reaches the disk in
  // GenerateLocalFileList, after the copying.
  for (const std::string& path : mUpdateFilesList) {
    auto fetched = mServerFileDic.find(path);
    if (fetched == mServerFileDic.end() || !MyFileUtil::HasDigest(Below(mCacheDataPath, path), fetched->second.md5)) {
      mUpdateErrorFilesList.push_back(path);
      continue;
    }
    auto local = mLocalFileDic.find(path);
    if (local != mLocalFileDic.end())
      local->second.CopyData(fetched->second);
    else
      mLocalFileDic.emplace(path, fetched->second);
  }
  // One bad file stops the run before the bundle folder is changed. The good ones stay in the
  // cache, where the next comparison finds them by digest and does not fetch them again.
  if (!mUpdateErrorFilesList.empty()) return UpdateFinish(UPDATE_RESULT::DOWNLOAD_INCOMPLETE);
  CopyResToDataPath();
}

void ResUpdateMachine::CopyResToDataPath() {
  ChangeUpdateStep(UPDATE_STEP::COPY_RES);
  const std::string bundle = GetLocalPathRoot();
  // A failure part way leaves some files replaced under the old list and version. The cache is
  // still there, and the next comparison goes by the digests on disk, so it picks up what remains.
  for (const std::string& path : mUpdateFilesList) {
    std::string error;
    if (!MyFileUtil::CopyFile(Below(mCacheDataPath, path), Below(bundle, path), &error)) {
      engine::Log::Warn("copy File fail : " + error);
      return UpdateFinish(UPDATE_RESULT::COPY_FILE_FAIL);
    }
  }
  // The version is written last and only if the list was, so a raised version number means that
  // the files and their list are in place.
  if (!GenerateLocalFileList() || !GenerateVersionFile())
    return UpdateFinish(UPDATE_RESULT::GENERATE_VERSION_FILE_FAIL);
  ClearCacheFiles();
}

bool ResUpdateMachine::GenerateLocalFileList() {
  // The old list goes first, so a failure below leaves no list rather than one that disagrees with
  // the copied files.
  MyFileUtil::DeleteFile(GetLocalFileList());
  if (!MyFileUtil::CheckPath(GetLocalVersionPath()) ||
      !MyFileUtil::GenerateFileList(GetLocalFileList(), mLocalFileDic)) {
    engine::Log::Warn("Generate local FileList fail");
    return false;
  }
  return true;
}

bool ResUpdateMachine::GenerateVersionFile() {
  MyFileUtil::CheckPathFile(GetLocalVersionFile());
  // Version 12 is written as "012" and a newline. GetIntFromFile trims the newline and reads
  // decimal, so the leading zero does not change the value.
  engine::FileResult written = engine::Files::Write(GetLocalVersionFile(), ThreeDigits(mServerVersion) + "\n");
  if (!written) {
    engine::Log::Warn("GenerateVersionFile : " + written.error);
    return false;
  }
  // Raised only after the write succeeded, so the game's idea of its version does not run ahead of
  // the file.
  GameDefine::LocalDataVersion = mServerVersion;
  return true;
}

void ResUpdateMachine::ClearCacheFiles() {
  ChangeUpdateStep(UPDATE_STEP::CLEAR_CACHE);
  bool cleared = MyFileUtil::DeleteFolder(mCacheDataPath);
  // The call stands left of && so that the second folder is removed even when the first could not
  // be. The update is already installed here; CLEAN_CACHE_FAIL speaks only of leftovers.
  cleared = MyFileUtil::DeleteFolder(GetCacheVersionPath()) && cleared;
  UpdateFinish(cleared ? UPDATE_RESULT::SUCCESS : UPDATE_RESULT::CLEAN_CACHE_FAIL);
}
