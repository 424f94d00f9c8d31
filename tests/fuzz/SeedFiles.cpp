/*
 * Reads seed texts byte for byte and cuts them down to their leading lines.
 */
#include "tests/fuzz/SeedFiles.h"

#include <fstream>
#include <sstream>

namespace fuzz {

std::string ReadSeedFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string FirstLines(const std::string& text, int lines) {
  size_t at = 0;
  // A text with fewer line ends than asked for drives at to npos and comes back whole.
  for (int i = 0; i < lines && at != std::string::npos; ++i) {
    at = text.find('\n', at);
    if (at != std::string::npos) ++at;
  }
  return at == std::string::npos ? text : text.substr(0, at);
}

}  // namespace fuzz
