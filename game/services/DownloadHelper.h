#pragma once
// A pool of concurrent downloads: a list of files, each with an address, a save path and an expected size, fetched
// through a fixed number of slots. Each file gets a time-out that grows with its size; a received file is written
// to its save path; one callback tells, once every file has ended, whether all of them arrived. The pool has no
// thread: its routines run on a host component that the caller gives, resumed once a frame.

#include "engine/object/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Component;
class Fetch;
class Routine;
}  // namespace engine

/// One file to fetch.
class DownloadUrlInfo {
 public:
  DownloadUrlInfo() = default;
  DownloadUrlInfo(std::string dUrl, std::string sPath, int64_t sSize)
      : Url(std::move(dUrl)), SavePath(std::move(sPath)), size(sSize) {}

  std::string Url;
  std::string SavePath;
  int64_t size = 0;  // expected bytes; 0 when not known
};

/// One slot of the pool.
class DownloadingFileInfo {
 public:
  static constexpr int64_t MIN_DOWNLOAD_SPEED = 5120;  // bytes per second a slow line still manages
  static constexpr float MIN_DOWNLOAD_TIME = 20.0f;    // seconds any file may take

  DownloadingFileInfo() = default;
  explicit DownloadingFileInfo(DownloadUrlInfo info) { SetUrlInfo(std::move(info)); }
  /// Takes an entry and works out its time-out.
  void SetUrlInfo(DownloadUrlInfo info);

  bool IsDownloading = false;
  DownloadUrlInfo CurDownloadUrlInfo;
  bool HasEntry = false;
  std::shared_ptr<engine::Fetch> curWWW;
  float StartDownLoadTime = 0.0f;   // real seconds since start-up
  float ExpectDownloadTime = 0.0f;  // seconds
  bool RoutineRunning = false;      // a download routine is looking after this slot
  int RoutineGeneration = 0;        // which routine that is
};

class DownloadHelper : public std::enable_shared_from_this<DownloadHelper> {
 public:
  using OnDownloadFinished = std::function<void(bool isSuccess)>;

  /// A pool for one file of unknown size.
  static std::shared_ptr<DownloadHelper> StartDownload(const std::string& url, bool isRemote,
                                                       const std::string& savePath, engine::Component& host,
                                                       OnDownloadFinished onFinished, int maxThreadCount);
  /// A pool for a list; downloadSize is the total of the entries' sizes.
  static std::shared_ptr<DownloadHelper> StartDownload(const std::vector<DownloadUrlInfo>& urlList, bool isRemote,
                                                       engine::Component& host, int64_t downloadSize,
                                                       OnDownloadFinished onFinished, int maxThreadCount);

  /// Fills the free slots again (and restarts any slot whose routine stopped with its host); nothing when every
  /// entry has been handed out already.
  void ContinueDownload();
  /// Share of the list's bytes received, 0 to 1; 0 for a total of 0.
  float GetDownloadProgress() const;
  int64_t AlreadyDownloadSize() const { return mAlreadyDownloadSize; }
  /// Drops every request; the pool never calls back after this.
  void DisposeWWW();

  int PendingCount() const { return static_cast<int>(mDownloadUrlList.size()); }
  int UnfinishedCount() const { return static_cast<int>(mFinishUrlList.size()); }
  const std::vector<DownloadUrlInfo>& ErrorList() const { return mErrorUrlList; }
  /// Slots with a request in flight.
  int BusyCount() const;

  float NeedDownloadSize = 0.0f;

 private:
  DownloadHelper() = default;
  void DownloadFileList();
  void StartSlot(const std::shared_ptr<DownloadingFileInfo>& slot);
  static engine::Routine DownloadFile(std::weak_ptr<DownloadHelper> pool, std::shared_ptr<DownloadingFileInfo> info);
  /// Writes a received file; false with the reason when it cannot be.
  static bool SaveFile(const DownloadingFileInfo& info, std::string& error);
  void OnDownLoadFile(const std::shared_ptr<DownloadingFileInfo>& info, bool isSuccess);
  bool HostActive() const;

  OnDownloadFinished mCurDownloadDelegate;
  int64_t mAlreadyDownloadSize = 0;
  std::vector<DownloadUrlInfo> mDownloadUrlList;
  std::vector<DownloadUrlInfo> mFinishUrlList;
  std::vector<DownloadUrlInfo> mErrorUrlList;
  engine::Ref<engine::Component> curHost;
  int MaxThreadCount = 1;
  std::vector<std::shared_ptr<DownloadingFileInfo>> mCurDownloadingInfo;
  bool mDisposed = false;
};
