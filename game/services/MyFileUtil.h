#pragma once
// The file operations of the resource updater. Paths are absolute; nothing throws, every failure comes back as the
// result and a line in the log. A file list is UTF-8 text, one "relative/path,MD5,size" line a file.

#include "game/services/UpdateDefine.h"

#include <string>
#include <string_view>

class MyFileUtil {
 public:
  /// Whether a plain file exists at the path (backslashes read as "/").
  static bool IsFileExist(const std::string& targetPath);
  /// Makes sure a folder chain exists; a last part with a dot in it (not first) names a file and is left out.
  static bool CheckPath(const std::string& targetPath);
  /// Makes sure the folder that holds a path exists, whatever its last part looks like.
  static bool CheckPathFile(const std::string& targetPath);
  /// The whole text of a file; false with "" for a missing or unreadable one.
  static bool GetStringFromFile(const std::string& path, std::string& result);
  /// The file's text as a decimal number, white space around allowed; false with 0 otherwise.
  static bool GetIntFromFile(const std::string& path, int& result);
  /// Removes a folder and all that it holds; a missing one is no failure.
  static bool DeleteFolder(const std::string& path);
  /// Removes a file; a missing one is no failure.
  static bool DeleteFile(const std::string& path);
  /// Copies one file over another, making the target's folder; false with `error` set on a failure.
  static bool CopyFile(const std::string& from, const std::string& to, std::string* error = nullptr);
  /// Copies a folder's files and sub-folders into another folder, replacing files that are there.
  static void CopyFolder(const std::string& resPath, const std::string& targetPath);
  /// The file's MD5 in 32 upper-case hexadecimal digits, or "" when it cannot be read.
  static std::string GetFileMD5(const std::string& filePath);
  /// Whether a file's digest is the one given; an empty digest matches nothing.
  static bool HasDigest(const std::string& filePath, const std::string& md5);
  /// Writes a file list, replacing the file.
  static bool GenerateFileList(const std::string& path, const UpdateFileDic& curDic);
  /// Reads a file list into curDic; entries read before a bad line stay. With laterLineWins false a repeated
  /// path is a bad line. A path that is empty, absolute, holds a backslash or climbs out with ".." is a bad line.
  static bool ReadFileListToDic(const std::string& fileListPath, UpdateFileDic& curDic, bool laterLineWins);
  /// The same from a list's text in hand; where names it in the log.
  static bool ParseFileList(std::string_view text, const std::string& where, UpdateFileDic& curDic, bool laterLineWins);
  /// Whether a list's relative path stays below the folder it is joined to.
  static bool IsSafeRelativePath(const std::string& path);
};
