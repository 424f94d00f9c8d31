/*
 * Loads font faces through stb_truetype and turns characters into metrics or into glyph images on
 * one shared atlas page. Metrics need only the face's tables, while GlyphAt packs, rasterises and
 * uploads a bitmap the first time a character and pixel height are asked for. Each face caches its
 * own glyph records, and the atlas generation tells it when those records point into a page that
 * has been discarded. A changed pixel scale or drawing context, or a full page, starts a new
 * generation.
 */
#include "engine/widget/Font.h"

#include "engine/core/Log.h"
#include "engine/render/GlUtil.h"
#include "engine/render/Texture.h"
#include "engine/resource/Resources.h"

#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

constexpr int kAtlasSize = 1024;  // pixels square; plenty for the sizes one screen uses
constexpr int kGlyphPadding = 1;  // pixels between glyphs
const char* const kFaceFiles[Font::kFaceCount] = {"Fonts/OpenSans-Regular.ttf", "Fonts/OpenSans-Semibold.ttf",
                                                  "Fonts/OpenSans-Bold.ttf"};

/// The shared glyph atlas: an Alpha8 page filled by the rectangle packer as glyphs are first asked for.
struct GlyphAtlas {
  std::shared_ptr<Texture> texture;
  std::vector<stbrp_node> nodes;
  stbrp_context context{};
  float pixelScale = 0.0f;
  unsigned madeFor = 0;  // drawing context the page was made for
  int generation = 0;    // bumped whenever the page starts again

  void Reset() {
    madeFor = gl::ContextGeneration();
    // One node per pixel of width lets the packer work at full precision. The context points into
    // this vector, so the nodes must live as long as the context is used.
    nodes.assign(kAtlasSize, {});
    stbrp_init_target(&context, kAtlasSize, kAtlasSize, nodes.data(), static_cast<int>(nodes.size()));
    std::vector<uint8_t> blank(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
    texture = Texture::FromPixels(kAtlasSize, kAtlasSize, blank.data(), {Texture::Format::Alpha8, true});
    ++generation;
  }
};

GlyphAtlas& Atlas() {
  static GlyphAtlas atlas;
  // A new drawing context (or none yet) means a fresh page: uploaded textures keep no pixels to upload again.
  if (!atlas.texture || atlas.madeFor != gl::ContextGeneration()) atlas.Reset();
  return atlas;
}

}  // namespace

struct Font::Impl {
  Face face;
  bool tried = false;
  std::string loadedRoot;
  // info reads its tables straight from these bytes, so they must stay in place while the face is
  // used.
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};
  bool ok = false;
  float unitScale = 0;  // font units to pixels for a size of 1
  int ascent = 0, descent = 0, lineGap = 0;
  // Starts at -1, which no atlas page has, since the first Reset already makes the generation 1.
  int generation = -1;
  std::unordered_map<uint64_t, Glyph> glyphs;
};

Font::Font(Face face) : mImpl(std::make_unique<Impl>()) { mImpl->face = face; }
Font::~Font() = default;

Font& Font::Get(Face face) {
  static std::array<std::unique_ptr<Font>, kFaceCount> faces;
  // A value outside the enum falls back to the nearest face instead of indexing past the array.
  int index = std::clamp(static_cast<int>(face), 0, kFaceCount - 1);
  if (!faces[index]) faces[index].reset(new Font(static_cast<Face>(index)));
  Font& font = *faces[index];
  // A failed load also counts as tried, so it is not repeated on each call, only once the content
  // root changes.
  if (!font.mImpl->tried || font.mImpl->loadedRoot != Resources::ContentRoot()) font.Load();
  return font;
}

std::shared_ptr<Texture> Font::AtlasTexture() { return Atlas().texture; }

void Font::UsePixelScale(float pixelsPerUnit) {
  GlyphAtlas& atlas = Atlas();
  // The stored scale starts at 0, so the first real scale also starts a fresh page.
  if (atlas.pixelScale == pixelsPerUnit) return;
  atlas.pixelScale = pixelsPerUnit;
  atlas.Reset();
}

void Font::Load() {
  Impl& impl = *mImpl;
  impl.tried = true;
  impl.loadedRoot = Resources::ContentRoot();
  impl.ok = false;
  impl.glyphs.clear();
  std::string file = Resources::FileName(kFaceFiles[static_cast<int>(impl.face)]);
  std::string data;
  if (!Resources::ReadFile(file, data)) {
    Log::Error(Str("no font at ", file));
    return;
  }
  impl.bytes.assign(data.begin(), data.end());
  if (!stbtt_InitFont(&impl.info, impl.bytes.data(), stbtt_GetFontOffsetForIndex(impl.bytes.data(), 0))) {
    Log::Error(Str("unreadable font ", file));
    return;
  }
  // This scale makes ascent minus descent equal 1, so multiplying by a size gives lengths in the
  // same units as that size.
  impl.unitScale = stbtt_ScaleForPixelHeight(&impl.info, 1.0f);
  stbtt_GetFontVMetrics(&impl.info, &impl.ascent, &impl.descent, &impl.lineGap);
  impl.ok = true;
}

