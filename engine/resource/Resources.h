#pragma once
// The resource store: shipped content addressed by path without extension ("UI/BackPackRoot", "Data/ItemData").
// Each kind of file has a loader, chosen by extension (and, for JSON, by the file's top-level key). Loaded assets are
// cached and never unloaded; a missing path gives null.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonDocument;

/// Anything the store can hand out.
class Asset {
 public:
  virtual ~Asset() = default;
  /// The resource path it was loaded from.
  const std::string& Path() const { return mPath; }

 private:
  friend class Resources;
  std::string mPath;
};

/// A text file, such as a table or the localisation text.
class TextAsset : public Asset {
 public:
  explicit TextAsset(std::string text) : mText(std::move(text)) {}
  const std::string& Text() const { return mText; }

 private:
  std::string mText;
};

class Resources {
 public:
  /// Makes an asset from a file; gets the absolute file name and the resource path. Null (after logging) on failure.
  using FileLoader = std::function<std::shared_ptr<Asset>(const std::string& file, const std::string& path)>;
  /// Makes an asset from a parsed JSON file whose top-level object holds the registered key.
  using JsonLoader =
      std::function<std::shared_ptr<Asset>(std::shared_ptr<JsonDocument> document, const std::string& path)>;

  /// The folder that holds the shipped content.
  static void SetContentRoot(std::string folder);
  static const std::string& ContentRoot();
  /// The absolute file name for a resource path with its extension ("Fonts/OpenSans-Regular.ttf").
  static std::string FileName(std::string_view pathWithExtension);

  static void RegisterLoader(std::string extension, FileLoader loader);
  static void RegisterJsonKind(std::string topKey, JsonLoader loader);

  /// The asset at a path without extension, loaded on first use; null when missing or unreadable.
  static std::shared_ptr<Asset> Load(std::string_view path);
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(Load(path));
  }
  /// Whether some file of a known kind lies at that path.
  static bool Exists(std::string_view path);
  /// Forgets the cache (tests only: the game never unloads).
  static void ClearCache();
  /// How many paths the cache holds, loaded or failed; it grows only with paths never asked for before.
  static size_t CachedCount();
  /// Every resource path (without extension) under a folder, sorted; for the checks of shipped files.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension);
  /// Teaches the store to read .txt and .csv files as text.
  static void RegisterTextLoaders();
  /// Reads a whole file; false when it cannot be read.
  static bool ReadFile(const std::string& file, std::string& out);
};

}  // namespace engine
