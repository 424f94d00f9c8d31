#pragma once
// A picture a camera draws into instead of the screen: a colour texture (which widgets can show like any other)
// and, when asked for, a 16-bit depth buffer. Rows of the colour texture run from the top like every other texture.

#include "engine/math/Math.h"

#include <memory>

namespace engine {

class Texture;

class RenderTexture {
 public:
  /// A target of that many pixels; nothing is made on the GPU until the first draw.
  static std::shared_ptr<RenderTexture> Create(IVec2 size, bool withDepth = true);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  IVec2 Size() const { return mSize; }
  bool HasDepth() const { return mWithDepth; }
  /// The colour picture, for widgets and materials.
  const std::shared_ptr<Texture>& ColorTexture() const { return mColor; }
  /// Makes it the drawing target, building it first; false with no drawing context.
  bool BindTarget();

 private:
  RenderTexture() = default;
  IVec2 mSize{0, 0};
  bool mWithDepth = true;
  std::shared_ptr<Texture> mColor;
  unsigned mFramebuffer = 0;
  unsigned mDepth = 0;
  unsigned mGeneration = 0;
};

}  // namespace engine
