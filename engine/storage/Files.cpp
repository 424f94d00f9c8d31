/*
 * Wraps POSIX calls and std::filesystem so that failures come back as a result with a readable
 * reason built from errno or an error code. Read and Write loop until all bytes have passed, since
 * one system call may move fewer than asked. Write fills and flushes a temporary file before
 * renaming it over the target, and removes the temporary when a step after its creation fails.
 */
#include "engine/storage/Files.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {
std::string Reason(const std::string& what, const std::string& path, int error) {
  return Str(what, " ", path, ": ", std::strerror(error));
}

// Writes all of data, going round again after short writes and interruptions.
bool WriteAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t written = ::write(fd, data.data() + done, data.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A short write moves only the start: with 10 bytes to go and 4 written, the next round sends
    // 6 from offset 4.
    done += static_cast<size_t>(written);
  }
  return true;
}

std::string ParentOf(const std::string& path) {
  std::string parent = std::filesystem::path(path).parent_path().string();
  // A bare name such as "a.txt" has no parent part; its folder is the current one.
  return parent.empty() ? "." : parent;
}
}  // namespace

std::string Files::Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (name.empty()) return folder;
  // "a/" with "/b", "a" with "/b" and "a" with "b" all give "a/b"; only one slash is dropped, so
  // "a//" with "b" keeps both of its own.
  bool folderSlash = folder.back() == '/';
  bool nameSlash = name.front() == '/';
  if (folderSlash && nameSlash) return folder + name.substr(1);
  if (folderSlash || nameSlash) return folder + name;
  return folder + "/" + name;
}

bool Files::Exists(const std::string& path) {
  struct stat info {};
  // lstat looks at the link itself, so a symbolic link whose target is gone still counts as
  // existing.
  return ::lstat(path.c_str(), &info) == 0;
}

bool Files::IsFolder(const std::string& path) {
  struct stat info {};
  // stat follows links, so a link to a folder counts as a folder.
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

ReadResult Files::Read(const std::string& path) {
  ReadResult result;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {false, Reason("cannot open", path, errno), {}};
  char buffer[16384];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      result = {false, Reason("cannot read", path, errno), {}};
      break;
    }
    if (got == 0) break;
    result.data.append(buffer, static_cast<size_t>(got));
  }
  ::close(fd);
  return result;
}

FileResult Files::Write(const std::string& path, const std::string& data) {
  // The temporary sits in the same folder because rename cannot cross file systems; the process id
  // keeps two processes from sharing one.
  std::string temporary = Str(path, ".tmp-", ::getpid());
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kPrivateFileMode);
  if (fd < 0) return FileResult::Failure(Reason("cannot create", temporary, errno));
  // The data must reach the disk before the rename, or a power cut could leave the new name on an
  // incomplete file.
  bool written = WriteAll(fd, data) && ::fsync(fd) == 0;
  // Kept now because close and unlink may change errno; it is used only when a step failed.
  int error = errno;
  // Some file systems report a write error only at close; an earlier error keeps its own reason.
  if (::close(fd) != 0 && written) {
    written = false;
    error = errno;
  }
  if (!written) {
    ::unlink(temporary.c_str());
    return FileResult::Failure(Reason("cannot write", temporary, error));
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    error = errno;
    ::unlink(temporary.c_str());
    return FileResult::Failure(Reason("cannot replace", path, error));
  }
  // The rename itself lives in the folder: flush that too, or a power cut may bring back the old file.
  int folder = ::open(ParentOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return {};
}

FileResult Files::Delete(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return FileResult::Failure(Reason("cannot delete", path, errno));
  return {};
}

FileResult Files::DeleteTree(const std::string& path) {
  std::error_code error;
  std::filesystem::remove_all(path, error);
  if (error) return FileResult::Failure(Str("cannot delete ", path, ": ", error.message()));
  return {};
}

FileResult Files::CreateFolders(const std::string& path) {
  if (path.empty()) return FileResult::Failure("cannot create a folder with no name");
  std::string built;
  size_t at = 0;
  // Each round makes one longer prefix: "a/b" gives "a", then "a/b", and at becomes 4, past the
  // size of 3, which ends the loop. A leading slash gives an empty prefix, which is skipped.
  while (at <= path.size()) {
    size_t slash = path.find('/', at);
    if (slash == std::string::npos) slash = path.size();
    built = path.substr(0, slash);
    at = slash + 1;
    if (built.empty() || built == "." || built == "..") continue;
    if (::mkdir(built.c_str(), kPrivateFolderMode) == 0 || errno == EEXIST) {
      // EEXIST also comes back for a plain file of that name, so the kind is checked.
      if (!IsFolder(built)) return FileResult::Failure(Str("cannot create ", path, ": ", built, " is a file"));
      continue;
    }
    return FileResult::Failure(Reason("cannot create", built, errno));
  }
  return {};
}

FileResult Files::Rename(const std::string& from, const std::string& to) {
  // An existing file at the target is replaced without asking.
  if (::rename(from.c_str(), to.c_str()) != 0)
    return FileResult::Failure(Reason(Str("cannot move ", from, " to"), to, errno));
  return {};
}

}  // namespace engine
