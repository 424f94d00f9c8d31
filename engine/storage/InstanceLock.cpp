#include "engine/storage/InstanceLock.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

InstanceLock::InstanceLock(const std::string& userFolder) {
  std::string path = Files::Join(userFolder, kFileName);
  // On the very first start the folder is not there yet; that is no reason to refuse.
  if (FileResult made = Files::CreateFolders(userFolder); !made) {
    mMessage = Str(made.error, ".");
    Log::Error(mMessage);
    return;
  }
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, Files::kPrivateFileMode);
  if (fd < 0) {
    mMessage = Str("Its lock file ", path, " cannot be opened (", std::strerror(errno), ").");
    Log::Error(mMessage);
    return;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int error = errno;
    ::close(fd);
    mMessage = error == EWOULDBLOCK ? "Fogbound is already running. Close the other copy first."
                                    : Str(path, " cannot be locked (", std::strerror(error), ").");
    Log::Error(mMessage);
    return;
  }
  mFd = fd;
}

InstanceLock::~InstanceLock() {
  if (mFd >= 0) ::close(mFd);  // closing releases the lock
}

}  // namespace engine