bool Font::Loaded() const { return mImpl->ok; }

float Font::Ascent(float size) const { return mImpl->ok ? mImpl->ascent * mImpl->unitScale * size : 0.0f; }

float Font::LineHeight(float size) const {
  if (!mImpl->ok) return size;
  // Descent is negative below the baseline, so subtracting it adds height. With ascent 800,
  // descent -200 and gap 100 the unit scale is 1/1000, and size 20 gives 1100 / 1000 * 20 = 22.
  return (mImpl->ascent - mImpl->descent + mImpl->lineGap) * mImpl->unitScale * size;
}

float Font::Advance(uint32_t codepoint, uint32_t next, float size) const {
  if (!mImpl->ok) return 0.0f;
  int advance = 0, bearing = 0;
  stbtt_GetCodepointHMetrics(&mImpl->info, static_cast<int>(codepoint), &advance, &bearing);
  int kern =
      next ? stbtt_GetCodepointKernAdvance(&mImpl->info, static_cast<int>(codepoint), static_cast<int>(next)) : 0;
  return (advance + kern) * mImpl->unitScale * size;
}

const Font::Glyph& Font::GlyphAt(uint32_t codepoint, int pixels) {
  Impl& impl = *mImpl;
  GlyphAtlas& atlas = Atlas();
  // The page may have been restarted through another face, so old texture coordinates are dropped
  // before the lookup.
  if (impl.generation != atlas.generation) {
    impl.glyphs.clear();
    impl.generation = atlas.generation;
  }
  // The height fills the upper 32 bits and the codepoint the lower 32, so the same letter at 16
  // and 17 pixels gets two entries.
  uint64_t key = (static_cast<uint64_t>(pixels) << 32) | codepoint;
  if (auto found = impl.glyphs.find(key); found != impl.glyphs.end()) return found->second;
  // The entry is stored before the early returns below, so blanks, oversized glyphs and failed
  // faces are remembered as invisible and not measured again.
  Glyph& glyph = impl.glyphs[key];
  if (!impl.ok || pixels <= 0) return glyph;
  float scale = stbtt_ScaleForPixelHeight(&impl.info, static_cast<float>(pixels));
  int x0, y0, x1, y1;
  stbtt_GetCodepointBitmapBox(&impl.info, static_cast<int>(codepoint), scale, scale, &x0, &y0, &x1, &y1);
  int width = x1 - x0, height = y1 - y0;
  if (width <= 0 || height <= 0) return glyph;                                                  // a space
  // This check also ends the retry below: whatever passes it fits on an empty page.
  if (width + kGlyphPadding > kAtlasSize || height + kGlyphPadding > kAtlasSize) return glyph;  // absurdly large
  stbrp_rect rect{};
  rect.w = width + kGlyphPadding;
  rect.h = height + kGlyphPadding;
  if (!stbrp_pack_rects(&atlas.context, &rect, 1)) {
    // The page is full: start again; the glyphs on screen come back on the next picture.
    Log::Warn("glyph atlas full; starting it again");
    atlas.Reset();
    // Clearing destroys the entry that glyph refers to, so the method starts over rather than
    // going on with it.
    impl.glyphs.clear();
    impl.generation = atlas.generation;
    return GlyphAt(codepoint, pixels);
  }
  std::vector<uint8_t> bitmap(static_cast<size_t>(width) * height);
  stbtt_MakeCodepointBitmap(&impl.info, bitmap.data(), width, height, width, scale, scale, static_cast<int>(codepoint));
  atlas.texture->UpdateRegion(rect.x, rect.y, width, height, bitmap.data());
  glyph.visible = true;
  // The padding is left out of the coordinates. A 32 by 64 glyph packed at (256, 512) gets 0.25,
  // 0.5, 0.28125, 0.5625.
  glyph.uv = {static_cast<float>(rect.x) / kAtlasSize, static_cast<float>(rect.y) / kAtlasSize,
              static_cast<float>(rect.x + width) / kAtlasSize, static_cast<float>(rect.y + height) / kAtlasSize};
  glyph.box = {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1), static_cast<float>(y1)};
  return glyph;
}

// Needs i below length on entry, as the lead byte is read unchecked. The bytes C3 A9 give extra 1,
// lead bits 3, then 3 * 64 + 0x29 = 0xE9.
uint32_t DecodeUtf8(const char* text, size_t length, size_t& i) {
  constexpr uint32_t kReplacement = 0xFFFD;
  auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
  unsigned char lead = byte(i++);
  if (lead < 0x80) return lead;
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0) return kReplacement;
  uint32_t codepoint = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // The offending byte is not consumed, so the next call reads it as a lead byte and a cut-off
    // sequence does not swallow the character after it.
    if (i >= length || (byte(i) & 0xC0) != 0x80) return kReplacement;
    codepoint = (codepoint << 6) | (byte(i++) & 0x3F);
  }
  return codepoint;
}

}  // namespace engine
