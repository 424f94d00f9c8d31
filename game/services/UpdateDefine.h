#pragma once
// The steps and outcomes of a resource update run, and one entry of a file list.

#include <cstdint>
#include <map>
#include <string>

enum class UPDATE_STEP {
  INVALID = -1,
  CHECK_VERSION = 0,
  GET_FILELIST = 1,
  COMPARE_RES = 2,
  CHECK_IS_DOWNLOAD = 3,
  DOWNLOAD_RES = 4,
  CHECK_RES = 5,
  COPY_RES = 6,
  CLEAR_CACHE = 7,
  FINISH = 8,
};

enum class UPDATE_RESULT {
  INVALID = -1,
  SUCCESS = 0,
  GET_VERSION_FAIL = 1,
  GET_FILELIST_FAIL = 2,
  GET_LOCAL_FILELIST_FAIL = 3,
  DOWNLOAD_INCOMPLETE = 4,
  DOWNLOAD_FAIL = 5,
  COPY_FILE_FAIL = 6,
  GENERATE_VERSION_FILE_FAIL = 7,
  GENERATE_FILELIST_FAIL = 8,
  CLEAN_CACHE_FAIL = 9,
  LOAD_SERVER_FILELIST_ERROR = 10,
};

/// The member's name, for the log.
const char* NameOf(UPDATE_STEP step);
const char* NameOf(UPDATE_RESULT result);

/// One line of a file list: the file's digest and size in bytes.
class UpdateFileInfo {
 public:
  UpdateFileInfo() = default;
  UpdateFileInfo(std::string digest, int64_t bytes) : md5(std::move(digest)), size(bytes) {}
  void CopyData(const UpdateFileInfo& newFileInfo) {
    md5 = newFileInfo.md5;
    size = newFileInfo.size;
  }

  std::string md5;
  int64_t size = 0;
};

/// A file list in memory: relative path to entry.
using UpdateFileDic = std::map<std::string, UpdateFileInfo>;
