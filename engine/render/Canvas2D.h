#pragma once
// Batched drawing of flat textured triangles: widgets, text, sprites in 3D. Consecutive triangles that share a
// texture and clip rectangle go out in one draw call.

#include "engine/math/Math.h"

#include <cstddef>
#include <cstdint>

namespace engine {

class Texture;

struct CanvasVertex {
  Vec3 position;  // in the space of the projection given to Begin
  Vec2 uv;
  Color color;
};

class Canvas2D {
 public:
  /// The canvas of this process's renderer.
  static Canvas2D& Instance();

  /// Starts a pass: positions go through `projection`; the target is `targetPixels` in size.
  void Begin(const Mat4& projection, IVec2 targetPixels);
  /// Limits drawing to a rectangle in target pixels (x, y from the bottom left, width, height); nests by intersecting.
  void PushClip(const Vec4& rectPixels);
  void PopClip();
  /// One quad (four corners in order round the edge); a null texture draws plain colour.
  void DrawQuad(Texture* texture, const CanvasVertex corners[4]);
  /// Triangles, three vertices each.
  void DrawTriangles(Texture* texture, const CanvasVertex* vertices, size_t count);
  /// Flushes what is batched.
  void End();

 private:
  struct Impl;
  Impl* mImpl = nullptr;
};

/// Counts what one picture costs, over all passes: the benchmark and `shot` report it.
struct RenderStats {
  int64_t triangles = 0;
  int64_t drawCalls = 0;
  int64_t particles = 0;  // quads drawn for particle systems (their triangles and calls are in the counts above)
  static RenderStats& Current();
  void Reset() { *this = RenderStats{}; }
};

}  // namespace engine
