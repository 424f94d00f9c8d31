/*
 * Owns a framebuffer with a colour texture and an optional depth buffer, for drawing off the
 * screen. Create only records what is wanted; the first BindTarget builds the framebuffer, and
 * later calls just bind it. The GL names belong to one drawing context, so mGeneration notes which
 * one, and a new context makes BindTarget build again.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Log.h"
#include "engine/render/GlUtil.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

namespace engine {

std::shared_ptr<RenderTexture> RenderTexture::Create(IVec2 size, bool withDepth, bool depthReadable) {
  std::shared_ptr<RenderTexture> target(new RenderTexture());
  // A side of zero or less becomes 1, so (0, 720) gives 1x720: GL cannot draw into an attachment
  // without area.
  target->mSize = glm::max(size, IVec2(1));
  target->mWithDepth = withDepth;
  target->mDepthReadable = withDepth && depthReadable;
  target->mColor = Texture::FromPixels(target->mSize.x, target->mSize.y, nullptr, {});
  return target;
}

RenderTexture::~RenderTexture() {
  // Names from an earlier context died with it, and the same numbers may now belong to other
  // objects, so they must not be deleted here.
  if (mGeneration != gl::ContextGeneration() || !gl::HasContext()) return;
  if (mFramebuffer) glDeleteFramebuffers(1, &mFramebuffer);
  // mDepth holds either a texture or a renderbuffer name, and each kind has its own delete call.
  if (mDepth && mDepthReadable) glDeleteTextures(1, &mDepth);
  if (mDepth && !mDepthReadable) glDeleteRenderbuffers(1, &mDepth);
}

void RenderTexture::UnbindTarget() {
  if (gl::HasContext()) glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool RenderTexture::Clear(const Color& color) {
  // This leaves the window bound, not the target that was bound before, so a caller in the middle
  // of drawing must bind its own again.
  if (!BindTarget()) return false;
  glDisable(GL_SCISSOR_TEST);  // the whole picture, whatever the last pass cut to
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  UnbindTarget();
  return true;
}

bool RenderTexture::BindTarget() {
  if (!gl::HasContext()) return false;
  if (mFramebuffer && mGeneration == gl::ContextGeneration()) {
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    return true;
  }
  // After a context change the old names are overwritten without being deleted, for the same
  // reason as in the destructor.
  mGeneration = gl::ContextGeneration();
  GLuint colour = mColor->Bind();
  glGenFramebuffers(1, &mFramebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
  if (mDepthReadable) {
    // Read texel by texel: depth cannot be filtered.
    glGenTextures(1, &mDepth);
    glBindTexture(GL_TEXTURE_2D, mDepth);
    // Format and type must match the packed 24-bit depth and 8-bit stencil layout; null reserves
    // the storage without filling it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, mSize.x, mSize.y, 0, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, mDepth, 0);
  } else if (mWithDepth) {
    glGenRenderbuffers(1, &mDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, mDepth);
    // Depth with a stencil beside it, as the screen has: the player's see-through outline needs the mark.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, mSize.x, mSize.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, mDepth);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error(Str("a ", mSize.x, "x", mSize.y, " render texture cannot be drawn into"));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return false;
  }
  return true;
}

}  // namespace engine
