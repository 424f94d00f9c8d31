#pragma once
// Small helpers shared by the drawing code: whether a drawing context is current, and shader compilation. The
// signatures use plain integers so that no header outside the drawing sources needs the GL headers.

#include <string>

namespace engine::gl {

/// Whether a GL ES context is current on this thread.
bool HasContext();
/// Compiles and links a program; 0 (with error set to the driver's log) when it fails.
unsigned BuildProgram(const std::string& vertexSource, const std::string& fragmentSource, std::string& error);
/// Bumped each time a context is made, so GPU objects made in an earlier one are known to be stale.
unsigned ContextGeneration();
void NoteNewContext();

}  // namespace engine::gl
