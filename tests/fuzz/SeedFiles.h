#pragma once
// Reading the files fuzz inputs grow from.

#include <string>

namespace fuzz {

/// The whole file; empty when it cannot be read.
std::string ReadSeedFile(const std::string& path);
/// Its first lines (a table's comments, header and first rows).
std::string FirstLines(const std::string& text, int lines);

}  // namespace fuzz
