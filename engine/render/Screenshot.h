#pragma once
// Reads the finished picture back from the GPU: the play-test driver's `shot`, the drawing tests and the debug
// capture. A capture draws a fresh picture first, so what it reports is what that picture cost.

#include "engine/math/Math.h"
#include "engine/render/Canvas2D.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Engine;
class RenderTexture;

struct Picture {
  IVec2 size{0, 0};
  std::vector<uint8_t> rgba;  // rows from the top
  RenderStats stats;
  /// The colour at a pixel counted from the top left; black outside.
  Color At(int x, int y) const;
  bool Empty() const { return rgba.empty(); }
};

class Screenshot {
 public:
  /// Draws one picture with the engine and reads it back; empty with no drawing context.
  static Picture Capture(Engine& engine);
  /// Reads what the current framebuffer holds now, size in pixels.
  static Picture ReadFramebuffer(IVec2 size);
  /// Reads what a render texture holds (rows from the top, as it is shown).
  static Picture ReadRenderTexture(RenderTexture& target);
  /// Writes a picture as a PNG (RGB, or RGBA when asked); false (after logging) when the file cannot be written.
  static bool SavePng(const Picture& picture, const std::string& file, bool withAlpha = false);
};

}  // namespace engine
