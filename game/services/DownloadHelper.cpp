/*
 * Hands a list of files to a fixed set of slots and runs one routine per busy slot. Two lists
 * start equal: mDownloadUrlList loses an entry when a slot takes it, mFinishUrlList when that file
 * has ended, well or badly. An ended file frees its slot for the next entry, and the callback
 * comes when mFinishUrlList is empty. Routines hold the pool weakly, so its owner decides how long
 * it lives. If the host is inactive, entries wait until ContinueDownload is called.
 */
#include "game/services/DownloadHelper.h"

#include "engine/core/Log.h"
#include "engine/net/Fetch.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/storage/Files.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "game/services/MyFileUtil.h"

#include <algorithm>

void DownloadingFileInfo::SetUrlInfo(DownloadUrlInfo info) {
  CurDownloadUrlInfo = std::move(info);
  HasEntry = true;
  // Integer division, so 1,024,000 bytes give 200 + 1 = 201 seconds. A size of 0 gives 1, which
  // the minimum raises to 20.
  int64_t wholeSeconds =
      CurDownloadUrlInfo.size / MIN_DOWNLOAD_SPEED + 1;  // whole seconds at the slowest speed, and one
  float bySize = static_cast<float>(wholeSeconds);
  ExpectDownloadTime = std::max(bySize, MIN_DOWNLOAD_TIME);
}

std::shared_ptr<DownloadHelper> DownloadHelper::StartDownload(const std::string& url, bool isRemote,
                                                              const std::string& savePath, engine::Component& host,
                                                              OnDownloadFinished onFinished, int maxThreadCount) {
  std::shared_ptr<DownloadHelper> pool =
      StartDownload({DownloadUrlInfo(url, savePath, 0)}, isRemote, host, 0, std::move(onFinished), maxThreadCount);
  return pool;
}

std::shared_ptr<DownloadHelper> DownloadHelper::StartDownload(const std::vector<DownloadUrlInfo>& urlList,
                                                              bool /*isRemote*/, engine::Component& host,
                                                              int64_t downloadSize, OnDownloadFinished onFinished,
                                                              int maxThreadCount) {
  std::shared_ptr<DownloadHelper> pool(new DownloadHelper());
  pool->mCurDownloadDelegate = std::move(onFinished);
  pool->mDownloadUrlList = urlList;
  pool->mFinishUrlList = urlList;
  pool->NeedDownloadSize = static_cast<float>(downloadSize);
  pool->curHost = engine::Ref<engine::Component>(&host);
  // At least one slot, because with none no entry would be handed out and the callback would not
  // come.
  pool->MaxThreadCount = std::max(1, maxThreadCount);
  if (pool->HostActive()) pool->DownloadFileList();
  return pool;
}

bool DownloadHelper::HostActive() const { return curHost && curHost->GetObject().ActiveInHierarchy(); }

int DownloadHelper::BusyCount() const {
  return static_cast<int>(std::count_if(mCurDownloadingInfo.begin(), mCurDownloadingInfo.end(),
                                        [](const auto& slot) { return slot->IsDownloading && slot->curWWW; }));
}

void DownloadHelper::DownloadFileList() {
  if (mDisposed) return;
  // An empty list is reported as false. When this comes from StartDownload, the callback runs
  // before the caller has received the pool.
  if (mDownloadUrlList.empty()) {
    auto keep = shared_from_this();  // the callback may drop the pool
    if (mCurDownloadDelegate) mCurDownloadDelegate(false);
    return;
  }
  while (static_cast<int>(mCurDownloadingInfo.size()) < MaxThreadCount)
    mCurDownloadingInfo.push_back(std::make_shared<DownloadingFileInfo>());
  for (const auto& slot : mCurDownloadingInfo) {
    if (mDownloadUrlList.empty()) break;
    // A slot may hold an entry that has not started because the host was inactive. Taking another
    // would overwrite it, and that file would never be counted as ended.
    if (slot->IsDownloading || slot->HasEntry) continue;
    slot->SetUrlInfo(mDownloadUrlList.front());
    mDownloadUrlList.erase(mDownloadUrlList.begin());
    if (HostActive()) StartSlot(slot);
  }
}

void DownloadHelper::ContinueDownload() {
  if (mDisposed || !HostActive()) return;
  // A slot that holds an entry but whose routine stopped with its host (or never started) starts over.
  for (const auto& slot : mCurDownloadingInfo)
    if (slot->HasEntry && !slot->RoutineRunning) {
      slot->IsDownloading = false;
      slot->curWWW.reset();
      StartSlot(slot);
    }
  if (!mDownloadUrlList.empty()) DownloadFileList();
}

void DownloadHelper::StartSlot(const std::shared_ptr<DownloadingFileInfo>& slot) {
  // The routine gets a weak pointer, so a waiting download does not keep a dropped pool alive.
  curHost->StartRoutine(DownloadFile(weak_from_this(), slot));
}

