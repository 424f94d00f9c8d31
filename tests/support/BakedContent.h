#pragma once
// The shipped content as the bake wrote it, for tests that read a baked file as text.

#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

class BakedContent {
 public:
  /// The whole file at a path under the baked content folder; empty when it was not baked.
  static std::string Read(const std::string& path) {
    std::ifstream file(std::string(FOGBOUND_CONTENT_DIR) + "/" + path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
};

}  // namespace testing_support
