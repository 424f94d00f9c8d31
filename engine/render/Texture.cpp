/*
 * Holds a picture's pixels in memory until Bind is called with a drawing context, then uploads
 * them and hands out the GL name. The factory functions and Update only fill the pixel copy;
 * Update marks it dirty, and the next Bind sends it. After an upload RGBA pictures drop their copy
 * while Alpha8 ones keep it, and UpdateRegion takes a different path for each case. The context
 * generation stored at upload tells whether the GL name still belongs to the current context.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/GlUtil.h"

#include <GLES3/gl3.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
int BytesPerPixel(Texture::Format format) { return format == Texture::Format::Alpha8 ? 1 : 4; }

/// A texture that can be made from outside (the class keeps its constructor for itself and its kin).
class MadeTexture : public Texture {
 public:
  // Texture's own constructor is protected and make_shared needs a public one, which this class
  // supplies.
  MadeTexture() = default;
};
}  // namespace

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const uint8_t* pixels, Options options) {
  auto texture = std::make_shared<MadeTexture>();
  // Sizes below 1 are raised to 1, so a texture holds at least one pixel. A caller that passes
  // pixels with a zero size must therefore still provide that one pixel.
  texture->mWidth = std::max(width, 1);
  texture->mHeight = std::max(height, 1);
  texture->mOptions = options;
  size_t size = static_cast<size_t>(texture->mWidth) * texture->mHeight * BytesPerPixel(options.format);
  if (pixels)
    texture->mPixels.assign(pixels, pixels + size);
  else
    texture->mPixels.assign(size, 0);
  return texture;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t>&& pixels, Options options) {
  size_t size = static_cast<size_t>(std::max(width, 1)) * std::max(height, 1) * BytesPerPixel(options.format);
  // The buffer must fit exactly: 4 by 4 in RGBA8 needs 64 bytes, and 63 or 65 give a blank picture
  // of the asked size.
  if (pixels.size() != size) return FromPixels(width, height, nullptr, options);
  auto texture = std::make_shared<MadeTexture>();
  texture->mWidth = std::max(width, 1);
  texture->mHeight = std::max(height, 1);
  texture->mOptions = options;
  texture->mPixels = std::move(pixels);
  return texture;
}

std::shared_ptr<Texture> Texture::FromPng(const std::string& file, Options options) {
  std::string bytes;
  if (!Resources::ReadFile(file, bytes)) {
    Log::Error(Str(file, ": cannot read the picture"));
    return nullptr;
  }
  int width = 0, height = 0, channels = 0;
  // The decoder converts to this many channels whatever the PNG holds, so the buffer matches the
  // size FromPixels works out.
  int wanted = BytesPerPixel(options.format);
  stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &width, &height, &channels, wanted);
  if (!pixels) {
    Log::Error(Str(file, ": not a readable PNG (", stbi_failure_reason(), ")"));
    return nullptr;
  }
  auto texture = FromPixels(width, height, pixels, options);
  // FromPixels has copied the pixels by now, so the decoder's buffer can go.
  stbi_image_free(pixels);
  return texture;
}

Texture::~Texture() {
  // A name from an earlier context must not be deleted, as the current one may have given the same
  // number to another texture. With no context there is nothing to call.
  if (mName && mGeneration == gl::ContextGeneration() && gl::HasContext()) {
    GLuint name = mName;
    glDeleteTextures(1, &name);
  }
}

void Texture::Update(const uint8_t* pixels) {
  // Reads a full picture from the pointer, so the caller must supply width times height times the
  // bytes per pixel. This also refills a copy that was dropped after an upload.
  mPixels.assign(pixels, pixels + static_cast<size_t>(mWidth) * mHeight * BytesPerPixel(mOptions.format));
  mDirty = true;
}

void Texture::UpdateRegion(int x, int y, int width, int height, const uint8_t* pixels) {
  int bpp = BytesPerPixel(mOptions.format);
  size_t full = static_cast<size_t>(mWidth) * mHeight * bpp;
  // A size other than the full one means the copy was dropped after an upload.
  if (mPixels.size() != full) {
    // The copy went with the upload: patch the GPU's pixels directly, clipped to the texture.
    if (!mName || !gl::HasContext()) return;
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + width, mWidth), y1 = std::min(y + height, mHeight);
    if (x0 >= x1 || y0 >= y1) return;
    glBindTexture(GL_TEXTURE_2D, mName);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The source rows keep their full width while the clipped part is sent, and the skips step
    // over what was cut off. With x at -2 and a width of 8, x0 is 0, two source pixels are skipped
    // in each row and at most 6 are written.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, width);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, x0 - x);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, y0 - y);
    bool alpha = mOptions.format == Format::Alpha8;
    glTexSubImage2D(GL_TEXTURE_2D, 0, x0, y0, x1 - x0, y1 - y0, alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // These settings belong to the context, so they are put back to zero, or a later upload would
    // read its rows with this stride and offset.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    // The smaller levels are made from level 0 and would otherwise still show the old pixels.
    if (mOptions.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    return;
  }
  for (int row = 0; row < height; ++row) {
    int ty = y + row;
    // Rows and columns outside the texture are dropped one by one, so a rectangle may hang over
    // any edge.
    if (ty < 0 || ty >= mHeight) continue;
    for (int col = 0; col < width; ++col) {
      int tx = x + col;
      if (tx < 0 || tx >= mWidth) continue;
      std::memcpy(&mPixels[(static_cast<size_t>(ty) * mWidth + tx) * bpp],
                  &pixels[(static_cast<size_t>(row) * width + col) * bpp], bpp);
    }
  }
  mDirty = true;
}

unsigned Texture::Bind() {
  if (!gl::HasContext()) return 0;
  if (mName && mGeneration != gl::ContextGeneration()) {
    // Made in a drawing context that is gone: the pixels went with it unless a copy was kept.
    mName = 0;
    mDirty = true;
    // The copy of an RGBA picture is gone by now, so it comes back blank, in its old size, until
    // Update fills it again.
    if (mPixels.empty()) mPixels.assign(static_cast<size_t>(mWidth) * mHeight * BytesPerPixel(mOptions.format), 0);
  }
  if (mName && !mDirty) {
    glBindTexture(GL_TEXTURE_2D, mName);
    return mName;
  }
  GLuint name = mName;
  bool fresh = name == 0;
  if (fresh) glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  bool alpha = mOptions.format == Format::Alpha8;
  // By default GL expects rows to start at multiples of 4 bytes. An Alpha8 row 5 pixels wide is
  // packed in 5 bytes and would be read as 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const void* data = mPixels.empty() ? nullptr : mPixels.data();
  glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, mWidth, mHeight, 0, alpha ? GL_RED : GL_RGBA,
               GL_UNSIGNED_BYTE, data);
  GLint magnify = mOptions.smooth ? GL_LINEAR : GL_NEAREST;
  // Smooth within a level, but one level a pixel: blending two levels doubles a software renderer's reads, and the
  // step between levels falls where the fog already softens the distance.
  GLint minify = mOptions.mipmaps ? (mOptions.smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST) : magnify;
  if (mOptions.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  GLint wrap = mOptions.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  mName = name;
  mGeneration = gl::ContextGeneration();
  mDirty = false;
  // Glyph atlases are patched region by region, so they keep their copy; pictures drop theirs to save memory.
  if (!alpha) std::vector<uint8_t>().swap(mPixels);
  return mName;
}

void RegisterTextureLoader() {
  Resources::RegisterLoader(".png", [](const std::string& file, const std::string&) -> std::shared_ptr<Asset> {
    Texture::Options options;
    options.mipmaps = true;
    return Texture::FromPng(file, options);
  });
}

}  // namespace engine
