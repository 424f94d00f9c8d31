/*
 * Checks how a label turns marked-up text into coloured, wrapped glyph quads, and how a sprite
 * turns its picture, size and fill into quads. The tests set a property, then read the size at
 * once or call BuildQuads with an identity matrix and inspect corners, colours and texture
 * coordinates. Screen size and error count are shared by the whole process, so the first is put
 * back and the second is compared as a difference.
 */
#include "engine/core/Log.h"
#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/SpriteAtlas.h"
#include "tests/engine/widget/WidgetFixture.h"

#include <cmath>

using namespace engine;

namespace {

class LabelTest : public testing_support::WidgetFixture {
 protected:
  Label* MakeLabel(const std::string& text) {
    auto* label = World().CreateObject("Label")->AddComponent<Label>();
    label->SetText(text);
    return label;
  }
  /// Colours of the drawn glyphs, left to right.
  static std::vector<Color> GlyphColours(const Label& label) {
    std::vector<WidgetQuad> quads;
    // One quad comes back per glyph, so the number of colours also shows that markup tags draw
    // nothing.
    label.BuildQuads(quads, 1.0f, Mat4(1.0f));
    std::vector<Color> colours;
    colours.reserve(quads.size());
    for (auto& quad : quads) colours.push_back(quad.color);
    return colours;
  }
};

TEST_F(LabelTest, MarkupColoursRunsAndAnUnclosedRunLastsToTheEnd) {
  const Color white, green = Color::Hex(0x00fce2), red = Color::Hex(0xff0000);
  struct Case {
    const char* text;
    const char* plain;
    std::vector<Color> colours;
  } cases[] = {
      {"DAY:[00fce2]3", "DAY:3", {white, white, white, white, green}},
      {"a[ff0000]b[-]c", "abc", {white, red, white}},
      {"[ff0000]x[00fce2]y[-]z[-]w", "xyzw", {red, green, red, white}},
      {"[oops]", "[oops]", std::vector<Color>(6, white)},
  };
  // Tags nest like a stack: in the third case the [-] after y returns to red, and the next one to
  // white. A bracket that holds no hex colour stays as text, so [oops] keeps its six glyphs.
  for (const Case& c : cases) {
    Label* label = MakeLabel(c.text);
    EXPECT_EQ(label->PlainText(), c.plain) << c.text;
    EXPECT_EQ(GlyphColours(*label), c.colours) << c.text;
  }
}

TEST_F(LabelTest, SizeIsValidAsSoonAsTheTextIsSetAndWrappingGrowsTheHeight) {
  Label* label = MakeLabel("Collect");
  int oneWord = label->Width();
  EXPECT_GT(oneWord, 40);
  EXPECT_LT(oneWord, 100);
  int lineHeight = label->Height();
  EXPECT_GE(lineHeight, 20);
  label->SetText("Collect\nCollect");
  EXPECT_EQ(label->Width(), oneWord);
  EXPECT_EQ(label->LineCount(), 2);
  EXPECT_NEAR(label->Height(), 2 * label->TextSize().y / 2, 1.0f);
  label->SetText("[ff0000]Collect[-]");
  EXPECT_EQ(label->Width(), oneWord) << "markup takes no room";

  label->SetText("The fog lifts at dawn and the road home is open again");
  // A set width pins the box: Width() answers 150 from here on, while TextSize() still measures
  // the wrapped text.
  label->SetWidth(150);
  EXPECT_EQ(label->Width(), 150);
  EXPECT_GE(label->LineCount(), 3);
  EXPECT_EQ(label->Height(), static_cast<int>(std::ceil(label->TextSize().y)));
  EXPECT_LE(label->TextSize().x, 150.0f);

  label->SetText("Unbreakablewordthatiswiderthanthebox");
  EXPECT_GE(label->LineCount(), 2) << "a word wider than the box breaks inside";
  EXPECT_LE(label->TextSize().x, 150.0f);

  label->SetOverflow(Label::Overflow::Shrink);
  label->SetHeight(label->Height() / 2);
  EXPECT_LE(label->TextSize().y, label->Height() + 0.5f);
}

TEST_F(LabelTest, GlyphsAreRasterisedAgainWhenThePixelScaleChanges) {
  Label* label = MakeLabel("Bag");
  std::vector<WidgetQuad> small, large;
  label->BuildQuads(small, 1.0f, Mat4(1.0f));
  // Doubling both sides takes the scale from 1.5 to 3 pixels a unit, so a glyph needs twice the
  // texels while its size in units stays the same.
  UISpace::SetScreenPixels({2560, 1440});
  label->BuildQuads(large, 1.0f, Mat4(1.0f));
  ASSERT_EQ(small.size(), 3u);
  ASSERT_EQ(large.size(), 3u);
  // The 1024 drops out of the ratio below.
  float smallTexels = (small[0].uv[1].x - small[0].uv[0].x) * 1024;
  float largeTexels = (large[0].uv[1].x - large[0].uv[0].x) * 1024;
  EXPECT_NEAR(largeTexels / smallTexels, 2.0f, 0.35f) << "twice the pixels for twice the screen";
  EXPECT_NEAR(large[0].corners[1].x - large[0].corners[0].x, small[0].corners[1].x - small[0].corners[0].x, 1.0f)
      << "the same size in units";
  UISpace::SetScreenPixels({1280, 720});
}

TEST_F(LabelTest, SpritesDrawNineSlicesAndFillFromTheLeft) {
  std::vector<uint8_t> pixels(32 * 32 * 4, 255);
  // At scale 2 the 32 pixel picture is 16 units wide and its 8 pixel borders are 4 units, the
  // figures expected below.
  SpriteAtlas::Instance().Add("PanelTest", 32, 32, pixels.data(), {8, 8, 8, 8}, 2.0f);
  auto* sprite = World().CreateObject("Frame")->AddComponent<Sprite>();
  sprite->SetSpriteName("PanelTest");
  sprite->MakePixelPerfect();
  EXPECT_EQ(sprite->Width(), 16);
  sprite->SetSize(200, 100);
  sprite->SetKind(Sprite::Kind::Sliced);
  std::vector<WidgetQuad> quads;
  sprite->BuildQuads(quads, 1.0f, Mat4(1.0f));
  ASSERT_EQ(quads.size(), 9u);
  EXPECT_FLOAT_EQ(quads[0].corners[1].x - quads[0].corners[0].x, 4.0f) << "corners keep their natural size";
  sprite->SetFillAmount(0.5f);
  quads.clear();
  sprite->BuildQuads(quads, 1.0f, Mat4(1.0f));
  ASSERT_EQ(quads.size(), 9u);
  // The width of 200 is centred, so half of it runs from -100 to 0; the right column moves in to
  // -4..0 and keeps its 4 units instead of being cut.
  EXPECT_FLOAT_EQ(quads[8].corners[1].x, 0.0f) << "a sliced gauge at half ends half way";
  EXPECT_FLOAT_EQ(quads[8].corners[1].x - quads[8].corners[0].x, 4.0f) << "with its right end whole";
  sprite->SetFillAmount(0.0f);
  quads.clear();
  sprite->BuildQuads(quads, 1.0f, Mat4(1.0f));
  EXPECT_TRUE(quads.empty()) << "an empty gauge draws nothing";
  sprite->SetKind(Sprite::Kind::Filled);
  // A quarter of 200 is 50, so the single quad ends at -100 + 50 = -50.
  sprite->SetFillAmount(0.25f);
  quads.clear();
  sprite->BuildQuads(quads, 1.0f, Mat4(1.0f));
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_FLOAT_EQ(quads[0].corners[0].x, -100.0f);
  EXPECT_FLOAT_EQ(quads[0].corners[1].x, -50.0f);
  sprite->SetSpriteName("");
  quads.clear();
  sprite->BuildQuads(quads, 1.0f, Mat4(1.0f));
  EXPECT_TRUE(quads.empty());
  int errors = Log::ErrorCount();
  sprite->SetSpriteName("NoSuchSprite");
  EXPECT_EQ(Log::ErrorCount(), errors + 1);
}

}  // namespace
