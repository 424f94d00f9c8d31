/*
 * Locates the shipped content by following Linux's link to the running executable.
 */
#include "engine/host/ContentFolder.h"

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
  // Tried in order, so a folder beside the executable wins; from /opt/x/bin the second is
  // /opt/x/share/fogbound/content.
  for (const fs::path& candidate : {here / "content", here.parent_path() / "share" / "fogbound" / "content"})
    if (fs::is_directory(candidate, error)) return candidate.string();
  return {};
}

}  // namespace engine
