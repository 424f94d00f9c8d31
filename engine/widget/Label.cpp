/*
 * Turns marked-up text into placed characters and then into textured quads. Layout parses, wraps,
 * shrinks, aligns and clips in UI units, and keeps its result until an input that matters changes.
 * UpdateSize copies the measured size into the widget's box where the overflow mode lets text
 * decide it. BuildQuads goes through both, then fetches glyphs at the real pixel height, so layout
 * itself stays independent of the screen.
 */
#include "engine/widget/Label.h"

#include "engine/object/Object.h"
#include "engine/widget/UISpace.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kMinShrunkSize = 8;  // units; smaller text is unreadable on a phone

struct Char {
  uint32_t codepoint;
  bool coloured;
  Color color;
};

/// Splits text into characters with their markup colours.
std::vector<Char> Parse(const std::string& text, bool markup) {
  std::vector<Char> chars;
  std::vector<Color> stack;
  size_t i = 0;
  while (i < text.size()) {
    if (markup && text[i] == '[') {
      if (text.compare(i, 3, "[-]") == 0) {
        // An unmatched [-] is dropped without effect.
        if (!stack.empty()) stack.pop_back();
        i += 3;
        continue;
      }
      Color colour;
      // A colour tag takes eight characters, bracket to bracket. Anything that does not parse as
      // one falls through and is shown as ordinary text.
      if (i + 7 < text.size() && text[i + 7] == ']' && Color::Parse(text.substr(i + 1, 6).c_str(), colour)) {
        stack.push_back(colour);
        i += 8;
        continue;
      }
    }
    uint32_t codepoint = DecodeUtf8(text.data(), text.size(), i);
    // Dropped so that a CR LF pair makes one line break.
    if (codepoint == '\r') continue;
    chars.push_back({codepoint, !stack.empty(), stack.empty() ? Color() : stack.back()});
  }
  return chars;
}

}  // namespace

void Label::Describe(Fields<Label>& fields) {
  DescribeWidget(fields);
  fields.Optional("Text", &Label::mText);
  fields.Optional("FontSize", &Label::mFontSize);
  fields.Optional("Face", &Label::mFace);
  fields.Optional("Overflow", &Label::mOverflow);
  fields.Optional("Align", &Label::mAlign);
  fields.Optional("Markup", &Label::mMarkup);
  fields.Optional("LineSpacing", &Label::mLineSpacing);
}

