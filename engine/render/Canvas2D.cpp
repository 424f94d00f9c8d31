/*
 * Gathers textured triangles in memory and sends them to GL in batches. Begin sets the projection
 * and blending, the draw calls append vertices, and a batch goes out in Flush when the texture
 * changes, the clip changes or the pass ends. Vertices carry neither texture, clip nor projection,
 * so whoever changes one of these has to flush first, or triangles already queued would be drawn
 * with the new value. GL objects are made on the first flush and again after a new context;
 * without a context, queued triangles are dropped.
 */
#include "engine/render/Canvas2D.h"

#include "engine/core/Log.h"
#include "engine/render/GlUtil.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

namespace {
// Room for 1024 quads of six vertices. Flush doubles the store when a batch is larger, so 7000
// vertices take it from 6144 to 12288.
constexpr size_t kInitialVertices = 6 * 1024;

// The version line has to come first in a shader, so the text starts right behind the opening
// bracket. The fragment text has no version line, because Ready must put the MODE define between
// it and the body.
const char* kCanvasVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uProjection * vec4(aPosition, 1.0);
}
)";

// One program for each kind of fill, told apart when built: a branch on a uniform would make the software renderer
// sample the picture for every plain-coloured pixel too. MODE 0 plain colour, 1 a picture, 2 an alpha mask (glyphs)
// tinted by the vertex colour.
const char* kCanvasFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
#if MODE == 0
  fragColor = vColor;
#elif MODE == 1
  fragColor = texture(uTexture, vUv) * vColor;
#else
  fragColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r);
#endif
}
)";

// Has to match the MODE branches above; Flush picks its program by the same numbers.
constexpr int kFillKinds = 3;
}  // namespace

// The GL names last as long as their context, the clips and the batch for a pass at most.
struct Canvas2D::Impl {
  // Contexts count from 1, so 0 matches none before the first build.
  unsigned generation = 0;
  struct Fill {
    GLuint program = 0;
    GLint projectionAt = -1, textureAt = -1;
  };
  std::array<Fill, kFillKinds> fills;
  GLuint vao = 0, vbo = 0;
  size_t capacity = 0;
  // Set once a shader fails to build and not cleared again: later flushes drop their triangles
  // instead of compiling and logging for each batch.
  bool broken = false;
  Mat4 projection{1.0f};
  IVec2 target{1, 1};
  std::vector<Vec4> clips;
  std::vector<CanvasVertex> pending;
  Texture* batchTexture = nullptr;
  bool drawing = false;

