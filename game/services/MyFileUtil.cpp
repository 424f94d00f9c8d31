/*
 * Does the updater's disk work through the engine's file calls and hands back plain results in
 * place of their error objects. A file list comes in through ParseFileList, which checks a line
 * before its entry reaches the dictionary, and goes out through GenerateFileList in the same three
 * fields. The copying and checking build on each other: CopyFolder calls CopyFile, which makes the
 * target's folder through CheckPathFile, and HasDigest asks IsFileExist before it hashes. No state
 * is kept between calls; the dictionaries belong to the caller.
 */
#include "game/services/MyFileUtil.h"

#include "engine/core/Log.h"
#include "engine/storage/Digest.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {
std::string Slashed(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::string Trimmed(const std::string& text) {
  const char* space = " \t\r\n\v\f";
  size_t first = text.find_first_not_of(space);
  // Text of nothing but white space ends here, since substr with npos as its start would throw.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// std::from_chars takes neither leading white space nor a plus sign, so both are removed first.
// The end check then refuses trailing text: "12abc" stops after "12" and fails.
template <class Number>
bool ParseNumber(const std::string& text, Number& value) {
  std::string digits = Trimmed(text);
  if (!digits.empty() && digits.front() == '+') digits.erase(0, 1);
  if (digits.empty()) return false;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return error == std::errc() && end == digits.data() + digits.size();
}

bool MakeFolders(const std::string& folder) {
  // An empty folder is what CheckPath leaves of a bare file name such as "list.txt"; there is
  // nothing to make, so it succeeds.
  if (folder.empty() || engine::Files::IsFolder(folder)) return true;
  engine::FileResult made = engine::Files::CreateFolders(folder);
  if (!made) engine::Log::Warn(made.error);
  return made.ok;
}

// Empty parts are kept, so n separators give n + 1 parts: "a,,3" gives "a", "" and "3", and empty
// text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t at = 0;
  for (;;) {
    size_t next = text.find(separator, at);
    parts.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
    if (next == std::string::npos) return parts;
    at = next + 1;
  }
}
}  // namespace

bool MyFileUtil::IsFileExist(const std::string& targetPath) {
  std::string path = Slashed(targetPath);
  return engine::Files::Exists(path) && !engine::Files::IsFolder(path);
}

bool MyFileUtil::CheckPath(const std::string& targetPath) {
  std::string path = Slashed(targetPath);
  size_t slash = path.rfind('/');
  size_t dot = path.rfind('.');
  // The dot counts only behind the last slash: "/data/v1.2/list" is taken whole as a folder, while
  // "/data/list.txt" is cut to "/data".
  if (dot != std::string::npos && dot != 0 && (slash == std::string::npos || dot > slash))
    path = slash == std::string::npos ? std::string() : path.substr(0, slash);
  return MakeFolders(path);
}

bool MyFileUtil::CheckPathFile(const std::string& targetPath) {
  std::string path = Slashed(targetPath);
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return true;
  // A slash at index 0 would leave an empty string, so the root is named outright.
  return MakeFolders(slash == 0 ? "/" : path.substr(0, slash));
}

bool MyFileUtil::GetStringFromFile(const std::string& path, std::string& result) {
  result.clear();
  if (!IsFileExist(path)) return false;
  engine::ReadResult read = engine::Files::Read(path);
  if (!read) {
    engine::Log::Warn(read.error);
    return false;
  }
  result = std::move(read.data);
  return true;
}

bool MyFileUtil::GetIntFromFile(const std::string& path, int& result) {
  result = 0;
  std::string text;
  if (!GetStringFromFile(path, text)) return false;
  // Parsed into a local because "12abc" stores 12 before the end check refuses it; result has to
  // stay 0 then.
  int value = 0;
  if (!ParseNumber(text, value)) return false;
  result = value;
  return true;
}

bool MyFileUtil::DeleteFolder(const std::string& path) {
  engine::FileResult removed = engine::Files::DeleteTree(path);
  if (!removed) engine::Log::Warn(removed.error);
  return removed.ok;
}

bool MyFileUtil::DeleteFile(const std::string& path) {
  // IsFileExist is also false for a folder, so a folder at this path is left alone and still
  // answers true.
  if (!IsFileExist(path)) return true;
  engine::FileResult removed = engine::Files::Delete(path);
  if (!removed) engine::Log::Warn(removed.error);
  return removed.ok;
}

