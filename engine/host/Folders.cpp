/*
 * Finds the content folder from the running executable's place, and makes folders private to the
 * user, reporting a failure as text.
 */
#include "engine/host/Folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace engine {

std::string ExecutableFolder() {
  std::error_code error;
  fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error) return fs::current_path(error).string();
  return exe.parent_path().string();
}

std::string FindContentFolder() {
  fs::path here = ExecutableFolder();
  std::error_code error;
  // A candidate that cannot be examined counts as missing: given an error_code, is_directory
  // returns false instead of throwing.
  for (fs::path candidate : {here / "content", here.parent_path() / "share" / "fogbound" / "content"})
    if (fs::is_directory(candidate, error)) return candidate.string();
  return {};
}

bool MakePrivateFolder(const std::string& folder, std::string& message) {
  std::error_code error;
  // create_directories also returns false for a folder that already exists, so the test is on
  // error and not on the result.
  fs::create_directories(folder, error);
  if (error) {
    message = "cannot create " + folder + ": " + error.message();
    return false;
  }
  // Only the player may read the saves and caches.
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
  if (error) {
    message = "cannot make " + folder + " private: " + error.message();
    return false;
  }
  return true;
}

}  // namespace engine
