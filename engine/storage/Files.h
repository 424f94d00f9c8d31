#pragma once
// File operations for the game's own folders. Every failure comes back as a result with a text for the log; nothing
// throws. Writes replace a file atomically (a temporary beside it, then a rename), so a crash leaves the old file
// or the new one. Folders are created private to the game (owner only).

#include <string>

namespace engine {

/// Success, or a failure with a text naming what went wrong.
struct FileResult {
  bool ok = true;
  std::string error;
  explicit operator bool() const { return ok; }
  static FileResult Failure(std::string text) { return {false, std::move(text)}; }
};

/// A file's bytes, or a failure.
struct ReadResult {
  bool ok = true;
  std::string error;
  std::string data;
  explicit operator bool() const { return ok; }
};

class Files {
 public:
  static constexpr unsigned kPrivateFolderMode = 0700;
  static constexpr unsigned kPrivateFileMode = 0600;

  /// Joins two parts with exactly one "/" between them.
  static std::string Join(const std::string& folder, const std::string& name);
  /// Whether a file or folder exists at the path.
  static bool Exists(const std::string& path);
  static bool IsFolder(const std::string& path);
  /// The whole file.
  static ReadResult Read(const std::string& path);
  /// Replaces the file with data: written to a temporary beside it, flushed to disk, then renamed over it.
  static FileResult Write(const std::string& path, const std::string& data);
  /// Removes one file; a missing file is no failure.
  static FileResult Delete(const std::string& path);
  /// Removes a file or a folder with everything in it; a missing one is no failure.
  static FileResult DeleteTree(const std::string& path);
  /// Creates the folder and any missing parents, owner-only; an existing folder is no failure.
  static FileResult CreateFolders(const std::string& path);
  /// Moves a file or folder to a new path.
  static FileResult Rename(const std::string& from, const std::string& to);
};

}  // namespace engine
