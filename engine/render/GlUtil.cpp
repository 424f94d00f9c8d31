/*
 * Compiles and links shader programs and counts drawing contexts. Failures come back as 0 with a
 * text in error, after the GL objects made on the way are deleted.
 */
#include "engine/render/GlUtil.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <vector>

namespace engine::gl {

namespace {
// Starts at 1 so that a holder with a stored 0 counts as stale.
unsigned gGeneration = 1;

// Returns the shader's name, or 0 with the stage and the driver's log in error.
unsigned Compile(GLenum kind, const std::string& source, std::string& error) {
  GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // One zeroed byte more than reported, so the text is terminated even when the length is 0.
    std::vector<char> log(static_cast<size_t>(length) + 1, 0);
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    error = std::string(kind == GL_VERTEX_SHADER ? "vertex stage: " : "fragment stage: ") + log.data();
    while (!error.empty() && (error.back() == '\n' || error.back() == ' ')) error.pop_back();
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}
}  // namespace

bool HasContext() { return SDL_GL_GetCurrentContext() != nullptr; }

unsigned ContextGeneration() { return gGeneration; }
// Has to be called for each new context; holders such as the canvas compare the number to know
// when to rebuild.
void NoteNewContext() { ++gGeneration; }

unsigned BuildProgram(const std::string& vertexSource, const std::string& fragmentSource, std::string& error) {
  if (!HasContext()) {
    error = "no drawing context";
    return 0;
  }
  GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
  if (!vertex) return 0;
  GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (!fragment) {
    glDeleteShader(vertex);
    return 0;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // An attached shader is only marked here and goes away with the program, so this is right
  // whether or not linking worked.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<size_t>(length) + 1, 0);
    glGetProgramInfoLog(program, length, nullptr, log.data());
    error = std::string("link: ") + log.data();
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

}  // namespace engine::gl
