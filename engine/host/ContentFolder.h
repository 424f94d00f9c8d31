#pragma once
// Where the game's own files are: found from the executable's location, never from the working directory.

#include <string>

namespace engine {

/// The folder holding the running executable.
std::string ExecutableFolder();
/// The shipped content: "<exe dir>/content" in the build tree, "<prefix>/share/fogbound/content" once installed.
/// Empty when neither exists.
std::string FindContentFolder();

}  // namespace engine