  // Cheap when the programs belong to the current context, else builds everything anew. Names from
  // an earlier context are overwritten, not deleted, since in the new context the same numbers may
  // belong to other objects.
  bool Ready() {
    if (broken || !gl::HasContext()) return false;
    if (fills[0].program && generation == gl::ContextGeneration()) return true;
    for (int mode = 0; mode < kFillKinds; ++mode) {
      std::string error;
      std::string fragment = "#version 300 es\n#define MODE " + std::to_string(mode) + "\n" + kCanvasFragment;
      Fill& fill = fills[mode];
      fill.program = gl::BuildProgram(kCanvasVertex, fragment.c_str(), error);
      if (!fill.program) {
        Log::Error("canvas shader: " + error);
        broken = true;
        return false;
      }
      fill.projectionAt = glGetUniformLocation(fill.program, "uProjection");
      // The plain fill never samples uTexture, so its location may be -1, which glUniform1i
      // ignores. Flush can therefore set it for all fills alike.
      fill.textureAt = glGetUniformLocation(fill.program, "uTexture");
    }
    generation = gl::ContextGeneration();
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    // The vertex array records the buffer bound at each glVertexAttribPointer call, so this must
    // come before them.
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    capacity = kInitialVertices;
    glBufferData(GL_ARRAY_BUFFER, capacity * sizeof(CanvasVertex), nullptr, GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(CanvasVertex),
                          reinterpret_cast<void*>(offsetof(CanvasVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(CanvasVertex),
                          reinterpret_cast<void*>(offsetof(CanvasVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(CanvasVertex),
                          reinterpret_cast<void*>(offsetof(CanvasVertex, color)));
    glBindVertexArray(0);
    return true;
  }

  // Casting cuts off fractions, so an x of 10.7 becomes pixel 10. Negative sizes are raised to 0
  // because glScissor rejects them; a size of 0 lets no pixel through.
  void ApplyClip() {
    if (clips.empty()) {
      glDisable(GL_SCISSOR_TEST);
      return;
    }
    const Vec4& clip = clips.back();
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(clip.x), static_cast<GLint>(clip.y), std::max(0, static_cast<GLint>(clip.z)),
              std::max(0, static_cast<GLint>(clip.w)));
  }

  void Flush() {
    if (pending.empty()) return;
    if (!Ready()) {
      pending.clear();
      return;
    }
    // A null texture, or one that fails to bind, leaves mode 0, so the triangles still appear in
    // their vertex colours.
    int mode = 0;
    if (batchTexture) {
      glActiveTexture(GL_TEXTURE0);
      if (batchTexture->Bind()) mode = batchTexture->GetFormat() == Texture::Format::Alpha8 ? 2 : 1;
    }
    const Fill& fill = fills[mode];
    glUseProgram(fill.program);
    glUniformMatrix4fv(fill.projectionAt, 1, GL_FALSE, &projection[0][0]);
    glUniform1i(fill.textureAt, 0);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    while (capacity < pending.size()) capacity *= 2;
    // Orphaning the store each time keeps the software driver from waiting on the previous batch.
    glBufferData(GL_ARRAY_BUFFER, capacity * sizeof(CanvasVertex), nullptr, GL_STREAM_DRAW);
    // Only the used front part is filled; the draw below reads no further than that.
    glBufferSubData(GL_ARRAY_BUFFER, 0, pending.size() * sizeof(CanvasVertex), pending.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(pending.size()));
    glBindVertexArray(0);
    RenderStats& stats = RenderStats::Current();
    stats.triangles += static_cast<int64_t>(pending.size() / 3);
    stats.drawCalls += 1;
    // Clearing keeps the vector's memory, so later batches seldom need to allocate.
    pending.clear();
  }
};

Canvas2D& Canvas2D::Instance() {
  static Canvas2D canvas;
  if (!canvas.mImpl) canvas.mImpl = new Impl();  // lives as long as the process
  return canvas;
}

// Flushing comes first so that leftovers of an unfinished pass still use their own projection. The
// clip stack starts empty, whatever was left pushed before.
void Canvas2D::Begin(const Mat4& projection, IVec2 targetPixels) {
  Impl& impl = *mImpl;
  impl.Flush();
  impl.projection = projection;
  impl.target = targetPixels;
  impl.clips.clear();
  impl.batchTexture = nullptr;
  impl.drawing = true;
  // The state above is set even without a context; just the GL calls are skipped.
  if (!gl::HasContext()) return;
  glViewport(0, 0, targetPixels.x, targetPixels.y);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque target stays opaque: 0.5 drawn over 1 gives 0.5 +
  // 1 * 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  impl.ApplyClip();
}

// The stack holds rectangles already intersected, so comparing with the top one is enough. Outer
// (10, 10, 100, 50) and inner (50, 40, 100, 100) give (50, 40, 60, 20). Rectangles that don't meet
// give size 0, which hides everything until the pop.
void Canvas2D::PushClip(const Vec4& rectPixels) {
  Impl& impl = *mImpl;
  impl.Flush();
  Vec4 clip = rectPixels;
  if (!impl.clips.empty()) {
    const Vec4& outer = impl.clips.back();
    float x0 = std::max(clip.x, outer.x), y0 = std::max(clip.y, outer.y);
    float x1 = std::min(clip.x + clip.z, outer.x + outer.z), y1 = std::min(clip.y + clip.w, outer.y + outer.w);
    clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  impl.clips.push_back(clip);
  if (gl::HasContext()) impl.ApplyClip();
}

// Queued triangles belong to the clip being removed, hence the flush before the pop. Popping an
// empty stack does nothing to it.
void Canvas2D::PopClip() {
  Impl& impl = *mImpl;
  impl.Flush();
  if (!impl.clips.empty()) impl.clips.pop_back();
  if (gl::HasContext()) impl.ApplyClip();
}

// Splits the quad along the diagonal from corner 0 to corner 2, so the corners must go round the
// edge in order.
void Canvas2D::DrawQuad(Texture* texture, const CanvasVertex corners[4]) {
  const CanvasVertex triangles[6] = {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
  DrawTriangles(texture, triangles, 6);
}

// Leftover vertices that make no whole triangle are cut off: 8 become 6. The texture is kept as a
// bare pointer and has to stay alive until the batch is flushed.
void Canvas2D::DrawTriangles(Texture* texture, const CanvasVertex* vertices, size_t count) {
  Impl& impl = *mImpl;
  count -= count % 3;
  if (count == 0) return;
  // A triangle whose corners are all fully see-through changes no pixel with the canvas's blending: it is dropped
  // (a faded-out panel still covers the screen, and blending it costs the software renderer a whole pass).
  if (std::all_of(vertices, vertices + count, [](const CanvasVertex& v) { return v.color.a <= 0.0f; })) return;
  // Must run before batchTexture is replaced, since Flush draws with the stored one.
  if (texture != impl.batchTexture) impl.Flush();
  impl.batchTexture = texture;
  impl.pending.insert(impl.pending.end(), vertices, vertices + count);
}

// Of the state set in Begin, just the scissor test is undone: blending stays on, depth test and
// depth writes stay off, so the next drawing code has to set what it needs.
void Canvas2D::End() {
  Impl& impl = *mImpl;
  impl.Flush();
  impl.batchTexture = nullptr;
  impl.drawing = false;
  if (gl::HasContext()) glDisable(GL_SCISSOR_TEST);
}

RenderStats& RenderStats::Current() {
  static RenderStats stats;
  return stats;
}

}  // namespace engine
