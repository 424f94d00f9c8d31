/*
 * Draws coloured, masked and clipped quads through Canvas2D and checks the pixels and draw counts,
 * then loads a broken PNG. The probe is a system of the engine, so its OnDraw runs during Shoot
 * and wraps the function a test stored beforehand in Begin and End. Canvas y runs up while picture
 * rows run down: canvas y 50 is row 150.
 */
#include "engine/render/Canvas2D.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderFixture.h"

#include <glm/gtc/matrix_transform.hpp>

using namespace engine;

namespace {

/// Draws one pass of the canvas in pixel space with the y axis up, the way widgets do.
class CanvasProbe : public System {
 public:
  // Has to be set before Shoot: calling an empty std::function throws.
  std::function<void(Canvas2D&)> draw;
  void OnDraw() override {
    // Starts the counts at zero, so that those in the picture are this pass's own.
    RenderStats::Current().Reset();
    Canvas2D& canvas = Canvas2D::Instance();
    canvas.Begin(glm::ortho(0.0f, 320.0f, 0.0f, 200.0f, -1.0f, 1.0f), {320, 200});
    draw(canvas);
    canvas.End();
  }
};

void Quad(Canvas2D& canvas, Texture* texture, Vec2 at, Vec2 size, Color color) {
  // Corners go round from the bottom left; v is 1 at the bottom and 0 at the top, against y.
  CanvasVertex corners[4] = {{{at.x, at.y, 0}, {0, 1}, color},
                             {{at.x + size.x, at.y, 0}, {1, 1}, color},
                             {{at.x + size.x, at.y + size.y, 0}, {1, 0}, color},
                             {{at.x, at.y + size.y, 0}, {0, 0}, color}};
  canvas.DrawQuad(texture, corners);
}

class Canvas2DTest : public testing_support::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    if (IsSkipped()) return;
    mEngine->AddSystem(mProbe);
  }
  CanvasProbe mProbe;
};

TEST_F(Canvas2DTest, BatchesByTextureAndClipAndTintsGlyphMasks) {
  uint8_t mask[4] = {255, 255, 255, 255};
  auto glyphs = Texture::FromPixels(2, 2, mask, {Texture::Format::Alpha8, false, false, false});
  uint8_t blue[4] = {0, 0, 255, 255};
  auto picture = Texture::FromPixels(1, 1, blue, {});
  mProbe.draw = [&](Canvas2D& canvas) {
    Quad(canvas, nullptr, {0, 0}, {100, 100}, Color(1, 0, 0));  // plain red
    Quad(canvas, nullptr, {100, 0}, {100, 100}, Color(0, 1, 0));
    Quad(canvas, glyphs.get(), {200, 0}, {100, 100}, Color(1, 1, 0));  // a yellow-tinted mask
    // x 0 to 50 and y 150 to 200, which is rows 0 to 50 of the shot. The quad reaches across row
    // 25 to x = 320, so (100, 25) shows whether the clip cuts it.
    canvas.PushClip({0, 150, 50, 50});
    Quad(canvas, picture.get(), {0, 100}, {320, 100}, Color());  // clipped to the top-left corner
    canvas.PopClip();
  };
  Picture shot = Shoot("canvas");
  ASSERT_FALSE(shot.Empty());
  EXPECT_EQ(shot.stats.drawCalls, 3) << "two plain quads share a call; the mask and the clipped picture need their own";
  EXPECT_EQ(shot.stats.triangles, 8);
  Color red = shot.At(50, 150), green = shot.At(150, 150), yellow = shot.At(250, 150);
  EXPECT_GT(red.r, 0.9f);
  EXPECT_LT(red.g, 0.1f);
  EXPECT_GT(green.g, 0.9f);
  EXPECT_GT(yellow.r, 0.9f);
  EXPECT_GT(yellow.g, 0.9f);
  EXPECT_LT(yellow.b, 0.1f);
  EXPECT_GT(shot.At(25, 25).b, 0.9f) << "inside the clip";
  EXPECT_LT(shot.At(100, 25).b, 0.1f) << "outside the clip";
}

TEST_F(Canvas2DTest, MalformedPngIsOneErrorNamingTheFile) {
  WriteContent("Sprites/Broken.png", "not a picture at all");
  RegisterTextureLoader();
  testing_support::ErrorLog errors;
  EXPECT_EQ(Resources::Load<Texture>("Sprites/Broken"), nullptr);
  ASSERT_EQ(errors.Lines().size(), 1u);
  EXPECT_NE(errors.Lines()[0].find("Sprites/Broken.png"), std::string::npos) << errors.Lines()[0];
}

}  // namespace
