#pragma once
// Keeps a second copy of the game from running on the same user folder: two copies would write prefs.db over each
// other's steps. The lock is an advisory lock on a file in the user folder, held for the life of this object; the
// system drops it when the process ends, however it ends, so a crash never leaves the game locked out.

#include <string>

namespace engine {

class InstanceLock {
 public:
  static constexpr const char* kFileName = "fogbound.lock";

  /// Tries to take the lock in the user folder; see Acquired().
  explicit InstanceLock(const std::string& userFolder);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  /// Whether this copy holds the lock and may start.
  bool Acquired() const { return mFd >= 0; }
  /// Why it may not, in words for the player; empty when acquired.
  const std::string& Message() const { return mMessage; }

 private:
  int mFd = -1;
  std::string mMessage;
};

}  // namespace engine
