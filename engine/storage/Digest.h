#pragma once
// Digests of files, for checking that a download is the file a list promised.

#include <string>

namespace engine {

class Digest {
 public:
  /// The MD5 of the file's bytes as 32 upper-case hexadecimal digits; empty with `error` set when it cannot be read.
  static std::string Md5OfFile(const std::string& path, std::string* error = nullptr);
  /// The same of bytes in memory.
  static std::string Md5(const std::string& bytes);
};

}  // namespace engine
