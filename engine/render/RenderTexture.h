#pragma once
// A picture a camera draws into instead of the screen: a colour texture (which widgets can show like any other)
// and, when asked for, a depth buffer, which can itself be a texture for full-screen effects to read (distance fog).
// Rows of the colour texture run from the top like every other texture.

#include "engine/math/Math.h"

#include <memory>

namespace engine {

class Texture;

class RenderTexture {
 public:
  /// A target of that many pixels; nothing is made on the GPU until the first draw.
  static std::shared_ptr<RenderTexture> Create(IVec2 size, bool withDepth = true, bool depthReadable = false);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  IVec2 Size() const { return mSize; }
  bool HasDepth() const { return mWithDepth; }
  /// The GL name of the depth texture once drawn into, 0 when the depth cannot be read.
  unsigned DepthTextureName() const { return mDepthReadable ? mDepth : 0; }
  /// The colour picture, for widgets and materials.
  const std::shared_ptr<Texture>& ColorTexture() const { return mColor; }
  /// Makes it the drawing target, building it first; false with no drawing context.
  bool BindTarget();
  /// Makes the window the drawing target again.
  static void UnbindTarget();
  /// Fills the picture with a colour and its depth with the far plane; false with no drawing context.
  bool Clear(const Color& color);

 private:
  RenderTexture() = default;
  IVec2 mSize{0, 0};
  bool mWithDepth = true;
  bool mDepthReadable = false;  // mDepth is a texture rather than a render buffer
  std::shared_ptr<Texture> mColor;
  unsigned mFramebuffer = 0;
  unsigned mDepth = 0;
  unsigned mGeneration = 0;
};

}  // namespace engine
