#include "engine/host/GlWindow.h"

#include "engine/core/Log.h"
#include "engine/render/GlUtil.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

struct GlWindow::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  Options options;
  int samples = 0;
  bool software = false;
  ~Impl() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
  }
};

namespace {
void AskForEs3(int multisamples) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // the player's mark, so its outline skips its own parts
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisamples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisamples);
}
}  // namespace

std::unique_ptr<GlWindow> GlWindow::Open(const Options& options, std::string& error) {
#if defined(__SANITIZE_ADDRESS__)
  // The GL driver keeps a few small blocks for the life of the process: not ours, and they would drown out our
  // own leaks.
  __lsan::ScopedDisabler driverAllocations;
#endif
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no video: ") + SDL_GetError();
    return nullptr;
  }
  // SDL unloads the driver with the last window; a context made later (a new test, a resized offscreen picture)
  // then reloads it from scratch. Keep it loaded for the life of the process instead.
  static bool driverHeld = SDL_GL_LoadLibrary(nullptr) == 0;
  (void)driverHeld;
  auto made = std::unique_ptr<GlWindow>(new GlWindow());
  made->mImpl = std::make_unique<Impl>();
  made->mImpl->options = options;
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
  for (int samples : {options.multisamples, 0}) {
    AskForEs3(samples);
    made->mImpl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           options.size.x, options.size.y, flags);
    if (made->mImpl->window) made->mImpl->context = SDL_GL_CreateContext(made->mImpl->window);
    if (made->mImpl->context) {
      SDL_GL_MakeCurrent(made->mImpl->window, made->mImpl->context);
      const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
      made->mImpl->software = renderer && (std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe") ||
                                           std::strstr(renderer, "SwiftShader"));
      made->mImpl->samples = samples;
      if (samples == 0 || !made->mImpl->software || !options.multisampleOnlyOnHardware) break;
      SDL_GL_DeleteContext(made->mImpl->context);
      made->mImpl->context = nullptr;
      SDL_DestroyWindow(made->mImpl->window);
      made->mImpl->window = nullptr;
      continue;
    }
    error = SDL_GetError();
    if (made->mImpl->window) SDL_DestroyWindow(made->mImpl->window);
    made->mImpl->window = nullptr;
    if (samples == 0) break;
  }
  if (!made->mImpl->context) {
    error = "no OpenGL ES 3.0 context: " + error;
    return nullptr;
  }
  SDL_GL_MakeCurrent(made->mImpl->window, made->mImpl->context);
  gl::NoteNewContext();
  return made;
}

std::unique_ptr<GlWindow> GlWindow::OpenOffscreen(IVec2 size, std::string& error) {
  Options options;
  options.size = size;
  options.hidden = true;
  options.resizable = false;
  options.highDpi = false;
  options.title = "Fogbound (offscreen)";
  // Without a display only the offscreen driver can make a context; keep whatever the caller chose otherwise.
  if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  return Open(options, error);
}

GlWindow::~GlWindow() = default;

IVec2 GlWindow::DrawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(mImpl->window, &w, &h);
  return {w, h};
}

IVec2 GlWindow::WindowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(mImpl->window, &w, &h);
  return {w, h};
}

void GlWindow::Resize(IVec2 size) {
  if (!mImpl->options.hidden) {
    SDL_SetWindowSize(mImpl->window, size.x, size.y);
    return;
  }
  // An offscreen surface keeps the size it was made with: move the same context (and so every texture and mesh on
  // the GPU) onto a new hidden window of the new size.
  Uint32 flags = SDL_GetWindowFlags(mImpl->window);
  SDL_Window* bigger = SDL_CreateWindow(mImpl->options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        size.x, size.y, flags);
  if (!bigger || SDL_GL_MakeCurrent(bigger, mImpl->context) != 0) {
    Log::Error(Str("cannot resize the offscreen picture to ", size.x, "x", size.y, ": ", SDL_GetError()));
    if (bigger) SDL_DestroyWindow(bigger);
    SDL_GL_MakeCurrent(mImpl->window, mImpl->context);
    return;
  }
  SDL_DestroyWindow(mImpl->window);
  mImpl->window = bigger;
  mImpl->options.size = size;
}

void GlWindow::Swap() { SDL_GL_SwapWindow(mImpl->window); }

unsigned GlWindow::Id() const { return SDL_GetWindowID(mImpl->window); }

int GlWindow::Samples() const { return mImpl->samples; }

bool GlWindow::Software() const { return mImpl->software; }

}  // namespace engine
