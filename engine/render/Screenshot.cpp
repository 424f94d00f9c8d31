/*
 * Copies drawn pixels from GL into memory, top row first with four bytes a pixel, and writes them
 * out as PNG. Capture draws a fresh picture before reading the screen, while the two readers take
 * whatever their framebuffer already holds. Without a drawing context Capture returns a picture
 * with no pixels, which SavePng logs and refuses.
 */
#include "engine/render/Screenshot.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/render/GlUtil.h"
#include "engine/render/RenderTexture.h"

#include <GLES3/gl3.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cstring>

namespace engine {

Color Picture::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= size.x || y >= size.y) return {0, 0, 0, 0};
  // Widening y first keeps the product out of int range limits: at width 4, pixel (1, 2) starts at
  // byte (2 * 4 + 1) * 4 = 36.
  const uint8_t* p = &rgba[(static_cast<size_t>(y) * size.x + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

Picture Screenshot::Capture(Engine& engine) {
  if (!engine.GetHost().HasGraphics() || !gl::HasContext()) return {};
  engine.Draw();
  Picture picture = ReadFramebuffer(engine.GetHost().DrawableSize());
  picture.stats = RenderStats::Current();
  return picture;
}

Picture Screenshot::ReadFramebuffer(IVec2 size) {
  Picture picture;
  if (!gl::HasContext() || size.x <= 0 || size.y <= 0) return picture;
  picture.size = size;
  std::vector<uint8_t> upsideDown(static_cast<size_t>(size.x) * size.y * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
  picture.rgba.resize(upsideDown.size());
  size_t row = static_cast<size_t>(size.x) * 4;
  // GL returns the bottom row first, so rows are swapped end for end: at height 3, row 0 comes
  // from row 2.
  for (int y = 0; y < size.y; ++y) std::memcpy(&picture.rgba[y * row], &upsideDown[(size.y - 1 - y) * row], row);
  return picture;
}

Picture Screenshot::ReadRenderTexture(RenderTexture& target) {
  Picture picture;
  if (!target.BindTarget()) return picture;
  picture.size = target.Size();
  picture.rgba.resize(static_cast<size_t>(picture.size.x) * picture.size.y * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Cameras draw render textures upside down on purpose, so their first row is already the top one.
  glReadPixels(0, 0, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
  // Leaves the screen bound, not whatever target was bound before the call.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return picture;
}

bool Screenshot::SavePng(const Picture& picture, const std::string& file, bool withAlpha) {
  if (picture.Empty()) {
    Log::Error(Str(file, ": no picture to write (no drawing context)"));
    return false;
  }
  int ok = 0;
  if (withAlpha) {
    ok = stbi_write_png(file.c_str(), picture.size.x, picture.size.y, 4, picture.rgba.data(), picture.size.x * 4);
  } else {
    std::vector<uint8_t> rgb(static_cast<size_t>(picture.size.x) * picture.size.y * 3);
    // Drops each fourth byte: pixel 2 moves from bytes 8-10 to bytes 6-8.
    for (size_t i = 0, n = rgb.size() / 3; i < n; ++i) std::memcpy(&rgb[i * 3], &picture.rgba[i * 4], 3);
    ok = stbi_write_png(file.c_str(), picture.size.x, picture.size.y, 3, rgb.data(), picture.size.x * 3);
  }
  if (!ok) Log::Error(Str(file, ": cannot write the picture"));
  return ok != 0;
}

}  // namespace engine