engine::Routine DownloadHelper::DownloadFile(std::weak_ptr<DownloadHelper> pool,
                                             std::shared_ptr<DownloadingFileInfo> info) {
  // Cleared however the routine ends, also when its host stops it, unless the slot has moved on to a newer one.
  struct Running {
    // A plain reference is enough: the info parameter lives in the coroutine frame and outlives
    // this local.
    DownloadingFileInfo& slot;
    int generation;
    ~Running() {
      if (slot.RoutineGeneration == generation) slot.RoutineRunning = false;
    }
  } running{*info, ++info->RoutineGeneration};
  info->RoutineRunning = true;
  info->IsDownloading = true;
  info->StartDownLoadTime = static_cast<float>(engine::Time::RealTimeSinceStartup());
  info->curWWW = engine::Fetch::Start(info->CurDownloadUrlInfo.Url);
  // The routine's own copy keeps the request alive and lets it notice when the slot has been reset
  // or given another request.
  std::shared_ptr<engine::Fetch> request = info->curWWW;
  for (;;) {
    co_await engine::NextFrame();
    // Locked anew after each wait and released before the next one, so the pool is held only while
    // this step runs.
    auto owner = pool.lock();
    if (!owner || owner->mDisposed || info->curWWW != request) co_return;  // disposed: end without a word
    bool isSuccess = false;
    if (request->Finished()) {
      std::string error = request->Error();
      // SaveFile puts its reason into error, so a file that arrived but could not be written
      // counts as failed.
      if (error.empty() && !SaveFile(*info, error)) engine::Log::Warn("cannot save a download: " + error);
      isSuccess = error.empty();
      if (isSuccess) owner->mAlreadyDownloadSize += static_cast<int64_t>(request->Bytes().size());
    } else {
      float elapsed = static_cast<float>(engine::Time::RealTimeSinceStartup()) - info->StartDownLoadTime;
      // Measured from the start of the request, not from the last data received, so a slow file is
      // abandoned even while it still makes progress.
      if (elapsed <= info->ExpectDownloadTime) continue;
      request->Abandon();
    }
    // This can start the next routine on the same slot before this one's Running is destroyed; the
    // generation number keeps the old one from clearing the new one's flag.
    owner->OnDownLoadFile(info, isSuccess);
    co_return;
  }
}

bool DownloadHelper::SaveFile(const DownloadingFileInfo& info, std::string& error) {
  const std::string& path = info.CurDownloadUrlInfo.SavePath;
  if (!MyFileUtil::CheckPathFile(path)) {
    error = "cannot make the folder of " + path;
    return false;
  }
  MyFileUtil::DeleteFile(path);
  engine::FileResult written = engine::Files::Write(path, info.curWWW->Bytes());
  if (!written) error = written.error;
  return written.ok;
}

void DownloadHelper::OnDownLoadFile(const std::shared_ptr<DownloadingFileInfo>& info, bool isSuccess) {
  auto keep = shared_from_this();  // the callback may drop the pool
  // Copied first, because SetUrlInfo below may replace the slot's entry. With 3 files and 2 slots,
  // the first end hands out the third file, the second leaves its slot idle and the third calls
  // back.
  DownloadUrlInfo ended = info->CurDownloadUrlInfo;
  info->IsDownloading = false;
  info->HasEntry = false;
  info->curWWW.reset();
  if (!isSuccess) mErrorUrlList.push_back(ended);
  auto same = std::find_if(mFinishUrlList.begin(), mFinishUrlList.end(),
                           [&](const DownloadUrlInfo& entry) { return entry.Url == ended.Url; });
  // Removes a single entry, so two entries with the same address each need their own end.
  if (same != mFinishUrlList.end()) mFinishUrlList.erase(same);
  if (!mFinishUrlList.empty()) {
    if (!mDownloadUrlList.empty()) {
      info->SetUrlInfo(mDownloadUrlList.front());
      mDownloadUrlList.erase(mDownloadUrlList.begin());
      if (HostActive()) StartSlot(info);
    }
    return;
  }
  if (mCurDownloadDelegate) mCurDownloadDelegate(mErrorUrlList.empty());
}

// Adds the real bytes of finished files to the expected bytes of running ones. With a total of
// 1000, 400 bytes finished and a 400-byte file half done, the result is 0.6.
float DownloadHelper::GetDownloadProgress() const {
  if (NeedDownloadSize <= 0.0f) return 0.0f;
  double received = static_cast<double>(mAlreadyDownloadSize);
  for (const auto& slot : mCurDownloadingInfo)
    if (slot->IsDownloading && slot->curWWW)
      received += slot->curWWW->Progress() * static_cast<double>(slot->CurDownloadUrlInfo.size);
  return static_cast<float>(received / NeedDownloadSize);
}

void DownloadHelper::DisposeWWW() {
  // Waiting routines see this flag when they next resume and end without reporting.
  mDisposed = true;
  for (const auto& slot : mCurDownloadingInfo) slot->curWWW.reset();
}