// Encodes the parsed characters as UTF-8 again, without their tags. 0xE9 becomes C3 A9: 0xC0 | 3,
// then 0x80 | 0x29. Malformed input bytes come out as U+FFFD.
std::string Label::PlainText() const {
  std::string plain;
  for (const Char& c : Parse(mText, mMarkup)) {
    uint32_t cp = c.codepoint;
    if (cp < 0x80) {
      plain += static_cast<char>(cp);
    } else if (cp < 0x800) {
      plain += static_cast<char>(0xC0 | (cp >> 6));
      plain += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      plain += static_cast<char>(0xE0 | (cp >> 12));
      plain += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      plain += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      plain += static_cast<char>(0xF0 | (cp >> 18));
      plain += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      plain += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      plain += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return plain;
}

int Label::LineCount() const {
  Layout();
  return mLines;
}

Vec2 Label::TextSize() const {
  Layout();
  return mTextSize;
}

void Label::SetWidth(int width) {
  Widget::SetWidth(width);
  if (mOverflow == Overflow::ResizeFreely) mOverflow = Overflow::ResizeHeight;  // a set width means wrap there
}

void Label::MakePixelPerfect() { mOverflow = Overflow::ResizeFreely; }

void Label::UpdateSize() const {
  Layout();
  if (mOverflow == Overflow::ResizeFreely) {
    // Rounded up so the box is not narrower than its text: 40.2 units give 41.
    mWidth = static_cast<int>(std::ceil(mTextSize.x));
    mHeight = static_cast<int>(std::ceil(mTextSize.y));
  } else if (mOverflow == Overflow::ResizeHeight) {
    mHeight = static_cast<int>(std::ceil(mTextSize.y));
  }
}

void Label::Layout() const {
  bool freely = mOverflow == Overflow::ResizeFreely;
  bool fixedHeight = mOverflow == Overflow::Shrink || mOverflow == Overflow::Clamp;
  auto& from = mMadeFrom;
  // Width is ignored when the text sets it, and height unless the mode is Shrink or Clamp. That
  // way the sizes UpdateSize writes back do not force another layout.
  if (from.valid && from.text == mText && from.fontSize == mFontSize && from.face == mFace &&
      from.overflow == mOverflow && from.align == mAlign && from.markup == mMarkup &&
      from.lineSpacing == mLineSpacing && (freely || from.width == mWidth) && (!fixedHeight || from.height == mHeight))
    return;
  from = {mText, mFontSize, mWidth, mHeight, mFace, mOverflow, mAlign, mMarkup, mLineSpacing, true};

  const Font& font = Font::Get(mFace);
  std::vector<Char> chars = Parse(mText, mMarkup);
  float maxWidth = freely ? 1e30f : static_cast<float>(mWidth);
  float size = static_cast<float>(mFontSize);
  // Runs once, except for Shrink, which lays everything out again one unit smaller until the
  // height fits or the smallest size is reached.
  for (;;) {
    mPlaced.clear();
    float lineHeight = font.LineHeight(size) + mLineSpacing;
    float ascent = font.Ascent(size);
    std::vector<std::pair<size_t, float>> lineEnds;  // first placed index after the line, and its width
    float x = 0;
    size_t lineStart = 0;
    size_t breakAt = SIZE_MAX;  // placed index of the last space on the line
    int line = 0;
    auto endLine = [&](size_t end, float width) {
      lineEnds.emplace_back(end, width);
      ++line;
    };
    for (size_t i = 0; i < chars.size(); ++i) {
      const Char& c = chars[i];
      if (c.codepoint == '\n') {
        endLine(mPlaced.size(), x);
        x = 0;
        lineStart = mPlaced.size();
        breakAt = SIZE_MAX;
        continue;
      }
      uint32_t next = i + 1 < chars.size() ? chars[i + 1].codepoint : 0;
      float advance = font.Advance(c.codepoint, next, size);
      // A line takes at least one character, however narrow the box, so wrapping always moves
      // forward. Spaces may hang over the edge and never cause a wrap.
      if (x + advance > maxWidth && mPlaced.size() > lineStart && c.codepoint != ' ') {
        // Wrap: at the last space when there is one, else before this character.
        size_t cut = breakAt != SIZE_MAX ? breakAt : mPlaced.size();
        float width = cut < mPlaced.size() ? mPlaced[cut].x : x;
        endLine(cut, width);
        size_t resume = breakAt != SIZE_MAX ? breakAt + 1 : cut;
        // Moves the carried-over word to the line start. With characters 10 wide and a limit of
        // 50, the w of "one two" overflows: the line ends at 30, the t shifts from 40 to 0, and
        // the w lands at 10.
        float shift = resume < mPlaced.size() ? mPlaced[resume].x : x;
        // Removing the space makes cut the index of the new line's first character, which the
        // stored line end and lineStart both rely on.
        if (breakAt != SIZE_MAX) mPlaced.erase(mPlaced.begin() + static_cast<long>(breakAt));
        for (size_t k = cut; k < mPlaced.size(); ++k) {
          mPlaced[k].x -= shift;
          mPlaced[k].baseline = ascent + line * lineHeight;
        }
        x -= shift;
        lineStart = cut;
        breakAt = SIZE_MAX;
      }
      if (c.codepoint == ' ') breakAt = mPlaced.size();
      mPlaced.push_back({c.codepoint, x, ascent + line * lineHeight, c.coloured, c.color});
      x += advance;
    }
    endLine(mPlaced.size(), x);
    // Trailing spaces take no room at the end of a line.
    float widest = 0;
    size_t begin = 0;
    for (auto& [end, width] : lineEnds) {
      float trimmed = width;
      // Walks back over the spaces, taking the pen position before each one as the line's width.
      for (size_t k = end; k > begin && mPlaced[k - 1].codepoint == ' '; --k) trimmed = mPlaced[k - 1].x;
      width = trimmed;
      widest = std::max(widest, trimmed);
      begin = end;
    }
    mLines = chars.empty() ? 0 : static_cast<int>(lineEnds.size());
    // Line spacing counts only between lines: three lines of 24, of which 4 is spacing, measure 72
    // - 4 = 68.
    mTextSize = {widest, mLines * lineHeight - (mLines > 0 ? mLineSpacing : 0.0f)};
    if (mOverflow == Overflow::Shrink && mTextSize.y > mHeight && size > kMinShrunkSize) {
      size -= 1.0f;
      continue;
    }
    // Align each line inside the box.
    float boxWidth = freely ? widest : static_cast<float>(mWidth);
    begin = 0;
    for (auto& [end, width] : lineEnds) {
      float offset = mAlign == Align::Left     ? 0.0f
                     : mAlign == Align::Centre ? (boxWidth - width) * 0.5f
                                               : boxWidth - width;
      for (size_t k = begin; k < end; ++k) mPlaced[k].x += offset;
      begin = end;
    }
    if (mOverflow == Overflow::Clamp) {
      float limit = static_cast<float>(mHeight);
      float descent = lineHeight - mLineSpacing - ascent;
      // Characters on one line share a baseline, so whole lines go. Half a unit of overhang is
      // tolerated, and the line count and text size still include the dropped lines.
      std::erase_if(mPlaced, [&](const Placed& p) { return p.baseline + descent > limit + 0.5f; });
    }
    mUsedSize = size;
    return;
  }
}

void Label::BuildQuads(std::vector<WidgetQuad>& out, float containerAlpha, const Mat4& space) const {
  // Has to run before LocalRect is read, since it may change the box.
  UpdateSize();
  if (mPlaced.empty()) return;
  Font& font = Font::Get(mFace);
  float scale = UISpace::PixelScale();
  // Comes before the atlas texture is fetched, because a changed scale replaces that texture.
  Font::UsePixelScale(scale);
  int pixels = std::max(1, static_cast<int>(std::lround(mUsedSize * scale)));
  Vec4 rect = LocalRect();
  Vec2 origin{rect.x, rect.y + rect.w};  // top left
  bool onScreen = space == Mat4(1.0f);
  if (onScreen) {
    // Put the pen on whole pixels so the glyphs stay sharp.
    Vec2 at = UISpace::UnitsToPixels(Vec2(GetObject().TransformPoint(Vec3(origin, 0.0f))));
    Vec2 snap = glm::round(at) - at;
    origin += Vec2(snap.x, -snap.y) / scale;
  }
  Texture* texture = Font::AtlasTexture().get();
  for (const Placed& placed : mPlaced) {
    const Font::Glyph& glyph = font.GlyphAt(placed.codepoint, pixels);
    if (!glyph.visible) continue;
    // The pen offset is rounded in pixels: at scale 2, 10.3 units become 20.6, then 21 pixels,
    // then 10.5 units.
    float x = origin.x + std::round(placed.x * scale) / scale + glyph.box.x / scale;
    float baseline = origin.y - std::round(placed.baseline * scale) / scale;
    // The glyph box runs down from the baseline while units run up. With y from -20 to 4 at scale
    // 2, the quad starts 2 units below the baseline and is 12 high.
    Vec4 quad{x, baseline - glyph.box.w / scale, (glyph.box.z - glyph.box.x) / scale,
              (glyph.box.w - glyph.box.y) / scale};
    // Markup replaces only the red, green and blue; the alpha stays the label's, so coloured text
    // fades with the rest.
    Color color = placed.coloured ? Color(placed.color.r, placed.color.g, placed.color.b, mColor.a) : mColor;
    color.a *= containerAlpha;
    AddQuad(out, texture, quad, glyph.uv, color, space);
  }
}

}  // namespace engine
