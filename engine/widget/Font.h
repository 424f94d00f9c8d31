#pragma once
// Open Sans, read from the shipped Fonts folder and rasterised at the real pixel size into one shared Alpha8 atlas,
// so text stays crisp at every screen size. When the pixel scale changes the atlas starts again and glyphs are
// rasterised afresh at the new size. Metrics for layout are in UI units and do not depend on the screen.

#include "engine/math/Math.h"

#include <cstdint>
#include <memory>

namespace engine {

class Texture;

class Font {
 public:
  enum class Face { Regular = 0, Semibold = 1, Bold = 2 };
  static constexpr int kFaceCount = 3;

  /// A glyph in the atlas: texture coordinates and its box in pixels from the pen on the baseline (y down).
  struct Glyph {
    bool visible = false;
    Vec4 uv{0.0f};   // left, top, right, bottom
    Vec4 box{0.0f};  // x0, y0, x1, y1 in pixels
  };

  /// The face, loaded on first use; a face whose file is missing measures and draws nothing (and logs once).
  static Font& Get(Face face);
  /// The atlas that every face rasterises into.
  static std::shared_ptr<Texture> AtlasTexture();
  /// Starts the atlas again when the pixel scale differs from the one its glyphs were made for.
  static void UsePixelScale(float pixelsPerUnit);

  /// Whether the face's file was read.
  bool Loaded() const;
  /// Distance from the baseline to the top of the tallest letters, for a size in units.
  float Ascent(float size) const;
  /// Distance from one baseline to the next.
  float LineHeight(float size) const;
  /// Pen advance of a character plus the kerning towards the next one (0 for none), in units.
  float Advance(uint32_t codepoint, uint32_t next, float size) const;
  /// The glyph rasterised at a height of `pixels`.
  const Glyph& GlyphAt(uint32_t codepoint, int pixels);

  ~Font();

 private:
  explicit Font(Face face);
  void Load();
  struct Impl;
  std::unique_ptr<Impl> mImpl;
};

/// Reads one UTF-8 character from text at index i, moving i past it; bad bytes read as U+FFFD.
uint32_t DecodeUtf8(const char* text, size_t length, size_t& i);

}  // namespace engine
