/*
 * Finds content files by path without extension, turns them into assets through registered loaders
 * and caches the results. Load tries the .json file first and then each registered extension;
 * LoadJson picks the loader by a top-level key. One Store, made on first use, holds the root
 * folder, the loaders and the cache for all the static methods. Loaders have to be registered
 * before the first Load that needs them, and there is no locking around the shared state.
 */
#include "engine/resource/Resources.h"

#include "engine/core/Log.h"
#include "engine/object/Json.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>

namespace fs = std::filesystem;

namespace engine {

namespace {
struct Store {
  std::string root = ".";
  std::vector<std::pair<std::string, Resources::FileLoader>> loaders;
  // Sorted by key, so a file holding two known keys goes to the one that sorts first: "object"
  // before "style".
  std::map<std::string, Resources::JsonLoader, std::less<>> jsonKinds;
  std::unordered_map<std::string, std::shared_ptr<Asset>> cache;
};

Store& TheStore() {
  // Made on the first call, so registration works however early in start-up it happens.
  static Store store;
  return store;
}

std::shared_ptr<Asset> LoadJson(const std::string& file, const std::string& path) {
  std::string text;
  if (!Resources::ReadFile(file, text)) {
    Log::Error(Str(path, ": cannot read ", file));
    return nullptr;
  }
  auto document = std::make_shared<JsonDocument>();
  std::string error;
  if (!document->Parse(text, error)) {
    Log::Error(Str(path, ".json: ", error));
    return nullptr;
  }
  JsonView root = document->Root();
  if (!root.IsObject()) {
    Log::Error(Str(path, ".json: the file is no JSON object"));
    return nullptr;
  }
  for (auto& [key, loader] : TheStore().jsonKinds)
    if (root.Has(key)) return loader(document, path);
  Log::Error(Str(path, ".json: no known kind of content in it"));
  return nullptr;
}
}  // namespace

void Resources::SetContentRoot(std::string folder) { TheStore().root = std::move(folder); }
const std::string& Resources::ContentRoot() { return TheStore().root; }
std::string Resources::FileName(std::string_view pathWithExtension) {
  return TheStore().root + "/" + std::string(pathWithExtension);
}

void Resources::RegisterLoader(std::string extension, FileLoader loader) {
  auto& loaders = TheStore().loaders;
  // Registering an extension again swaps its loader but keeps its place in the order, which
  // decides which file wins when two share a path.
  for (auto& entry : loaders)
    if (entry.first == extension) {
      entry.second = std::move(loader);
      return;
    }
  loaders.emplace_back(std::move(extension), std::move(loader));
}

void Resources::RegisterJsonKind(std::string topKey, JsonLoader loader) {
  TheStore().jsonKinds[std::move(topKey)] = std::move(loader);
}

std::shared_ptr<Asset> Resources::Load(std::string_view pathView) {
  Store& store = TheStore();
  std::string path(pathView);
  // A null entry counts as a hit too and is returned without touching the disk.
  if (auto it = store.cache.find(path); it != store.cache.end()) return it->second;
  // Paths come from tables and templates: refuse anything that could leave the content folder.
  if (path.empty() || path.find("..") != std::string::npos || path.front() == '/') return nullptr;
  std::shared_ptr<Asset> asset;
  bool found = false;
  auto tryLoad = [&](const std::string& extension, const FileLoader& loader) {
    std::string file = store.root + "/" + path + extension;
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return false;
    // Set before the loader runs, so a file that exists but fails to load still ends the search
    // and is cached as null.
    found = true;
    asset = loader(file, path);
    return true;
  };
  if (!tryLoad(".json", LoadJson))
    for (auto& [extension, loader] : store.loaders)
      if (tryLoad(extension, loader)) break;
  // A path with no file is not cached, so a file added later is found by the next Load.
  if (!found) return nullptr;
  if (asset) asset->mPath = path;
  store.cache[path] = asset;  // a file that failed to load is not read again
  return asset;
}

bool Resources::Exists(std::string_view pathView) {
  Store& store = TheStore();
  std::string path(pathView);
  // A path that failed to load counts as not existing, even though its file is there.
  if (store.cache.count(path)) return store.cache[path] != nullptr;
  std::error_code error;
  if (fs::is_regular_file(store.root + "/" + path + ".json", error)) return true;
  for (auto& entry : store.loaders)
    if (fs::is_regular_file(store.root + "/" + path + entry.first, error)) return true;
  return false;
}

void Resources::ClearCache() { TheStore().cache.clear(); }
size_t Resources::CachedCount() { return TheStore().cache.size(); }

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
  std::vector<std::string> paths;
  fs::path base = fs::path(TheStore().root);
  std::error_code error;
  fs::path start = base / std::string(folder);
  // A folder that is missing or cannot be read gives an empty list.
  if (!fs::is_directory(start, error)) return paths;
  for (auto it = fs::recursive_directory_iterator(start, error); it != fs::recursive_directory_iterator();
       it.increment(error)) {
    if (error) break;
    // The extension is compared with its dot, as in ".json".
    if (!it->is_regular_file() || it->path().extension() != extension) continue;
    fs::path relative = fs::relative(it->path(), base, error);
    // Paths are made relative to the content root, not to the folder, and use forward slashes, so
    // each has the form that Load takes: "Data/ItemData.csv" becomes "Data/ItemData".
    relative.replace_extension();
    paths.push_back(relative.generic_string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

void Resources::RegisterTextLoaders() {
  auto text = [](const std::string& file, const std::string& path) -> std::shared_ptr<Asset> {
    std::string contents;
    if (!ReadFile(file, contents)) {
      Log::Error(Str(path, ": cannot read ", file));
      return nullptr;
    }
    return std::make_shared<TextAsset>(std::move(contents));
  };
  RegisterLoader(".txt", text);
  RegisterLoader(".csv", text);
}

bool Resources::ReadFile(const std::string& file, std::string& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  out = buffer.str();
  // An empty file counts as read and leaves out empty; only the buffer's stream notes that nothing
  // was copied.
  return static_cast<bool>(in) || in.eof();
}

}  // namespace engine
