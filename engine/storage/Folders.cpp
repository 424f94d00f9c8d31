/*
 * Holds the three base paths in one shared record. Prepare fills it and must run first, as the
 * getters return empty strings until then.
 */
#include "engine/storage/Folders.h"

#include <sys/stat.h>

#include <filesystem>

namespace engine {

namespace {
struct Paths {
  std::string shipped, user, cache;
};
Paths gPaths;

std::string Absolute(const std::string& path) {
  std::error_code error;
  auto absolute = std::filesystem::absolute(path, error);
  // Normalising is purely textual: "/a/b/../c" becomes "/a/c" without looking at links. On an
  // error the path is kept as given.
  return error ? path : absolute.lexically_normal().string();
}
}  // namespace

FileResult Folders::Prepare(const std::string& shipped, const std::string& user, const std::string& cache) {
  gPaths = {Absolute(shipped), Absolute(user), Absolute(cache)};
  // The shipped folder is left out, so it is neither created nor has its mode changed.
  for (const std::string& folder : {gPaths.user, gPaths.cache}) {
    if (FileResult made = Files::CreateFolders(folder); !made) return made;
    // A folder that was there already (a chosen home) is made private too.
    ::chmod(folder.c_str(), Files::kPrivateFolderMode);
  }
  return {};
}

const std::string& Folders::Shipped() { return gPaths.shipped; }
const std::string& Folders::User() { return gPaths.user; }
const std::string& Folders::Cache() { return gPaths.cache; }

}  // namespace engine