bool MyFileUtil::CopyFile(const std::string& from, const std::string& to, std::string* error) {
  // The source is read whole before the target is touched, so a source that cannot be read leaves
  // the old target as it was and makes no folder.
  engine::ReadResult read = engine::Files::Read(from);
  if (!read) {
    if (error) *error = read.error;
    return false;
  }
  if (!CheckPathFile(to)) {
    if (error) *error = "cannot make the folder of " + to;
    return false;
  }
  engine::FileResult written = engine::Files::Write(to, read.data);
  if (!written && error) *error = written.error;
  return written.ok;
}

void MyFileUtil::CopyFolder(const std::string& resPath, const std::string& targetPath) {
  if (!engine::Files::IsFolder(resPath)) {
    engine::Log::Warn("Copy file resPath doesn't exist " + resPath);
    return;
  }
  CheckPath(targetPath);
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(resPath, error)) {
    std::string name = entry.path().filename().string();
    std::string target = engine::Files::Join(targetPath, name);
    if (entry.is_directory(error)) {
      // MakeFolders takes the name as it is, where CheckPath would take a sub-folder with a dot in
      // its name for a file. It also brings over sub-folders that hold nothing.
      MakeFolders(target);
      CopyFolder(entry.path().string(), target);
    } else if (entry.is_regular_file(error)) {
      std::string failure;
      // A file that fails is logged and the rest still copied; the caller gets no sign of it.
      if (!CopyFile(entry.path().string(), target, &failure)) engine::Log::Warn(failure);
    }
  }
}

std::string MyFileUtil::GetFileMD5(const std::string& filePath) {
  std::string error;
  std::string digest = engine::Digest::Md5OfFile(filePath, &error);
  if (digest.empty()) engine::Log::Warn("read md5 file error : " + filePath + "  e: " + error);
  return digest;
}

bool MyFileUtil::HasDigest(const std::string& filePath, const std::string& md5) {
  // The empty test comes first because GetFileMD5 gives "" for an unreadable file, which would
  // equal an empty digest. The existence test spares the log a warning for a file that is merely
  // missing. The comparison is exact, letter case included.
  return !md5.empty() && IsFileExist(filePath) && GetFileMD5(filePath) == md5;
}

bool MyFileUtil::GenerateFileList(const std::string& path, const UpdateFileDic& curDic) {
  std::string text;
  for (const auto& [key, info] : curDic) text += key + "," + info.md5 + "," + std::to_string(info.size) + "\n";
  engine::FileResult written = engine::Files::Write(path, text);
  if (!written) engine::Log::Warn("Generate FileList Fail : " + written.error);
  return written.ok;
}

bool MyFileUtil::IsSafeRelativePath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  // Whole parts are compared, so "a..b/c" passes, while "a/../b" is refused although it would end
  // up inside the folder.
  for (const std::string& part : Split(path, '/'))
    if (part == "..") return false;
  return true;
}

bool MyFileUtil::ReadFileListToDic(const std::string& fileListPath, UpdateFileDic& curDic, bool laterLineWins) {
  if (!IsFileExist(fileListPath)) return false;
  engine::ReadResult read = engine::Files::Read(fileListPath);
  if (!read) {
    engine::Log::Warn("Read FileList Error : " + fileListPath + "  E: " + read.error);
    return false;
  }
  return ParseFileList(read.data, fileListPath, curDic, laterLineWins);
}

bool MyFileUtil::ParseFileList(std::string_view text, const std::string& where, UpdateFileDic& curDic,
                               bool laterLineWins) {
  auto fail = [&](const std::string& why) {
    engine::Log::Warn("Read FileList Error : " + where + "  E: " + why);
    return false;
  };
  // Walks the text line by line. A newline at the very end adds no further line, but an empty line
  // in between splits into one field and fails. Fields after the third are ignored.
  size_t at = 0;
  int lineNumber = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    std::string line(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    at = end == std::string::npos ? text.size() : end + 1;
    ++lineNumber;
    std::string lineName = "line " + std::to_string(lineNumber);
    std::vector<std::string> fields = Split(line, ',');
    if (fields.size() < 3) return fail(lineName + " has fewer than three fields");
    if (!IsSafeRelativePath(fields[0])) return fail(lineName + " names a path outside the folder: " + fields[0]);
    int64_t size = 0;
    // ParseNumber trims, so the "\r" that a Windows line ending leaves on the last field does no
    // harm.
    if (!ParseNumber(fields[2], size)) return fail(lineName + " has a size that is no number: " + fields[2]);
    UpdateFileInfo info(fields[1], size);
    if (laterLineWins) {
      curDic[fields[0]] = info;
    } else if (!curDic.emplace(fields[0], info).second) {
      return fail(lineName + " repeats " + fields[0]);
    }
  }
  return true;
}
