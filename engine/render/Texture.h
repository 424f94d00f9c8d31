#pragma once
// A 2D picture on the GPU. It keeps its pixels until it can be uploaded, so textures can be made and sized with no
// drawing context (tests, the play-test driver before a shot); the upload happens on first use.

#include "engine/resource/Resources.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Texture : public Asset {
 public:
  enum class Format { RGBA8, Alpha8 };
  struct Options {
    Format format = Format::RGBA8;
    bool smooth = true;    // linear filtering
    bool mipmaps = false;  // for textures seen at a distance
    bool repeat = false;   // wrap instead of clamping (scrolling ground textures)
  };

  /// A texture from pixels, rows from the top; `pixels` may be null for a blank one.
  static std::shared_ptr<Texture> FromPixels(int width, int height, const uint8_t* pixels, Options options);
  /// The same, taking over a buffer of those pixels rather than copying them; one of another size gives a blank one.
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<uint8_t>&& pixels, Options options);
  /// Reads a PNG; null (after logging the file) when it cannot.
  static std::shared_ptr<Texture> FromPng(const std::string& file, Options options);
  ~Texture() override;

  int Width() const { return mWidth; }
  int Height() const { return mHeight; }
  Format GetFormat() const { return mOptions.format; }
  /// Replaces all pixels (rows from the top); uploaded before the next draw.
  void Update(const uint8_t* pixels);
  /// Replaces a rectangle of pixels.
  void UpdateRegion(int x, int y, int width, int height, const uint8_t* pixels);
  /// The pixels as last set (empty once uploaded, unless kept for reading).
  const std::vector<uint8_t>& Pixels() const { return mPixels; }
  /// The GL name, uploading first when needed; 0 with no drawing context.
  unsigned Bind();

 protected:
  Texture() = default;

 private:
  int mWidth = 0;
  int mHeight = 0;
  Options mOptions;
  std::vector<uint8_t> mPixels;
  bool mDirty = true;
  unsigned mName = 0;
  unsigned mGeneration = 0;  // the drawing context mName belongs to
};

/// Teaches the resource store to read PNG files as textures.
void RegisterTextureLoader();

}  // namespace engine
